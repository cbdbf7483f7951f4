/*
 * Builds a level over many frames and resets it for each life. StartLoad drops the lists of the
 * level before, sets gravity and adds physics; FindAll then gathers items and scenery, and
 * ApplyAll initialises and applies the items before it converts the scenery. ResetApplyAll goes
 * through the same items again and then makes the queued bodies. Joints and springs wait in their
 * buffers for AddJoint and AddSpringJoint. Items are held as Refs and tested before use, because
 * they can go away while a frame is handed back.
 */
#include "level/loader/TMSXLoader.h"

#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "framework/DebugText.h"
#include "framework/levels/LevelData.h"
#include "framework/settings/PlayerPrefsManager.h"
#include "level/Services.h"
#include "level/components/Joint.h"
#include "level/components/PhysicsObject.h"
#include "level/components/Trigger.h"
#include "level/items/ItemDictionaryManager.h"
#include "level/maps/CustomMapAssetManager.h"
#include "level/maps/settings/CustomMapSceneSettings.h"
#include "physics/FrameTimer.h"
#include "physics/PhysicsManager.h"

namespace Corvane::Tumbra2 {
namespace {

using Status = LoadingScreen::Status;

// Waited after the scenery is converted, before the load counts as done.
constexpr int SettleTicks = 100;

/// A stretch of the progress bar.
struct Pass {
    float from;
    float length;
};
// In percent, each pass starts where the one before ends: 40 to 50, 50 to 70, 70 to 90. A change
// to one length moves the start of the next.
constexpr Pass Collecting{40, 10};
constexpr Pass Initializing{50, 20};
constexpr Pass Applying{70, 20};

/// Hands the frame back every few items, so that the loading screen keeps drawing.
class TimeSlicer {
public:
    /// `beyondMost` itself never comes.
    TimeSlicer(int fewest, int beyondMost) : _fewest(fewest), _beyondMost(beyondMost) { Draw(); }

    Task<> Step()
    {
        // With a countdown of 5, four calls return without a wait; the fifth draws a new countdown
        // and waits for the next frame.
        if (--_countdown > 0)
            return {};
        Draw();
        return Wait::NextFrame();
    }

private:
    void Draw() { _countdown = Random::Shared().Range(_fewest, _beyondMost); }

    int _fewest;
    int _beyondMost;
    int _countdown = 0;
};

LoadingScreen& Screen()
{
    return Service<LoadingScreen>::Get();
}

void ShowStatusText(Status status, std::string_view detail = {})
{
    Screen().SetLoadingText(Screen().StatusText(status).append(detail));
}

void ShowProgress(Pass pass, std::size_t index, std::size_t count)
{
    // Counts the item in hand as done, so the last one fills the pass: with 4 items, Initializing
    // goes to 55 on the first and 70 on the last. The count is never zero, as the callers are
    // inside a loop over it.
    Screen().SetLoadingTargetProgress(pass.from + (index + 1) * pass.length / count);
}

bool IsBuiltInLevel()
{
    // Reads the locked request, so StartLoad has to set that before it asks.
    return Require(Service<LevelFlow>::Get().lockedLoadingScene).levelType ==
           CrossSceneDataContainer::LevelType::BuiltInLevel;
}

void SwitchOn(Material& material, const char* feature)
{
    // The keyword and the float property share one name and are set together, so that they agree.
    material.SetKeyword(feature, true);
    material.SetFloat(feature, 1);
}

}  // namespace

Task<> TMSXLoader::StartLoad()
{
    updateActions.Clear();
    items.clear();
    _scenery.clear();
    addSpringJointBuffer.Clear();
    ShowStatusText(Status::AnalyzingResources);

    // Taken once and locked, so that a new nextLoadingScene during the frames of this load does
    // not change which level is built.
    const auto request = CrossSceneDataContainer::nextLoadingScene;
    Service<LevelFlow>::Get().lockedLoadingScene = request;
    PlayerPrefsManager::SetInt(PlayerPrefsManager::PlayerPrefsKey::LastSelectLevel,
                               Require(Require(request).levelData).level);
    // A replay ends here with no items and no scenery collected, and this load leaves gravity and
    // physics as they are.
    if (request->recordPlayerMode == CrossSceneDataContainer::RecordPlayerMode::Replay) {
        ShowStatusText(Status::FinalProcessing);
        Screen().SetLoadingTargetProgress(100);
        co_return;
    }

    PhysicsManager::Instance()->gravity = IsBuiltInLevel()
                                              ? Service<LevelGravity>::Get().Gravity()
                                              : Vector3(Require(CustomMapSceneSettings::Instance()->mapInfo).gravity);
    PhysicsManager::Instance()->AddPhysics();
    co_await FindAll();
    ShowStatusText(Status::LoadingItems);
    co_await ApplyAll();
}

Task<> TMSXLoader::FindAll()
{
    const std::vector<Item*> inScenes = Scenes::FindAll<Item>();
    // Refs instead of plain pointers, since an item may be destroyed in a frame that the loop
    // below hands back.
    const std::vector<Ref<Item>> found(inScenes.begin(), inScenes.end());
    TimeSlicer slicer(5, 10);
    for (std::size_t i = 0; i < found.size(); ++i) {
        ShowProgress(Collecting, i, found.size());
        // An inactive item never enters the list, so neither the load nor a later reset touches it
        // through the loader.
        if (found[i] && found[i]->Object().IsActive())
            items.push_back(found[i]);
        co_await slicer.Step();
    }
    // Scenery is taken whether active or not, and in one go, without handing back a frame.
    for (SceneryBody* body : Scenes::FindAll<SceneryBody>())
        _scenery.emplace_back(body);
}

Task<> TMSXLoader::ApplyAll()
{
    // Both queues are emptied before the items are initialised and applied, so that no joint
    // queued earlier is built along with those of this level.
    addSpringJointBuffer.Clear();
    jointBuffer.ForceClear();

    TimeSlicer slicer(10, 20);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The wait comes before the test of the item, so one that went away in that frame is seen
        // as null.
        co_await slicer.Step();
        ShowProgress(Initializing, i, items.size());
        ShowStatusText(Status::LoadingItems, fmt::format(" ({}/{})", i + 1, items.size()));
        if (items[i])
            InitItem(i);
        else
            co_await slicer.Step();
    }

    ShowStatusText(Status::FinalProcessing);
    co_await Wait::NextFrame();
    co_await DebugText::Show("Apply()");
    // A second pass over all items, so that ApplyData of the first already finds the last one
    // initialised.
    for (std::size_t i = 0; i < items.size(); ++i) {
        co_await slicer.Step();
        ShowProgress(Applying, i, items.size());
        if (items[i])
            ApplyItem(i);
    }

    ShowStatusText(Status::FinalProcessing);
    co_await FrameTimer::StartTimerAsync(2);
    co_await FrameTimer::StartTimerAsync(2);
    // Goes from 90 at most to full, although the scenery and the settling wait are still to come.
    Screen().SetLoadingTargetProgress(100);
    co_await ConvertScenery(SceneryBody::Kind::Terrain, "Convert: Terrain");
    co_await ConvertScenery(SceneryBody::Kind::Water, "Convert: Water");
    co_await ConvertScenery(SceneryBody::Kind::Fan, "Convert: Fan");
    co_await FrameTimer::StartTimerAsync(SettleTicks);
}

void TMSXLoader::InitItem(std::size_t index)
{
    Item& item = *items[index];
    std::string& name = item.Object().name;
    try {
        // An item that was initialised before its turn is not initialised again.
        if (!item.isInitialized)
            item.Init(false);
    } catch (const std::exception& error) {
        // Worded first, before the name gets its mark. The name is a reference, so the mark below
        // lands on the scene object itself. The throw leaves through ApplyAll and ends the load.
        const DataError failure = Failure(index, error);
        ShowFailure(index);
        name += "Error!";
        throw failure;
    }
    ShowStatusText(Status::LoadingItems, IsBuiltInLevel() ? fmt::format(" {}/{}", index + 1, items.size())
                                                          : fmt::format(" ({}/{}) {}", index + 1, items.size(), name));
}

void TMSXLoader::ApplyItem(std::size_t index)
{
    Item& item = *items[index];
    try {
        item.ApplyData();
    } catch (const std::exception& error) {
        const DataError failure = Failure(index, error);
        // Marked before the screen is set, so the failure text shows the mark too; in InitItem the
        // name is marked only afterwards.
        item.Object().name += "_ERROR!";
        ShowFailure(index);
        throw failure;
    }
}

void TMSXLoader::ShowFailure(std::size_t index)
{
    const Item& item = *items[index];
    Screen().SetLoadingText(fmt::format("<color=red><b>Error! ({}/{}) {} GUID:{}</b></color>", index + 1, items.size(),
                                        item.Object().name, item.Guid()));
}

/// In the words of a mistake in a document, so that whoever wrote the item can find it.
DataError TMSXLoader::Failure(std::size_t index, const std::exception& error) const
{
    const SceneObject& object = items[index]->Object();
    return DataError("Scenes/{}.json: object '{}': {}", object.SceneName(), object.Place(), error.what());
}

Task<> TMSXLoader::ConvertScenery(SceneryBody::Kind kind, std::string note)
{
    co_await DebugText::Show(std::move(note));
    // Goes through the whole list for each kind. Nothing is caught here, so a body that fails to
    // convert ends the load.
    for (const Ref<SceneryBody>& body : _scenery)
        if (body && body->SceneryKind() == kind)
            body->ConvertToEntity();
}

Task<> TMSXLoader::ResetApplyAll(bool fullReset)
{
    // Nothing below starts the simulation again.
    PhysicsManager::Instance()->StopPhysicsSimulation();
    // Drops joints still queued from the last life, so that only those queued from here on are
    // built.
    jointBuffer.ForceClear();
    addSpringJointBuffer.Clear();
    co_await FrameTimer::StartTimerAsync(1);

    Log::Info("Reset Apply Start!");
    if (CrossSceneDataContainer::developMode)
        Service<ReloadTimings>::Get().Clear();
    for (const Ref<Item>& item : items)
        if (item)
            ResetItem(*item, fullReset);
    // An old entity goes only at the end of its step, so the new bodies have to wait until after
    // this.
    co_await FrameTimer::StartTimerAsync(2);

    // An error in a body is passed on and ends the reset, unlike an error in an item.
    physicsObjectBuffer.Execute();
    // Sorted only now, when the "R-" times of the items and the "C-" times of the bodies are both
    // in.
    if (CrossSceneDataContainer::developMode)
        Service<ReloadTimings>::Get().SortReload();
    co_await FrameTimer::StartTimerAsync(1);
    // The last of the nine steps: 1 + 2 + 1 + 5.
    co_await FrameTimer::StartTimerAsync(5);
}

void TMSXLoader::ResetItem(Item& item, bool fullReset)
{
    try {
        TimeReload("R-", item.Object().name, [&] { item.ResetApply(fullReset); });
    } catch (const std::exception& error) {
        // The other items and the bodies still come back, so that the next life has a level.
        Log::Exception(error, fmt::format("the reset of '{}', ID in game: {}", item.Object().name, item.id));
    }
}

// Goes after the bodies have been made, and before AddSpringJoint, whose springs need their
// joints.
void TMSXLoader::AddJoint()
{
    jointBuffer.Execute();
}

void TMSXLoader::AddSpringJoint()
{
    for (const auto& action : addSpringJointBuffer.Snapshot())
        Guard("AddSpringJoint", action.call);
    addSpringJointBuffer.Clear();
}

std::shared_ptr<Material> TMSXLoader::GetNearDissolveMaterial(const std::shared_ptr<Material>& source)
{
    if (!source)
        return source;
    if (!CustomMapAssetManager::HasSurfaceShader(*source)) {
        Log::Info("Shader cannot convert to near dissolve shader: {}", Require(source->shader).name);
        return source;
    }
    // The first request puts an empty entry in the map, which the reference then fills; later ones
    // get the same copy. The key keeps the source alive, so its address cannot come to stand for
    // another material.
    std::shared_ptr<Material>& copy = _nearDissolveMaterialDic[source];
    if (!copy) {
        copy = source->Copy();
        SwitchOn(*copy, "_CAMERADISTANCEFADE");
        if (copy->GetFloat("_SurfaceType") == 0)  // What is opaque cannot fade, only thin out.
            SwitchOn(*copy, "_DITHER");
    }
    return copy;
}

void TMSXLoader::OnCreate()
{
    // The base has to run first, since IsInstance is asked next: only the one instance takes the
    // item events.
    Singleton::OnCreate();
    if (IsInstance())
        Service<ItemEvents>::Provide(this);
}

void TMSXLoader::Deliver(const CollisionEvent& event)
{
    // An event whose item or body can no longer be found is dropped.
    if (auto* body = ItemDictionaryManager::GetItemComponent<PhysicsObject>(event.selfId))
        body->OnReceiveEvent(event);
}

void TMSXLoader::Deliver(const TriggerEvent& event)
{
    if (auto* trigger = ItemDictionaryManager::GetItemComponent<Trigger>(event.triggerId))
        trigger->OnReceiveEvent(event);
}

void TMSXLoader::Update()
{
    // Walks a snapshot, so that actions may be added or removed meanwhile. A failing action is
    // taken out by its owner, so it does not fail again every frame.
    for (const auto& action : updateActions.Snapshot())
        if (action.owner && !Guard("an item's update", action.call))
            updateActions.Remove(action.owner.Get());
}

}  // namespace Corvane::Tumbra2

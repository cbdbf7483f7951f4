#include "ui/startup/LevelCheck.h"

#include "engine/scene/Scenes.h"
#include "gameplay/mechanisms/course/CheckPoint.h"
#include "gameplay/mechanisms/pickups/CollectionItem.h"
#include "ui/level/CollectionUIManager.h"
#include "ui/tips/TipTriggers.h"

#include <algorithm>
#include <map>

namespace Corvane::Tumbra2 {
namespace {

/// The behaviours of that type in the scene, active or not, in the order of its file.
template <class T>
std::vector<const T*> InScene(const std::string& scene)
{
    std::vector<const T*> found;
    for (const T* behaviour : Scenes::FindAll<T>(Inactive::Include))
        if (behaviour->Object().SceneName() == scene)
            found.push_back(behaviour);
    return found;
}

/// The quoted paths of two objects, each with where it stands when the paths alone do not tell them apart.
std::pair<std::string, std::string> PathsOf(const SceneObject& one, const SceneObject& other)
{
    std::pair paths{fmt::format("'{}'", one.Path()), fmt::format("'{}'", other.Path())};
    if (paths.first == paths.second) {
        const auto at = [](const SceneObject& object) {
            const Vector3 position = object.transform.Position();
            return fmt::format(" at ({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
        };
        paths.first += at(one);
        paths.second += at(other);
    }
    return paths;
}

void CheckCourse(const std::string& scene, const std::string& file)
{
    std::vector<const CheckPoint*> starts;
    bool hasGoal = false;
    for (const CheckPoint* point : InScene<CheckPoint>(scene)) {
        if (point->isStartPoint)
            starts.push_back(point);
        hasGoal |= point->isDestination;
    }
    if (starts.empty())  // The ball would be born in the middle of the world.
        throw DataError("{}: it has no start, where the ball is born: a copy of Templates/Course/Start", file);
    if (!hasGoal)  // It would never end.
        throw DataError("{}: it has no goal, which ends the level: a copy of Templates/Course/Goal", file);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const auto [path, first] = PathsOf(starts[i]->Object(), starts[0]->Object());
        Log::Warning("{}: object {}: CheckPoint: it is a start, and so is {}; a level has one", file, path, first);
    }
}

void CheckText(const std::string& file, const ShowTip& tip, std::string_view field, const LocalizedString& text)
{
    if (const std::optional<std::string> missing = Localization::CheckEnglish(text.entry))
        Log::Warning("{}: object '{}': {}: field '{}': {}", file, tip.Object().Path(), ShortTypeName(typeid(tip)),
                     field, *missing);
}

/// A tip with another's id shows the text of the one shown first; one without a text shows an empty panel.
void CheckTips(const std::string& scene, const std::string& file)
{
    std::map<int, const ShowTip*> byId;
    for (const ShowTip* tip : InScene<ShowTip>(scene)) {
        const std::string type = ShortTypeName(typeid(*tip));
        const std::string path = tip->Object().Path();
        if (const auto [first, isNew] = byId.emplace(tip->id, tip); !isNew) {
            const auto [here, there] = PathsOf(tip->Object(), first->second->Object());
            Log::Warning("{}: object {}: {}: field 'id': {} is the id of {} too, and each tip needs its own", file,
                         here, type, tip->id, there);
        }
        const auto* byCamera = dynamic_cast<const ShowTipByCameraMode*>(tip);
        if (!tip->content.IsEmpty())
            CheckText(file, *tip, "content", tip->content);
        else if (!byCamera)  // That one may be meant for one kind of camera alone.
            Log::Warning("{}: object '{}': {}: field 'content': it has no text, so the tip shows nothing", file, path,
                         type);
        if (byCamera && !byCamera->fvContent.IsEmpty())
            CheckText(file, *tip, "fvContent", byCamera->fvContent);
    }
}

/// Without a star, the quest to collect every star can never be done.
void CheckStars(const std::string& scene, const std::string& file)
{
    const Ref<CollectionUIManager> counters = CollectionUIManager::Instance();
    if (!counters)
        return;
    const auto isStar = [&](const CollectionItem* item) { return item->prototype == counters->scorePrototype; };
    if (std::ranges::none_of(InScene<CollectionItem>(scene), isStar))
        Log::Warning("{}: it has no star, a copy of Templates/Mechanisms/SupplyScore, so the quest to collect every "
                     "star cannot be done",
                     file);
}

}  // namespace

void CheckLevel(const std::string& scene)
{
    const std::string file = fmt::format("Scenes/{}.json", scene);
    CheckCourse(scene, file);
    CheckTips(scene, file);
    CheckStars(scene, file);
}

}  // namespace Corvane::Tumbra2

/*
 * Builds a panel of option rows from templates and ties each row to a function that gets the
 * chosen index or value. The manager creates a row, hands it its names and callback, and then sets
 * the default. Clicks and defaults both go through SetActivatedIndex, which moves the mark and
 * calls the callback. Callbacks know only the index, so its meaning hangs on the order of the
 * names given in Start.
 */
#include "ui/developer/OptionButtonManager.h"

#include "engine/host/Host.h"
#include "engine/render/resources/Properties.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/text/Label.h"
#include "gameplay/camera/FreeCameras.h"
#include "physics/PhysicsManager.h"

#include <algorithm>

namespace Corvane::Tumbra2 {

namespace {

// For rows that mark a choice without any effect on the game.
void Ignore(int) {}

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool isActive)
{
    for (const Ref<SceneObject>& object : objects)
        object->SetActive(isActive);
}

// The limits stand in the order of the names in the FPSLimit row, so both lists must change
// together. Index 1 gives 120.
void SetFrameLimit(int index)
{
    constexpr int Limits[] = {60, 120, 144, 240, 999};
    Host::Current().targetFrameRate = At(Limits, index);
}

// Each choice sets both values, so nothing is left over from the one before: 0 gives 1 and false,
// 1 gives 1.207 and false, 2 gives 1 and true.
void SetFreeLookForce(int index)
{
    Camera::FreeLookCamera::fvGForce = index == 1 ? 1.207f : 1;
    Camera::FreeLookCamera::fvDForce = index == 2;
}

}  // namespace

void OptionButton::SpawnToggle(const std::string& titleName, const std::vector<std::string>& toggleNames,
                               std::function<void(int)> onChosen)
{
    title->text = titleName;
    for (const std::string& name : toggleNames) {
        SceneObject& choice = Require(choiceTemplate).Instantiate(&Object());
        choice.name = titleName + "-" + name;
        Require(choice.FindBelow<Label>()).text = name;
        // The index is taken before the choice joins _toggles, so the first one gets 0. A click on
        // the choice already held does nothing.
        choice.Get<Button>().onClick.Add(this, [this, index = static_cast<int>(_toggles.size())] {
            if (index != _chosen)
                SetActivatedIndex(index);
        });
        _toggles.emplace_back(choice);
    }
    _onOptionButtonValueChanged = std::move(onChosen);
}

void OptionButton::SetActivatedIndex(int index)
{
    // With three choices, 5 becomes 2 and -1 becomes 0. Without choices the upper bound is -1, and
    // taking the maximum last still yields 0.
    _chosen = std::max(std::min(index, static_cast<int>(_toggles.size()) - 1), 0);
    for (int each = 0; const Ref<SceneObject>& toggle : _toggles)
        Require(toggle->FindChild("On")).SetActive(each++ == _chosen);
    // Called even when the choice is unchanged. SpawnToggle must have set the function before,
    // since calling an empty one throws.
    _onOptionButtonValueChanged(_chosen);
}

void OptionButton::Describe(Contract<OptionButton>& contract)
{
    contract.Member("choiceTemplate", &OptionButton::choiceTemplate).Member("title", &OptionButton::title);
}

void OptionSlider::SpawnSlider(const std::string& titleName, std::function<void(float)> onChanged)
{
    title->text = titleName;
    slider->onValueChanged.Add(this, std::move(onChanged));
}

void OptionSlider::SetValue(float value) const
{
    // The slider is moved silently and the listeners are then called by hand, so they run even if
    // it already had this value.
    slider->SetValueWithoutNotify(value);
    slider->onValueChanged(value);
}

void OptionSlider::Describe(Contract<OptionSlider>& contract)
{
    contract.Member("title", &OptionSlider::title).Member("slider", &OptionSlider::slider);
}

void OptionButtonManager::Start()
{
    // Each default is applied as its row is made, so starting the panel already sets the frame
    // limit to 120 and calls SwitchPhysicsEngine(1). In the ON and OFF rows, index 0 means ON.
    const std::vector<std::string> onOff{"ON", "OFF"};
    SpawnToggle("SuperSampling", {"DLSS", "FSR", "OFF"}, Ignore, 1);
    SpawnToggle("DownSampling", {"30%", "50%", "70%"}, Ignore, 2);
    SpawnToggle("FPSLimit", {"60", "120", "144", "240", "999"}, SetFrameLimit, 1);
    SpawnToggle("Particle", onOff, [this](int index) { SetAllActive(particles, index == 0); }, 0);
    SpawnToggle("Volumetric", onOff, Ignore, 0);
    SpawnToggle("Shadow", onOff, Ignore, 0);
    SpawnToggle("ShowTrack", onOff, [](int index) { ShaderGlobals().SetKeyword("_SNOWTRACK", index == 0); }, 0);
    SpawnToggle("MTS", onOff, [](int index) { PhysicsManager::Instance()->SwitchPhysicsEngine(index); }, 1);
    SpawnToggle("FVForce", {"G1.0", "G1.207", "D1.414"}, SetFreeLookForce, 0);
}

void OptionButtonManager::SpawnToggle(const std::string& titleName, const std::vector<std::string>& toggleNames,
                                      std::function<void(int)> onChosen, int defaultIndex)
{
    auto& row = Require(toggleRowTemplate).Instantiate(&Object()).Get<OptionButton>();
    row.SpawnToggle(titleName, toggleNames, std::move(onChosen));
    row.SetActivatedIndex(defaultIndex);
}

void OptionButtonManager::SpawnSlider(const std::string& titleName, std::function<void(float)> onChanged,
                                      float defaultValue)
{
    auto& row = Require(sliderRowTemplate).Instantiate(&Object()).Get<OptionSlider>();
    row.SpawnSlider(titleName, std::move(onChanged));
    // Comes after the callback is attached, so that it receives the default.
    row.SetValue(defaultValue);
}

void OptionButtonManager::HandleToggleChangeWaterRendering(int index)
{
    waterCamera->SetActive(index == 0);
}

void OptionButtonManager::HandleToggleChangeRockRendering(int index)
{
    SetAllActive(rocks, index == 0);
}

void OptionButtonManager::HandleToggleChangeVegetationRendering(int index)
{
    SetAllActive(vegetations, index == 0);
}

void OptionButtonManager::HandleToggleChangeLightSource(int index)
{
    // An index other than 0 or 1 turns both off.
    sun->SetActive(index == 0);
    moon->SetActive(index == 1);
}

void OptionButtonManager::Describe(Contract<OptionButtonManager>& contract)
{
    contract.Member("toggleRowTemplate", &OptionButtonManager::toggleRowTemplate)
        .Member("sliderRowTemplate", &OptionButtonManager::sliderRowTemplate)
        .Member("particles", &OptionButtonManager::particles)
        .Member("rocks", &OptionButtonManager::rocks)
        .Member("vegetations", &OptionButtonManager::vegetations)
        .Member("waterCamera", &OptionButtonManager::waterCamera)
        .Member("fogVolume", &OptionButtonManager::fogVolume)
        .Member("sun", &OptionButtonManager::sun)
        .Member("moon", &OptionButtonManager::moon);
}

}  // namespace Corvane::Tumbra2

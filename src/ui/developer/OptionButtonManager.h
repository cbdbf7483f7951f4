#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "framework/Namespaces.h"

namespace Corvane::Engine {
class Label;
class Slider;
}  // namespace Corvane::Engine

namespace Corvane::Tumbra2 {

/// One row of the test options: a title, and choices of which one holds.
class OptionButton final : public Behaviour {
public:
    std::shared_ptr<Template> choiceTemplate;  ///< A button with a label, and a child "On" that marks it as chosen.
    Ref<Label> title;

    void SpawnToggle(const std::string& titleName, const std::vector<std::string>& toggleNames,
                     std::function<void(int)> onChosen);
    /// The index is clamped to the choices.
    void SetActivatedIndex(int index);

    static void Describe(Contract<OptionButton>& contract);

private:
    std::vector<Ref<SceneObject>> _toggles;
    std::function<void(int)> _onOptionButtonValueChanged;
    int _chosen = -1;
};

/// A row with a slider.
class OptionSlider final : public Behaviour {
public:
    Ref<Label> title;
    Ref<Slider> slider;

    void SpawnSlider(const std::string& titleName, std::function<void(float)> onChanged);
    void SetValue(float value) const;

    static void Describe(Contract<OptionSlider>& contract);
};

/// The developer's panel for trying options of drawing and physics while a level runs.
class OptionButtonManager final : public Behaviour {
public:
    std::shared_ptr<Template> toggleRowTemplate, sliderRowTemplate;
    std::vector<Ref<SceneObject>> particles;
    std::vector<Ref<SceneObject>> rocks, vegetations;
    Ref<SceneObject> waterCamera, sun, moon;
    Ref<SceneObject> fogVolume;  ///< The object of the fog's post-processing volume; no row works on it.

    /// These apply the default at once.
    void SpawnToggle(const std::string& titleName, const std::vector<std::string>& toggleNames,
                     std::function<void(int)> onChosen, int defaultIndex);
    void SpawnSlider(const std::string& titleName, std::function<void(float)> onChanged, float defaultValue);

    // For further rows, where a scene has these objects.
    void HandleToggleChangeWaterRendering(int index);
    void HandleToggleChangeRockRendering(int index);
    void HandleToggleChangeVegetationRendering(int index);
    void HandleToggleChangeLightSource(int index);

    static void Describe(Contract<OptionButtonManager>& contract);

private:
    void Start() override;
};

}  // namespace Corvane::Tumbra2

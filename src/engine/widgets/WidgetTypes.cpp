/*
 * Registers the widget behaviours, among them layouts, graphics, controls and motion, in the
 * registry that the caller passes in. The entries are in alphabetical order.
 */
#include "engine/widgets/WidgetTypes.h"

#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/ModalWindow.h"
#include "engine/widgets/controls/OptionSelector.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Icon.h"
#include "engine/widgets/graphics/PictureParticles.h"
#include "engine/widgets/layout/Canvas.h"
#include "engine/widgets/layout/Layouts.h"
#include "engine/widgets/motion/PressEffect.h"
#include "engine/widgets/pointers/KeyShortcut.h"

namespace Corvane::Engine {

// `RecyclingList` cannot stand here, since its `ShowRow` is pure virtual; only a subclass that
// defines it can be created.
void AddWidgetTypes(BehaviourTypes& types)
{
    types.Add<AlphaGroup>();
    types.Add<Animator>();
    types.Add<AspectFit>();
    types.Add<Button>();
    types.Add<Canvas>();
    types.Add<Clip>();
    types.Add<Column>();
    types.Add<Grid>();
    types.Add<Icon>();
    types.Add<InputField>();
    types.Add<KeyShortcut>();
    types.Add<Label>();
    types.Add<LocalizedText>();
    types.Add<ModalWindow>();
    types.Add<OptionSelector>();
    types.Add<PanelSwitcher>();
    types.Add<Picture>();
    types.Add<PictureParticles>();
    types.Add<PressEffect>();
    // Differs from `Slider` only in what its constructor sets: an upper end of 100 and
    // `interactable` off.
    types.Add<ProgressBar>();
    types.Add<Rect>();
    types.Add<Row>();
    types.Add<Scrollbar>();
    types.Add<ScrollView>();
    types.Add<Slider>();
}

}  // namespace Corvane::Engine

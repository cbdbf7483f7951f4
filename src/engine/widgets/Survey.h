#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/widgets/layout/Area.h"

namespace Corvane::Engine {

/// An object that shows on the screen, for tools that look at the game from outside.
struct SurveyedWidget {
    Ref<SceneObject> object;
    Area area;  ///< In pixels.
    float alpha = 1;
    std::string text;  ///< A label's own, without tags; for a control, that of its first label.
    bool isLabel = false;
    bool isControl = false;
    bool isInteractive = false;  ///< A control that would answer, were nothing lying over it.
};

/// From back to front.
std::vector<SurveyedWidget> SurveyWidgets();

/// Of several with that name, the frontmost interactive one, else the frontmost control, else the frontmost.
std::optional<SurveyedWidget> FindShownWidget(std::string_view name);

}  // namespace Corvane::Engine

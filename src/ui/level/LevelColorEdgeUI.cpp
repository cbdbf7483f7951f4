/*
 * Fades four coloured screen edges a little in each Update. Each intensity is lowered in place and
 * then becomes the alpha of its picture, so raising an intensity is enough to start a flash.
 */
#include "ui/level/LevelColorEdgeUI.h"

#include "engine/widgets/graphics/Picture.h"

namespace Corvane::Tumbra2 {

namespace {

constexpr float FadePerSecond = 0.3f;
constexpr float StrongestRed = 0.3f;

void Fade(float& intensity, float strongest, Picture& edge, Color color)
{
    // Unscaled time keeps the fade going when game time is slowed or stopped. The clamp also caps
    // the flash: red starts from at most 0.3 and is gone in about a second.
    intensity = Clamp(intensity - FadePerSecond * Time::UnscaledDeltaTime(), 0, strongest);
    edge.color = color.WithAlpha(intensity);
}

}  // namespace

void LevelColorEdgeUI::OnCreate()
{
    Singleton::OnCreate();
    Service<ScreenEdge>::Provide(this);
}

void LevelColorEdgeUI::Update()
{
    Fade(red, StrongestRed, *redEdge, {1, 0, 0});
    Fade(orange, 1, *orangeEdge, {1, 0.6f, 0.2f});
    Fade(green, 1, *greenEdge, {0.5f, 1, 0});
    Fade(blue, 1, *blueEdge, {0, 0.5f, 1});
}

void LevelColorEdgeUI::Describe(Contract<LevelColorEdgeUI>& contract)
{
    contract.Member("redEdge", &LevelColorEdgeUI::redEdge)
        .Member("orangeEdge", &LevelColorEdgeUI::orangeEdge)
        .Member("greenEdge", &LevelColorEdgeUI::greenEdge)
        .Member("blueEdge", &LevelColorEdgeUI::blueEdge);
}

}  // namespace Corvane::Tumbra2

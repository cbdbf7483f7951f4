/*
 * Captures the main camera into an image 96 pixels high, smears it four times along both axes and
 * hands the result to the picture on the same object.
 */
#include "ui/menu/BlurredView.h"

#include "engine/render/objects/SceneCamera.h"
#include "engine/widgets/graphics/Picture.h"

namespace Corvane::Tumbra2 {

namespace {

constexpr int StillHeight = 96;  ///< Pixels.
constexpr int BlurPasses = 4;

/// Mixes each pixel with its two neighbours along one axis.
Image Smeared(const Image& image, int stepX, int stepY)
{
    // A separate target, so that each pixel is mixed from unsmeared neighbours.
    Image smeared(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Color neighbours =
                Lerp(image.GetPixel(x - stepX, y - stepY), image.GetPixel(x + stepX, y + stepY), 0.5f);
            // Each of the three pixels weighs a third: the centre gets 1/3, and the neighbours
            // halve the remaining 2/3. Alpha is forced to 1, so the still is opaque.
            smeared.SetPixel(x, y, Lerp(neighbours, image.GetPixel(x, y), 1.0f / 3).WithAlpha(1));
        }
    }
    return smeared;
}

}  // namespace

void BlurredView::Refresh()
{
    Picture& picture = Object().Get<Picture>();
    // At least 1 on each side, so an empty room cannot cause a division by zero below. A room of
    // 1920 by 1080 gives a still 171 pixels wide.
    const Vector2 room = glm::max(picture.Room().Size(), 1.0f);
    Image still =
        Require(SceneCamera::Main()).Capture({std::max(1, RoundToInt(StillHeight * room.x / room.y)), StillHeight});
    for (int pass = 0; pass < BlurPasses; ++pass)
        still = Smeared(Smeared(still, 1, 0), 0, 1);
    picture.SetTexture(std::make_shared<Texture>(std::move(still)));
}

}  // namespace Corvane::Tumbra2

/*
 * Formats a level's heading as rich text with narrowed spaces around the number, and matches an
 * image's aspect to its texture, which must not be null.
 */
#include "ui/LevelPresentation.h"

#include "engine/render/resources/Texture.h"
#include "engine/widgets/graphics/Picture.h"
#include "engine/widgets/layout/Layouts.h"

namespace Corvane::Tumbra2 {

std::string LevelHeading(int level, std::string_view name)
{
    return fmt::format("第<size=60%> </size>{}<size=60%> </size>关 - {}", level, name);
}

void ShowFitted(Picture& image, const std::shared_ptr<Texture>& picture)
{
    image.SetTexture(picture);
    // A picture of 1920 by 1080 gives about 1.78; the casts keep the fraction.
    image.Object().Get<AspectFit>().aspect =
        static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
}

}  // namespace Corvane::Tumbra2

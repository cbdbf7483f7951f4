/*
 * Turns three or four channels of shares into an RGB or RGBA file in memory, by way of one
 * interleaved byte buffer and libpng's simplified interface.
 */
#include "bake/media/Encoders.h"

#include <png.h>

namespace Corvane::Bake {

std::string EncodePng(const Value& picture, const Domain& domain)
{
    const std::size_t count = picture.Count();
    if (count != 3 && count != 4)
        throw DataError("a picture has three or four channels, not {}", count);
    std::vector<unsigned char> pixels(domain.Size() * count);
    for (std::size_t index = 0; index < count; ++index) {
        const Channel& channel = picture[index];
        // Channels are interleaved: with four of them, the alpha of pixel 5 lies at 5 * 4 + 3 =
        // 23.
        for (std::size_t pixel = 0; pixel < domain.Size(); ++pixel)
            pixels[pixel * count + index] = ToByte(channel[pixel]);
    }

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(domain.width),
                    .height = static_cast<png_uint_32>(domain.height),
                    .format = count == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for a picture of this size. Writing sets it to the length used, and the
    // string is then cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, false, pixels.data(), 0, nullptr))
        throw DataError("the picture cannot be encoded: {}", image.message);
    bytes.resize(size);
    return bytes;
}

}  // namespace Corvane::Bake

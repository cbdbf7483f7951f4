/*
 * Turns the bytes of PNG and OpenEXR files into images, and images into such files. Decoding picks
 * the format by the first bytes, and both directions turn the rows over, since an Image begins
 * with its bottom row. Thin wrappers around the libraries' structs free what those allocate, also
 * when a check throws halfway. A failed check ends in a DataError.
 */
#include "engine/core/Errors.h"
#include "engine/render/resources/Image.h"

#include <png.h>
#include <tinyexr.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

// Both kinds of file begin with the top row.

namespace Corvane::Engine {
namespace {

constexpr std::string_view ExrSignature = "\x76\x2f\x31\x01";

template <class T>
using Allocated = std::unique_ptr<T, decltype([](T* block) { std::free(block); })>;

struct Png : png_image {
    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    Png(const Png&) = delete;
    ~Png() { png_image_free(this); }

    // A negative stride tells libpng that the first row in memory is the lowest of the picture.
    // The buffer still starts at its lowest address. At four bytes a pixel, a width of 3 gives
    // -12.
    int UpwardStride() const { return -4 * static_cast<int>(width); }

    void Check(int succeeded) const
    {
        if (!succeeded)
            throw DataError("Not a sound PNG image: {}", message);
    }
};

struct ExrHeader : EXRHeader {
    ExrHeader() { InitEXRHeader(this); }
    ExrHeader(const ExrHeader&) = delete;
    ~ExrHeader() { FreeEXRHeader(this); }
};

void CheckExr(bool succeeded)
{
    if (!succeeded)
        throw DataError("Not a sound OpenEXR image");
}

/// A side that no image can have stays one.
int Side(std::int64_t pixels)
{
    // The sum is done in 64 bits and clamped before it narrows. A data window from -2147483648 to
    // 2147483647 is 4294967296 wide, which would be 0 as an int; here it becomes LongestSide + 1.
    return static_cast<int>(std::clamp<std::int64_t>(pixels, -1, Image::LongestSide + 1));
}

/// After a failure the library has freed the planes itself, and the destructor does not run.
struct ExrPlanes : EXRImage {
    ExrPlanes(const EXRHeader& header, std::span<const unsigned char> file)
    {
        InitEXRImage(this);
        num_channels = header.num_channels;  // Or it would free none of them.
        CheckExr(LoadEXRImageFromMemory(this, &header, file.data(), file.size(), nullptr) == TINYEXR_SUCCESS);
    }
    ExrPlanes(const ExrPlanes&) = delete;
    ~ExrPlanes() { FreeEXRImage(this); }
};

Image DecodePng(std::string_view file)
{
    Png png;
    png.Check(png_image_begin_read_from_memory(&png, file.data(), file.size()));
    png.format = PNG_FORMAT_RGBA;
    // Samples of 16 bits with no word on their gamma are read as sRGB; libpng would otherwise take
    // them for linear.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image(Side(png.width), Side(png.height));
    png.Check(png_image_finish_read(&png, nullptr, image.Bytes().data(), png.UpwardStride(), nullptr));
    return image;
}

Image DecodeExr(std::string_view file)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    EXRVersion version;
    ExrHeader header;
    CheckExr(ParseEXRVersionFromMemory(&version, bytes, file.size()) == TINYEXR_SUCCESS &&
             ParseEXRHeaderFromMemory(&header, &version, bytes, file.size(), nullptr) == TINYEXR_SUCCESS);
    // The library leaves `images` null for a tiled file and fills tiles instead, which the loop
    // below does not read.
    CheckExr(header.num_channels <= 4 && !header.tiled);

    // Made first, so that a size beyond the limits is refused before the library allocates for it.
    const EXRBox2i& window = header.data_window;
    Image image(Side(std::int64_t{window.max_x} - window.min_x + 1),
                Side(std::int64_t{window.max_y} - window.min_y + 1), PixelFormat::RgbaFloat);

    // Channel by channel: the library's one-call loader leaks its header when the pixels are damaged.
    for (int channel = 0; channel < header.num_channels; ++channel) {
        // The library can widen half floats to floats but cannot convert integers. The cast to
        // `const float*` further down relies on each plane holding floats.
        CheckExr(header.pixel_types[channel] != TINYEXR_PIXELTYPE_UINT);
        header.requested_pixel_types[channel] = TINYEXR_PIXELTYPE_FLOAT;
    }
    const ExrPlanes planes(header, {bytes, file.size()});
    // The copy below takes its bounds from the planes and writes into the image, so the two must
    // agree.
    CheckExr(planes.width == image.Width() && planes.height == image.Height());

    // A single channel, whatever its name, stands for all four.
    const auto plane = [&](std::string_view name) -> const float* {
        for (int channel = 0; channel < header.num_channels; ++channel)
            if (header.num_channels == 1 || header.channels[channel].name == name)
                return reinterpret_cast<const float*>(planes.images[channel]);
        return nullptr;
    };
    const float *red = plane("R"), *green = plane("G"), *blue = plane("B"), *alpha = plane("A");
    // Alpha may be missing and then counts as 1, but a file with two channels, say, lacks a colour
    // and is refused.
    CheckExr(red && green && blue);
    std::size_t i = 0;
    for (int y = planes.height - 1; y >= 0; --y)
        for (int x = 0; x < planes.width; ++x, ++i)
            image.SetPixel(x, y, {red[i], green[i], blue[i], alpha ? alpha[i] : 1});
    return image;
}

}  // namespace

Image Image::Decode(std::string_view file)
{
    // Whatever lacks the OpenEXR signature is tried as PNG, so unknown or empty data ends in the
    // PNG error.
    return file.starts_with(ExrSignature) ? DecodeExr(file) : DecodePng(file);
}

std::string Image::EncodePng() const
{
    if (_format != PixelFormat::Rgba8)
        return Converted(PixelFormat::Rgba8).EncodePng();
    Png png;
    png.width = _width;
    png.height = _height;
    png.format = PNG_FORMAT_RGBA;
    // A picture of 2560 by 1440 has 3,686,400 pixels and is packed tightly; one of 3840 by 2160
    // has 8,294,400 and is packed fast into a larger file.
    png.flags = _width * _height > 4'000'000 ? PNG_IMAGE_FLAG_FAST : 0;  // The player waits for a screenshot.
    // This is an upper bound, worked out from the size and format set above. The write replaces it
    // with the true length, to which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string file(size, '\0');
    png.Check(png_image_write_to_memory(&png, file.data(), &size, 0, _bytes.data(), png.UpwardStride(), nullptr));
    file.resize(size);
    return file;
}

std::string Image::EncodeExr() const
{
    constexpr int Channels = 4;
    std::array<std::vector<float>, Channels> planes;
    for (int y = _height - 1; y >= 0; --y) {
        for (int x = 0; x < _width; ++x) {
            const Color color = GetPixel(x, y);
            // OpenEXR lists its channels by name in alphabetical order. This order and that of
            // `channels` below must stay the same, or colours change places.
            const float byName[] = {color.a, color.b, color.g, color.r};
            for (int i = 0; i < Channels; ++i)
                planes[i].push_back(byName[i]);
        }
    }

    EXRChannelInfo channels[Channels] = {{"A"}, {"B"}, {"G"}, {"R"}};
    int types[Channels];
    unsigned char* planeBytes[Channels];
    for (int i = 0; i < Channels; ++i) {
        types[i] = TINYEXR_PIXELTYPE_FLOAT;
        planeBytes[i] = reinterpret_cast<unsigned char*>(planes[i].data());
    }
    // These are the library's plain structs, not the wrappers above, whose destructors would free
    // arrays that belong to this function.
    const EXRHeader header{.channels = channels,
                           .pixel_types = types,
                           .num_channels = Channels,
                           .compression_type = TINYEXR_COMPRESSIONTYPE_ZIP,
                           .requested_pixel_types = types};
    const EXRImage image{.images = planeBytes, .width = _width, .height = _height, .num_channels = Channels};

    unsigned char* file = nullptr;
    const std::size_t size = SaveEXRImageToMemory(&image, &header, &file, nullptr);
    // Owned before the check, so that the block is freed on each way out. The returned string is a
    // copy.
    const Allocated<unsigned char> owned(file);
    CheckExr(size > 0);
    return {file, file + size};
}

}  // namespace Corvane::Engine

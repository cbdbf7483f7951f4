#pragma once

#include "engine/core/Task.h"
#include "engine/render/resources/Texture.h"
#include "framework/Namespaces.h"

/// A Gaussian blur on the processor, as three box blurs: its cost does not depend on its strength.
namespace Corvane::Tumbra2::BlurImage {

/// Of the last blur.
inline int Radial = 1;
inline double TimeUsedMilliseconds = 0;

/// A blurred copy, with 8 bits a channel. `radial` is the standard deviation in pixels; one whose boxes do not fit
/// in the image throws the out-of-range error.
std::shared_ptr<Texture> GaussianBlur(const Texture& tex, int radial);
/// Complete on return, with the error in the task.
Task<std::shared_ptr<Texture>> GaussianBlurAsync(const Texture& tex, int radial);
std::shared_ptr<Texture> ChangeFormat(const Texture& oldTexture, PixelFormat newFormat);

/// The odd widths of `n` boxes that together come nearest to a Gaussian.
std::vector<int> boxesForGauss(int sigma, int n);

// On one channel of `w` by `h` values, row by row, whose edges go on for ever. The first two overwrite their source.
void gaussBlur_4(std::span<int> colorChannel, std::span<int> destChannel, int w, int h, int r);
void boxBlur_4(std::span<int> colorChannel, std::span<int> destChannel, int w, int h, int r);
void boxBlurH_4(std::span<const int> colorChannel, std::span<int> dest, int w, int h, int radial);
void boxBlurT_4(std::span<const int> colorChannel, std::span<int> dest, int w, int h, int r);

}  // namespace Corvane::Tumbra2::BlurImage

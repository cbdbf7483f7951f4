#pragma once

#include "bake/formula/Evaluator.h"

#include <functional>

namespace Corvane::Bake {

/// A share of full brightness as a byte.
inline unsigned char ToByte(float share)
{
    return static_cast<unsigned char>((share > 1 ? 1 : share > 0 ? share : 0) * 255 + 0.5f);
}

// Each gives the bytes of a file, the same for the same input.

/// Three channels, or four with alpha.
std::string EncodePng(const Value& picture, const Domain& domain);
std::string EncodeVorbis(const Value& sound, const Domain& domain);
/// `frame(index)` gives three channels. Width and height are even.
std::string EncodeTheora(const std::function<Value(int)>& frame, int frames, int framesPerSecond, const Domain& domain);

}  // namespace Corvane::Bake

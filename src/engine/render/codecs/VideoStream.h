#pragma once

#include "engine/render/resources/Image.h"

#include <memory>

namespace Corvane::Engine {

/// The frames of an Ogg Theora file, one after another.
class VideoStream {
public:
    /// Throws `DataError` unless the file begins with a Theora stream.
    explicit VideoStream(std::string_view file);
    ~VideoStream();

    /// When the frame after the current one is due, in seconds.
    double NextFrameTime() const;
    /// False at the end.
    bool Advance();
    Image CurrentFrame() const;

private:
    struct Decoder;

    std::unique_ptr<Decoder> _decoder;
    int _framesDecoded = 0;
};

}  // namespace Corvane::Engine

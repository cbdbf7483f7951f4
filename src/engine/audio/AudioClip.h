#pragma once

#include "engine/scene/Resources.h"

namespace Corvane::Engine {

/// A sound in Ogg Vorbis form. It is decoded when it is first heard; a long one, piece by piece as it plays.
class AudioClip {
public:
    std::string name;

    /// A file that is missing or damaged is logged, and gives a silent clip of no length.
    static std::shared_ptr<AudioClip> LoadResource(const std::string& path);
    /// Throws `DataError` unless the bytes are Ogg Vorbis in mono or stereo.
    static std::shared_ptr<AudioClip> FromOggVorbis(std::string bytes);

    /// Seconds.
    float Length() const { return _length; }
    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
    float _length = 0;
};

}  // namespace Corvane::Engine

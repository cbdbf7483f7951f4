#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Corvane::Engine {

/// Decodes Ogg Vorbis bytes, which must outlive it.
class VorbisReader {
public:
    /// Throws `DataError` unless the bytes are a mono or stereo sound.
    explicit VorbisReader(std::string_view bytes);
    ~VorbisReader();

    int Channels() const;
    int SampleRate() const;
    /// Seconds.
    float Length() const;

    void Seek(float seconds);
    /// Interleaved samples for so many seconds; fewer at the end, or where the bytes are damaged.
    std::vector<std::int16_t> Read(float seconds);

private:
    struct Stream;
    std::unique_ptr<Stream> _stream;
};

}  // namespace Corvane::Engine

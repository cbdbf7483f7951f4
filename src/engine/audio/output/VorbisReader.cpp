/*
 * Lets the vorbisfile library decode Ogg Vorbis straight from memory into 16-bit samples. The
 * library pulls bytes through the callbacks in `Stream`, which move an offset over a view that
 * they neither copy nor own. The constructor opens the sound; after that `Seek` and `Read` share
 * one position, so a read goes on where the last one stopped.
 */
#include "engine/audio/output/VorbisReader.h"

#include "engine/core/Errors.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace Corvane::Engine {

struct VorbisReader::Stream {
    std::string_view bytes;
    std::size_t offset = 0;
    OggVorbis_File file{};

    // Runs even when the constructor throws, as `_stream` is complete by then.
    ~Stream() { ov_clear(&file); }

    static std::size_t Read(void* target, std::size_t size, std::size_t count, void* self)
    {
        auto& stream = *static_cast<Stream*>(self);
        // Copies less near the end, and 0 there tells the library that the data is over. `copy`
        // throws if the offset passes the size, which `Seek` prevents.
        const std::size_t copied = stream.bytes.copy(static_cast<char*>(target), size * count, stream.offset);
        stream.offset += copied;
        return copied / size;
    }

    static int Seek(void* self, ogg_int64_t distance, int whence)
    {
        auto& stream = *static_cast<Stream*>(self);
        const std::size_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? stream.offset : stream.bytes.size();
        // A negative distance wraps as unsigned: 30 back from 100 gives 70, but 130 back gives a
        // huge number, which the next test refuses.
        const std::size_t target = from + static_cast<std::size_t>(distance);
        if (target > stream.bytes.size())
            return -1;
        stream.offset = target;
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<Stream*>(self)->offset); }
};

VorbisReader::VorbisReader(std::string_view bytes) : _stream(new Stream{bytes})
{
    const ov_callbacks callbacks{Stream::Read, Stream::Seek, nullptr, Stream::Tell};
    if (ov_open_callbacks(_stream.get(), &_stream->file, nullptr, 0, callbacks) != 0)
        throw DataError("it is not Ogg Vorbis");
    // Chained streams may differ in rate and channels; with just one, both hold throughout.
    if (ov_streams(&_stream->file) != 1 || Channels() > 2)
        throw DataError("it is not one stream in mono or stereo");
}

VorbisReader::~VorbisReader() = default;

int VorbisReader::Channels() const
{
    return _stream->file.vi->channels;
}

int VorbisReader::SampleRate() const
{
    return static_cast<int>(_stream->file.vi->rate);
}

float VorbisReader::Length() const
{
    return static_cast<float>(ov_time_total(&_stream->file, -1));
}

void VorbisReader::Seek(float seconds)
{
    ov_time_seek(&_stream->file, seconds);
}

std::vector<std::int16_t> VorbisReader::Read(float seconds)
{
    constexpr int SampleBytes = sizeof(std::int16_t);
    // Cut to whole frames before the channels are counted, so no stereo pair is split: 0.5 s at
    // 44100 Hz is 22050 frames, or 44100 samples.
    const auto wanted = static_cast<std::size_t>(seconds * SampleRate()) * Channels();
    std::vector<std::int16_t> samples;
    std::int16_t block[4096];
    while (samples.size() < wanted) {
        const int room = static_cast<int>(std::min(std::size(block), wanted - samples.size())) * SampleBytes;
        const long filled = ov_read(&_stream->file, reinterpret_cast<char*>(block), room,
                                    std::endian::native == std::endian::big, SampleBytes, true, nullptr);
        // 0 is the end and a negative number an error; both keep what was decoded so far.
        if (filled <= 0)
            break;
        samples.insert(samples.end(), block, block + filled / SampleBytes);
    }
    return samples;
}

}  // namespace Corvane::Engine

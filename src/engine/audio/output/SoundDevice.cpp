/*
 * Opens an OpenAL device, on a sound card or rendering into memory, and stores decoded clips for
 * it. Both ways go through Start, which makes the new context the current one; buffers, voices and
 * Render then work on that current context, as no handle is stored. Buffers therefore have to be
 * deleted before the destructor gives the context up.
 */
#include "engine/audio/output/SoundDevice.h"

#include "engine/audio/output/VorbisReader.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace Corvane::Engine {
namespace {

// Voice counts itself in and out but does not test this limit, so HasFreeVoice has to be asked
// before one is made.
constexpr int MostVoices = 128;

/// Where there is no card, the system's sound libraries fill the terminal with their search for one.
ALCdevice* OpenQuietly()
{
    // The redirection affects the whole process, so it spans just the opening of the device, and
    // this duplicate restores it.
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

/// Makes a context of `device` the current one, or closes the device.
bool Start(ALCdevice* device, const ALCint* attributes)
{
    if (!device)
        return false;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return false;
    }
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);  // The roll-off is part of each voice's gain.
    return true;
}

}  // namespace

SampleBuffer::SampleBuffer()
{
    alGenBuffers(1, &_id);
}

SampleBuffer::~SampleBuffer()
{
    alDeleteBuffers(1, &_id);
}

bool SampleBuffer::Fill(VorbisReader& reader, float seconds)
{
    const std::vector<std::int16_t> samples = reader.Read(seconds);
    // An empty read leaves the buffer as it was; the false answer is how a stream learns that its
    // clip is at an end.
    if (!samples.empty())
        alBufferData(_id, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof samples[0]), reader.SampleRate());
    return !samples.empty();
}

std::unique_ptr<SoundDevice> SoundDevice::OpenSoundCard()
{
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<SoundDevice>(Start(OpenQuietly(), nullptr) ? new SoundDevice : nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenMemory(int sampleRate)
{
    // Pairs of attribute and value, ended by 0. Stereo floats are the layout for which Render
    // sizes its vector.
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    return std::unique_ptr<SoundDevice>(Start(alcLoopbackOpenDeviceSOFT(nullptr), format) ? new SoundDevice : nullptr);
}

SoundDevice::~SoundDevice()
{
    // Deleting buffers needs the current context. Left to the member's own destructor, this would
    // happen after the context is gone.
    _decoded.clear();
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    // A context must not be current when it is destroyed, and must be destroyed before its device
    // is closed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

bool SoundDevice::HasFreeVoice() const
{
    return _voices < MostVoices;
}

const SampleBuffer& SoundDevice::Decoded(const std::shared_ptr<AudioClip>& clip)
{
    // The weak key does not keep the clip alive. It is compared by owner, so a new clip at a
    // reused address cannot match an old entry.
    const auto [entry, isNew] = _decoded.try_emplace(clip);
    if (isNew) {
        // Buffers of clips that are gone are cleared out only when another is added. The new entry
        // stays, as the caller holds its clip, and erasing others from a map leaves its iterator
        // valid.
        std::erase_if(_decoded, [](const auto& other) { return other.first.expired(); });
        VorbisReader reader(clip->Bytes());
        // Asking for a second more than the length keeps rounding from cutting off the end.
        entry->second.Fill(reader, clip->Length() + 1);
    }
    return entry->second;
}

std::vector<float> SoundDevice::Render(int frames)
{
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(alcGetContextsDevice(alcGetCurrentContext()), samples.data(), frames);
    return samples;
}

}  // namespace Corvane::Engine

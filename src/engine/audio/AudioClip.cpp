/*
 * Makes clips from Ogg Vorbis bytes. LoadResource passes a file's bytes to FromOggVorbis and turns
 * a DataError into a log entry, so a damaged sound does not stop its caller.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/output/VorbisReader.h"
#include "engine/core/Log.h"

namespace Corvane::Engine {

std::shared_ptr<AudioClip> AudioClip::LoadResource(const std::string& path)
{
    // This empty clip is what remains, and is returned, when the loading below throws.
    auto clip = std::make_shared<AudioClip>();
    try {
        clip = FromOggVorbis(Resources::ReadFile(path, ".ogg"));
    } catch (const DataError& error) {
        const std::string asker = Resources::AskerText();
        Log::Error("{}{} sound {} stays silent: {}", asker, asker.empty() ? "The" : "the", path, error.what());
    }
    clip->name = path;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromOggVorbis(std::string bytes)
{
    auto clip = std::make_shared<AudioClip>();
    // Measured before the bytes are moved away.
    clip->_length = VorbisReader(bytes).Length();
    clip->_bytes = std::move(bytes);
    return clip;
}

}  // namespace Corvane::Engine

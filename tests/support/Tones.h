#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/host/storage/FileOperations.h"
#include "support/Folders.h"

namespace Corvane::Testing {

/// A new clip of 440 Hz at half of full scale: "Tone" is 1 s of mono, "LongTone" 8 s of stereo.
inline std::shared_ptr<Engine::AudioClip> MakeTone(const std::string& name = "Tone")
{
    const auto file = SourceFolder() / "tests/support/tones" / (name + ".ogg");
    return Engine::AudioClip::FromOggVorbis(Engine::FileOperations().Read(file).value());
}

}  // namespace Corvane::Testing

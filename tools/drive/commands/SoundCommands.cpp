/*
 * Runs the game for a while, renders the sound mix in step with it, and writes the result as a WAV
 * file. Peak and loudness are gathered from the same samples on the way, and go into the answer in
 * decibels.
 */
#include "drive/commands/Commands.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Service.h"

#include <fstream>

namespace Corvane::Tumbra2::Drive {

namespace {

/// A stereo WAV file of 32-bit float samples, as the mix gives them.
std::string EncodeWav(const std::vector<float>& samples, int rate)
{
    constexpr int Channels = 2, BytesPerSample = 4, FloatFormat = 3;
    std::string bytes;
    // Puts the lowest byte first, as WAV wants: 16 in four bytes becomes 10 00 00 00 in
    // hexadecimal.
    const auto put = [&](std::uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte)
            bytes += static_cast<char>(value >> (8 * byte) & 0xff);
    };
    const auto data = static_cast<std::uint32_t>(samples.size() * BytesPerSample);
    bytes += "RIFF";
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the head of the data chunk, and the samples.
    put(36 + data, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(FloatFormat, 2);
    put(Channels, 2);
    put(rate, 4);
    put(rate * Channels * BytesPerSample, 4);
    put(Channels * BytesPerSample, 2);
    put(8 * BytesPerSample, 2);
    bytes += "data";
    put(data, 4);
    bytes.append(reinterpret_cast<const char*>(samples.data()), data);
    return bytes;
}

}  // namespace

void AddSoundCommands(Driver& driver)
{
    // listen SECONDS FILE: runs the game that long, and writes what a player would have heard.
    driver.AddCommand("listen", [&driver](Arguments& arguments, Json& answer) {
        const double seconds = arguments.Number("The seconds");
        const std::string path = arguments.Rest("The file");
        AudioOutput* output = Service<AudioOutput>::Find();
        if (!output)
            throw Error("There is no sound without --listen");
        const long frames = std::lround(seconds * driver.FramesPerSecond());
        std::vector<float> samples;
        double peak = 0, energy = 0;
        for (long frame = 1; frame <= frames; ++frame) {
            driver.RunFrames(1);
            // Sample frames of the mix, kept level with the clock whatever the frame rate.
            const long due = frame * AudioOutput::MemorySampleRate / driver.FramesPerSecond();
            // Asks for what is due in total less what is already there, so that rounding never
            // adds up. At a rate of 100 and 3 frames per second, 33, 66 and 100 are due, and the
            // portions are 33, 33 and 34. Halved, because each sample frame holds a left and a
            // right value.
            for (const float sample : output->Render(static_cast<int>(due - static_cast<long>(samples.size() / 2)))) {
                samples.push_back(sample);
                peak = std::max(peak, static_cast<double>(std::fabs(sample)));
                energy += static_cast<double>(sample) * sample;
            }
        }
        if (!(std::ofstream(path, std::ios::binary) << EncodeWav(samples, AudioOutput::MemorySampleRate) << std::flush))
            throw Error("'{}' cannot be written", path);
        // Full level 1 gives 0 dB and 0.5 about -6 dB. Silence has no logarithm, so it is given as
        // -200.
        const auto decibels = [](double level) { return level > 0 ? 20 * std::log10(level) : -200; };
        answer["peakDb"] = decibels(peak);
        // The 1 avoids dividing by zero when no samples were rendered.
        answer["rmsDb"] = decibels(std::sqrt(energy / std::max<std::size_t>(samples.size(), 1)));
    });
}

}  // namespace Corvane::Tumbra2::Drive

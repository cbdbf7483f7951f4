/*
 * Plays a test tone through an output that renders to memory, then measures the loudness of each
 * channel and the pitch of what comes out. The fixture alternates one engine frame with a
 * hundredth of a second of sound, so a change to the scene reaches the mix between two slices. A
 * test changes the source, the listener, the mixer or the app and measures again, often as a share
 * of an earlier reading. Changes add up within a test, so the order of its steps matters.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "support/TestHost.h"
#include "support/TestStage.h"
#include "support/Tones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Corvane::Engine {
namespace {

using Testing::MakeTone;

struct Heard {
    float left = 0;  ///< Root mean square.
    float right = 0;
    // Counts rising zero crossings of the left channel while Listen sums, and is a frequency only
    // in what Listen returns.
    float hertz = 0;
};

struct Sound : testing::Test, Testing::TestStage {
    // Optional, so that a test can drop the device or build it anew. Run and Listen need it to
    // hold a value.
    std::optional<AudioOutput> output{AudioOutput::Target::Memory};
    AudioSource& source = SceneObject::Create("Source").Add<AudioSource>();

    Sound()
    {
        source.clip = MakeTone();
        // Looping keeps the tone sounding through several measurements; tests of a clip's end
        // switch it off.
        source.loop = true;
    }

    // Runs round(seconds * 100) rounds, so 0.25 s is 25 frames, and returns the samples of both
    // channels interleaved, left first.
    std::vector<float> Run(float seconds)
    {
        std::vector<float> mix;
        for (int frame = 0; frame < RoundToInt(seconds * 100); ++frame) {
            RunFrames(1);
            for (const float sample : output->Render(AudioOutput::MemorySampleRate / 100))
                mix.push_back(sample);
        }
        return mix;
    }

    /// Takes 0.3 s, of which the first third lets a change settle.
    Heard Listen()
    {
        constexpr float Seconds = 0.2f;
        Run(0.1f);
        const std::vector<float> mix = Run(Seconds);
        Heard heard;
        // Starts at the second stereo frame, because the crossing test looks back at the left
        // sample before it.
        for (std::size_t i = 2; i < mix.size(); i += 2) {
            heard.left += mix[i] * mix[i];
            heard.right += mix[i + 1] * mix[i + 1];
            heard.hertz += mix[i - 2] < 0 && mix[i] >= 0;
        }
        const float frames = mix.size() / 2;
        // In 0.2 s a 440 Hz tone rises through zero about 88 times, and 88 / 0.2 = 440. One
        // crossing more or less shifts the result by 5 Hz, hence the tolerance of 6 in the pitch
        // checks.
        return {std::sqrt(heard.left / frames), std::sqrt(heard.right / frames), heard.hertz / Seconds};
    }
};

TEST_F(Sound, ASourceIsHeardOnItsSideOfTheListener)
{
    Transform& ears = SceneObject::Create("Ears").Add<AudioListener>().GetTransform();
    ears.SetPosition({100, 0, 0});
    source.GetTransform().SetPosition({97, 0, 0});
    source.isPositional = true;
    source.Play();
    Heard heard = Listen();
    EXPECT_GT(heard.left, 3 * heard.right);

    // Half a turn about the vertical swaps the sides, although neither object has moved.
    ears.SetRotation(FromEuler({0, 180, 0}));
    heard = Listen();
    EXPECT_GT(heard.right, 3 * heard.left);

    // The source is still off to one side, so equal channels show that its place no longer counts.
    source.isPositional = false;
    heard = Listen();
    EXPECT_GT(heard.left, 0.1f);
    EXPECT_NEAR(heard.left, heard.right, 0.001f);
}

TEST_F(Sound, FadesInAStraightLineWithDistanceAndComesBack)
{
    source.isPositional = true;
    source.minDistance = 2;
    source.maxDistance = 10;
    source.GetTransform().SetPosition({0, 0, 1});
    source.Play();
    const float full = Listen().left;
    // An assertion that ends the test, as the loop divides by this value.
    ASSERT_GT(full, 0.1f);
    // The share is (10 - distance) / (10 - 2), held between 0 and 1: 6 gives 4 / 8 = 0.5, and 11
    // lies past the end. Coming back to 8 after the silence must give 2 / 8 = 0.25.
    for (const auto [distance, share] : {std::pair{2.0f, 1.0f}, {6, 0.5f}, {11, 0}, {8, 0.25f}}) {
        source.GetTransform().SetPosition({0, 0, distance});
        EXPECT_NEAR(Listen().left / full, share, 0.02f) << distance;
    }
}

TEST_F(Sound, FollowsItsVolumeItsGroupTheMasterAndItsPitch)
{
    source.group = MixerGroup::Music;
    source.Play();
    const Heard full = Listen();
    EXPECT_NEAR(full.hertz, 440, 6);

    // Another group's level must leave this source alone. Only the -6 dB on its own group counts,
    // a factor of about 0.5.
    AudioMixer::SetDecibels("UI", -72);
    AudioMixer::SetDecibels("BGM", -6);
    EXPECT_NEAR(Listen().left / full.left, 0.5f, 0.02f);
    AudioMixer::SetDecibels("Master", -6);
    source.volume = 0.5f;
    source.pitch = 1.5f;
    const Heard changed = Listen();
    // Group, master and volume multiply: 0.5 * 0.5 * 0.5 = 0.125. The pitch factor gives 440 * 1.5
    // = 660.
    EXPECT_NEAR(changed.left / full.left, 0.125f, 0.01f);
    EXPECT_NEAR(changed.hertz, 660, 6);

    EXPECT_THROW(AudioMixer::SetDecibels("Voices", 0), KeyNotFoundError);
    // The levels are set through static calls, not on the fixture, so they are put back for the
    // tests that follow.
    AudioMixer::Reset();
}

TEST_F(Sound, ShortAndStreamedClipsPauseResumeEndAndLoop)
{
    for (const char* name : {"Tone", "LongTone"}) {
        SCOPED_TRACE(name);
        source.clip = MakeTone(name);
        source.loop = false;
        source.Play();
        // Leaves half a second of the clip unplayed. The second spent paused is longer than that,
        // so a clip that ran on in silence would be over by then.
        Run(source.clip->Length() - 0.5f);
        source.Pause();
        Run(1);
        EXPECT_LT(Listen().left, 0.001f);

        source.Play();
        EXPECT_GT(Listen().left, 0.1f);
        // With the 0.3 s of the Listen before it this makes 0.55 s, just more than what was left.
        // The clip has ended only if it resumed where it was paused.
        Run(0.25f);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_LT(Listen().left, 0.001f);

        source.loop = true;
        source.Play();
        // A whole length later a clip that does not loop would be silent.
        Run(source.clip->Length());
        EXPECT_GT(Listen().left, 0.1f);
        source.SetEnabled(false);
        EXPECT_LT(Listen().left, 0.001f);
        source.SetEnabled(true);
    }
}

TEST_F(Sound, AStreamGoesOnAfterAStallAndEndsWithItsObject)
{
    source.clip = MakeTone("LongTone");
    source.Play();
    Run(0.1f);
    // Three seconds are drawn without a frame between them, so the engine gets no turn to feed the
    // stream.
    output->Render(3 * AudioOutput::MemorySampleRate);
    EXPECT_GT(Listen().left, 0.1f);
    // The tone still loops, so only the loss of its object can silence it. The test uses `source`
    // no more after this.
    source.Object().Destroy();
    EXPECT_LT(Listen().left, 0.001f);
}

TEST_F(Sound, IsSilentWhileTheAppIsPausedAndGoesOnWhenItResumes)
{
    // The output is rebuilt so that it comes to life while the host exists.
    output.reset();
    Testing::TestHost host;
    output.emplace(AudioOutput::Target::Memory);
    for (const char* name : {"Tone", "LongTone"}) {
        SCOPED_TRACE(name);
        source.clip = MakeTone(name);
        source.Play();
        EXPECT_GT(Listen().left, 0.1f);

        host->SetPaused(true);  // A paused app runs no frame, but the card plays on.
        const std::vector<float> away = output->Render(AudioOutput::MemorySampleRate / 10);
        // Only the second half is checked, which gives the pause 0.05 s to take hold.
        EXPECT_LT(std::abs(*std::ranges::max_element(away.begin() + away.size() / 2, away.end(),
                                                     [](float a, float b) { return std::abs(a) < std::abs(b); })),
                  0.001f);
        EXPECT_LT(Listen().left, 0.001f);
        // Silence from a paused app is not the end of the clip, so the source still counts as
        // playing.
        EXPECT_TRUE(source.IsPlaying());

        host->SetPaused(false);
        EXPECT_GT(Listen().left, 0.1f);
    }
}

TEST_F(Sound, WithoutADeviceSourcesKeepUnscaledTime)
{
    output.reset();
    // A scale of 0 stops scaled time, so a source that followed it would never end. At double
    // pitch the clip must end between frames 49 and 51.
    Time::SetScale(0);
    source.loop = false;
    source.pitch = 2;
    source.Play();
    RunFrames(49);
    EXPECT_TRUE(source.IsPlaying());
    RunFrames(2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, AMissingOrDamagedClipIsLoggedOnceAndIsSilent)
{
    content.Write("Damaged.ogg", "OggS and nothing more");
    for (const char* path : {"Missing", "Damaged", "Missing", "Damaged"}) {
        source.clip = Resources::Load<AudioClip>(path);
        source.Play();
        EXPECT_EQ(Listen().left, 0);
    }
    // Four loads of two bad paths make two errors, in the order of the first loads, so the second
    // names the damaged clip.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[1].find("Damaged"), std::string::npos);
}

}  // namespace
}  // namespace Corvane::Engine

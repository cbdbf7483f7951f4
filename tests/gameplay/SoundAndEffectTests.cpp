/*
 * Runs the real manager templates for sounds, effects, music and screen transitions, and checks
 * their pools and their timing frame by frame. The fixture offers its own life events as the
 * service, so that a test can start a life, pause or resume by raising an event. A frame is a
 * hundredth of a second unless a test says otherwise, so frame counts read as times. The last test
 * needs no stage and checks the input facade alone.
 */
#include "engine/audio/AudioTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/widgets/WidgetTypes.h"
#include "engine/widgets/graphics/Picture.h"
#include "engine/widgets/layout/Canvas.h"
#include "framework/LifeEvents.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/effects/TransitionManager.h"
#include "gameplay/effects/VFXManager.h"
#include "gameplay/input/InputManager.h"
#include "gameplay/sound/BgmManager.h"
#include "gameplay/sound/SFXManager.h"
#include "support/TestHost.h"
#include "support/TestStage.h"
#include "support/Tones.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Corvane::Tumbra2 {
namespace {

using Testing::MakeTone;
using VFXType = VFXManager::VFXType;

struct SoundAndEffects : testing::Test, Testing::TestHost, Testing::TestStage {
    // Stands in for the running level; tests raise its events by hand.
    struct : Mortal, LifeEvents {
    } level;

    SoundAndEffects()
    {
        for (const auto add : {AddAudioTypes, AddRenderTypes, AddWidgetTypes, AddGameplayTypes})
            add(stage.Types());
        // Offered before the managers load and run their first frame, so it is there when they
        // look for it.
        Service<LifeEvents>::Provide(&level);
        Load(R"({"template": "Templates/Managers/Pools"}, {"template": "Templates/Managers/Music"},
                {"template": "Templates/Managers/Transition"})");
        RunFrames(1);
    }

    // A test that expects an error has to take it out of the log before it ends.
    void TearDown() override { EXPECT_EQ(log.errors, std::vector<std::string>()); }

    static int Sounding(std::string_view holder)
    {
        return static_cast<int>(
            std::ranges::count_if(Object(holder).FindAllBelow<AudioSource>(), &AudioSource::IsPlaying));
    }

    // Counts direct children only, since a pool keeps its objects right below its holder and
    // switches the idle ones off.
    static int Shown(std::string_view holder)
    {
        return static_cast<int>(std::ranges::count_if(Object(holder).Children(), &SceneObject::IsActive));
    }

    static void PlaySounds(int count)
    {
        for (int i = 0; i < count; ++i)
            SFXManager::Instance()->PlaySFX({.clip = MakeTone(), .is3DAudio = true});
    }

    static void Spawn(VFXType type, int count = 1)
    {
        for (int i = 0; i < count; ++i)
            VFXManager::Instance()->SpawnVFX(type, {1, 2, 3}, {}, Vector3(1));
    }
};

// The untouched 2D pool shows the starting size of five, so a sixth sound at once makes the 3D
// pool grow by one.
TEST_F(SoundAndEffects, TheSoundPoolGrowsOnlyWhenEmptyAndANewLifeSilencesIt)
{
    PlaySounds(6);
    EXPECT_EQ(Sounding("Audio3D"), 6);
    EXPECT_EQ(Object("Audio2D").ChildCount(), 5);

    level.onLifeStart(false);
    // Resuming must not wake the sounds that the new life has silenced.
    level.onResumeGame();
    EXPECT_EQ(Sounding("Audio3D"), 0);
    // Longer than a tone lasts, so a return still pending from the first round would happen here.
    // Six more sounds then fit the same six sources, which means that none was lost.
    RunFrames(112);
    PlaySounds(6);
    EXPECT_EQ(Object("Audio3D").ChildCount(), 6);

    SFXManager::Instance()->PlaySFX({});
    // The exchange also empties the log, which the teardown wants empty.
    EXPECT_EQ(std::exchange(log.errors, {}), std::vector<std::string>{"Clip is Null!"});
}

TEST_F(SoundAndEffects, APauseHoldsASoundWhereItIs)
{
    PlaySounds(1);
    RunFrames(50);
    Time::SetScale(0);
    level.onPauseGame();
    RunFrames(300);
    EXPECT_EQ(Sounding("Audio3D"), 0);

    Time::SetScale(1);
    level.onResumeGame();
    // The tone has now run 50 + 45 = 95 frames and still sounds; ten more take it past its end at
    // about 100. The 300 paused frames do not count.
    RunFrames(45);
    EXPECT_EQ(Sounding("Audio3D"), 1);
    RunFrames(10);
    EXPECT_EQ(Sounding("Audio3D"), 0);
}

TEST_F(SoundAndEffects, ANewLifeTakesEveryEffectBackExactlyOnce)
{
    Spawn(VFXType::waterEnterRipple, 6);
    EXPECT_EQ(Shown("WaterEnterRipple"), 6);
    RunFrames(100);
    level.onLifeStart(false);
    EXPECT_EQ(Shown("WaterEnterRipple"), 0);

    // Waits out any return that was due from before the new life. An effect given back twice would
    // be handed to two spawns, so fewer than seven would show; one never given back would make the
    // pool grow past seven.
    RunFrames(300);
    Spawn(VFXType::waterEnterRipple, 7);
    EXPECT_EQ(Shown("WaterEnterRipple"), 7);
    EXPECT_EQ(Object("WaterEnterRipple").ChildCount(), 7);
    EXPECT_THROW(Spawn(static_cast<VFXType>(17)), OutOfRangeError);
}

TEST_F(SoundAndEffects, EveryEffectShowsAndHasDiedAwayWhenItIsTakenBack)
{
    for (int type = 0; type < 17; ++type) {
        Spawn(static_cast<VFXType>(type));
        std::vector<std::size_t> counts;
        // Runs until no particle system is found below the manager, or for at most 1000 frames of
        // 0.02 s, which is 20 seconds. Each pass notes the number of live particles before it runs
        // a frame.
        for (; counts.size() < 1000 && Object("VFXManager").FindBelow<ParticleSystem>(); RunFrames(1, 0.02)) {
            counts.push_back(0);
            for (const ParticleSystem* system : Object("VFXManager").FindAllBelow<ParticleSystem>())
                counts.back() += system->Particles().size();
        }
        // Has to stop the test, since the maximum and the last element of an empty vector are
        // undefined.
        ASSERT_FALSE(counts.empty()) << type;
        EXPECT_GT(std::ranges::max(counts), 10u) << type;
        // The last count is from just before the effect was taken back; anything above 0 would
        // mean that particles were cut off in sight.
        EXPECT_EQ(counts.back(), 0u) << type;
    }
}

TEST_F(SoundAndEffects, MusicCrossfadesToTheLatestRequestEvenWhilePaused)
{
    BgmManager& music = *BgmManager::Instance();
    const auto first = MakeTone(), second = MakeTone(), last = MakeTone();
    // Game time stands still for the whole test, so all fading here runs on real time.
    Time::SetScale(0);
    music.PlayBGMDirectly(first, 0.8f);
    music.PlayBGM(second, 0.6f);
    RunFrames(101);
    // About halfway through a two-second fade: the first clip is down from 0.8 to 0.4, the second
    // up from 0 to 0.3 of its 0.6.
    EXPECT_NEAR(music.audioSourceA->volume, 0.4f, 0.01f);
    EXPECT_NEAR(music.audioSourceB->volume, 0.3f, 0.01f);

    // Both requests come during the fade. The later one replaces the earlier, so the first clip is
    // not started again.
    music.PlayBGM(first, 1);
    music.PlayBGM(last, 0.5f);
    RunFrames(90);
    // 191 frames in, the first fade is not over, so source A still holds its old clip.
    EXPECT_EQ(music.audioSourceA->clip, first);
    RunFrames(220);
    // 411 frames in, the second fade is over too, and A has taken the latest clip at its full 0.5.
    EXPECT_EQ(music.audioSourceA->clip, last);
    EXPECT_EQ(music.audioSourceA->volume, 0.5f);
    EXPECT_EQ(Sounding("BgmManager"), 1);

    // No clip means fading to silence: half of 0.5 is left after a second, and nothing sounds
    // after two.
    music.PlayBGM(nullptr, 0);
    RunFrames(100);
    EXPECT_NEAR(music.audioSourceA->volume, 0.25f, 0.01f);
    RunFrames(105);
    EXPECT_EQ(Sounding("BgmManager"), 0);
}

TEST_F(SoundAndEffects, AskedForItsCurrentClipTheMusicPlaysOnAndTheAmbienceStartsOver)
{
    const auto clip = MakeTone("LongTone");
    for (int visit = 0; visit < 2; ++visit) {
        PlayBgm& scene = SceneObject::Create("Scene").Add<PlayBgm>();
        scene.clip = scene.sfxClip = clip;
        RunFrames(visit == 0 ? 340 : 320);
    }
    EXPECT_EQ(Sounding("BgmManager"), 1);
    // 340 + 320 frames are 6.6 seconds, so the second visit did not restart the music. The
    // ambience has two sources sounding by then.
    EXPECT_NEAR(BgmManager::Instance()->audioSourceA->Position(), 6.6f, 0.05f);
    EXPECT_EQ(Sounding("BgmSfxManager"), 2);
}

TEST_F(SoundAndEffects, ATransitionReplacesTheLastAndCallsBackOnceBehindAFullCover)
{
    const Color& cover = Object("Cover").Get<Picture>().color;
    std::vector<Color> coversAtCallback;
    // Notes the cover's color at the moment of the call, since checking afterwards could not tell
    // whether it was full by then.
    const auto note = [&] { coversAtCallback.push_back(cover); };
    TransitionManager::Instance()->StartTransition(Color::White, 1, note);
    RunFrames(50);
    EXPECT_NEAR(cover.a, 0.5f, 0.03f);

    Time::SetScale(0);
    TransitionManager::Instance()->StartTransition(Color::Black, 1, note);
    // Just short of the second that the new cover takes. The replaced transition must not call
    // back either.
    RunFrames(98);
    EXPECT_TRUE(coversAtCallback.empty());
    RunFrames(300);
    EXPECT_EQ(coversAtCallback, std::vector{Color::Black});
    // The cover closes on real time but stays closed while game time stands still, and opens only
    // once the scale is back at 1.
    EXPECT_EQ(cover, Color::Black);

    Time::SetScale(1);
    RunFrames(120);
    EXPECT_EQ(cover, Color::Clear);
    EXPECT_FALSE(Object("TransitionManager").Get<Canvas>().IsEnabled());
}

TEST_F(SoundAndEffects, ATransitionWhoseCallbackThrowsStillUncovers)
{
    TransitionManager::Instance()->StartTransition(Color::Black, 0.5f, [] { throw Error("the callback broke"); });
    // Long enough for the cover to close in half a second and open again after the error.
    RunFrames(150);
    EXPECT_EQ(Object("Cover").Get<Picture>().color, Color::Clear);
    EXPECT_FALSE(Object("TransitionManager").Get<Canvas>().IsEnabled());
    EXPECT_EQ(log.errors, std::vector<std::string>{"Error: the callback broke in the callback of a transition"});
    log.errors.clear();
}

TEST(InputFacade, DisablingInputSilencesTheGamepadAlone)
{
    using Input::InputManager;
    Testing::TestHost host;
    host->input.Queue(GamepadButtonEvent{GamepadButton::DPadLeft});
    host->input.Queue(StickEvent{Stick::Left, {0, 1}});
    host->input.Queue(KeyEvent{KeyCode::Escape});
    InputManager::Refresh();

    // Ends with false, which leaves the shared switch off for the tests that follow.
    for (const bool disabled : {true, false}) {
        InputManager::DisableInput = disabled;
        EXPECT_TRUE(InputManager::GetKeyDown(KeyCode::Escape));
        EXPECT_EQ(InputManager::GetGamepadButtonHold(GamepadButton::DPadLeft), !disabled);
        EXPECT_EQ(InputManager::GetGamepadDPad(), Vector2(disabled ? 0 : -1, 0));
        EXPECT_EQ(InputManager::GetGamepadLeftStick(), Vector2(0, disabled ? 0 : 1));
    }
    // No new event was queued, so the key is still held but no longer newly pressed.
    InputManager::Refresh();
    EXPECT_FALSE(InputManager::GetKeyDown(KeyCode::Escape));
    // The mouse buttons are 0 to 2.
    EXPECT_THROW(InputManager::GetMouseButton(3), OutOfRangeError);
}

}  // namespace
}  // namespace Corvane::Tumbra2

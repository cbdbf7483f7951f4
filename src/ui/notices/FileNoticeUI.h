#pragma once

#include "framework/Singleton.h"
#include "framework/files/FileNotices.h"

namespace Corvane::Engine {
class Animator;
class Label;
}  // namespace Corvane::Engine

namespace Corvane::Tumbra2 {

/// Where file notices stand while this object shows, in place of their own: a screen whose top is taken by things the
/// player reads puts one here.
class FileNoticeSpot final : public Behaviour {
public:
    Vector2 position;  ///< Canvas units from the top middle of the screen to the top middle of the notice.

    static void Describe(Contract<FileNoticeSpot>& contract);
    /// The one that showed last, if it still does.
    static Ref<FileNoticeSpot> Live() { return _live; }

private:
    void OnEnable() override { _live = this; }
    void OnDisable() override;

    static inline Ref<FileNoticeSpot> _live;
};

/// Marks a screen that passes before anyone reads it, the logo or a level's loading: while one shows, a notice that is
/// posted waits for the screen after it.
class FileNoticeHold final : public Behaviour {
public:
    static bool IsHolding() { return static_cast<bool>(_live); }

private:
    void OnEnable() override { _live = this; }
    void OnDisable() override;

    static inline Ref<FileNoticeHold> _live;  ///< The one that showed last, if it still does.
};

/// Tells the player what became of their files, one notice at a time, over whatever screen is open. It lasts for the
/// run, so that a notice outlives the scene in which it was posted, and it takes what was posted before it existed.
/// The game plays on beneath it; the notice stays as long as it takes to read, and a tap puts it away sooner.
class FileNoticeUI final : public SingletonNotDestroy<FileNoticeUI> {
public:
    Ref<SceneObject> card;  ///< The notice; the driver finds it by its name.
    Ref<Label> words;
    Ref<Animator> animator;  ///< Its state "Out", which the parameter "Exit" starts, takes it away.
    float secondsAtLeast = 6;
    /// Reading speed, in ems of the text's size: seven take in some fourteen letters of English or seven characters
    /// of Chinese, so that one speed serves every script.
    float emsPerSecond = 7;
    float exitSeconds = 0.5f;

    /// Puts the notice away now: a tap on it.
    void Dismiss();
    /// What shows, or none.
    const std::optional<FileNotice>& Shown() const { return _shown; }

    static void Describe(Contract<FileNoticeUI>& contract);

private:
    void OnCreate() override;
    void Update() override;
    void Show(FileNotice notice);
    void Place();
    void Reword();

    std::optional<FileNotice> _shown;
    float _secondsLeft = 0;  ///< Unscaled: it goes on through a pause.
    bool _isLeaving = false;
    Vector2 _ownPosition;
};

}  // namespace Corvane::Tumbra2

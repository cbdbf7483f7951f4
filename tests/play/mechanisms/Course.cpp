/*
 * Writes a small level scene around the given pieces, launches it, and plays it by pressing
 * buttons while stepping the game frame by frame. Begin has to come first, because it starts the
 * level the other methods act on and records where the pieces begin. Timed waits and button holds
 * run through Within, and steering and rolling are built on Hold.
 */
#include "play/mechanisms/Course.h"

#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "gameplay/LevelManager.h"
#include "gameplay/ball/PlayerSpawner.h"
#include "level/Services.h"
#include "level/records/CollectionData.h"

namespace Corvane::Tumbra2 {
namespace {

constexpr int FramesPerSecond = 60;

// Doubled braces are literal JSON braces for fmt; the two single pairs take the ball type and the
// pieces. Each piece brings its own trailing comma, so an empty list still leaves valid JSON.
constexpr std::string_view Level = R"({{ "objects": [
    {{ "name": "Settings", "behaviours": {{ "LevelInfoOverride": {{ "initialBallType": "{}Ball" }} }} }},
    {{ "template": "Templates/Course/DeathArea", "position": [0, -10, 0] }},
    {{ "name": "Pieces", "children": [
        {{ "template": "Templates/Course/Start" }},
        {{ "template": "Templates/Roads/Road", "with": {{ "length": 4 }} }},
        {{ "name": "Origin", "follows": true }},
        {}
        {{ "template": "Templates/Roads/Road", "with": {{ "length": 80 }} }} ] }},
    {{ "template": "Templates/Course/Goal", "follows": false, "position": [0, 0, -40] }} ] }})";  // Out of the way.

}  // namespace

void Course::Begin(std::string_view ball, const std::vector<Piece>& pieces)
{
    std::string placed;
    // A name without a slash gets the Mechanisms folder: "Fan" becomes Templates/Mechanisms/Fan,
    // while "Roads/Road" stays Templates/Roads/Road. Members are raw JSON pairs without a leading
    // comma.
    for (const auto& [mechanism, members] : pieces)
        placed += fmt::format(R"({{ "template": "Templates/{}{}"{}{} }},)",
                              mechanism.find('/') == std::string::npos ? "Mechanisms/" : "", mechanism,
                              members.empty() ? "" : ", ", members);
    content.Write("Scenes/4_Level01.json", fmt::format(Level, ball, placed));
    driver.reset();
    Launch({.level = 1}, FramesPerSecond);
    Do("until state EnableTimer");
    _origin = Find("Origin").transform.Position();
    Wait(0.5f);
}

void Course::Die()
{
    LevelManager::Instance()->CallDeath();
    // EnableTimer alone could still match the life that just ended, so the respawn state is
    // awaited first.
    Do("until state SpawningInitialParticle \n until state EnableTimer");
    Wait(0.5f);
}

void Course::Restart()
{
    Do("tap Pause \n until visible Restart \n frames 40 \n tap Restart");
    Do("until state SpawningInitialParticle \n until state EnableTimer");
    Wait(0.5f);
}

void Course::Wait(float seconds)
{
    Within(seconds, [] { return false; });
}

bool Course::Within(float seconds, const std::function<bool()>& hasHappened)
{
    // The condition is tested before each frame, so one that already holds costs no frames. Part
    // frames round up: 0.02 seconds is 1.2, hence two frames.
    for (int frame = 0; frame < seconds * FramesPerSecond; ++frame) {
        if (hasHappened())
            return true;
        driver->RunFrames(1);
    }
    return false;
}

bool Course::Hold(std::string_view button, const std::function<bool()>& hasHappened, float seconds)
{
    Do(fmt::format("press {}", button));
    // Testing IsAlive first keeps hasHappened from touching a missing ball. Death ends the wait
    // early but yields false, and the button is released either way.
    const bool isDone = Within(seconds, [&] { return !IsAlive() || hasHappened(); }) && IsAlive();
    Do(fmt::format("release {}", button));
    return isDone;
}

bool Course::RollPast(float z)
{
    // The height test keeps a ball that has dropped below the road from counting as past.
    return Hold("Up", [&] { return BallPosition().z > z && BallPosition().y > 0; });
}

bool Course::SteerTo(Vector2 place, float speed)
{
    for (int nudge = 0; nudge < 300 && IsAlive(); ++nudge) {
        const Vector3 velocity = DefaultWorld::Entities().Get<BodyVelocity>(Ball().Body()).linear;
        const Vector2 way = place - Vector2(BallPosition().x, BallPosition().z);
        const float distance = glm::length(way);
        if (distance < 0.15f && glm::length(velocity) < 0.4f)
            return true;
        // Wanted velocity minus actual. With speed 5, a distance of 4 asks for 5, but a distance
        // of 1 asks for only 2.5, so the ball slows on approach.
        const Vector2 lack = way * std::min(2.5f, speed / distance) - Vector2(velocity.x, velocity.z);
        const bool isSideways = std::abs(lack.x) > std::abs(lack.y);
        const std::string_view button = isSideways ? (lack.x > 0 ? "Right" : "Left") : (lack.y > 0 ? "Up" : "Down");
        // Large errors get six frames of input, small ones two.
        Hold(button, [] { return false; }, glm::length(lack) > 0.8f ? 0.1f : 0.02f);
    }
    return false;
}

float Course::PeakBefore(float z)
{
    // Heights below zero are reported as 0, and the peak so far is returned even if the ball dies.
    float peak = 0;
    Hold("Up", [&] {
        peak = std::max(peak, BallPosition().y);
        return BallPosition().z > z;
    });
    return peak;
}

bool Course::IsAlive()
{
    const Ref<PlayerBall> ball = PlayerSpawner::Instance()->currentPlayerBall;
    return LevelManager::Instance()->IsPlaying() && ball && ball->HasBody();
}

// Needs a current ball; check IsAlive first when it may be gone.
PlayerBall& Course::Ball()
{
    return *PlayerSpawner::Instance()->currentPlayerBall;
}

SceneObject& Course::Find(std::string_view path)
{
    return Require(Require(Scenes::FindObject("Pieces")).FindChild(path));
}

int Course::Collected(const std::string& kind)
{
    const auto prototype = Resources::Load<CollectionItemPrototype>("Collections/" + kind);
    return Service<CollectionCounters>::Get().GetCount(prototype->settingsCollectionPrototypeData);
}

}  // namespace Corvane::Tumbra2

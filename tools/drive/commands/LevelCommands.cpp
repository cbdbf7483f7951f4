
/*
 * Lets the driver report on a level, look up objects in it, and have a pilot play it along a
 * route. Fly holds most of the logic: it waits for a life, makes or reuses the pilot, steers
 * before each frame until the run stops, then lifts the fingers and judges the outcome. The pilot
 * and its route are kept between commands, so a run can be continued.
 */
#include "drive/commands/Commands.h"
#include "drive/pilot/Pilot.h"
#include "engine/widgets/layout/Canvas.h"
#include "framework/levels/LevelData.h"
#include "gameplay/LevelManager.h"
#include "gameplay/ball/PlayerSpawner.h"
#include "ui/startup/LoadingUI.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

namespace Corvane::Tumbra2::Drive {

namespace {

// The limit of a run without SECONDS, by the level's clock.
constexpr double LongestRunSeconds = 600;

Json ToList(Vector3 vector)
{
    return Json::Array{vector.x, vector.y, vector.z};
}

Json DescribeBall()
{
    const Ref<PlayerSpawner> spawner = PlayerSpawner::Instance();
    const PlayerBall* ball = spawner ? spawner->currentPlayerBall.Get() : nullptr;
    // Without a spawner, a ball or its body, the answer's "ball" is an empty value.
    if (!ball || !ball->HasBody())
        return {};
    return Json::Object{{"type", ball->ballType},
                        {"position", ToList(ball->GetTransform().Position())},
                        {"velocity", ToList(DefaultWorld::Entities().Get<BodyVelocity>(ball->Body()).linear)},
                        {"durability", ball->Durability()},
                        {"temperature", ball->Temperature()},
                        {"wetness", ball->Wetness()},
                        {"power", ball->Power()},
                        {"scale", ball->Scale()}};
}

void ReportLevel(Json& state)
{
    // There may be no level, as in a menu; the numbers are then 0 and "paused" is false.
    const LevelManager* level = LevelManager::Instance().Get();
    const bool isInState = level && level->levelStateType != LevelStateType::Null;
    state["levelState"] = isInState ? Json(EnumName(level->levelStateType)) : Json();
    state["score"] = level ? level->LevelScoreFloorInt() : 0;
    state["timeCs"] = level ? level->levelTimeCs : 0;
    state["deaths"] = level ? level->deathCount : 0;
    state["paused"] = level && level->isPaused;
    state["ball"] = DescribeBall();
}

/// One of the routes kept with the tests, or else the file of that name.
std::filesystem::path RouteFile(std::string_view name)
{
    // The route of the level being loaded or played: level 7 gives Level07.json.
    if (name.empty())
        return fmt::format("{}/Level{:02}.json", ROUTES_DIR,
                           Require(Require(LevelManager::Instance()->lockedLoadingScene).levelData).level);
    // Taken as a path as it stands, so a relative one starts from the working directory.
    if (name.ends_with(".json"))
        return name;
    return fmt::format("{}/{}.json", ROUTES_DIR, name);
}

std::vector<Mark> ReadRoute(std::string_view name, const std::filesystem::path& path)
{
    std::ifstream file(path);
    if (!file)
        throw Error("There is no route '{}': no file {}", name, std::filesystem::absolute(path).string());
    try {
        return FromJson<std::vector<Mark>>(Json::Parse(std::string(std::istreambuf_iterator<char>(file), {})));
    } catch (const DataError& error) {
        // Adds the file's path, which the parser's message cannot know.
        throw Error("{}: {}", path.string(), error.what());
    }
}

/// The pilot, and the file of the route that it follows.
struct Piloting {
    std::optional<Pilot> pilot;
    std::filesystem::path route;
};

/// Between two lives, or before the first: the level goes on to `EnableTimer` by itself.
bool IsBetweenLives(LevelStateType state)
{
    using enum LevelStateType;
    return state == InitializeLevel || state == WaitingForStartGame || state == SpawningInitialParticle ||
           state == DeathFade || state == DeathInitializeLevel || state == RestartFade;
}

/// For the answer's "stopped".
std::string HowItStopped(const LevelManager& level)
{
    switch (level.levelStateType) {
    // Still in the running state, so it was the time that ran out.
    case LevelStateType::EnableTimer: return "time";
    case LevelStateType::LevelEnd: return "goal";
    case LevelStateType::DeathFade:
    case LevelStateType::DeathInitializeLevel: return "death";
    default: return std::string(EnumName(level.levelStateType));
    }
}

/// pilot [ROUTE [SECONDS]]. With the same ball and route, a later command goes on where this one stopped. Between lives
/// it waits for the next. Without SECONDS it is meant to reach the goal, and fails when it does not.
void Fly(Driver& driver, Piloting& piloting, Arguments& arguments, Json& answer)
{
    const std::string route = arguments.IsEmpty() ? "" : arguments.Word("The route");
    const std::optional<double> seconds =
        arguments.IsEmpty() ? std::nullopt : std::optional(arguments.Number("The seconds"));
    const Ref<LevelManager> level = LevelManager::Instance();
    // Waits at most the driver's usual patience, 120 s.
    if (level && IsBetweenLives(level->levelStateType))
        driver.RunUntil([&] { return !IsBetweenLives(level->levelStateType); }, "the next life");
    if (!level || !level->IsPlaying())
        throw Error("No level is being played");
    std::optional<Pilot>& pilot = piloting.pilot;
    // A pilot is kept only while its ball lives and the file is the same; otherwise the route
    // starts again from its first mark.
    if (const std::filesystem::path file = RouteFile(route); !pilot || !pilot->HasBall() || file != piloting.route) {
        // Dropped before the file is read, so that after a failure no old pilot is left for the
        // next command to go on with.
        pilot.reset();
        std::vector<Mark> marks = ReadRoute(route, file);
        try {
            pilot.emplace(std::move(marks), *PlayerSpawner::Instance()->currentPlayerBall);
        } catch (const Error& error) {  // A mark that names nothing in the level.
            throw Error("{}: {}", file.string(), error.what());
        }
        piloting.route = file;
    }

    const double limit = seconds.value_or(LongestRunSeconds);
    const double begun = Time::Now();
    const double end = begun + limit;
    // For a limit of 10 s, the run ends after 10 s of the level's clock, or after 20 s of the
    // unscaled one if that comes first.
    const double lastChance = Time::UnscaledNow() + 2 * limit;  // Should the level's clock stand, as in a pause.
    Vector3 lastSeen = pilot->BallPosition();
    // Called by RunUntil before each frame: true ends the run, false means that the pilot has
    // steered for the coming frame.
    const auto steer = [&] {
        if (!level->IsPlaying() || Time::Now() >= end || Time::UnscaledNow() >= lastChance)
            return true;
        // Noted while the level is still being played, since the ball may be gone when the error
        // below needs its place.
        lastSeen = pilot->BallPosition();
        pilot->Steer();
        // Overwritten at each frame, so the answer holds the last aim.
        answer["aim"] = ToList(pilot->Aim());
        return false;
    };
    try {
        // No limit here, because steer keeps both of its own.
        driver.RunUntil(steer, "the end of the route", std::numeric_limits<double>::infinity());
    } catch (const Error& error) {  // A mark whose "until" names nothing in the level.
        // Otherwise the fingers would stay down after the failed command.
        pilot->LiftFingers();
        throw Error("{}: {}", piloting.route.string(), error.what());
    }
    // Read before the frames below, in which the level may move on to another state.
    const std::string stopped = HowItStopped(*level);
    answer["stopped"] = stopped;
    // Still playing with time left, so only the last chance can have ended the run: begun at 50 s
    // with a limit of 10, the level's clock shows, say, 57 instead of 60.
    const bool hasClockStood = level->IsPlaying() && Time::Now() < end;
    if (!hasClockStood)  // A person's reaction goes by the level's clock, which a pause stops.
        driver.RunUntil([&] { return pilot->MayMove(); }, "the pilot's thumbs", 1);  // Letting go is a move too.
    pilot->LiftFingers();
    // Runs the frames that take the lifting in, so that the next command does not start with it
    // still queued.
    driver.RunUntil([] { return !Host::Current().input.HasQueuedEvents(); }, "the game to feel the thumbs lift", 1);
    if (hasClockStood)
        throw Error("The level's clock stood or crawled: {:.1f} of {} s passed", Time::Now() - begun, limit);
    // With SECONDS, a death or the end of the time is a proper result, told by "stopped". Without,
    // only the goal is.
    if (seconds || stopped == "goal")
        return;
    const auto where = fmt::format("({:.2f}, {:.2f}, {:.2f})", lastSeen.x, lastSeen.y, lastSeen.z);
    if (stopped == "death")
        throw Error("The level did not end: the ball was lost at {}", where);
    if (stopped == "time")
        throw Error("The level did not end: waited {} s in vain for the end of the route, with the ball at {}",
                    LongestRunSeconds, where);
    throw Error("The level did not end: it is in {}", stopped);
}

}  // namespace

void AddLevelCommands(Driver& driver)
{
    driver.AddState(ReportLevel);
    // The name must match the state's exactly, case included. Without a level it is simply not yet
    // true, so "until" can be asked before one loads.
    driver.AddCondition("state", [](const std::string& name) {
        return LevelManager::Instance() && EnumName(LevelManager::Instance()->levelStateType) == name;
    });
    // The text is empty unless the failure is showing, and an empty text tells "until" to wait on.
    driver.AddDeadEnd([] {
        const Ref<LoadingUI> loading = LoadingUI::Instance();
        return loading && loading->ShowsFailure()
                   ? std::string("the level cannot be loaded, and BackToLevels leads back")
                   : std::string();
    });
    driver.AddCommand("where", [](Arguments& arguments, Json& answer) {
        const SceneObject& found = FindByPath(arguments.Rest("The name"));
        const Pose pose = found.transform.WorldPose();
        answer["position"] = ToList(pose.position);
        answer["rotation"] = ToList(ToEuler(pose.rotation));
        answer["path"] = found.Path();
        // Tells whether the object lies under a canvas, and so whether it belongs to the
        // interface.
        answer["widget"] = found.FindAbove<Canvas>() != nullptr;
    });
    // The stored command owns the piloting, which thus lasts from one "pilot" to the next for as
    // long as the driver keeps the command.
    driver.AddCommand("pilot", [&driver, piloting = std::make_shared<Piloting>()](Arguments& arguments, Json& answer) {
        Fly(driver, *piloting, arguments, answer);
    });
}

}  // namespace Corvane::Tumbra2::Drive

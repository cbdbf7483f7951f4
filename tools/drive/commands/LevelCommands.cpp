
#include "drive/commands/Commands.h"
#include "drive/pilot/Pilot.h"
#include "framework/levels/LevelData.h"
#include "gameplay/LevelManager.h"
#include "gameplay/ball/PlayerSpawner.h"

#include <fstream>
#include <iterator>

namespace Corvane::Tumbra2::Drive {

namespace {

constexpr double LongestRunSeconds = 600;

Json ToList(Vector3 vector)
{
    return Json::Array{vector.x, vector.y, vector.z};
}

Json DescribeBall()
{
    const Ref<PlayerSpawner> spawner = PlayerSpawner::Instance();
    const PlayerBall* ball = spawner ? spawner->currentPlayerBall.Get() : nullptr;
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
    const LevelManager* level = LevelManager::Instance().Get();
    state["levelState"] = level ? Json(EnumName(level->levelStateType)) : Json();
    state["score"] = level ? level->LevelScoreFloorInt() : 0;
    state["timeCs"] = level ? level->levelTimeCs : 0;
    state["deaths"] = level ? level->deathCount : 0;
    state["paused"] = level && level->isPaused;
    state["ball"] = DescribeBall();
}

/// One of the routes kept with the tests, or else the file of that name.
std::vector<Mark> ReadRoute(std::string name)
{
    if (name.empty())
        name =
            fmt::format("Level{:02}", Require(Require(LevelManager::Instance()->lockedLoadingScene).levelData).level);
    std::ifstream file(name.ends_with(".json") ? name : fmt::format("{}/{}.json", ROUTES_DIR, name));
    if (!file)
        throw Error("There is no route '{}'", name);
    return FromJson<std::vector<Mark>>(Json::Parse(std::string(std::istreambuf_iterator<char>(file), {})));
}

/// pilot [ROUTE [SECONDS]]. With the same ball, a later command goes on where this one stopped.
void Fly(Driver& driver, std::optional<Pilot>& pilot, Arguments& arguments, Json& answer)
{
    const std::string route = arguments.IsEmpty() ? "" : arguments.Word("The route");
    const double end = Time::Now() + (arguments.IsEmpty() ? 2 * LongestRunSeconds : arguments.Number("The seconds"));
    const Ref<LevelManager> level = LevelManager::Instance();
    if (!level || !level->IsPlaying())
        throw Error("No level is being played");
    if (!pilot || !pilot->HasBall())
        pilot.emplace(ReadRoute(route), *PlayerSpawner::Instance()->currentPlayerBall);

    const auto steer = [&] {
        if (!level->IsPlaying() || Time::Now() >= end)
            return true;
        pilot->Steer();
        answer["aim"] = ToList(pilot->Aim());
        return false;
    };
    driver.RunUntil(steer, "the end of the route", LongestRunSeconds);
    driver.RunUntil([&] { return pilot->MayMove(); }, "the pilot's thumbs", 1);  // Letting go is a move too.
    pilot->LiftFingers();
}

}  // namespace

void AddLevelCommands(Driver& driver)
{
    driver.AddState(ReportLevel);
    driver.AddCondition("state", [](const std::string& name) {
        return LevelManager::Instance() && EnumName(LevelManager::Instance()->levelStateType) == name;
    });
    driver.AddCommand("where", [](Arguments& arguments, Json& answer) {
        const Pose pose = FindByPath(arguments.Rest("The name")).transform.WorldPose();
        answer["position"] = ToList(pose.position);
        answer["rotation"] = ToList(ToEuler(pose.rotation));
    });
    driver.AddCommand("pilot", [&driver, pilot = std::make_shared<std::optional<Pilot>>()](
                                   Arguments& arguments, Json& answer) { Fly(driver, *pilot, arguments, answer); });
}

}  // namespace Corvane::Tumbra2::Drive

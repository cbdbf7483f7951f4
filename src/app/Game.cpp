#include "app/Game.h"

#include "app/GameTypes.h"
#include "app/Installation.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Random.h"
#include "engine/entities/DefaultWorld.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/WidgetSystem.h"
#include "framework/LaunchOptions.h"
#include "physics/PhysicsTypes.h"
#include "ui/StoreFrontEnd.h"

namespace Corvane::Tumbra2 {
namespace {

std::vector<std::filesystem::path> ContentFolders(std::vector<std::filesystem::path> folders)
{
    for (const std::filesystem::path& shipped : Installation::ContentFolders())
        folders.push_back(shipped);
    return folders;
}

}  // namespace

/// The parts of the engine that join the stage's frame, in the order in which they join it.
struct Game::Services {
    DefaultWorld world{AddPhysicsSystems};
    WidgetSystem widgets;
    Graphics graphics;
    StoreFrontEnd frontEnd;
    std::optional<AudioOutput> sound;

    explicit Services(const GameOptions& options)
    {
        if (options.sound)
            sound.emplace(*options.sound);
    }

    ~Services() { Stage::Current().Clear(); }  // The objects' last hooks still use them.
};

Game::Game(const GameOptions& options) : _host(options.host), _stage(GameTypes(), ContentFolders(options.content))
{
    Random::Shared() = Random(options.seed);
    AudioMixer::Reset();
    LaunchOptions::testLevel = options.level;
    _services = std::make_unique<Services>(options);
    _host.onPause.Add(&_stage, &Stage::NotifyPause);
    Scenes::Load(options.firstScene);
}

Game::~Game() = default;

void Game::RunFrame(double seconds)
{
    _host.BeginFrame();
    _stage.RunFrame(seconds);
    _host.Present();
}

}  // namespace Corvane::Tumbra2

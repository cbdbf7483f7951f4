#include "app/Game.h"

#include "app/GameTypes.h"
#include "app/Installation.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Random.h"
#include "engine/entities/DefaultWorld.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/WidgetSystem.h"
#include "framework/LaunchOptions.h"
#include "framework/levels/LevelData.h"
#include "physics/PhysicsTypes.h"
#include "ui/StoreFrontEnd.h"

namespace Corvane::Tumbra2 {
namespace {

constexpr int HighestLevel = 99;  // Scene names have two digits for it.

std::vector<std::filesystem::path> ContentFolders(std::vector<std::filesystem::path> folders)
{
    for (const std::filesystem::path& shipped : Installation::ContentFolders())
        folders.push_back(shipped);
    return folders;
}

/// The entries that the catalogue lists. A list that cannot be read ends the start, with its mistake in one line: the
/// game has no levels without it.
std::vector<std::string> ListedLevels()
{
    const Json document = Resources::ReadJson(LevelData::CatalogueFile);
    try {
        return FromJson<std::vector<std::string>>(document.At("behaviours").At("UserDataManager").At("levelDatas"));
    } catch (const DataError& error) {
        throw DataError("{}.json: object 'UserDataManager': field 'levelDatas': {}", LevelData::CatalogueFile,
                        error.what());
    }
}

/// A level to go straight to has to be in the catalogue.
void CheckLevel(int level, std::size_t listed)
{
    const int count = static_cast<int>(std::min<std::size_t>(listed, HighestLevel));
    if (level >= 1 && level <= count)
        return;
    std::string mistake = fmt::format("--level {}: there is no level {}; ", level, level);
    mistake += count == 0 ? "there are no levels" : fmt::format("the levels are 1 to {}", count);
    if (const std::string entry = fmt::format("Levels/Level{:02}", level); Resources::Locate(entry, ".json"))
        mistake +=
            fmt::format(", and {}.json is not in the list of levels in {}.json", entry, LevelData::CatalogueFile);
    throw OptionError(mistake);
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

void Game::CheckOptions(const GameOptions& options)
{
    Resources::SetFolders(ContentFolders(options.content));
    const std::vector<std::string> levels = ListedLevels();
    if (options.level)
        CheckLevel(*options.level, levels.size());
}

void Game::RunFrame(double seconds)
{
    _host.BeginFrame();
    _stage.RunFrame(seconds);
    _host.Present();
}

}  // namespace Corvane::Tumbra2

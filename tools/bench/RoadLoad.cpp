#include "roads/RoadTypes.h"
#include "support/TestLevel.h"

#include <benchmark/benchmark.h>

// A level of nothing but roads, each with its renderer and body. The argument is their number.
namespace Corvane::Tumbra2 {
namespace {

/// One long course that winds gently, in which every kind of piece takes its turn.
struct RoadLevel : Testing::TestLevel {
    explicit RoadLevel(std::int64_t count)
    {
        constexpr std::string_view Pieces[] = {
            R"("road": {"width": 2, "endWidth": 2, "concave": 0.2, "endConcave": 0.2})",
            R"("road": {"segments": 8, "bend": [0, 30, 0]})",
            R"("generatorAlgorithm": "WoodBoard")",
            R"("generatorAlgorithm": "Rail", "rail": {"segments": 4, "bend": [0, -30, 0]})",
            R"("generatorAlgorithm": "Tube")",
            R"("generatorAlgorithm": "Corner")"};
        AddRoadTypes(stage.Types());
        std::string objects;
        for (std::int64_t i = 0; i < count; ++i)
            objects += fmt::format(R"({} {{"name": "Road{}", "follows": true, "behaviours": {{"Item": {{
                "roadGenerator": {{ {} }}, "renderer": {{}}, "physicsObject": {{"autoGetPhysicsMaterial": true}} }} }} }})",
                                   i > 0 ? "," : "", i, Pieces[i % std::size(Pieces)]);
        Load(objects);
    }
};

void RoadsInitAndApply(benchmark::State& state)
{
    const RoadLevel level(state.range());
    const std::vector<Item*> items = Scenes::FindAll<Item>();
    for (auto _ : state) {
        for (Item* item : items)
            item->Init(false);
        for (Item* item : items)
            item->ApplyData();
    }
}

/// With the frames of the loading screen, and the first steps of play.
void RoadsWholeLoad(benchmark::State& state)
{
    RoadLevel level(state.range());
    for (auto _ : state) {
        level.Build();
        level.Play();
        level.RunFrames(10);
    }
}

BENCHMARK(RoadsInitAndApply)->Arg(2'000)->Arg(20'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RoadsWholeLoad)->Arg(2'000)->Arg(20'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Corvane::Tumbra2

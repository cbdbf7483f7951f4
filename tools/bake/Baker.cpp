/*
 * Bakes the recipes that are out of date, and keeps a manifest beside the results to tell which
 * those are. BakeAll compares stamps, removes what no recipe makes now, notes a 0 for everything
 * it is about to make, makes it in parallel, and then notes the real stamps of what succeeded. A
 * failure is kept as text in its order, so the other orders go on.
 */
#include "bake/Baker.h"

#include "bake/Files.h"
#include "bake/media/Media.h"
#include "engine/core/Jobs.h"

#include <atomic>
#include <sstream>

namespace Corvane::Bake {

namespace {

namespace fs = std::filesystem;

/// The stamp of the recipe from which each file was made; 0 while it is being made.
using Manifest = std::map<std::string, std::size_t>;
constexpr const char* ManifestName = ".manifest";

Manifest ReadManifest(const fs::path& folder)
{
    Manifest manifest;
    // Without a manifest the map is empty, and every recipe counts as out of date.
    std::istringstream lines(fs::exists(folder / ManifestName) ? ReadBytes(folder / ManifestName) : "");
    std::size_t stamp = 0;
    // The stamp stands first so that the rest of the line can be a path with spaces in it.
    for (std::string file; lines >> stamp >> std::ws && std::getline(lines, file);)
        manifest[file] = stamp;
    return manifest;
}

void WriteManifest(const fs::path& folder, const Manifest& manifest)
{
    std::string lines;
    for (const auto& [file, stamp] : manifest)
        lines += fmt::format("{} {}\n", stamp, file);
    WriteBytes(folder / ManifestName, lines);
}

struct Order {
    const Recipe* recipe;
    std::size_t stamp;
    std::string error;
};

void Fulfil(Order& order, const fs::path& folder)
{
    const Recipe& recipe = *order.recipe;
    try {
        // Everything is made in memory before the first write, so a recipe whose formula fails
        // leaves its old files as they were.
        const std::vector<std::string> files = MakeFiles(recipe);
        for (std::size_t index = 0; index < files.size(); ++index)
            WriteBytes(folder / (recipe.path + recipe.outputs[index]), files[index]);
    } catch (const std::exception& error) {
        order.error = fmt::format("{}: {}: {}", recipe.book, recipe.path, error.what());
    }
}

void FulfilAll(std::vector<Order>& orders, const fs::path& folder)
{
    // Long recipes are mostly the slow ones. Begun first, they do not keep one thread busy after the rest are done.
    std::stable_sort(orders.begin(), orders.end(),
                     [](const Order& a, const Order& b) { return a.recipe->source.size() > b.recipe->source.size(); });
    std::atomic<std::size_t> next = 0;
    // The counter, not the index passed in, hands out the orders. That keeps them in sorted order
    // whichever thread asks, and gives each to one thread only.
    Engine::Jobs::ParallelFor(static_cast<int>(orders.size()), [&](int) { Fulfil(orders[next++], folder); });
}

}  // namespace

BakeReport BakeAll(const fs::path& recipeFolder, const fs::path& bakedFolder, std::size_t bakerVersion)
{
    const std::vector<Recipe> recipes = ReadRecipes(recipeFolder);
    Manifest before = ReadManifest(bakedFolder);
    Manifest manifest;
    const auto record = [&](const Recipe& recipe, std::size_t stamp) {
        for (const std::string& output : recipe.outputs)
            manifest[recipe.path + output] = stamp;
    };

    std::vector<Order> orders;
    for (const Recipe& recipe : recipes) {
        const std::size_t stamp = std::hash<std::string>()(recipe.source) ^ bakerVersion;
        const bool isFresh = std::all_of(recipe.outputs.begin(), recipe.outputs.end(), [&](const std::string& output) {
            // Looking up an unknown file adds it to `before` with 0. The removal below passes over
            // it, because record enters the same name in the manifest.
            return before[recipe.path + output] == stamp && fs::exists(bakedFolder / (recipe.path + output));
        });
        record(recipe, isFresh ? stamp : 0);
        if (!isFresh)
            orders.push_back({&recipe, stamp});
    }
    for (const auto& [file, stamp] : before)
        if (!manifest.contains(file))
            fs::remove(bakedFolder / file);
    // Must come before the baking: if that is cut short, the zeros remain and the unfinished
    // recipes are made again next time. A failed recipe keeps its 0 for the same reason.
    WriteManifest(bakedFolder, manifest);

    FulfilAll(orders, bakedFolder);
    BakeReport report;
    for (const Order& order : orders) {
        if (order.error.empty()) {
            record(*order.recipe, order.stamp);
            report.made.push_back(order.recipe->path);
        } else {
            report.errors.push_back(order.error);
        }
    }
    WriteManifest(bakedFolder, manifest);
    return report;
}

}  // namespace Corvane::Bake

/*
 * Runs one bake from the command line and turns its report into messages and an exit code: 0 when
 * all went well, 1 when a recipe failed or the bake threw, 2 for a wrong number of arguments.
 */
#include "bake/Baker.h"
#include "bake/Files.h"

#include <fmt/core.h>
#include <malloc.h>

#include <chrono>

int main(int argumentCount, char** arguments)
{
    using namespace Corvane::Bake;
    if (argumentCount != 3) {
        fmt::print(stderr, "Usage: tumbra2-bake RECIPE_FOLDER BAKED_FOLDER\n");
        return 2;
    }
    // Every step of a formula takes a large buffer and drops one. Handing them back to the system would cost the most.
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TOP_PAD, 64 << 20);

    try {
        const auto start = std::chrono::steady_clock::now();
        // The program's own bytes serve as its version, so a changed build bakes everything again
        // without a number to raise by hand.
        const std::size_t version = std::hash<std::string>()(ReadBytes("/proc/self/exe"));
        const BakeReport report = BakeAll(arguments[1], arguments[2], version);
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        if (!report.made.empty())
            fmt::print("Baked {} assets in {:.1f} s\n", report.made.size(), taken.count());
        for (const std::string& error : report.errors)
            fmt::print(stderr, "error: {}\n", error);
        return report.errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}

/*
 * Collects one time per benchmark while the runs are printed, floors in m_floors and the rest in
 * m_measured, under a shared key of group and arguments. The ratios wait for Finalize, because a
 * floor may run after the benchmark it belongs to.
 */
#include "bench/floorreporter.h"

#include <cstdio>

namespace {

constexpr const char* kFloor = "floor:";

}  // namespace

void FloorReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        // With repetitions the median stands for the run; a noisy machine
        // moves it least.
        if (run.repetitions > 1 ? run.run_type != Run::RT_Aggregate || run.aggregate_name != "median"
                                : run.run_type != Run::RT_Iteration) {
            continue;
        }
        const std::string& function = run.run_name.function_name;
        const std::string args = run.run_name.args.empty() ? std::string() : "/" + run.run_name.args;
        // The time is in the benchmark's own unit, so a benchmark and its floor must use the same
        // one.
        const double time = run.GetAdjustedRealTime();
        const std::string name = run.run_name.str();
        // Floors are sorted out first, as their names contain a colon too. "floor:cut/500" and
        // "cut:fast/500" both get the key "cut/500".
        if (function.rfind(kFloor, 0) == 0) {
            m_floors[function.substr(std::char_traits<char>::length(kFloor)) + args] = time;
            continue;
        }
        const auto colon = function.find(':');
        if (colon == std::string::npos) continue;
        m_measured.push_back({function.substr(0, colon) + args, {name, time}});
    }
}

void FloorReporter::Finalize() {
    ConsoleReporter::Finalize();
    if (m_measured.empty()) return;
    std::printf("\nTime per iteration as a multiple of its floor's in this run:\n");
    for (const auto& [key, run] : m_measured) {
        const auto floor = m_floors.find(key);
        // A floor time of 0 cannot be a divisor and is treated like a missing floor.
        if (floor == m_floors.end() || floor->second <= 0) {
            std::printf("  %-50s (no floor:%s in this run)\n", run.name.c_str(), key.c_str());
            continue;
        }
        std::printf("  %-50s %7.2f x floor:%s\n", run.name.c_str(), run.perIteration / floor->second, key.c_str());
    }
    std::fflush(stdout);
}

int FloorReporter::runAll(int* argc, char** argv) {
    benchmark::Initialize(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(*argc, argv)) return 1;
    FloorReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

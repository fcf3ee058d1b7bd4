#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console output, then each benchmark's time as a multiple of its
// floor's, both measured in the same run, so that a slower or faster machine
// leaves the ratio alone. A benchmark named "group:name/args" is compared
// with "floor:group/args"; time per iteration is wall time, or the manual
// time a benchmark reports (processor time, for example); with
// --benchmark_repetitions, the median of the repetitions.
class FloorReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // Runs the benchmarks named on the command line with this reporter.
    static int runAll(int* argc, char** argv);

private:
    struct Time {
        std::string name;
        double perIteration = 0;
    };
    std::map<std::string, double> m_floors;  // "group/args" -> time
    std::vector<std::pair<std::string, Time>> m_measured;  // "group/args", run
};

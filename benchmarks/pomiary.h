#pragma once

// The end of every benchmark program's main(): the library takes its own
// options, refuses unknown ones, runs what was registered and reports.

#include <benchmark/benchmark.h>

inline int uruchomPomiary(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// One frame of the demo's storm, the most that the board can be asked to do, in its parts and as a whole.
//
// With `--frames N` in place of Google Benchmark's options, it runs that many frames for callgrind to count.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "demo/boot.h"

namespace tavok {
namespace {

constexpr int settling_frames = 30;

// With the port writes and the DMA that it causes
void cpu(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) board_run_frame(true);
}

void renderer(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state)
        for (int line = 0; line < rendered_lines; line++) render_line(line);
}

// The program has to run too, or the thunder would end.
void sound(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        board_run_frame(true);
        state.ResumeTiming();
        render_sound_frame();
    }
}

void whole_frame(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) demo::run_frames(1);
}

BENCHMARK(cpu)->Unit(benchmark::kMicrosecond);
BENCHMARK(renderer)->Unit(benchmark::kMicrosecond);
BENCHMARK(sound)->Unit(benchmark::kMicrosecond);
BENCHMARK(whole_frame)->Unit(benchmark::kMicrosecond);

// scripts/bench has callgrind count inside this function only.
[[gnu::noinline]] void counted_frames(int count) { demo::run_frames(count); }

}  // namespace
}  // namespace tavok

int main(int argc, char** argv) {
    using namespace tavok;
    if (!demo::boot()) {
        std::fputs("The demo does not start.\n", stderr);
        return EXIT_FAILURE;
    }
    input_system = input_test;
    demo::run_frames(settling_frames);

    if (argc == 3 && std::string_view(argv[1]) == "--frames") {
        counted_frames(std::atoi(argv[2]));
    } else {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    board_shutdown();
}

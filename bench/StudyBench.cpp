// A study through the window's runner against zorbel-cli sweep, the same
// study with the same jobs, each into a fresh folder. The runner should take
// no longer than about the command line.
//   zorbel_study_bench [--benchmark_repetitions=N]
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

#include "lab/run/StudyRunner.h"
#include "platform/UsableCpus.h"

namespace fs = std::filesystem;

namespace {
const std::string TRAIL = ZORBEL_EXAMPLES_DIR "/gaps.trl";

// A folder of its own that goes when the run is measured.
struct CBenchFolder {
    fs::path m_Path =
        fs::temp_directory_path() / ("zorbel-study-bench-" + std::to_string(::getpid()));

    CBenchFolder() { fs::remove_all(m_Path); }
    ~CBenchFolder() { fs::remove_all(m_Path); }
};

const std::string& Parameters() {
    static const std::string path = [] {
        const std::string file = (fs::temp_directory_path() / "zorbel-study-bench.par").string();
        std::ofstream(file, std::ios::binary)
            << "4  runs\r\n300  generations\r\n4  states\r\n200  population\r\n20  parents\r\n"
               "8  mutation\r\n7  seed\r\nRandom  start\r\nNone  docu\r\n";
        return file;
    }();
    return path;
}

CStudyRequest Request(const fs::path& out) {
    std::string error;
    CStudyRequest request;
    request.m_Trail = TRAIL;
    request.m_Params = Parameters();
    request.m_Seeds = {1, 6};
    request.m_Varied = {*ParseVaried("mutation=2,8", error),
                        *ParseVaried("population=100,200", error)};
    request.m_Out = out.string();
    return request;
}

// As the window runs it: on the runner's thread, the end seen within a millisecond.
void WindowRunner(benchmark::State& state) {
    const int jobs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const CBenchFolder folder;
        CStudyRunner runner(CStudyRun(Request(folder.m_Path), ZORBEL_VERSION), jobs,
                            UsableCpuCount());
        while (!runner.IsOver())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!runner.IsComplete())
            state.SkipWithError("the study did not complete");
    }
}

void CommandLineSweep(benchmark::State& state) {
    const int jobs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const CBenchFolder folder;
        const std::string command =
            std::string(ZORBEL_CLI) + " sweep " + TRAIL + " --params " + Parameters() +
            " --seeds 1-6 --vary mutation=2,8 --vary population=100,200"
            " --jobs " +
            std::to_string(jobs) + " --out " + folder.m_Path.string() + " > /dev/null";
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("sweep failed");
    }
}
} // namespace

BENCHMARK(WindowRunner)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CommandLineSweep)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();

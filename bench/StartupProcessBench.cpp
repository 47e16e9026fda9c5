// Start-up as a whole process, side by side with a yardstick: the game started
// headless up to its first game tick and quit (with the quit save), against
// `python3 -c` loading the same table and text files of the asset folder with
// json.load. Each iteration runs both, one after the other, so machine load
// hits both alike; the counters are the ratios python / game of child CPU time
// and of wall time (a ratio of 5 means the game starts five times faster).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ProcessCost {
    bool ok = false;
    double cpu = 0, wall = 0;  // seconds
};

// Runs argv without a shell, output discarded; its CPU time (user + system)
// and wall time.
ProcessCost RunProcess(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    ProcessCost c;
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return c;
    int status = 0;
    struct rusage ru {};
    if (::wait4(pid, &status, 0, &ru) != pid) return c;
    c.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    c.cpu = ru.ru_utime.tv_sec + ru.ru_utime.tv_usec * 1e-6 + ru.ru_stime.tv_sec + ru.ru_stime.tv_usec * 1e-6;
    c.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return c;
}

void BM_StartupProcessBesidePython(benchmark::State& state) {
    char pattern[] = "/tmp/loopline_bench_process_XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (!made) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string dir = made;
    const std::string assets = LOOPLINE_ASSET_DIR;
    const std::vector<std::string> game = {LOOPLINE_BINARY, "--headless", "--seconds", "0", "--seed", "1",
                                           "--assets", assets, "--data-dir", dir};
    const std::string script =
        "import glob, json, sys\n"
        "for f in sorted(glob.glob(sys.argv[1] + '/Config/*.json') + glob.glob(sys.argv[1] + '/info/*.json')):\n"
        "    with open(f, encoding='utf-8-sig') as h: json.load(h)\n";
    const std::vector<std::string> python = {"python3", "-c", script, assets};
    double gameCpu = 0, gameWall = 0, pyCpu = 0, pyWall = 0;
    for (auto _ : state) {
        ProcessCost g = RunProcess(game);
        ProcessCost p = RunProcess(python);
        if (!g.ok || !p.ok) {
            state.SkipWithError(!g.ok ? "the game did not start and quit cleanly" : "python3 could not load the files");
            break;
        }
        gameCpu += g.cpu;
        gameWall += g.wall;
        pyCpu += p.cpu;
        pyWall += p.wall;
    }
    if (gameCpu > 0 && gameWall > 0) {
        state.counters["game_cpu_ms"] = gameCpu * 1e3 / (double)state.iterations();
        state.counters["python_cpu_ms"] = pyCpu * 1e3 / (double)state.iterations();
        state.counters["ratio_cpu"] = pyCpu / gameCpu;
        state.counters["ratio_wall"] = pyWall / gameWall;
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_StartupProcessBesidePython)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

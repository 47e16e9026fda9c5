// Start-up as a whole process, side by side with a yardstick: the game started
// headless, from the process's start through the boot scene and the loading of
// the main scene (every table and text parsed, the save read and decrypted,
// the model built) to its first game ticks in the main scene (0.2 s of game
// time: 12 frames, the main scene running from the 11th), then quit with the
// quit save and the process's exit; against the Python interpreter loading
// the same table and text files of the asset folder with json.load. The
// interpreter is the one `python3` on the PATH names (`sys.executable`),
// started directly: a version manager's `python3` on the PATH is often a
// shell script that finds the interpreter first, which would time the
// script's processes as well as Python's. One untimed run
// with a report first checks that the run reaches the main scene with the
// model loaded from the save. Each iteration runs both, one after the other,
// so machine load hits both alike; the counters are the ratios python / game
// of child CPU time (user and system, every thread) and of wall time (a ratio
// of 5 means the game starts five times faster). The argument says whose save
// is loaded: 0 a new player's (the save the first run writes), 1 a returning
// player's (written by the returning_save tool: the tutorials done).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Json.h"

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

// The interpreter `python3` on the PATH runs, as a full path; "python3" when
// it cannot be asked.
std::string PythonInterpreter() {
    std::string out;
    if (FILE* f = ::popen("python3 -c 'import sys; print(sys.executable)' 2>/dev/null", "r")) {
        char buf[4096];
        while (std::fgets(buf, sizeof buf, f)) out += buf;
        ::pclose(f);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out.empty() || ::access(out.c_str(), X_OK) != 0 ? std::string("python3") : out;
}

void BM_StartupProcessBesidePython(benchmark::State& state) {
    const char* tmp = ::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/loopline_bench_process_XXXXXX";
    const char* made = ::mkdtemp(pattern.data());
    if (!made) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string dir = made;
    const std::string assets = LOOPLINE_ASSET_DIR;
    const bool returning = state.range(0) != 0;
    if (returning) {
#ifdef LOOPLINE_RETURNING_SAVE
        if (!RunProcess({LOOPLINE_RETURNING_SAVE, dir, assets}).ok) {
            state.SkipWithError("the returning player's save could not be written");
            return;
        }
#else
        state.SkipWithError("built without the returning_save tool (tests off)");
        return;
#endif
    }
    const std::vector<std::string> game = {LOOPLINE_BINARY, "--headless", "--seconds", "0.2", "--seed", "1",
                                           "--assets", assets, "--data-dir", dir};
    // The first run writes the save every later run loads; its report shows
    // what the timed runs reach.
    std::vector<std::string> check = game;
    check.insert(check.end(), {"--report", dir + "/report.json"});
    RunProcess(game);
    const ProcessCost checked = RunProcess(check);
    const engine::Json report = engine::json::Parse(engine::Files::ReadAll(dir + "/report.json").value_or(""))
                                    .value_or(engine::Json::object());
    const std::string scene = report.value("scene", ""), source = report.value("model_source", "");
    if (!checked.ok || scene != "MainScene" || source != "save" || report.value("field", engine::Json::object()).empty()) {
        state.SkipWithError(("the start does not reach the main scene with the save loaded (scene " + scene +
                             ", model " + source + ")")
                                .c_str());
        return;
    }
    const std::string script =
        "import glob, json, sys\n"
        "for f in sorted(glob.glob(sys.argv[1] + '/Config/*.json') + glob.glob(sys.argv[1] + '/info/*.json')):\n"
        "    with open(f, encoding='utf-8-sig') as h: json.load(h)\n";
    const std::string interpreter = PythonInterpreter();
    state.SetLabel(std::string(returning ? "returning" : "new") + " player's save, to frame " +
                   std::to_string(report.value("frames", 0)) + " in " + scene + ", model from the " + source +
                   "; " + interpreter);
    const std::vector<std::string> python = {interpreter, "-c", script, assets};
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
BENCHMARK(BM_StartupProcessBesidePython)->ArgName("returning")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

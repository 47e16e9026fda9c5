/*
 * Runs the game binary as a child process and turns what it leaves behind into a GameRunResult for
 * tests to check. Start builds the command line from the options, Spawn launches it with its
 * output sent to files, and Wait polls for the end and then reads the output, the error lines and
 * the JSON report. Runs of one GameRun share a folder and fixed file names, so each must be waited
 * for before the next starts. Process failures are reported through ADD_FAILURE, which lets the
 * test carry on, so callers still get a result to inspect.
 */
#include "harness/GameRun.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>

#include "engine/Files.h"

extern char** environ;

namespace testing_support {

namespace {

std::string Number(double v) {
    char buf[64];
    // Without a precision to_chars gives the shortest text that reads back as the same double,
    // whatever the locale: 2.0 becomes "2" and 0.1 stays "0.1". Such text fits easily in 64 bytes.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string Joined(const std::vector<std::string>& argv) {
    std::string s;
    for (const auto& a : argv) {
        if (!s.empty()) s += ' ';
        // Quoting is for messages only, as the child gets the argument array itself. An empty
        // argument shows as '' so that it stays visible.
        bool plain = !a.empty() && a.find_first_of(" \t\n'\"\\$`;&|<>()*?") == std::string::npos;
        s += plain ? a : "'" + a + "'";
    }
    return s;
}

// The test's environment with the dummy video and audio drivers, so a run
// never opens a window or a sound device whatever the caller's environment.
std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        std::string_view v(*e);
        // Inherited values are left out rather than followed by a second entry, since with
        // duplicates the child could pick up the first one.
        if (v.starts_with("SDL_VIDEODRIVER=") || v.starts_with("SDL_AUDIODRIVER=")) continue;
        env.emplace_back(v);
    }
    env.emplace_back("SDL_VIDEODRIVER=dummy");
    env.emplace_back("SDL_AUDIODRIVER=dummy");
    return env;
}

// The pointers lead into the given strings, which must outlive the result and stay unchanged while
// it is used. The closing null is how posix_spawn finds the end of the array.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    p.reserve(strings.size() + 1);
    for (auto& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

void KillAndReap(pid_t pid, int& status) {
    ::kill(-pid, SIGKILL);  // its process group: anything it started goes too
    ::kill(pid, SIGKILL);
    // Reaping leaves no zombie behind and fills in status; a wait interrupted by a signal is
    // simply repeated.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

std::string ReportButton(const engine::Json& report, const std::string& suffix) {
    if (!report.contains("buttons")) return "";
    for (const auto& b : report["buttons"]) {
        std::string p = b["path"].get<std::string>();
        // Compares plain characters, not path parts: "Go" matches "Canvas/Go" and also
        // "Canvas/LetGo". The first match in report order wins.
        if (p.size() >= suffix.size() && p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0) return p;
    }
    return "";
}

// ---- GameProcess

GameProcess::GameProcess(GameProcess&& other) noexcept
    : m_pid(other.m_pid),
      m_dTimeoutSeconds(other.m_dTimeoutSeconds),
      m_eReport(other.m_eReport),
      m_bCheckErrorLines(other.m_bCheckErrorLines),
      m_strReport(std::move(other.m_strReport)),
      m_strOut(std::move(other.m_strOut)),
      m_strErr(std::move(other.m_strErr)),
      m_result(std::move(other.m_result)) {
    // Only one object may own the child; without this the moved-from destructor would kill a game
    // that is still in use.
    other.m_pid = -1;
}

GameProcess::~GameProcess() {
    // A game nobody waited for, say because the test returned early, is killed here instead of
    // outliving the test.
    if (m_pid > 0) {
        int status = 0;
        KillAndReap(m_pid, status);
    }
}

void GameProcess::Signal(int sig) const {
    if (m_pid > 0) ::kill(m_pid, sig);
}

GameRunResult GameProcess::Wait() {
    // The result is handed over once. A second Wait finds no pid and returns an empty result.
    GameRunResult r = std::move(m_result);
    m_result = {};
    if (m_pid <= 0) return r;  // it never started: the failure is already reported

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(m_dTimeoutSeconds));
    int status = 0;
    auto nap = std::chrono::milliseconds(1);
    for (;;) {
        // WNOHANG returns 0 while the child runs, which leads on to the deadline check and the
        // nap.
        pid_t w = ::waitpid(m_pid, &status, WNOHANG);
        if (w == m_pid) break;
        if (w < 0 && errno != EINTR) {
            ADD_FAILURE() << "waiting for the game failed (" << std::strerror(errno) << "): " << r.command;
            m_pid = -1;
            return r;
        }
        if (Clock::now() >= deadline) {
            KillAndReap(m_pid, status);
            // A child that ends by itself just before the kill can still show a normal exit
            // status, so timedOut is what tells a timeout.
            r.timedOut = true;
            ADD_FAILURE() << "the game was still running after " << m_dTimeoutSeconds
                          << " s of wall-clock time and was killed: " << r.command;
            break;
        }
        std::this_thread::sleep_for(nap);
        // Naps go 1, 2, 4, 8, 16 and then 32 ms, where they stay: short runs are noticed quickly
        // and long ones cost little polling.
        if (nap < std::chrono::milliseconds(20)) nap *= 2;
    }
    // Once reaped, the pid may be given to another process, so it is forgotten before Signal or
    // the destructor could use it.
    m_pid = -1;

    r.exited = WIFEXITED(status);
    // Exit code 3 gives exited true, status 3, signal 0; death by SIGKILL gives exited false,
    // status -1, signal 9.
    r.status = r.exited ? WEXITSTATUS(status) : -1;
    r.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    r.out = engine::Files::ReadAll(m_strOut).value_or("");
    r.err = engine::Files::ReadAll(m_strErr).value_or("");
    for (size_t at = 0; at < r.err.size();) {
        size_t end = r.err.find('\n', at);
        // A last line without a newline still counts; the next start then lies past the end and
        // stops the loop.
        if (end == std::string::npos) end = r.err.size();
        std::string line = r.err.substr(at, end - at);
        if (line.find("] [error] ") != std::string::npos) r.errorLines.push_back(line);
        at = end + 1;
    }
    if (m_bCheckErrorLines && !r.errorLines.empty()) {
        std::string lines;
        for (const auto& l : r.errorLines) lines += "\n  " + l;
        ADD_FAILURE() << "a normal run logged " << r.errorLines.size() << " line(s) at error level: " << r.command
                      << lines;
    }
    std::optional<std::string> text;
    if (m_eReport == ReportTo::File) text = engine::Files::ReadAll(m_strReport);
    if (m_eReport == ReportTo::Stdout) text = r.out;
    // A missing, unparsable or non-object report raises no failure here; hasReport just keeps its
    // initial value, so tests that need the report must check it.
    if (text)
        if (auto doc = engine::json::Parse(*text); doc && doc->is_object()) {
            r.report = std::move(*doc);
            r.hasReport = true;
        }
    return r;
}

// ---- GameRun

GameRun::GameRun() : m_strDataDir(m_dir.File("data")) {
    std::error_code ec;
    std::filesystem::create_directory(m_strDataDir, ec);
}

GameRun::~GameRun() = default;

std::string GameRun::DataFile(const std::string& rel) const { return engine::Files::Join(m_strDataDir, rel); }

bool GameRun::WriteReturningPlayerSave() const { return testing_support::WriteReturningPlayerSave(m_strDataDir); }

std::string GameRun::WriteInput(const std::string& text, const std::string& name) const {
    std::string path = File(name);
    EXPECT_TRUE(engine::Files::WriteAllAtomic(path, text)) << "the input script " << path;
    return path;
}

void GameRun::Keep() {
    m_dir.Keep();
    std::fprintf(stderr, "the game run's folder is kept: %s\n", Folder().c_str());
}

std::vector<std::string> GameRun::Arguments(const GameRunOptions& opt) const {
    std::vector<std::string> a;
    if (opt.headless) a.push_back("--headless");
    if (opt.seconds) a.insert(a.end(), {"--seconds", Number(*opt.seconds)});
    if (opt.startTime) a.insert(a.end(), {"--start-time", std::to_string(*opt.startTime)});
    if (opt.seed) a.insert(a.end(), {"--seed", std::to_string(*opt.seed)});
    a.insert(a.end(), {"--data-dir", opt.dataDir.empty() ? m_strDataDir : opt.dataDir});
    if (!opt.assets.empty()) a.insert(a.end(), {"--assets", opt.assets});
    // Building the arguments also writes the script to disk. An inline script takes precedence
    // over an input path.
    if (!opt.script.empty()) a.insert(a.end(), {"--input", WriteInput(opt.script)});
    else if (!opt.input.empty()) a.insert(a.end(), {"--input", opt.input});
    if (!opt.screenshot.empty()) a.insert(a.end(), {"--screenshot", opt.screenshot});
    // Has to be the same path that Spawn clears and Wait reads.
    if (opt.report == ReportTo::File) a.insert(a.end(), {"--report", File("report.json")});
    if (opt.report == ReportTo::Stdout) a.insert(a.end(), {"--report", "-"});
    a.insert(a.end(), opt.extra.begin(), opt.extra.end());
    return a;
}

GameRunResult GameRun::Run(const GameRunOptions& opt) { return Start(opt).Wait(); }

GameRunResult GameRun::RunArgs(const std::vector<std::string>& args, double timeoutSeconds) {
    // The arguments go through as given, without a data folder being added, and no report is
    // parsed even if they ask for one.
    return Spawn(args, ReportTo::None, timeoutSeconds).Wait();
}

GameProcess GameRun::Start(const GameRunOptions& opt) {
    GameProcess p = Spawn(Arguments(opt), opt.report, opt.timeoutSeconds);
    // Setting this after the launch is soon enough, because only Wait reads it.
    p.m_bCheckErrorLines = !opt.allowErrorLines;
    return p;
}

GameProcess GameRun::Spawn(const std::vector<std::string>& args, ReportTo report, double timeoutSeconds) {
    GameProcess p;
    p.m_dTimeoutSeconds = timeoutSeconds;
    p.m_eReport = report;
    p.m_strReport = File("report.json");
    p.m_strOut = File("stdout.txt");
    p.m_strErr = File("stderr.txt");
    engine::Files::Delete(p.m_strReport);  // a report left by an earlier run is never read as this one's

    std::vector<std::string> argv = {LOOPLINE_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    p.m_result.command = Joined(argv);
    std::vector<std::string> env = ChildEnvironment();
    // From here until the spawn call argv and env must not change, or these pointers could dangle.
    std::vector<char*> argvp = Pointers(argv), envp = Pointers(env);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, p.m_strOut.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, p.m_strErr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // Its own process group (so a kill reaches all of it), no blocked signals
    // and the usual handlers, whatever the test process set for itself.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE, SIGCHLD, SIGALRM, SIGUSR1, SIGUSR2})
        sigaddset(&defaults, sig);
    // Each attribute set below takes effect only if its flag is given here. Group 0 means a new
    // group numbered like the child's pid, which is what lets KillAndReap address it as -pid.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);

    pid_t pid = -1;
    // The error comes back as the return value, not through errno, hence strerror(rc) below.
    int rc = posix_spawn(&pid, argvp[0], &files, &attr, argvp.data(), envp.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) {
        ADD_FAILURE() << "the game could not be started (" << std::strerror(rc) << "): " << p.m_result.command;
        return p;
    }
    p.m_pid = pid;
    return p;
}

}  // namespace testing_support

#pragma once
// Runs the game binary as a player's scripted check does: a folder of its own
// under the system temp dir (the save folder is "data" inside it), the options
// as an argv vector (no shell, so paths with spaces or quotes pass as they
// stand), standard output and error captured into files of that folder, a
// time limit after which the run is killed and the test fails, and the JSON
// report read back.
#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "engine/Json.h"
#include "harness/Harness.h"

namespace testing_support {

// How long one run may take before it is taken for hung (wall-clock seconds).
inline constexpr double kGameRunTimeoutSeconds = 240;

// The path of the visible button in a run's report whose path ends with the
// suffix; "" when there is none.
std::string ReportButton(const engine::Json& report, const std::string& suffix);

enum class ReportTo {
    None,    // no --report
    File,    // --report FOLDER/report.json
    Stdout,  // --report - (the report is read from standard output)
};

// What a run is given; an empty or unset field passes no option.
struct GameRunOptions {
    bool headless = true;
    std::optional<double> seconds;
    std::optional<int64_t> startTime;  // Unix seconds
    std::optional<int64_t> seed;
    std::string dataDir;     // empty: the run's own data folder
    std::string assets;      // empty: the binary's default asset folder
    std::string script;      // input script text, written to FOLDER/input.txt
    std::string input;       // an input script's path (when `script` is empty)
    std::string screenshot;  // PNG path
    ReportTo report = ReportTo::File;
    std::vector<std::string> extra;  // further arguments, passed last as they stand
    double timeoutSeconds = kGameRunTimeoutSeconds;
    // A normal run logs nothing at error level: a line at that level fails the
    // test. Runs that feed the game damaged files or bad input on purpose set
    // this and check their lines themselves.
    bool allowErrorLines = false;
};

struct GameRunResult {
    std::string command;  // the argv joined with spaces, for messages only
    bool exited = false;  // ended by its own exit (not by a signal)
    int status = -1;      // its exit status; -1 when it did not exit
    int signal = 0;       // the signal that ended it, 0 when none
    bool timedOut = false;
    std::string out, err;
    std::vector<std::string> errorLines;  // the lines of standard error logged at error level
    bool hasReport = false;
    engine::Json report = engine::Json::object();  // empty when none was read
};

// A run in the background (for checks that signal a running game). The
// destructor kills and reaps a run that is still going.
class GameProcess {
public:
    GameProcess(GameProcess&& other) noexcept;
    GameProcess& operator=(GameProcess&&) = delete;
    GameProcess(const GameProcess&) = delete;
    ~GameProcess();

    bool Started() const { return m_pid > 0; }
    void Signal(int sig) const;
    // Waits for the end (killing it past the time limit) and reads what it left.
    GameRunResult Wait();

private:
    friend class GameRun;
    GameProcess() = default;
    pid_t m_pid = -1;
    double m_dTimeoutSeconds = kGameRunTimeoutSeconds;
    ReportTo m_eReport = ReportTo::None;
    bool m_bCheckErrorLines = false;
    std::string m_strReport, m_strOut, m_strErr;
    GameRunResult m_result;
};

class GameRun {
public:
    GameRun();   // a fresh folder with an empty "data" folder in it
    ~GameRun();  // removes the folder unless Keep() was called
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    const std::string& Folder() const { return m_dir.Path(); }
    std::string File(const std::string& rel) const { return m_dir.File(rel); }
    const std::string& DataDir() const { return m_strDataDir; }
    std::string DataFile(const std::string& rel) const;

    // Puts a returning player's save (every tutorial done) into the data
    // folder; see WriteReturningPlayerSave.
    bool WriteReturningPlayerSave() const;

    // Writes an input script into the folder; returns its path.
    std::string WriteInput(const std::string& text, const std::string& name = "input.txt") const;

    // Runs to the end with the options turned into arguments.
    GameRunResult Run(const GameRunOptions& opt = {});
    // Runs with exactly these arguments after the binary's path (for odd
    // arguments: error lines are left to the caller).
    GameRunResult RunArgs(const std::vector<std::string>& args, double timeoutSeconds = kGameRunTimeoutSeconds);
    // Starts a run in the background.
    GameProcess Start(const GameRunOptions& opt = {});

    // Leaves the folder in place for a look afterwards (its path is printed).
    void Keep();

private:
    // The arguments for these options (writes the input script).
    std::vector<std::string> Arguments(const GameRunOptions& opt) const;
    GameProcess Spawn(const std::vector<std::string>& args, ReportTo report, double timeoutSeconds);
    TempDir m_dir;
    std::string m_strDataDir;
};

}  // namespace testing_support

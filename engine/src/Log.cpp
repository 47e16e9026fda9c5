/*
 * Sends each log line to up to three kinds of target: a coloured stderr logger, an optional file,
 * and the captures that are alive at that moment. The level helpers all end in one write function,
 * which reads the shared state under its mutex. Captures add themselves to that state on
 * construction and leave it on destruction, and each keeps its own lines under a mutex of its own.
 */
#include "engine/Log.h"

#include <algorithm>
#include <memory>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

// m_mutex guards all the other fields. The captures are not owned: their constructor and
// destructor keep the list right.
struct LogState {
    std::mutex m_mutex;
    bool m_bConsole = true;
    std::shared_ptr<spdlog::logger> m_pConsole;
    std::shared_ptr<spdlog::logger> m_pFile;
    std::vector<LogCapture*> m_lstCaptures;
};

LogState& State() {
    static LogState s;
    return s;
}

// Called with the state mutex held, since it creates the logger on first use. The info level keeps
// Debug lines off the console; captures still receive them.
spdlog::logger& Console(LogState& s) {
    if (!s.m_pConsole) {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        s.m_pConsole = std::make_shared<spdlog::logger>("loopline", sink);
        s.m_pConsole->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        s.m_pConsole->set_level(spdlog::level::info);
    }
    return *s.m_pConsole;
}

spdlog::level::level_enum ToSpd(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        default: return spdlog::level::err;
    }
}

}  // namespace

void Log::Flush() {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.m_mutex);
    if (s.m_pConsole) s.m_pConsole->flush();
    if (s.m_pFile) s.m_pFile->flush();
}

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::vector<LogCapture*> captures;
    {
        std::lock_guard<std::mutex> lock(s.m_mutex);
        // The text goes in as an argument and not as the format string, so braces in a message are
        // printed as they are.
        if (s.m_bConsole) Console(s).log(ToSpd(level), "{}", text);
        if (s.m_pFile) s.m_pFile->log(ToSpd(level), "{}", text);
        // Copied so that Push runs after the state mutex is released; Write thus holds no
        // capture's mutex together with it.
        captures = s.m_lstCaptures;
    }
    for (LogCapture* c : captures) c->Push(level, text);
}

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard<std::mutex> lock(State().m_mutex);
    State().m_bConsole = enabled;
}

// An empty path turns file logging off. The old logger is let go before the new one opens, and an
// existing file is appended to, not truncated.
void Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.m_mutex);
    s.m_pFile.reset();
    if (path.empty()) return;
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
        s.m_pFile = std::make_shared<spdlog::logger>("loopline_file", sink);
        s.m_pFile->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        // Lines of level info and above reach the file at once, without waiting for Flush.
        s.m_pFile->flush_on(spdlog::level::info);
    } catch (...) {
        // A file that can't be opened leaves logging to the other targets running, with no error
        // passed to the caller.
        s.m_pFile.reset();
    }
}

LogCapture::LogCapture() {
    std::lock_guard<std::mutex> lock(State().m_mutex);
    State().m_lstCaptures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(State().m_mutex);
    auto& v = State().m_lstCaptures;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void LogCapture::Push(LogLevel level, std::string_view text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lstLines.push_back({level, std::string(text)});
}

// Returns a copy, so the caller can walk the lines while other threads go on logging.
std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lstLines;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> out;
    for (auto& l : m_lstLines)
        if (l.m_eLevel == level) out.push_back(l.m_strText);
    return out;
}

std::vector<std::string> LogCapture::AllTexts() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> out;
    for (auto& l : m_lstLines) out.push_back(l.m_strText);
    return out;
}

// Takes no lock itself: Count locks m_mutex, and a std::mutex can't be locked twice by one thread.
bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// An empty text matches as soon as one line is stored.
bool LogCapture::ContainsSubstring(std::string_view text) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& l : m_lstLines)
        if (l.m_strText.find(text) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(std::string_view exactText) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    size_t n = 0;
    for (auto& l : m_lstLines)
        if (l.m_strText == exactText) ++n;
    return n;
}

// The capture stays registered and goes on collecting after this.
void LogCapture::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lstLines.clear();
}

}  // namespace engine

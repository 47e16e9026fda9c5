#pragma once
// One-line logging with four levels over spdlog, plus a capture sink so tests
// can assert the exact texts the game writes. Debug lines reach the captures
// only (the console and the log file show info and above).
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel m_eLevel;
    std::string m_strText;
};

class Log {
public:
    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Console output on or off (headless tests keep it quiet).
    static void SetConsoleEnabled(bool enabled);
    // Optional log file (appended); empty path closes it.
    static void SetFile(const std::string& path);
    // Hands every line written so far to the console and the file.
    static void Flush();
};

// While alive, records every log line. Nested captures all see every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Texts(LogLevel level) const;
    std::vector<std::string> AllTexts() const;
    bool Contains(std::string_view text) const;           // exact line
    bool ContainsSubstring(std::string_view text) const;  // part of a line
    size_t Count(std::string_view exactText) const;
    void Clear();

    void Push(LogLevel level, std::string_view text);

private:
    mutable std::mutex m_mutex;
    std::vector<LogLine> m_lstLines;
};

}  // namespace engine

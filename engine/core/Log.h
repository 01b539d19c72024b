#pragma once
// The engine's log: three levels, one process-wide sink list. The console sink is installed by
// default; tests add a recording sink to read what was logged.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    using SinkToken = int;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Sinks are removed by the token their registration returned.
    static SinkToken AddSink(Sink sink);
    static void RemoveSink(SinkToken token);

    // The console sink writes warnings and errors to stderr and information to stdout.
    static void SetConsoleEnabled(bool enabled);
    static void SetMinimumConsoleLevel(LogLevel level);
};

// Collects every line logged while it lives; for tests.
class LogRecorder {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    Log::SinkToken token_;
};

}  // namespace Engine

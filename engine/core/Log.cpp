/*
 * Sends each message to the console, if its level passes the filter, and then to every registered
 * sink. All of it works on one process-wide state behind State(). The console switch and minimum
 * level do not affect sinks, so a LogRecorder also sees lines the console leaves out.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace Engine {
namespace {

struct LogState {
    std::map<Log::SinkToken, Log::Sink> sinks;
    Log::SinkToken next = 1;
    bool console = true;
    LogLevel minimumConsole = LogLevel::Info;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (state.console && level >= state.minimumConsole) {
        std::FILE* out = level == LogLevel::Info ? stdout : stderr;
        // A string_view need not end in a null character, so the length is passed as the
        // precision.
        std::fprintf(out, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                     message.data());
        // Piped or redirected, the stream would hold lines back that a crash then loses.
        std::fflush(out);
    }
    // A sink may remove itself while being called, so walk a copy.
    auto sinks = state.sinks;
    // Sinks run in order of registration, as the map is sorted by rising token. One added during
    // this walk first hears the next message.
    for (auto& [token, sink] : sinks) sink(level, message);
}

Log::SinkToken Log::AddSink(Sink sink) {
    LogState& state = State();
    // Tokens are not handed out again after removal, so a stale one cannot remove a newer sink.
    SinkToken token = state.next++;
    state.sinks.emplace(token, std::move(sink));
    return token;
}

void Log::RemoveSink(SinkToken token) { State().sinks.erase(token); }

void Log::SetConsoleEnabled(bool enabled) { State().console = enabled; }

void Log::SetMinimumConsoleLevel(LogLevel level) { State().minimumConsole = level; }

LogRecorder::LogRecorder()
    : token_(Log::AddSink([this](LogLevel level, std::string_view text) {
          // The view is copied into a string because the caller's text may be gone when the lines
          // are read. The captured `this` is why the recorder cannot be copied and must unregister
          // in its destructor.
          lines_.push_back({level, std::string(text)});
      })) {}

LogRecorder::~LogRecorder() { Log::RemoveSink(token_); }

bool LogRecorder::Contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogRecorder::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace Engine

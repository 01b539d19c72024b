#pragma once
// Writes one file from a thread of its own, so that saving never holds up a frame. The newest
// text handed over replaces the file atomically (WriteFileAtomically); texts handed over while a
// write is under way, or within `gap` after it, fold into one write. So a text reaches the disk
// at most `gap` plus two writes' time after it was handed over.
//
// The writer thread never logs: a failed write is kept until the owner takes it.
//
// A writer that `looksEvery` some time is not woken by Post: its thread looks for a new text at
// that pace instead, so handing a text over costs the caller's thread no system call (waking a
// waiting thread does). Flush and the destructor still wake it at once.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "foundation/files/AtomicFile.h"

namespace KPlugin::Files {

class CoalescedWriter {
public:
    // The file's folder is created when it is missing.
    CoalescedWriter(std::filesystem::path file, std::chrono::milliseconds gap,
                    NewFileAccess access = NewFileAccess::FollowUmask,
                    std::optional<std::chrono::milliseconds> looksEvery = std::nullopt);
    // Writes what is still waiting, then stops.
    ~CoalescedWriter();
    CoalescedWriter(const CoalescedWriter&) = delete;
    CoalescedWriter& operator=(const CoalescedWriter&) = delete;

    void Post(std::string text);
    // Waits until everything handed over is written, without the gap; then as TakeFailure.
    std::optional<std::string> Flush();
    // Why the last failed write failed, once; nothing when no write failed since the last call.
    std::optional<std::string> TakeFailure();

    const std::filesystem::path& File() const { return file_; }

private:
    void Run();

    const std::filesystem::path file_;
    const std::chrono::milliseconds gap_;
    const NewFileAccess access_;
    const std::optional<std::chrono::milliseconds> looksEvery_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::optional<std::string> pending_;
    std::optional<std::string> failure_;
    bool writing_ = false;
    bool hurry_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace KPlugin::Files

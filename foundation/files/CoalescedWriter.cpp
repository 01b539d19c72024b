#include "foundation/files/CoalescedWriter.h"

#include <exception>
#include <utility>

namespace KPlugin::Files {

CoalescedWriter::CoalescedWriter(std::filesystem::path file, std::chrono::milliseconds gap,
                                 NewFileAccess access,
                                 std::optional<std::chrono::milliseconds> looksEvery)
    : file_(std::move(file)), gap_(gap), access_(access), looksEvery_(looksEvery), thread_([this] {
          Run();
      }) {}

CoalescedWriter::~CoalescedWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void CoalescedWriter::Post(std::string text) {
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(text);
    }
    if (!looksEvery_) wake_.notify_all();
}

std::optional<std::string> CoalescedWriter::Flush() {
    std::unique_lock lock(mutex_);
    hurry_ = true;
    wake_.notify_all();
    written_.wait(lock, [this] { return !pending_ && !writing_; });
    hurry_ = false;
    return std::exchange(failure_, std::nullopt);
}

std::optional<std::string> CoalescedWriter::TakeFailure() {
    std::lock_guard lock(mutex_);
    return std::exchange(failure_, std::nullopt);
}

void CoalescedWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto due = [this] { return pending_ || stopping_; };
        if (looksEvery_) {
            while (!wake_.wait_for(lock, *looksEvery_, due)) {}
        } else {
            wake_.wait(lock, due);
        }
        if (!pending_) return;
        std::string text = std::move(*pending_);
        pending_.reset();
        writing_ = true;
        lock.unlock();
        std::optional<std::string> failure;
        try {
            if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path());
            WriteFileAtomically(file_, text, access_);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        lock.lock();
        writing_ = false;
        if (failure) failure_ = std::move(failure);
        written_.notify_all();
        // What arrives in the gap waits for the next write, unless someone waits for it.
        wake_.wait_for(lock, gap_, [this] { return stopping_ || hurry_; });
    }
}

}  // namespace KPlugin::Files

/*
 * Keeps session records in numbered JSON files; the one being filled is held in memory as logList_
 * and rewritten whole on each change. files_ mirrors the names on disk in ascending order, which
 * gives the oldest file to upload. Load has to come first. During an upload Add collects into the
 * pending list; when the answer arrives, Sent settles the uploaded file and MergePending then
 * moves the waiting records over.
 */
#include "platform/gamecenter/Journal.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include "platform/gamecenter/GameCenterFiles.h"

namespace KPlugin::KGameCenter {
namespace {

// The whole name must be a number that is not negative: "1700" gives 1700, while "17x", "-5" and
// "pending" give nothing, which keeps the pending file out of the list.
std::optional<std::int64_t> FileNumber(const std::string& name) {
    std::int64_t number = 0;
    const char* end = name.data() + name.size();
    auto [stop, error] = std::from_chars(name.data(), end, number);
    if (name.empty() || error != std::errc() || stop != end || number < 0) return std::nullopt;
    return number;
}

// The journal files in the folder by name, oldest first.
std::vector<std::int64_t> ListFiles() {
    std::vector<std::int64_t> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Files::EventFolder(), error)) {
        if (!entry.is_regular_file(error)) continue;
        if (std::optional<std::int64_t> number = FileNumber(entry.path().filename().string()))
            names.push_back(*number);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::filesystem::path Journal::FileOf(std::int64_t name) {
    return Files::EventFolder() / std::to_string(name);
}

JRef<JArray> Journal::ReadFile(std::int64_t name) {
    const JRef<JToken> stored = Files::Read(FileOf(name));
    JRef<JArray> records = stored ? stored->GetArray() : JRef<JArray>();
    return records ? records : JArray::New();
}

void Journal::Load(std::int64_t now) {
    files_ = ListFiles();
    const std::vector<std::int64_t>& names = files_;
    // An unreadable newest file reads as an empty array, so it becomes current and the next write
    // replaces it.
    JRef<JArray> newest = names.empty() ? JRef<JArray>() : ReadFile(names.back());
    if (newest && newest->Count() < LOG_BATCH_LIMIT) {
        current_ = names.back();
        logList_ = newest;
    } else {
        StartNewFile(now);
    }
    const JRef<JToken> pending = Files::Read(Files::PendingFile());
    if (JRef<JArray> records = pending ? pending->GetArray() : JRef<JArray>()) {
        pendingList_ = records;
        MergePending(now);
    }
}

void Journal::Add(const JRef<JObject>& record, std::int64_t now) {
    if (sending_) {
        pendingList_->Add(record);
        Files::Write(Files::PendingFile(), *pendingList_);
        return;
    }
    CheckLogFull(now);
    logList_->Add(record);
    WriteCurrent();
}

void Journal::CheckLogFull(std::int64_t now) {
    if (logList_->Count() < LOG_BATCH_LIMIT) return;
    // A copy, because Forget erases from files_ during the loop.
    const std::vector<std::int64_t> names = files_;
    for (std::int64_t name : names) {
        if (name >= current_) break;
        // Names are start seconds: at now 2000000 a file named 790400 is exactly 1209600 seconds
        // old and goes, while 790401 stays.
        if (now - name >= RETENTION_SECONDS) {
            Files::Remove(FileOf(name));
            Forget(name);
        }
    }
    StartNewFile(now);
}

std::int64_t Journal::NewFileName(std::int64_t now) {
    std::int64_t name = now;
    std::error_code error;
    while (std::filesystem::exists(FileOf(name), error)) ++name;
    return name;
}

void Journal::StartNewFile(std::int64_t now) {
    // Nothing is written here. The name enters files_ with the first successful write, so an
    // upload does not pick a file that is not on disk yet.
    current_ = NewFileName(now);
    logList_ = JArray::New();
}

void Journal::Sent(std::int64_t name, const JRef<JArray>& rest, std::int64_t now) {
    if (!rest) {
        Files::Remove(FileOf(name));
        Forget(name);
        if (name == current_) StartNewFile(now);
        return;
    }
    Files::Write(FileOf(name), *rest);
    // Records added during the upload went to pending, so the list in memory can be replaced
    // without losing them; keeping it would write the sent head back with the next Add.
    if (name == current_) logList_ = rest;
}

void Journal::MergePending(std::int64_t now) {
    if (pendingList_->Count() == 0) return;
    CheckLogFull(now);
    // The limit is checked before and after this loop, not within it: 49 records and 3 pending
    // make a file of 52, which SendLogs later splits.
    for (int i = 0; i < pendingList_->Count(); ++i) logList_->Add((*pendingList_)[i]);
    pendingList_ = JArray::New();
    WriteCurrent();
    Files::Remove(Files::PendingFile());
    CheckLogFull(now);
}

void Journal::WriteCurrent() {
    if (!Files::Write(FileOf(current_), *logList_)) return;
    const auto place = std::lower_bound(files_.begin(), files_.end(), current_);
    if (place == files_.end() || *place != current_) files_.insert(place, current_);
}

void Journal::Forget(std::int64_t name) { std::erase(files_, name); }

}  // namespace KPlugin::KGameCenter

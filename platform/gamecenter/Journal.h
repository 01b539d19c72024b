#pragma once
// The session journal on disk: numbered files under "kgame/event/", each a JSON array of at most
// LOG_BATCH_LIMIT records and named by the second it was started, plus "pending" for records
// made while an upload is in flight. Every change is written at once, so a run that ends
// suddenly loses nothing it had recorded. The folder is listed once, when the journal is loaded;
// from then on the journal knows its files itself, as it is the only one to make or drop them,
// so that looking for something to upload every second costs no look at the disk.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"

namespace KPlugin::KGameCenter {

using KPlugin::Data::Json::JArray;
using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;
using KPlugin::Data::Json::JToken;

class Journal {
public:
    static constexpr int LOG_BATCH_LIMIT = 50;
    // Files older than this are dropped when a new file is started: fourteen days of seconds.
    static constexpr std::int64_t RETENTION_SECONDS = 14 * 24 * 60 * 60;

    // Picks up the files a former run left: the newest becomes current unless it is full, and
    // records left pending are merged.
    void Load(std::int64_t now);

    // While an upload is in flight the record waits in the pending file.
    void Add(const JRef<JObject>& record, std::int64_t now);

    bool IsSending() const { return sending_; }
    void SetSending(bool sending) { sending_ = sending; }

    // The journal files by name, oldest first.
    const std::vector<std::int64_t>& Files() const { return files_; }
    static std::filesystem::path FileOf(std::int64_t name);
    // The records of one file; an empty array when it cannot be read.
    static JRef<JArray> ReadFile(std::int64_t name);
    // The first name from `now` on that no file has yet.
    static std::int64_t NewFileName(std::int64_t now);

    // An upload of `name` ended with the service holding its records: the file goes, or keeps
    // `rest` when the batch was only its head.
    void Sent(std::int64_t name, const JRef<JArray>& rest, std::int64_t now);
    void MergePending(std::int64_t now);

    std::int64_t CurrentFile() const { return current_; }
    const JArray& Records() const { return *logList_; }
    const JArray& Pending() const { return *pendingList_; }

private:
    void CheckLogFull(std::int64_t now);
    void StartNewFile(std::int64_t now);
    void WriteCurrent();
    void Forget(std::int64_t name);

    JRef<JArray> logList_ = JArray::New();
    JRef<JArray> pendingList_ = JArray::New();
    std::vector<std::int64_t> files_;  // sorted
    std::int64_t current_ = 0;
    bool sending_ = false;
};

}  // namespace KPlugin::KGameCenter

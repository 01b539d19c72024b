#pragma once
// What the service keeps, as files under its data folder so a person or a test can read them:
//   "calls.jsonl"    every call's inflated body as it arrived, one a line: what the game sent;
//   "methods.txt"    the method (or, for the update check, the path) of each of those calls,
//                    one a line, in the same order;
//   "journal.jsonl"  every journal record received, one JSON object a line, in arrival order;
//   "sessions.json"  {session id: {"uid", "open", "close", "alive"}} as the records and
//                    heartbeats told them;
//   "red-points.json" {uid: true} for accounts with an unread feedback answer (edited by hand);
//   "downloads.txt"  the address of every patch file asked for, one a line;
//   "patches/"       the patch set the update check offers (see UpdateEndpoints.cpp).
// Handler threads share it; every change is written before the answer goes out.
#include <filesystem>
#include <mutex>
#include <string>

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"

namespace Service {

using KPlugin::Data::Json::JArray;
using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;

class ServiceStore {
public:
    explicit ServiceStore(std::filesystem::path folder);

    void AddCall(const std::string& method, const std::string& body);
    void AddDownload(const std::string& path);
    void AddRecords(const JArray& records);
    // False when the session is not known.
    bool MarkAlive(const std::string& sessionId, std::int64_t now);
    bool HasRedPoint(const std::string& uid);

    const std::filesystem::path& Folder() const { return folder_; }

private:
    void NoteSession(const JObject& record);
    JRef<JObject> ReadObject(const std::filesystem::path& file) const;
    void AppendLine(const char* file, const std::string& line) const;

    std::mutex mutex_;
    // The call and download logs only append, so they need not wait for a session write's flush
    // to the disk (a game counting time in frames would see a slow answer as a time-out).
    std::mutex logMutex_;
    std::filesystem::path folder_;
    JRef<JObject> sessions_;
};

}  // namespace Service

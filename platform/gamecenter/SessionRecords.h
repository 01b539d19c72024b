#pragma once
// The journal's records, members in the order the service reads them, and the session they
// belong to.
#include <cstdint>
#include <string>

#include "foundation/json/JObject.h"

namespace KPlugin::KGameCenter {

using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;

struct StoredSession {
    std::string id;
    std::int64_t start = 0;
    std::int64_t last = 0;
};

// 32 lower-case hexadecimal digits of 128 random bits, from the engine's random source.
std::string NewSessionId();

// "kgame/session": {"se", "start", "last"}; no id when there is no readable file. Reading waits
// for the writes still under way, so it always sees the last session written.
StoredSession ReadSession();
// Hands the session to a writer thread of the file's own: the newest session handed over wins,
// and a frame that writes it neither waits for the disk nor makes a system call.
void WriteSession(const StoredSession& session);
// Waits until the file holds the last session written: before the game may be stopped.
void FlushSession();

// The account id only when one is set.
JRef<JObject> OpenRecord(const std::string& sid, std::int64_t time, const std::string& uid);
JRef<JObject> CloseRecord(const std::string& sid, std::int64_t time);
JRef<JObject> LoginRecord(std::int64_t time, const std::string& sid, const std::string& uid,
                          const std::string& name);

}  // namespace KPlugin::KGameCenter

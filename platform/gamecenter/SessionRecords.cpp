#include "platform/gamecenter/SessionRecords.h"

#include <array>
#include <chrono>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/files/CoalescedWriter.h"
#include "foundation/json/JNumber.h"
#include "foundation/json/JString.h"
#include "platform/gamecenter/GameCenterFiles.h"

namespace KPlugin::KGameCenter {

using KPlugin::Data::Json::JLong;
using KPlugin::Data::Json::JString;
using KPlugin::Data::Json::JToken;
using KPlugin::Files::CoalescedWriter;

namespace {

// Posting wakes no thread: the writer looks for a new session at this pace, well inside the five
// seconds between two alive times.
constexpr std::chrono::milliseconds SESSION_WRITER_LOOKS_EVERY{500};

// Destroyed at exit after writing what still waits, should the game end without a flush.
std::unique_ptr<CoalescedWriter>& SessionWriterSlot() {
    static std::unique_ptr<CoalescedWriter> writer;
    return writer;
}

void LogFailure(const std::optional<std::string>& failure) {
    if (failure) Engine::Log::Error("[KGameCenter] " + *failure);
}

// The writer of the session file in the persistent data folder in force; a writer for a folder
// used before writes what it still holds there and goes.
CoalescedWriter& SessionWriter() {
    std::unique_ptr<CoalescedWriter>& writer = SessionWriterSlot();
    const std::filesystem::path file = Files::SessionFileLocation();
    if (!writer || writer->File() != file) {
        if (writer) LogFailure(writer->Flush());
        writer = std::make_unique<CoalescedWriter>(file, std::chrono::milliseconds(0),
                                                   KPlugin::Files::NewFileAccess::FollowUmask,
                                                   SESSION_WRITER_LOOKS_EVERY);
    }
    return *writer;
}

}  // namespace

std::string NewSessionId() {
    static constexpr std::array<char, 16> DIGITS = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                    '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string id;
    id.reserve(32);
    for (int half = 0; half < 2; ++half) {
        std::uint64_t bits = Engine::Random::Next();
        for (int digit = 0; digit < 16; ++digit, bits >>= 4) id.push_back(DIGITS[bits & 0xF]);
    }
    return id;
}

StoredSession ReadSession() {
    FlushSession();
    const JRef<JToken> stored = Files::Read(Files::SessionFile());
    if (!stored || !stored->IsObject()) return {};
    return {(*stored)["se"]->OptString(), (*stored)["start"]->OptLong(0),
            (*stored)["last"]->OptLong(0)};
}

void WriteSession(const StoredSession& session) {
    JRef<JObject> value = JObject::New();
    value->Add("se", JString::New(session.id));
    value->Add("start", JLong::New(session.start));
    value->Add("last", JLong::New(session.last));
    CoalescedWriter& writer = SessionWriter();
    // A write that failed is told once; the next one carries the session anyway.
    LogFailure(writer.TakeFailure());
    writer.Post(value->ToString());
}

void FlushSession() {
    if (SessionWriterSlot()) LogFailure(SessionWriterSlot()->Flush());
}

JRef<JObject> OpenRecord(const std::string& sid, std::int64_t time, const std::string& uid) {
    JRef<JObject> record = JObject::New();
    record->Add("type", JString::New("open"));
    record->Add("sid", JString::New(sid));
    record->Add("time", JLong::New(time));
    if (!uid.empty()) record->Add("uid", JString::New(uid));
    return record;
}

JRef<JObject> CloseRecord(const std::string& sid, std::int64_t time) {
    JRef<JObject> record = JObject::New();
    record->Add("type", JString::New("close"));
    record->Add("sid", JString::New(sid));
    record->Add("time", JLong::New(time));
    return record;
}

JRef<JObject> LoginRecord(std::int64_t time, const std::string& sid, const std::string& uid,
                          const std::string& name) {
    JRef<JObject> record = JObject::New();
    record->Add("type", JString::New("login"));
    record->Add("time", JLong::New(time));
    record->Add("sid", JString::New(sid));
    record->Add("uid", JString::New(uid));
    record->Add("name", JString::New(name));
    return record;
}

}  // namespace KPlugin::KGameCenter

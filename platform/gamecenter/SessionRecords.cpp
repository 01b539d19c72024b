#include "platform/gamecenter/SessionRecords.h"

#include <array>

#include "engine/core/Random.h"
#include "foundation/json/JNumber.h"
#include "foundation/json/JString.h"
#include "platform/gamecenter/GameCenterFiles.h"

namespace KPlugin::KGameCenter {

using KPlugin::Data::Json::JLong;
using KPlugin::Data::Json::JString;
using KPlugin::Data::Json::JToken;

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
    Files::Write(Files::SessionFile(), *value);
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

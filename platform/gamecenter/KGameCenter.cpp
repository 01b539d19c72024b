/*
 * Runs the game-centre session: Init decides from the stored session whether to go on or open a
 * new one, and session and account changes become journal records. KGameCenterBehaviour polls
 * SendLogs, which uploads the oldest journal file; the answer brings the heartbeat interval and
 * the configuration, which are stored before the handlers hear of them. The static methods share
 * the one State behind S(), which has no lock, so calls have to come from one thread.
 */
#include "platform/gamecenter/KGameCenter.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SafeCall.h"
#include "engine/core/World.h"
#include "engine/web/WebForm.h"
#include "foundation/time/WallClock.h"
#include "platform/gamecenter/GameCenterFiles.h"
#include "platform/gamecenter/KGameCenterBehaviour.h"
#include "platform/gamecenter/LegacySettings.h"
#include "platform/gamecenter/SessionRecords.h"

namespace KPlugin::KGameCenter {
namespace {

using KPlugin::Data::Json::JArray;

struct State {
    std::string baseUrl;
    std::vector<std::pair<ConfigToken, ConfigHandler>> configHandlers;
    ConfigToken nextToken = 1;
    JRef<JObject> config = JObject::New();
    std::shared_ptr<KGameConfig> appConfig;
    std::string curUid;
    StoredSession session;
    std::int32_t hbInterval = 0;
    Journal journal;
    Engine::Ref<KGameCenterBehaviour> behaviour;
};

State& S() {
    static State state;
    return state;
}

// Works on a snapshot, so a handler removed by an earlier one in the same round is still called
// once more, and one added waits for the next round.
void CallConfigHandlers() {
    // A copy: a handler may register or remove handlers.
    const auto handlers = S().configHandlers;
    for (const auto& entry : handlers) {
        const auto& handler = entry.second;
        Engine::SafeCall([&handler] { handler(S().config); },
                         [] { return std::string("[KGameCenter] configuration handler"); });
    }
}

// Folders come first and the legacy migration second, so that the reads below see whatever it
// leaves in these files.
void ReadStoredValues(std::int64_t now) {
    Files::CreateFolders();
    MigrateLegacySettings(now);
    const JRef<JToken> param = Files::Read(Files::ParamFile());
    S().hbInterval = param ? (*param)["hbInterval"]->OptInt(0) : 0;
    const JRef<JToken> config = Files::Read(Files::ConfigFile());
    JRef<JObject> object = config ? config->GetObject() : JRef<JObject>();
    S().config = object ? object : JObject::New();
    S().journal.Load(now);
}

void StartNewSession(std::int64_t now) {
    S().session = {NewSessionId(), now, now};
    WriteSession(S().session);
    S().journal.Add(OpenRecord(S().session.id, now, S().curUid), now);
}

// Handlers are called after an answer that is an object even when it brought no configuration. The
// param file is rewritten just when the interval differs; an interval of 0 stops the heartbeat.
void TakeUploadAnswer(const JRef<JToken>& payload) {
    if (!payload || !payload->IsObject()) return;
    const std::int32_t interval = (*payload)["hbTime"]->OptInt(0);
    if (interval != S().hbInterval) {
        S().hbInterval = interval;
        JRef<JObject> param = JObject::New();
        param->Add("hbInterval", interval);
        Files::Write(Files::ParamFile(), *param);
    }
    if (JRef<JObject> config = (*payload)["config"]->GetObject()) {
        S().config = config;
        Files::Write(Files::ConfigFile(), *config);
    }
    CallConfigHandlers();
}

bool HasOpenRecord(const JArray& batch) {
    for (int i = 0; i < batch.Count(); ++i)
        if (batch[i]["type"]->OptString() == "open") return true;
    return false;
}

}  // namespace

// Trailing slashes go because the addresses built on it add their own, as in "/feedback".
void KGameCenter::SetBaseURL(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    S().baseUrl = std::move(url);
}

const std::string& KGameCenter::BASE_URL() { return S().baseUrl; }

ConfigToken KGameCenter::OnConfigInited(ConfigHandler handler) {
    const ConfigToken token = S().nextToken++;
    S().configHandlers.emplace_back(token, std::move(handler));
    return token;
}

void KGameCenter::RemoveConfigHandler(ConfigToken token) {
    std::erase_if(S().configHandlers, [token](const auto& entry) { return entry.first == token; });
}

std::int64_t KGameCenter::Now() { return KPlugin::Time::WallClock::Current().UnixSeconds(); }

void KGameCenter::Init(std::shared_ptr<KGameConfig> config) {
    const std::int64_t now = Now();
    // Init runs again on resume. The stored values are read just while no config has been set,
    // since loading again would replace the journal and configuration held in memory.
    if (!S().appConfig) ReadStoredValues(now);
    S().appConfig = std::move(config);
    const StoredSession stored = ReadSession();
    // With start 100 and last 160, a now of 190 is a pause of 30 and goes on with the session,
    // while 191 closes it at 160 and opens another. A now of 150 means the clock went back, so a
    // new session opens without a close record.
    if (stored.id.empty() || stored.last < stored.start || now < stored.last) {
        StartNewSession(now);
    } else if (now - stored.last > SESSION_INTERVAL) {
        S().session = stored;
        S().journal.Add(CloseRecord(stored.id, stored.last), now);
        StartNewSession(now);
    } else {
        S().session = stored;
    }
    if (!S().behaviour) {
        Engine::Node* node = Engine::Node::Create(std::string(KGameCenterBehaviour::OBJECT_NAME));
        Engine::World::Current().MakePersistent(node);
        S().behaviour = node->AddComponent<KGameCenterBehaviour>();
    }
    if (!S().configHandlers.empty()) CallConfigHandlers();
}

void KGameCenter::SetAccount(const std::string& uid, const std::string& name) {
    if (uid == S().curUid) return;
    const std::int64_t now = Now();
    // The first login after a start joins the running session; a change from one account to
    // another splits it. The new open record still carries the former uid, and the login record
    // then ties the new uid to that session.
    if (!S().curUid.empty()) {
        S().journal.Add(CloseRecord(S().session.id, now), now);
        StartNewSession(now);
    }
    S().curUid = uid;
    S().journal.Add(LoginRecord(now, S().session.id, uid, name), now);
}

void KGameCenter::RequestAPI(std::string_view method, const JRef<JObject>& parameters,
                             ApiHandler handler) {
    PostServiceRequest(S().baseUrl, method, parameters, std::move(handler));
}

void KGameCenter::CheckFeedbackRedPoint(const std::string&, std::function<void(bool)> handler) {
    JRef<JObject> parameters = JObject::New();
    parameters->Add("appId", S().appConfig ? S().appConfig->AppID() : std::string());
    parameters->Add("udid", S().appConfig ? S().appConfig->UDID() : std::string());
    parameters->Add("uid", S().curUid);
    RequestAPI("Feedback.RedPoint", parameters,
               [handler = std::move(handler)](
                   const std::optional<std::string>&, const std::optional<std::string>&,
                   const JRef<JToken>& payload) { handler(payload && payload->OptBool(false)); });
}

std::string KGameCenter::CheckUpdateURL() { return S().baseUrl + "/api/update/check"; }

std::string KGameCenter::FeedBackURL() {
    const std::string uid = "uid=" + Engine::FormEscape(S().curUid);
    if (!S().appConfig) return S().baseUrl + "/feedback?" + uid;
    return S().baseUrl + "/feedback?appId=" + Engine::FormEscape(S().appConfig->AppID()) +
           "&udid=" + Engine::FormEscape(S().appConfig->UDID()) + "&" + uid;
}

// The state shares ownership of the config: this pointer is good until Init gets another config or
// Reset runs, so hold SharedAppConfig to outlast that.
KGameConfig* KGameCenter::AppConfig() { return S().appConfig.get(); }
std::shared_ptr<KGameConfig> KGameCenter::SharedAppConfig() { return S().appConfig; }
const std::string& KGameCenter::CurUid() { return S().curUid; }
const JRef<JObject>& KGameCenter::Config() { return S().config; }
const std::string& KGameCenter::SessionID() { return S().session.id; }
std::int64_t KGameCenter::SessionStart() { return S().session.start; }
std::int32_t KGameCenter::HbInterval() { return S().hbInterval; }
bool KGameCenter::IsSendingLog() { return S().journal.IsSending(); }
const Journal& KGameCenter::Logs() { return S().journal; }

bool KGameCenter::SendLogs() {
    Journal& journal = S().journal;
    if (journal.IsSending()) return false;
    const std::vector<std::int64_t> files = journal.Files();
    if (files.empty()) return false;
    // From here Add writes to pending, so the file being uploaded stays as it was read. An early
    // exit below has to clear the flag again, or no further upload would start.
    journal.SetSending(true);
    const std::int64_t file = files.front();
    const JRef<JArray> records = Journal::ReadFile(file);
    JRef<JArray> batch = records;
    // Stays empty unless the file is too long, which tells Sent to remove the whole file. With 52
    // records the batch takes 50 and rest keeps 2 for the next upload.
    JRef<JArray> rest;
    if (records->Count() > LOG_BATCH_LIMIT) {
        batch = JArray::New();
        rest = JArray::New();
        for (int i = 0; i < records->Count(); ++i)
            (i < LOG_BATCH_LIMIT ? batch : rest)->Add((*records)[i]);
    }
    const std::int64_t now = Now();
    JRef<JObject> parameters = JObject::New();
    parameters->Add("logs", batch);
    parameters->Add("time", now);
    if (HasOpenRecord(*batch)) {
        KGameConfig* app = S().appConfig.get();
        const std::string appId = app ? app->AppID() : std::string();
        // A missing config also gives an empty id, so app is not null past this check.
        if (appId.empty()) {
            Engine::Log::Error("[KGameCenter] Report failed: AppID is null");
            journal.SetSending(false);
            return false;
        }
        parameters->Add("appId", appId);
        parameters->Add("pkgType", app->PkgType());
        parameters->Add("pkgVersion", app->PkgVersion());
        parameters->Add("udid", app->UDID());
        parameters->Add("info", app->DeviceInfo());
    }
    RequestAPI(
        "Report.Upload", parameters,
        [file, rest](const std::optional<std::string>& networkError,
                     const std::optional<std::string>& serviceError, const JRef<JToken>& payload) {
            Journal& sent = S().journal;
            const std::int64_t at = Now();
            // An answer that is not the service's (a proxy's page, a cut-off body) does
            // not say the records arrived, so they stay for the next attempt.
            const std::optional<std::string> failure = networkError ? networkError
                                                       : serviceError == RESPONSE_FORMAT_ERROR
                                                           ? serviceError
                                                           : std::nullopt;
            if (failure) {
                Engine::Log::Error("[KGameCenter] Report failed: " + *failure);
            } else {
                // An error reported by the service itself still means the records arrived, so they
                // are dropped rather than sent again.
                if (serviceError)
                    Engine::Log::Error("[KGameCenter] Report error: " + *serviceError);
                sent.Sent(file, rest, at);
            }
            // Sent must come first: when the uploaded file is also the current one, records merged
            // earlier would be removed with it or replaced by rest.
            sent.MergePending(at);
            // Cleared after the merge but before the handlers run, so a record that a handler
            // causes goes straight into the journal; under the flag it would wait in pending until
            // the next upload ended.
            sent.SetSending(false);
            if (!failure) TakeUploadAnswer(payload);
        });
    return true;
}

void KGameCenter::SendAlive() {
    JRef<JObject> parameters = JObject::New();
    parameters->Add("sessionId", S().session.id);
    RequestAPI("Report.Alive", parameters,
               [](const std::optional<std::string>&, const std::optional<std::string>&,
                  const JRef<JToken>&) {});
}

// Init measures the pause from this last value, so it has to be refreshed regularly while the game
// runs.
void KGameCenter::WriteSessionAlive() {
    S().session.last = Now();
    WriteSession(S().session);
}

// The next Init starts from the files on disk, as appConfig is empty again; the base address and
// the handlers have to be set anew.
void KGameCenter::Reset() {
    if (S().behaviour) Engine::Destroy(S().behaviour->GetNode());
    FlushSession();
    S() = State{};
}

}  // namespace KPlugin::KGameCenter

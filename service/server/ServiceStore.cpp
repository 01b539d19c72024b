#include "service/server/ServiceStore.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileRead.h"
#include "foundation/json/JToken.h"

namespace Service {
namespace {

using KPlugin::Data::Json::JToken;

constexpr const char* CALLS_FILE = "calls.jsonl";
constexpr const char* METHODS_FILE = "methods.txt";
constexpr const char* JOURNAL_FILE = "journal.jsonl";
constexpr const char* SESSIONS_FILE = "sessions.json";
constexpr const char* RED_POINTS_FILE = "red-points.json";
constexpr const char* DOWNLOADS_FILE = "downloads.txt";

}  // namespace

ServiceStore::ServiceStore(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    sessions_ = ReadObject(folder_ / SESSIONS_FILE);
}

JRef<JObject> ServiceStore::ReadObject(const std::filesystem::path& file) const {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return JObject::New();
    return JObject::OptParse(KPlugin::Files::ReadFileText(file), JObject::New());
}

void ServiceStore::AppendLine(const char* file, const std::string& line) const {
    std::ofstream out(folder_ / file, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + (folder_ / file).string());
}

void ServiceStore::AddCall(const std::string& method, const std::string& body) {
    std::lock_guard lock(logMutex_);
    AppendLine(CALLS_FILE, body);
    AppendLine(METHODS_FILE, method);
}

void ServiceStore::AddDownload(const std::string& path) {
    std::lock_guard lock(logMutex_);
    AppendLine(DOWNLOADS_FILE, path);
}

void ServiceStore::AddRecords(const JArray& records) {
    std::lock_guard lock(mutex_);
    for (int i = 0; i < records.Count(); ++i) {
        AppendLine(JOURNAL_FILE, records[i]->ToString());
        if (JRef<JObject> record = records[i]->GetObject()) NoteSession(*record);
    }
    KPlugin::Files::WriteFileAtomically(folder_ / SESSIONS_FILE, sessions_->ToFormatString());
}

void ServiceStore::NoteSession(const JObject& record) {
    const std::string sid = record["sid"]->OptString();
    const std::string type = record["type"]->OptString();
    if (sid.empty() || (type != "open" && type != "close" && type != "login")) return;
    JRef<JObject> session = (*sessions_)[sid]->GetObject();
    if (!session) {
        session = JObject::New();
        sessions_->Add(sid, session);
    }
    if (type == "login" || record["uid"]->IsString())
        session->Set("uid", record["uid"]->OptString());
    if (type != "login") session->Set(type, record["time"]->OptLong(0));
}

bool ServiceStore::MarkAlive(const std::string& sessionId, std::int64_t now) {
    std::lock_guard lock(mutex_);
    JRef<JObject> session = (*sessions_)[sessionId]->GetObject();
    if (!session) return false;
    session->Set("alive", now);
    KPlugin::Files::WriteFileAtomically(folder_ / SESSIONS_FILE, sessions_->ToFormatString());
    return true;
}

bool ServiceStore::HasRedPoint(const std::string& uid) {
    std::lock_guard lock(mutex_);
    return ReadObject(folder_ / RED_POINTS_FILE)->operator[](uid)->OptBool(false);
}

}  // namespace Service

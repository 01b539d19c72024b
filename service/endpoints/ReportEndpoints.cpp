#include <chrono>

#include "foundation/files/FileRead.h"
#include "foundation/json/JArray.h"
#include "service/endpoints/Endpoints.h"

namespace Service {
namespace {

using KPlugin::Data::Json::JArray;

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// {"hbTime", "config"}: the heartbeat interval and the remote configuration, read from the
// configuration file on every upload so it can be changed while the service runs.
JRef<JToken> UploadAnswer(const ServiceOptions& options) {
    JRef<JObject> answer = JObject::New();
    answer->Add("hbTime", options.heartbeat);
    JRef<JObject> config =
        options.configFile
            ? JObject::OptParse(KPlugin::Files::ReadFileText(*options.configFile), JObject::New())
            : JObject::New();
    answer->Add("config", config);
    return answer;
}

}  // namespace

void AddReportEndpoints(GameCentreService& service) {
    service.AddMethod("Report.Upload", [&service](const JRef<JObject>& parameters) {
        JRef<JArray> logs = (*parameters)["logs"]->GetArray();
        if (!logs) throw ServiceError("logs: not an array");
        service.Store().AddRecords(*logs);
        return UploadAnswer(service.Options());
    });
    service.AddMethod("Report.Alive", [&service](const JRef<JObject>& parameters) {
        service.Store().MarkAlive((*parameters)["sessionId"]->OptString(), Now());
        return JRef<JToken>();
    });
}

}  // namespace Service

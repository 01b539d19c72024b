/*
 * Answers with a bare JSON boolean from the store. The handler refers to the service, which must
 * outlive it.
 */
#include "foundation/json/JBool.h"
#include "service/endpoints/Endpoints.h"

namespace Service {

void AddFeedbackEndpoints(GameCentreService& service) {
    service.AddMethod("Feedback.RedPoint", [&service](const JRef<JObject>& parameters) {
        return JRef<JToken>(KPlugin::Data::Json::JBool::New(
            service.Store().HasRedPoint((*parameters)["uid"]->OptString())));
    });
}

}  // namespace Service

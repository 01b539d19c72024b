/*
 * Serves the advert posts and the banner picture, with one HouseAdBook behind both posts. Here
 * code 1 means success and 0 a refusal, the reverse of the account service's answers.
 */
#include <memory>

#include "service/endpoints/Endpoints.h"
#include "service/endpoints/HouseAdBook.h"

namespace Service {
namespace {

// The advert service's answer: {"code": 1 for success, "msg", "data"}.
void AnswerAdvert(httplib::Response& response, int code, const std::string& message,
                  const JRef<JToken>& data) {
    JRef<JObject> answer = JObject::New();
    answer->Add("code", code);
    answer->Add("msg", message);
    // A refusal passes no data, and the member is then left out rather than sent as null.
    if (data) answer->Add("data", data);
    response.set_content(answer->ToString(), "application/json");
}

}  // namespace

void AddHouseAdEndpoints(GameCentreService& service) {
    auto book = std::make_shared<HouseAdBook>(service.Store().Folder());
    service.AddPost(
        "/api/Adv/get_adv", [book](const httplib::Request& request, httplib::Response& response) {
            // The Host header is the address the game itself used, so picture links built from it
            // lead back to this service on whatever name and port it was reached.
            const std::string self = "http://" + request.get_header_value("Host");
            const JRef<JObject> advert = book->Next(request.get_param_value("udid"), self);
            if (!advert) {
                AnswerAdvert(response, 0, "no advert", {});
                return;
            }
            AnswerAdvert(response, 1, "", advert);
        });
    service.AddPost("/api/Adv/get_adv_reward", [book](const httplib::Request& request,
                                                      httplib::Response& response) {
        const std::string id = request.get_param_value("adv_id");
        // The empty test comes first because atoi would turn a missing id into 0 and look that up.
        const bool claimed =
            !id.empty() && book->Claim(request.get_param_value("udid"), std::atoi(id.c_str()));
        // One refusal covers a missing id, an unknown advert and a reward claimed before.
        if (!claimed) {
            AnswerAdvert(response, 0, "reward already claimed", {});
            return;
        }
        JRef<JObject> data = JObject::New();
        data->Add("reward", true);
        AnswerAdvert(response, 1, "", data);
    });
    service.AddGet(HouseAdBook::PICTURE_PATH,
                   [](const httplib::Request&, httplib::Response& response) {
                       response.set_content(HouseAdBook::Picture(), "image/png");
                   });
}

}  // namespace Service

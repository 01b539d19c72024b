#pragma once
// The service's endpoint groups, one file each. A group adds its methods to the service.
#include "service/server/GameCentreService.h"

namespace Service {

// "Report.Upload" and "Report.Alive": the session journal and the heartbeat.
void AddReportEndpoints(GameCentreService& service);
// "Feedback.RedPoint": whether an account has an unread feedback answer.
void AddFeedbackEndpoints(GameCentreService& service);
// "/api/update/check" (a form post, not the deflated wire format) and the patch files it offers.
void AddUpdateEndpoints(GameCentreService& service);

// "Order.GetList", "Order.CreateOrder", "Order.GetPayResult", and the store's notice of a paid
// order (a form post of "orderId" to STORE_PAID_PATH).
void AddOrderEndpoints(GameCentreService& service);
inline constexpr const char* STORE_PAID_PATH = "/store/paid";

// The advert service's form posts "/api/Adv/get_adv" and "/api/Adv/get_adv_reward", and the
// picture of its own advert.
void AddHouseAdEndpoints(GameCentreService& service);

// The account service's form posts under "/ucenter/user/": registration, login by user name,
// visitor login and identity-card binding.
void AddAccountEndpoints(GameCentreService& service);

void AddAllEndpoints(GameCentreService& service);

}  // namespace Service

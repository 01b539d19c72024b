#pragma once
// The service's endpoint groups, one file each. A group adds its methods to the service.
#include "service/server/GameCentreService.h"

namespace Service {

// "Report.Upload" and "Report.Alive": the session journal and the heartbeat.
void AddReportEndpoints(GameCentreService& service);
// "Feedback.RedPoint": whether an account has an unread feedback answer.
void AddFeedbackEndpoints(GameCentreService& service);

// The account service's form posts under "/ucenter/user/": registration, login by user name,
// visitor login and identity-card binding.
void AddAccountEndpoints(GameCentreService& service);

void AddAllEndpoints(GameCentreService& service);

}  // namespace Service

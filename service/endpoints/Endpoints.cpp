#include "service/endpoints/Endpoints.h"

namespace Service {

void AddAllEndpoints(GameCentreService& service) {
    AddReportEndpoints(service);
    AddFeedbackEndpoints(service);
    AddAccountEndpoints(service);
}

}  // namespace Service

/*
 * Adds the six endpoint groups to one service; a new group needs its call here too.
 */
#include "service/endpoints/Endpoints.h"

namespace Service {

void AddAllEndpoints(GameCentreService& service) {
    AddReportEndpoints(service);
    AddFeedbackEndpoints(service);
    AddOrderEndpoints(service);
    AddHouseAdEndpoints(service);
    AddUpdateEndpoints(service);
    AddAccountEndpoints(service);
}

}  // namespace Service

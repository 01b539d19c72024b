/*
 * Ties the game's order methods and the store's payment notice to one shared OrderBook. The game
 * creates an order, the store posts its id once paid, and the next Order.GetPayResult from that
 * account delivers it.
 */
#include <memory>

#include "service/endpoints/Endpoints.h"
#include "service/endpoints/OrderBook.h"

namespace Service {

void AddOrderEndpoints(GameCentreService& service) {
    auto book = std::make_shared<OrderBook>(service.Store().Folder());
    service.AddMethod("Order.GetList",
                      [book](const JRef<JObject>&) { return JRef<JToken>(book->Products()); });
    service.AddMethod("Order.CreateOrder", [book](const JRef<JObject>& parameters) {
        // A ServiceError from Create is not caught here; it passes on to whatever runs the method.
        return JRef<JToken>(book->Create(*parameters));
    });
    service.AddMethod("Order.GetPayResult", [book](const JRef<JObject>& parameters) {
        return JRef<JToken>(book->TakePaid(*parameters));
    });
    // What the store tells the service once a player paid (the desktop host plays the store).
    service.AddPost(
        STORE_PAID_PATH, [book](const httplib::Request& request, httplib::Response& response) {
            const bool paid = book->MarkPaid(request.get_param_value("orderId"));
            // A repeated notice also gets 404, since the order no longer waits.
            response.status = paid ? 200 : 404;
            response.set_content(paid ? "paid\n" : "no such order waiting\n", "text/plain");
        });
}

}  // namespace Service

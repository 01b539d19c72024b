/*
 * Connects four form posts to one AccountBook. Each handler picks its fields out of the request,
 * calls the book and sends the returned object as JSON. The handlers share ownership of the book,
 * so it lives as long as the service keeps any of them.
 */
#include <memory>

#include "service/accounts/AccountBook.h"
#include "service/endpoints/Endpoints.h"

namespace Service {
namespace {

using AccountCall = std::function<JRef<JObject>(AccountBook&, const httplib::Request&)>;

void AddAccountPost(GameCentreService& service, const std::shared_ptr<AccountBook>& book,
                    const char* path, AccountCall call) {
    service.AddPost(path, [book, call = std::move(call)](const httplib::Request& request,
                                                         httplib::Response& response) {
        // Success and refusal leave by this same line with the HTTP status untouched, so the
        // client has to read "code" to tell them apart.
        response.set_content(call(*book, request)->ToString(), "application/json");
    });
}

}  // namespace

void AddAccountEndpoints(GameCentreService& service) {
    // All four calls must use the same book: login tokens exist only in its memory, and bind_card
    // has to find the ones the logins issued.
    auto book = std::make_shared<AccountBook>(service.Store().Folder() / "accounts.json");
    AddAccountPost(service, book, "/ucenter/user/register_with_username",
                   [](AccountBook& accounts, const httplib::Request& request) {
                       // A field missing from the form arrives as an empty string, so the book is
                       // what decides about absent names and passwords.
                       return accounts.Register(request.get_param_value("username"),
                                                request.get_param_value("pwd"));
                   });
    AddAccountPost(service, book, "/ucenter/user/login_with_username",
                   [](AccountBook& accounts, const httplib::Request& request) {
                       return accounts.Login(request.get_param_value("username"),
                                             request.get_param_value("pwd"));
                   });
    AddAccountPost(service, book, "/ucenter/user/login_with_visitor",
                   [](AccountBook& accounts, const httplib::Request& request) {
                       return accounts.Visitor(request.get_param_value("device"));
                   });
    AddAccountPost(service, book, "/ucenter/user/bind_card",
                   [](AccountBook& accounts, const httplib::Request& request) {
                       return accounts.BindCard(request.get_param_value("token"),
                                                request.get_param_value("cardname"),
                                                request.get_param_value("cardid"));
                   });
}

}  // namespace Service

#include <memory>

#include "service/accounts/AccountBook.h"
#include "service/endpoints/Endpoints.h"

namespace Service {
namespace {

std::string Field(const FormFields& fields, std::string_view name) {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

}  // namespace

void AddAccountEndpoints(GameCentreService& service) {
    auto book = std::make_shared<AccountBook>(service.Options().dataDir / "accounts.json");
    service.AddFormPath("/ucenter/user/register_with_username", [book](const FormFields& fields) {
        return book->Register(Field(fields, "username"), Field(fields, "pwd"));
    });
    service.AddFormPath("/ucenter/user/login_with_username", [book](const FormFields& fields) {
        return book->Login(Field(fields, "username"), Field(fields, "pwd"));
    });
    service.AddFormPath("/ucenter/user/login_with_visitor", [book](const FormFields& fields) {
        return book->Visitor(Field(fields, "device"));
    });
    service.AddFormPath("/ucenter/user/bind_card", [book](const FormFields& fields) {
        return book->BindCard(Field(fields, "token"), Field(fields, "cardname"),
                              Field(fields, "cardid"));
    });
}

}  // namespace Service

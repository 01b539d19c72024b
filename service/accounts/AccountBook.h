#pragma once
// The account service's accounts, kept in "accounts.json" in the service's data folder (owner-only,
// rewritten whole on every change):
//   {"accounts": {user name: {"salt", "hash", "iterations", "open_id", "id_card"}},
//    "visitors": {device id: user name}}
// Passwords are kept only as salted hashes (PasswordHash). Login tokens live in memory for the
// service's run. Handler threads share one book.
//
// Every operation answers as the account service does: {"code": 0, "msg", "data"} on success,
// {"code": N, "msg"} on refusal. A login's "data" holds "username", "password" (the one just
// received, or the one made for a visitor), "open_id", "token" and "id_card".
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "foundation/json/JObject.h"

namespace Service {

using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;

class AccountBook {
public:
    explicit AccountBook(std::filesystem::path file);

    JRef<JObject> Register(const std::string& username, const std::string& password);
    JRef<JObject> Login(const std::string& username, const std::string& password);
    // One account per device; each visitor login gives it a new password.
    JRef<JObject> Visitor(const std::string& device);
    // Only whether the account is bound is kept, never the name or the number.
    JRef<JObject> BindCard(const std::string& token, const std::string& cardName,
                           const std::string& cardId);

private:
    JRef<JObject> SignedIn(const std::string& username, const std::string& password);
    void SetPassword(JObject& account, std::string_view password);
    void Save() const;

    std::mutex mutex_;
    std::filesystem::path file_;
    JRef<JObject> accounts_;
    JRef<JObject> visitors_;
    std::map<std::string, std::string, std::less<>> tokens_;
};

}  // namespace Service

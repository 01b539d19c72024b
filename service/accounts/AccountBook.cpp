#include "service/accounts/AccountBook.h"

#include <system_error>

#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileRead.h"
#include "service/accounts/PasswordHash.h"

namespace Service {
namespace {

enum Code { OK = 0, MISSING_FIELD = 1, NAME_TAKEN = 2, WRONG_PASSWORD = 3, NOT_SIGNED_IN = 4 };

JRef<JObject> Refuse(Code code, const std::string& message) {
    JRef<JObject> answer = JObject::New();
    answer->Set("code", static_cast<int>(code));
    answer->Set("msg", message);
    return answer;
}

JRef<JObject> ReadBook(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return JObject::New();
    return JObject::OptParse(KPlugin::Files::ReadFileText(file), JObject::New());
}

JRef<JObject> Member(JObject& book, const char* name) {
    JRef<JObject> member = book[name]->GetObject();
    if (!member) {
        member = JObject::New();
        book.Add(name, member);
    }
    return member;
}

}  // namespace

AccountBook::AccountBook(std::filesystem::path file) : file_(std::move(file)) {
    const JRef<JObject> book = ReadBook(file_);
    accounts_ = Member(*book, "accounts");
    visitors_ = Member(*book, "visitors");
}

void AccountBook::Save() const {
    JRef<JObject> book = JObject::New();
    book->Add("accounts", accounts_);
    book->Add("visitors", visitors_);
    std::filesystem::create_directories(file_.parent_path());
    KPlugin::Files::WriteFileAtomically(file_, book->ToFormatString(),
                                        KPlugin::Files::NewFileAccess::OwnerOnly);
}

void AccountBook::SetPassword(JObject& account, std::string_view password) {
    const PasswordHash hash = PasswordHash::Make(password);
    account.Set("salt", hash.salt);
    account.Set("hash", hash.hash);
    account.Set("iterations", static_cast<int>(hash.iterations));
}

JRef<JObject> AccountBook::SignedIn(const std::string& username, const std::string& password) {
    const JRef<JObject> account = (*accounts_)[username]->GetObject();
    const std::string token = RandomHex(16);
    tokens_[token] = username;
    JRef<JObject> data = JObject::New();
    data->Set("username", username);
    data->Set("password", password);
    data->Set("open_id", (*account)["open_id"]->OptString());
    data->Set("token", token);
    data->Set("id_card", (*account)["id_card"]->OptBool(false));
    JRef<JObject> answer = JObject::New();
    answer->Set("code", static_cast<int>(OK));
    answer->Set("msg", "ok");
    answer->Add("data", data);
    return answer;
}

JRef<JObject> AccountBook::Register(const std::string& username, const std::string& password) {
    if (username.empty() || password.empty()) return Refuse(MISSING_FIELD, "请输入用户名和密码");
    std::lock_guard lock(mutex_);
    if ((*accounts_)[username]->IsObject()) return Refuse(NAME_TAKEN, "用户名已存在");
    JRef<JObject> account = JObject::New();
    SetPassword(*account, password);
    account->Set("open_id", RandomHex(8));
    account->Set("id_card", false);
    accounts_->Add(username, account);
    Save();
    return SignedIn(username, password);
}

JRef<JObject> AccountBook::Login(const std::string& username, const std::string& password) {
    if (username.empty() || password.empty()) return Refuse(MISSING_FIELD, "请输入用户名和密码");
    std::lock_guard lock(mutex_);
    const JRef<JObject> account = (*accounts_)[username]->GetObject();
    if (!account) return Refuse(WRONG_PASSWORD, "用户名或密码错误");
    const PasswordHash stored{(*account)["salt"]->OptString(), (*account)["hash"]->OptString(),
                              static_cast<unsigned>((*account)["iterations"]->OptInt(0))};
    if (!stored.Matches(password)) return Refuse(WRONG_PASSWORD, "用户名或密码错误");
    return SignedIn(username, password);
}

JRef<JObject> AccountBook::Visitor(const std::string& device) {
    if (device.empty()) return Refuse(MISSING_FIELD, "缺少设备号");
    std::lock_guard lock(mutex_);
    std::string username = (*visitors_)[device]->OptString();
    JRef<JObject> account = (*accounts_)[username]->GetObject();
    if (username.empty() || !account) {
        username = "guest_" + RandomHex(5);
        account = JObject::New();
        account->Set("open_id", RandomHex(8));
        account->Set("id_card", false);
        accounts_->Add(username, account);
        visitors_->Set(device, username);
    }
    const std::string password = RandomHex(6);
    SetPassword(*account, password);
    Save();
    return SignedIn(username, password);
}

JRef<JObject> AccountBook::BindCard(const std::string& token, const std::string& cardName,
                                    const std::string& cardId) {
    if (cardName.empty() || cardId.empty()) return Refuse(MISSING_FIELD, "请填写姓名和身份证号");
    std::lock_guard lock(mutex_);
    const auto found = tokens_.find(token);
    const JRef<JObject> account =
        found == tokens_.end() ? JRef<JObject>() : (*accounts_)[found->second]->GetObject();
    if (!account) return Refuse(NOT_SIGNED_IN, "登录已失效，请重新登录");
    account->Set("id_card", true);
    Save();
    return Refuse(OK, "ok");
}

}  // namespace Service

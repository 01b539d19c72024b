/*
 * Strips the secret members from a deep walk over a copy and returns the copy's text, so the
 * caller can still read them in its own answer.
 */
#include "platform/account/LoggedAnswer.h"

#include <array>
#include <string_view>

#include "foundation/json/JObject.h"

namespace GameClient {
namespace {

using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;
using KPlugin::Data::Json::JToken;

constexpr std::array<std::string_view, 2> SECRET_KEYS = {"password", "token"};

// For example, {"data":{"token":"x","id":1}} becomes {"data":{"id":1}}; plain values end the
// recursion.
void LeaveOutSecrets(const JRef<JToken>& token) {
    if (token->IsObject()) {
        const JRef<JObject> object = token->GetObject();
        for (const std::string_view key : SECRET_KEYS) object->Remove(key);
        for (const std::string& key : object->Keys()) LeaveOutSecrets((*object)[key]);
    } else if (token->IsArray()) {
        for (int i = 0; i < token->Count(); ++i) LeaveOutSecrets((*token)[i]);
    }
}

}  // namespace

std::string WithoutSecrets(const JToken& answer) {
    const JRef<JToken> copy = answer.Copy();
    LeaveOutSecrets(copy);
    return copy->ToString();
}

}  // namespace GameClient

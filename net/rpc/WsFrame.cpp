#include "net/rpc/WsFrame.h"

#include "foundation/json/JToken.h"
#include "foundation/json/JsonException.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/SecurityErrors.h"

namespace KPlugin::RPC {

using Data::Json::JInvalidTypeException;
using Data::Json::JsonException;

std::string WriteFrame(const JObject& frame, const FrameCipher& cipher) {
    std::string text = frame.ToString();
    return cipher.On() ? Security::AESUtil::Encrypt(text, cipher.key, cipher.iv) : text;
}

JRef<JObject> ReadFrame(std::string_view message, const FrameCipher& cipher) {
    std::string text(message);
    if (cipher.On()) {
        try {
            text = Security::AESUtil::Decrypt(message, cipher.key, cipher.iv);
        } catch (const Security::FormatError& failure) {
            throw WsFrameError(std::string("not Base64: ") + failure.what());
        } catch (const Security::CryptographicError& failure) {
            throw WsFrameError(std::string("cannot be deciphered: ") + failure.what());
        }
    }
    JRef<JToken> parsed;
    try {
        parsed = JToken::Parse(text);
    } catch (const JsonException& failure) {
        throw WsFrameError(std::string("not JSON: ") + failure.what());
    }
    if (!parsed || !parsed->IsObject()) throw WsFrameError("not a JSON object");
    return parsed->AsObject();
}

RPCReq ReadCall(const JObject& frame) {
    RPCReq call;
    call.ID = frame["ID"]->AsInt();
    call.Action = frame["A"]->AsString();
    JRef<JToken> param = frame["P"];
    if (param->IsNone()) {
        call.Param = JObject::New();
    } else if (param->IsObject()) {
        call.Param = param->AsObject();
    } else {
        throw JInvalidTypeException("the arguments \"P\" of a call must be an object");
    }
    return call;
}

RPCResp ReadReply(const JObject& frame, RPCReq req) {
    RPCResp resp;
    resp.Req = std::move(req);
    resp.Error = frame["E"]->GetString();
    JRef<JToken> result = frame["P"];
    if (!result->IsNone()) resp.Ret = result;
    resp.Extra = frame["EX"]->GetObject();
    return resp;
}

}  // namespace KPlugin::RPC

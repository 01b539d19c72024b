/*
 * Builds the JSON frames for calls and replies, and hands a reply to the handler stored in its
 * call.
 */
#include "net/rpc/RPCReq.h"

#include "foundation/json/JNumber.h"
#include "foundation/json/JString.h"

namespace KPlugin::RPC {

using Data::Json::JInt;
using Data::Json::JString;

void RPCReq::Ret(std::optional<std::string> error, JRef<JToken> result) const {
    if (!OnResp) return;
    RPCResp resp;
    // The reply carries its own copy of the call, so the handler can read the ID and action from
    // it.
    resp.Req = *this;
    resp.Error = std::move(error);
    resp.Ret = std::move(result);
    OnResp(resp);
}

JRef<JObject> RPCReq::ToJson() const {
    auto frame = JObject::New();
    frame->Add("T", JString::New(NeedResp() ? "Req" : "Push"));
    frame->Add("ID", JInt::New(ID));
    frame->Add("A", JString::New(Action));
    if (Param) frame->Add("P", Param);
    return frame;
}

JRef<JObject> RPCResp::ToJson() const {
    auto frame = JObject::New();
    frame->Add("T", JString::New("Resp"));
    frame->Add("ID", JInt::New(Req.ID));
    // Presence decides, not the text: an empty error message still writes "E".
    if (Error) frame->Add("E", JString::New(*Error));
    if (Ret && !Ret->IsNone()) frame->Add("P", Ret);
    if (Extra) frame->Add("EX", Extra);
    return frame;
}

}  // namespace KPlugin::RPC

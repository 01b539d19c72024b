#pragma once
// One remote call (a request that wants a reply, or a one-way push) and its reply, in both
// directions: calls this client sends, and calls the server sends that a handler answers.
#include <functional>
#include <optional>
#include <string>

#include "foundation/json/JObject.h"

namespace KPlugin::RPC {

using Data::Json::JObject;
using Data::Json::JRef;
using Data::Json::JToken;

struct RPCResp;
using OnRPCResp = std::function<void(const RPCResp&)>;

struct RPCReq {
    int ID = 0;
    std::string Action;  // "Module.Method"
    JRef<JObject> Param;
    // Present exactly for a request; a push has none.
    OnRPCResp OnResp;
    // Real seconds since start when it was sent.
    double StartTime = 0;

    bool NeedResp() const { return static_cast<bool>(OnResp); }

    // Hand a reply to the call's handler; nothing when the call has none.
    void Ret(std::optional<std::string> error, JRef<JToken> result) const;
    void RetSuccess(JRef<JToken> result) const { Ret(std::nullopt, std::move(result)); }
    void RetError(std::string error, JRef<JToken> result = {}) const {
        Ret(std::move(error), std::move(result));
    }

    // {"T": "Req" or "Push", "ID", "A", "P" (left out without arguments)}.
    JRef<JObject> ToJson() const;
};

using OnRPCReq = std::function<void(const RPCReq&)>;

struct RPCResp {
    RPCReq Req;
    // Set exactly when the call failed; an empty text is still a failure.
    std::optional<std::string> Error;
    JRef<JToken> Ret;
    JRef<JObject> Extra;
    // The failure was made by this client (offline, time-out), not sent by the server.
    bool IsNetErr = false;

    bool Success() const { return !Error.has_value(); }

    // {"T": "Resp", "ID", "E" (only on failure), "P" (only when present), "EX" (likewise)}.
    JRef<JObject> ToJson() const;
};

}  // namespace KPlugin::RPC

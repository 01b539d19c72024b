#pragma once
// The text of one WebSocket message and the frame object it carries: plain JSON, or with a key
// and IV set, the AES text (Base64) of that JSON. The reading half is the client's only reader of
// what a server sends, so everything malformed ends in a WsFrameError or a JSON failure that the
// client logs, never in anything worse.
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/json/JObject.h"
#include "net/rpc/RPCReq.h"

namespace KPlugin::RPC {

// Frames are enciphered only when both texts are non-empty.
struct FrameCipher {
    std::string key;
    std::string iv;
    bool On() const { return !key.empty() && !iv.empty(); }
};

// A message that cannot be deciphered or is not the JSON text of an object.
class WsFrameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string WriteFrame(const JObject& frame, const FrameCipher& cipher);
JRef<JObject> ReadFrame(std::string_view message, const FrameCipher& cipher);

// A "Req" or "Push" frame as a call (no reply handler yet): "ID" a strict int, "A" a strict text,
// "P" an object (an empty one when absent). A member of the wrong kind throws a JSON failure.
RPCReq ReadCall(const JObject& frame);
// A "Resp" frame's reply to `req`: "E" when it is text, "P" as it is, "EX" when it is an object.
RPCResp ReadReply(const JObject& frame, RPCReq req);

}  // namespace KPlugin::RPC

// A WebSocket message as the remote-procedure client reads it, plain and enciphered. A message is
// either a frame object or refused with WsFrameError; a frame's call or reply is either read or
// refused with a JSON failure; nothing else escapes. What is read writes back to a frame that
// reads the same, and enciphering a text and reading it back gives what reading the text gives.
#include <cstdint>
#include <string>

#include "foundation/json/JsonException.h"
#include "foundation/security/AESUtil.h"
#include "fuzz/support/FuzzCheck.h"
#include "net/rpc/WsFrame.h"

namespace {

using FuzzSupport::Require;
using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;
using KPlugin::Data::Json::JsonException;
using namespace KPlugin::RPC;

const FrameCipher PLAIN{};
const FrameCipher AES{"0123456789abcdef", "fedcba9876543210"};

std::string Text(const JRef<KPlugin::Data::Json::JToken>& token) {
    return token ? token->ToString() : "<none>";
}

JRef<JObject> Read(const std::string& message, const FrameCipher& cipher) {
    try {
        return ReadFrame(message, cipher);
    } catch (const WsFrameError&) {
        return {};
    }
}

void CheckCall(const JObject& frame) {
    RPCReq call;
    try {
        call = ReadCall(frame);
    } catch (const JsonException&) {
        return;
    }
    Require(call.Param != nullptr, "a call always has arguments");
    if (frame["T"]->OptString("") == "Req") call.OnResp = [](const RPCResp&) {};
    JRef<JObject> again = Read(WriteFrame(*call.ToJson(), PLAIN), PLAIN);
    Require(again != nullptr, "a call writes a frame that reads");
    RPCReq reread = ReadCall(*again);
    Require(reread.ID == call.ID && reread.Action == call.Action &&
                Text(reread.Param) == Text(call.Param),
            "a call reads back as written");
}

void CheckReply(const JObject& frame) {
    RPCResp reply = ReadReply(frame, RPCReq{});
    JRef<JObject> again = Read(WriteFrame(*reply.ToJson(), AES), AES);
    Require(again != nullptr, "a reply writes an enciphered frame that reads");
    RPCResp reread = ReadReply(*again, RPCReq{});
    Require(reread.Error == reply.Error && Text(reread.Ret) == Text(reply.Ret) &&
                Text(reread.Extra) == Text(reply.Extra),
            "a reply reads back as written");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string message(FuzzSupport::Text(data, size));
    Read(message, AES);  // as the enciphered text itself: refused or read, nothing else
    JRef<JObject> frame = Read(message, PLAIN);

    // The same text enciphered: AES drops trailing NUL bytes, so compare with those gone.
    std::string trimmed = message;
    while (!trimmed.empty() && trimmed.back() == '\0') trimmed.pop_back();
    JRef<JObject> deciphered =
        Read(KPlugin::Security::AESUtil::Encrypt(message, AES.key, AES.iv), AES);
    JRef<JObject> plainTrimmed = trimmed == message ? frame : Read(trimmed, PLAIN);
    Require(Text(deciphered) == Text(plainTrimmed), "enciphering changes nothing that is read");

    if (!frame) return 0;
    CheckCall(*frame);
    CheckReply(*frame);
    return 0;
}

/*
 * Pairs what the host sends with the handlers the game left for it. A callback number leads to one
 * stored handler, which is taken out and queued through `nextFrame_`; an event name leads to a
 * list of handlers that stay until removed. Both paths parse the text once, and handlers receive
 * no object when it is not one.
 */
#include "platform/NativeDelegate.h"

#include "engine/core/SafeCall.h"
#include "foundation/json/JObject.h"

namespace GameClient {
namespace {

using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;

// "", "null" or "[1]" are no answer object; "{}" is an empty one.
JRef<JObject> AnswerObject(const std::string& content) { return JObject::OptParse(content, {}); }

// Shared by all bridges, so a second bridge goes on at 4 if the first gave out 3.
std::int32_t& LastNumber() {
    static std::int32_t last = 0;
    return last;
}

}  // namespace

std::int32_t NativeDelegate::WrapCallback(NativeHandler handler) {
    if (!handler) return -1;
    const std::int32_t number = ++LastNumber();
    cbList.emplace(number, std::move(handler));
    return number;
}

void NativeDelegate::RestartNumbering() { LastNumber() = 0; }

void NativeDelegate::OnCallback(std::int32_t id, const std::string& content) {
    auto found = cbList.find(id);
    if (found == cbList.end()) return;
    // Taken out before it is queued, so a second answer under this number finds nothing.
    NativeHandler handler = std::move(found->second);
    cbList.erase(found);
    nextFrame_([handler = std::move(handler), answer = AnswerObject(content)] { handler(answer); });
}

NativeEventToken NativeDelegate::RegisterEvent(const std::string& name, NativeHandler handler) {
    const NativeEventToken token = ++lastEventToken;
    evtList[name].emplace_back(token, std::move(handler));
    return token;
}

void NativeDelegate::RemoveEvent(const std::string& name, NativeEventToken token) {
    auto found = evtList.find(name);
    if (found == evtList.end()) return;
    std::erase_if(found->second, [token](const auto& entry) { return entry.first == token; });
}

void NativeDelegate::OnEvent(const std::string& name, const std::string& content) {
    auto found = evtList.find(name);
    if (found == evtList.end() || found->second.empty()) return;
    // The copy also means that a handler removed during this event still runs once more.
    const auto handlers = found->second;  // handlers may register and remove meanwhile
    const JRef<JObject> answer = AnswerObject(content);
    for (const auto& entry : handlers) {
        Engine::SafeCall([&] { entry.second(answer); },
                         [&] { return "[Native] handler of event " + name; });
    }
}

}  // namespace GameClient

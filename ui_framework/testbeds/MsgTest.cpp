#include "ui_framework/testbeds/MsgTest.h"

#include <cstdint>

#include "client/localization/LocalizedUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace KUI {
namespace {

const char* Flag(bool value) { return value ? "True" : "False"; }

template <typename T>
const T* As(const std::any& arg) {
    return std::any_cast<T>(&arg);
}

}  // namespace

std::string MsgTest::ArgText(const std::any& arg) {
    using KPlugin::Localization::TextArg;
    if (const auto* text = As<std::string>(arg)) return *text;
    if (const auto* text = As<const char*>(arg)) return *text;
    if (const auto* value = As<bool>(arg)) return Flag(*value);
    if (const auto* value = As<int>(arg)) return TextArg(*value).Text();
    if (const auto* value = As<std::int64_t>(arg)) return TextArg(*value).Text();
    if (const auto* value = As<float>(arg)) return TextArg(*value).Text();
    if (const auto* value = As<double>(arg)) return TextArg(*value).Text();
    if (const auto* node = As<Engine::Node*>(arg)) return *node ? (*node)->Describe() : "null";
    if (const auto* object = As<Engine::Object*>(arg))
        return *object ? (*object)->Describe() : "null";
    return arg.type().name();
}

void MsgTest::Say(const std::string& what) const { Engine::Log::Info(Describe() + what); }

void MsgTest::OnUIShow(const UIArgs& args) {
    std::string joined;
    for (const std::any& arg : args) joined += ArgText(arg);
    Say(" OnUIShow : " + joined);
}

void MsgTest::OnUIClose() { Say(" OnUIClose"); }

void MsgTest::OnUIPause(bool cover) { Say(std::string(" OnUIPause ") + Flag(cover)); }

void MsgTest::OnUIResume(bool fromCover) { Say(std::string(" OnUIResume") + Flag(fromCover)); }

void MsgTest::OnUISpawned() { Say(" OnUISpawned"); }

void MsgTest::OnUIDespawn() { Say(" OnUIDespawn"); }

}  // namespace KUI

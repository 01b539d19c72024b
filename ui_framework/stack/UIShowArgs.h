#pragma once
// Typed show arguments. A screen class that wants its arguments unpacked declares
// OnUIShowArgs(P...) and registers a binder with its type:
//
//   Engine::TypeRegistry::Register<WinDialog>("WinDialog").Extend(KUI::BindShowArgs(&WinDialog::OnUIShowArgs));
//
// (from a static function of the class when the method is private). The stack calls it right
// after OnUIShow with the argument list unpacked by position. A list whose length or types do not
// match is refused with a message naming the position, and the call is skipped.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/TypeName.h"
#include "ui_framework/stack/UIArgs.h"

namespace KUI {

struct UIShowArgsBinder {
    // Empty when the call was made; otherwise why it was not.
    std::function<std::optional<std::string>(Engine::Component&, const UIArgs&)> call;
};

namespace Detail {

// Numbers given as literals arrive as int or double; a parameter of another arithmetic type takes
// them when the value fits the kind (whole numbers for integers).
template <typename P>
const P* ArgAs(const std::any& value, P& converted) {
    if (const P* exact = std::any_cast<P>(&value)) return exact;
    if constexpr (std::is_floating_point_v<P>) {
        if (const auto* d = std::any_cast<double>(&value)) return &(converted = static_cast<P>(*d));
        if (const auto* f = std::any_cast<float>(&value)) return &(converted = static_cast<P>(*f));
        if (const auto* i = std::any_cast<int>(&value)) return &(converted = static_cast<P>(*i));
    } else if constexpr (std::is_integral_v<P> && !std::is_same_v<P, bool>) {
        if (const auto* i = std::any_cast<int>(&value)) return &(converted = static_cast<P>(*i));
        if (const auto* l = std::any_cast<long long>(&value))
            return &(converted = static_cast<P>(*l));
    } else if constexpr (std::is_same_v<P, std::string>) {
        if (const auto* c = std::any_cast<const char*>(&value)) return &(converted = *c);
    }
    return nullptr;
}

template <typename T, typename... P, std::size_t... I>
std::optional<std::string> CallUnpacked(void (T::*method)(P...), T& target, const UIArgs& args,
                                        std::index_sequence<I...>) {
    std::tuple<std::decay_t<P>...> storage;
    std::tuple<const std::decay_t<P>*...> values{
        ArgAs<std::decay_t<P>>(args[I], std::get<I>(storage))...};
    std::optional<std::string> mismatch;
    // Unused by a method without parameters.
    [[maybe_unused]] auto check = [&](std::size_t index, const void* value,
                                      const std::type_info& wanted) {
        if (!value && !mismatch) {
            mismatch = "argument " + std::to_string(index) + " is " +
                       (args[index].has_value() ? Engine::TypeName(args[index].type())
                                                : std::string("empty")) +
                       ", expected " + Engine::TypeName(wanted);
        }
    };
    (check(I, std::get<I>(values), typeid(std::decay_t<P>)), ...);
    if (mismatch) return mismatch;
    (target.*method)(*std::get<I>(values)...);
    return std::nullopt;
}

}  // namespace Detail

template <typename T, typename... P>
UIShowArgsBinder BindShowArgs(void (T::*method)(P...)) {
    return {
        [method](Engine::Component& component, const UIArgs& args) -> std::optional<std::string> {
            auto* target = dynamic_cast<T*>(&component);
            if (!target) return std::string("the behaviour is not of the registered class");
            if (args.size() != sizeof...(P)) {
                return std::to_string(args.size()) + " arguments given, " +
                       std::to_string(sizeof...(P)) + " expected";
            }
            return Detail::CallUnpacked(method, *target, args, std::index_sequence_for<P...>{});
        }};
}

}  // namespace KUI

/*
 * Keeps the handlers for the server's calls in a map of modules and methods, and finds them by
 * splitting the action name. Registering a name again replaces its handler, and Get hands back a
 * copy for the caller to run.
 */
#include "net/rpc/RPCRouter.h"

#include <optional>
#include <stdexcept>

namespace KPlugin::RPC {
namespace {

struct ActionName {
    // Both parts are views into the action text and are valid only as long as it is, so Register
    // copies them into strings.
    std::string_view module;
    std::string_view method;
};

// "Module.Method" split at its one dot; nothing for any other number of parts.
std::optional<ActionName> SplitAction(std::string_view action) {
    // "Shop.Buy" gives "Shop" and "Buy"; "Shop" and "Shop.Buy.Now" give nothing. Empty parts are
    // let through, as in ".Buy".
    std::size_t dot = action.find('.');
    if (dot == std::string_view::npos || action.find('.', dot + 1) != std::string_view::npos)
        return std::nullopt;
    return ActionName{action.substr(0, dot), action.substr(dot + 1)};
}

}  // namespace

void RPCRouter::Register(const std::string& module, const std::string& method, OnRPCReq handler) {
    Add(module, method, {std::move(handler), {}});
}

void RPCRouter::Register(std::string_view action, OnRPCReq handler) {
    auto name = SplitAction(action);
    if (!name) throw std::invalid_argument(std::string(ACTION_ERROR));
    Add(std::string(name->module), std::string(name->method), {std::move(handler), {}});
}

void RPCRouter::Add(const std::string& module, const std::string& method, Entry entry) {
    rpcMap[module].insert_or_assign(method, std::move(entry));
}

void RPCRouter::Remove(std::string_view module) {
    if (auto found = rpcMap.find(module); found != rpcMap.end()) rpcMap.erase(found);
}

void RPCRouter::Remove(std::string_view module, std::string_view method) {
    auto found = rpcMap.find(module);
    if (found == rpcMap.end()) return;
    // The module's own entry stays even when its last method is removed.
    if (auto entry = found->second.find(method); entry != found->second.end())
        found->second.erase(entry);
}

OnRPCReq RPCRouter::Get(std::string_view action) const {
    auto name = SplitAction(action);
    if (!name) return {};
    auto module = rpcMap.find(name->module);
    if (module == rpcMap.end()) return {};
    auto method = module->second.find(name->method);
    // A handler whose owner is gone counts as unregistered, though its entry stays in the map
    // until it is removed or replaced.
    if (method == module->second.end() || !StillOwned(method->second.alive)) return {};
    return method->second.handler;
}

}  // namespace KPlugin::RPC

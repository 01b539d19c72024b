#pragma once
// Finds the handler of a call the server sends, by its action "Module.Method".
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "net/rpc/HandlerOwner.h"
#include "net/rpc/RPCReq.h"

namespace KPlugin::RPC {

// Marks one operation of T that the server may call, named after the operation. A type offers
// its operations to RPCRouter::Register(module, object) by listing them:
//   static std::vector<RPCInvokeAttribute<Shop>> RPCInvokes() {
//       return {{"Buy", &Shop::Buy}, {"Prices", &Shop::Prices}};  // member or static
//   }
template <typename T>
struct RPCInvokeAttribute {
    std::string name;
    std::variant<void (T::*)(const RPCReq&), void (*)(const RPCReq&)> operation;
};

class RPCRouter {
public:
    static constexpr std::string_view ACTION_ERROR = "RPC action should be Module.Method";

    struct Entry {
        OnRPCReq handler;
        OwnerAlive alive;  // empty: lives until removed
    };
    // Module name -> method name -> handler.
    std::map<std::string, std::map<std::string, Entry, std::less<>>, std::less<>> rpcMap;

    // Every listed operation of `object` under `module`. Member operations are held by a weak
    // handle (`object` is a std::shared_ptr or an Engine::Ref): once the object is gone they
    // count as not registered.
    template <typename T>
    void Register(const std::string& module, const std::shared_ptr<T>& object) {
        RegisterObject(module, object);
    }
    template <typename T>
    void Register(const std::string& module, const Engine::Ref<T>& object) {
        RegisterObject(module, object);
    }
    // Registers or replaces one handler.
    void Register(const std::string& module, const std::string& method, OnRPCReq handler);
    // The same with "Module.Method"; any other shape throws std::invalid_argument(ACTION_ERROR).
    void Register(std::string_view action, OnRPCReq handler);

    void Remove(std::string_view module);
    void Remove(std::string_view module, std::string_view method);
    void RemoveAll() { rpcMap.clear(); }

    // None when the action is not "Module.Method", either name is not registered, or the owner
    // of the handler is gone.
    OnRPCReq Get(std::string_view action) const;

private:
    template <typename Owner>
    void RegisterObject(const std::string& module, const Owner& object);
    void Add(const std::string& module, const std::string& method, Entry entry);
};

template <typename Owner>
void RPCRouter::RegisterObject(const std::string& module, const Owner& object) {
    auto weak = WeakOwner(object);
    using T = std::remove_reference_t<decltype(*LockOwner(weak))>;
    for (const RPCInvokeAttribute<T>& invoke : T::RPCInvokes()) {
        if (auto* member = std::get_if<void (T::*)(const RPCReq&)>(&invoke.operation)) {
            OwnerAlive alive = OwnerAliveOf(object);
            Add(module, invoke.name,
                {[weak, op = *member](const RPCReq& req) {
                     if (auto self = LockOwner(weak)) (*self.*op)(req);
                 },
                 alive});
        } else {
            Add(module, invoke.name, {std::get<void (*)(const RPCReq&)>(invoke.operation), {}});
        }
    }
}

}  // namespace KPlugin::RPC

#pragma once
// The contract every module of the client keeps. The client calls, in registration order:
//
//   Init    once at start-up, after the previous module completed: read the tables and the
//           module's own member of the save document, then call `cb` exactly once, before
//           returning or later (after an answer from the host, for instance). A module whose
//           Init throws keeps its defaults; the client logs the failure, goes on with the next
//           module and hands the failure to the start-up callback.
//   Ready   on every module once all have completed Init.
//   Destroy when the client goes.
//
// Saving: a module with a non-empty ToJsonKey has ToJsonValue written under that key into the
// save document "SaveData"; an absent value writes nothing. ToJsonValue builds a fresh object
// on each call.
#include <functional>
#include <string>

#include "foundation/json/JObject.h"
#include "foundation/tables/JsonLiteDB.h"

namespace GameClient {

using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;
using KPlugin::Data::JsonLiteDB::JsonLiteDB;

class BaseModule {
public:
    virtual ~BaseModule() = default;

    // `json` is the whole save document; the module reads its own member from it.
    virtual void Init(const JsonLiteDB& db, const JRef<JObject>& json,
                      std::function<void()> cb) = 0;
    virtual void Ready() {}
    virtual void Destroy() {}

    // Empty: the module is not saved.
    virtual std::string ToJsonKey() const { return {}; }
    // Absent: nothing to save.
    virtual JRef<JObject> ToJsonValue() const { return {}; }
};

}  // namespace GameClient

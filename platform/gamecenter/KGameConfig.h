#pragma once
// Who the game is at the game-centre service. The game implements it; the client reads every
// member again on each use, so a value that changes (the package version after a patch) is sent
// as it is now.
#include <string>

#include "foundation/json/JObject.h"

namespace KPlugin::KGameCenter {

using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;

class KGameConfig {
public:
    virtual ~KGameConfig() = default;
    virtual std::string AppID() const = 0;
    virtual std::string UDID() const = 0;
    virtual std::string PkgType() const = 0;
    virtual std::string PkgVersion() const = 0;
    virtual JRef<JObject> DeviceInfo() const = 0;
};

}  // namespace KPlugin::KGameCenter

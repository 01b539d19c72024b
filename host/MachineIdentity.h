#pragma once
// What the desktop host reports about the computer it runs on, as a phone's host reports the
// phone's identity and model.
#include <filesystem>
#include <string>

#include "foundation/json/JObject.h"

namespace Host {

// The machine id of systemd ("/etc/machine-id": 32 hexadecimal digits) written as a UUID, the
// form phones report; the all-zero id when the file is missing or malformed, which tells the
// game to use its own identifier.
std::string MachineDeviceId(const std::filesystem::path& machineIdFile = "/etc/machine-id");

// {"model", "os", "osVersion", "arch"} of this computer.
KPlugin::Data::Json::JRef<KPlugin::Data::Json::JObject> MachineDeviceInfo();

}  // namespace Host

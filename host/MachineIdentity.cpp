/*
 * Describes the computer from the machine id file and uname, and falls back to fixed values
 * instead of failing when either gives nothing usable.
 */
#include "host/MachineIdentity.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <fstream>

namespace Host {
namespace {

constexpr const char* NO_DEVICE_ID = "00000000-0000-0000-0000-000000000000";

}  // namespace

std::string MachineDeviceId(const std::filesystem::path& machineIdFile) {
    std::ifstream in(machineIdFile);
    std::string id;
    // Reading a word drops the newline that ends the file.
    if (!(in >> id) || id.size() != 32 ||
        !std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c) != 0; })) {
        return NO_DEVICE_ID;
    }
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // Groups of 8, 4, 4, 4 and 12 digits: 0123456789abcdef0123456789abcdef becomes
    // 01234567-89ab-cdef-0123-456789abcdef.
    return id.substr(0, 8) + "-" + id.substr(8, 4) + "-" + id.substr(12, 4) + "-" +
           id.substr(16, 4) + "-" + id.substr(20);
}

KPlugin::Data::Json::JRef<KPlugin::Data::Json::JObject> MachineDeviceInfo() {
    auto info = KPlugin::Data::Json::JObject::New();
    utsname system{};
    const bool known = ::uname(&system) == 0;
    info->Set("model", "Desktop");
    info->Set("os", known ? system.sysname : "Linux");
    info->Set("osVersion", known ? system.release : "");
    info->Set("arch", known ? system.machine : "");
    return info;
}

}  // namespace Host

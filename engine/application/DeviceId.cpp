/*
 * Makes a random UUID from two 64-bit draws and keeps it in the stored settings, where later calls
 * find it.
 */
#include "engine/application/DeviceId.h"

#include <cstdio>

namespace Engine {

std::string NewDeviceId(const RandomBits& random) {
    std::uint64_t high = random();
    std::uint64_t low = random();
    // Bits 12 to 15 become 4, so the third group of the text starts with 4 whatever was drawn.
    high = (high & ~0xF000ull) | 0x4000ull;          // version 4: random
    low = (low & ~(0x3ull << 62)) | (0x2ull << 62);  // the RFC 4122 variant
    // 32 digits and 4 hyphens, plus the closing null.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx",
                  static_cast<unsigned>(high >> 32), static_cast<unsigned>((high >> 16) & 0xFFFF),
                  static_cast<unsigned>(high & 0xFFFF), static_cast<unsigned>(low >> 48),
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}

std::string LoadOrCreateDeviceId(StoredSettings& settings, const RandomBits& random) {
    std::string stored = settings.GetString(DEVICE_ID_KEY);
    // An empty stored value counts as no id and is replaced.
    if (!stored.empty()) return stored;
    std::string created = NewDeviceId(random);
    settings.SetString(DEVICE_ID_KEY, created);
    settings.Save();
    return created;
}

}  // namespace Engine

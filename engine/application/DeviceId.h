#pragma once
// The engine's own identifier of this installation: a random id made the first time it is asked
// for and kept in the stored settings from then on.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/settings/StoredSettings.h"

namespace Engine {

using RandomBits = std::function<std::uint64_t()>;

inline constexpr const char* DEVICE_ID_KEY = "Engine.DeviceUniqueIdentifier";

// A random version 4 UUID in lower case, such as "3f2b8c1e-9a4d-4c6f-8e2a-5b7d9c0e1f3a".
std::string NewDeviceId(const RandomBits& random);

// The stored id; when there is none, a new one is stored and saved at once, so a crash before
// the next save cannot hand out a second id.
std::string LoadOrCreateDeviceId(StoredSettings& settings, const RandomBits& random);

}  // namespace Engine

#pragma once
// What the update service answered a check with.
namespace KPlugin::Update {

enum class UpdateType { NoUpdate = 0, MainPak = 1, Patch = 2 };

}  // namespace KPlugin::Update

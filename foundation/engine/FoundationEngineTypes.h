#pragma once
// Makes the foundation's behaviours known to templates and scenes by name. Call once at start-up,
// after Engine::RegisterEngineTypes(); later calls do nothing.
namespace RHVUtility {

void RegisterFoundationEngineTypes();

}  // namespace RHVUtility

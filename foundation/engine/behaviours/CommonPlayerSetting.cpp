/*
 * Hands the configured frame rate to the engine's clock on creation.
 */
#include "foundation/engine/behaviours/CommonPlayerSetting.h"

#include "engine/core/World.h"

namespace RHVUtility {

void CommonPlayerSetting::OnCreated() { Engine::Time().SetTargetFrameRate(targetFrameRate); }

}  // namespace RHVUtility

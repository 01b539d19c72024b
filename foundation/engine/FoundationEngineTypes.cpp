#include "foundation/engine/FoundationEngineTypes.h"

#include <mutex>

#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/behaviours/AutoDestroy.h"
#include "foundation/engine/behaviours/CommonPlayerSetting.h"
#include "foundation/engine/behaviours/DestroyOnAwake.h"
#include "foundation/engine/behaviours/LoadPrefabOnAwake.h"
#include "foundation/engine/behaviours/ShowFPS.h"
#include "foundation/engine/pool/Pool.h"

namespace RHVUtility {

void RegisterFoundationEngineTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Engine::TypeRegistry;
        TypeRegistry::Register<Pool>("Pool")
            .Field("_asParentWhenSpawn", &Pool::_asParentWhenSpawn)
            .Field("_asParentAfterDespawn", &Pool::_asParentAfterDespawn)
            .Field("_sendPoolMsg", &Pool::_sendPoolMsg);
        TypeRegistry::Register<AutoDestroy>("AutoDestroy")
            .Field("delay", &AutoDestroy::delay)
            .Field("ignoreTimeScale", &AutoDestroy::ignoreTimeScale);
        TypeRegistry::Register<DestroyOnAwake>("DestroyOnAwake");
        TypeRegistry::Register<CommonPlayerSetting>("CommonPlayerSetting")
            .Field("targetFrameRate", &CommonPlayerSetting::targetFrameRate)
            .Field("neverSleep", &CommonPlayerSetting::neverSleep);
        TypeRegistry::Register<LoadPrefabOnAwake>("LoadPrefabOnAwake")
            .Field("_asParent", &LoadPrefabOnAwake::_asParent)
            .Field("PrefabsInRes", &LoadPrefabOnAwake::PrefabsInRes);
        TypeRegistry::Register<ShowFPS>("ShowFPS")
            .Field("fontSize", &ShowFPS::fontSize)
            .Field("updateInterval", &ShowFPS::updateInterval);
    });
}

}  // namespace RHVUtility

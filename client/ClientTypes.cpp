/*
 * Makes three scene behaviours known to the type registry by name, two of them with the fields
 * listed here.
 */
#include "client/ClientTypes.h"

#include "client/Utility.h"
#include "client/localization/ShowByLang.h"
#include "client/localization/TextHelper.h"
#include "engine/reflection/TypeRegistry.h"

namespace GameClient {

void RegisterClientTypes() {
    using KPlugin::Localization::ShowByLang;
    // ShowByLang stands for the whole set: were it registered elsewhere first, Utility and
    // TextHelper would be skipped too.
    if (Engine::TypeRegistry::Find(typeid(ShowByLang))) return;
    Engine::TypeRegistry::Register<Utility>("Utility");
    Engine::TypeRegistry::Register<ShowByLang>("ShowByLang")
        .Field("langs", &ShowByLang::langs)
        .Field("show", &ShowByLang::show)
        .Field("Targets", &ShowByLang::Targets);
    using KPlugin::Localization::TextHelper;
    Engine::TypeRegistry::Register<TextHelper>("TextHelper")
        .Field("Key", &TextHelper::Key)
        .Field("OriginStringValue", &TextHelper::OriginStringValue);
}

}  // namespace GameClient

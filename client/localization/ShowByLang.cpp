/*
 * Applies the language test once, at creation, so the language must be set before then and a later
 * change has no effect on these nodes.
 */
#include "client/localization/ShowByLang.h"

#include <algorithm>

#include "client/localization/Localization.h"

namespace KPlugin::Localization {

void ShowByLang::OnCreated() {
    const bool listed = std::ranges::find(langs, Localization::Language()) != langs.end();
    const bool active = listed == show;
    if (Targets.empty()) {
        GetNode()->SetActive(active);
        return;
    }
    for (const auto& target : Targets) {
        // A target that no longer resolves to a node is skipped.
        if (Engine::Node* node = target.Get()) node->SetActive(active);
    }
}

}  // namespace KPlugin::Localization

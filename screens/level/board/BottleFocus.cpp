/*
 * Scans the bottles under its node after each frame's updates and adds a focus item to those
 * without one, provided a focus manager exists and is enabled.
 */
#include "screens/level/board/BottleFocus.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/board/Bottle.h"
#include "ui_framework/focus/FocusManager.h"

namespace UI {

void BottleFocus::LateUpdate() {
    const KPlugin::Focus::FocusManager* manager = KPlugin::Focus::FocusManager::Existing();
    if (!manager || !manager->Enable()) return;
    for (Game::Bottle* bottle : GetNode()->GetComponentsInChildren<Game::Bottle>()) {
        Engine::Node* node = bottle->GetNode();
        // The scan repeats every frame, so this test keeps a bottle from collecting a second item.
        if (node->GetComponent<KPlugin::Focus::FocusItem>()) continue;
        node->AddComponent<KPlugin::Focus::FocusItem>()->FirstFocus = true;
    }
}

void BottleFocus::Register() { Engine::TypeRegistry::Register<BottleFocus>("BottleFocus"); }

}  // namespace UI

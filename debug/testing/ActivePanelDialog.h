#pragma once
// The stack test's dialog: overlaid with a score, a player's name and an object, it logs the score
// it was shown with and whether it was covered or overlaid, and shows a random id so two
// instances can be told apart.
#include <string>

#include "ui_framework/stack/UIBehaviour.h"

namespace Engine {
class Node;
}

namespace Debug {

class ActivePanelDialog final : public KUI::UIBehaviour {
public:
    // Overlays the dialog and its backdrop on the scene's stack test; false when the scene has
    // none.
    static bool Show(int score, const std::string& playerName, Engine::Node* go);

    void OnUIShow(const KUI::UIArgs& args) override;
    void OnUIPause(bool cover) override;
    // The typed form of the show arguments. The stack hands over the untyped list only, so
    // nothing calls it; it stays for scenes that do.
    void OnUIShowArgs(int score, const std::string& playerName, Engine::Node* go);

protected:
    void OnCreated() override;
};

}  // namespace Debug

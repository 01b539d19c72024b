#pragma once
// A test-scene behaviour that logs every screen and pool callback it receives, to watch the
// stack's order of calls: "<object> OnUIShow : <arguments>", "<object> OnUIPause True", ...
#include <string>

#include "engine/core/Behaviour.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace KUI {

class MsgTest final : public Engine::Behaviour, public IUIStackBehaviour, public IUIPoolBehaviour {
public:
    void OnUIShow(const UIArgs& args) override;
    void OnUIClose() override;
    void OnUIPause(bool cover) override;
    void OnUIResume(bool fromCover) override;
    void OnUISpawned() override;
    void OnUIDespawn() override;

    // A show argument as text: numbers in the current culture, "True"/"False", an object by its
    // description; a value of another kind by its type's name.
    static std::string ArgText(const std::any& arg);

private:
    void Say(const std::string& what) const;
};

}  // namespace KUI

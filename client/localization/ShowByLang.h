#pragma once
// Shows or hides scene objects by the current language, when it is created: its targets (or its
// own node when it has none) are active exactly when "the language is one of `langs`" equals
// `show`. Screens use it for art that only some languages have.
#include <vector>

#include "client/localization/LanguageEnum.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace KPlugin::Localization {

class ShowByLang final : public Engine::Behaviour {
public:
    std::vector<LanguageEnum> langs;
    bool show = false;
    std::vector<Engine::Ref<Engine::Node>> Targets;

protected:
    void OnCreated() override;
};

}  // namespace KPlugin::Localization

#include "screens/common/ScreenWidgets.h"

#include "client/localization/LocalizedUtil.h"

namespace UI::ScreenWidgets {

void Localize(const Engine::Ref<Engine::Text>& text, std::string_view key) {
    if (text) text->SetText(KPlugin::Localization::LocalizedUtil::T(key));
}

void ShowEither(const Engine::Ref<Engine::Node>& on, const Engine::Ref<Engine::Node>& off,
                bool state) {
    if (on) on->SetActive(state);
    if (off) off->SetActive(!state);
}

void SetShown(const Engine::Ref<Engine::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace UI::ScreenWidgets

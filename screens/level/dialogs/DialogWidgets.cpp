/*
 * Small helpers for dialogs: one sets a translated text, the other shows one of two nodes and
 * hides its counterpart, skipping missing references.
 */
#include "screens/level/dialogs/DialogWidgets.h"

#include "client/localization/LocalizedUtil.h"

namespace UI::DialogWidgets {

void Localize(const Engine::Ref<Engine::Text>& text, std::string_view key) {
    if (text) text->SetText(KPlugin::Localization::LocalizedUtil::T(key));
}

void ShowEither(const Engine::Ref<Engine::Node>& on, const Engine::Ref<Engine::Node>& off, bool state) {
    if (on) on->SetActive(state);
    if (off) off->SetActive(!state);
}

}  // namespace UI::DialogWidgets

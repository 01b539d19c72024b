/*
 * Switches nodes on and off, testing each reference separately, so an empty one does not keep its
 * partner from changing.
 */
#include "screens/common/ScreenWidgets.h"

namespace UI::ScreenWidgets {

void ShowEither(const Engine::Ref<Engine::Node>& on, const Engine::Ref<Engine::Node>& off,
                bool state) {
    if (on) on->SetActive(state);
    if (off) off->SetActive(!state);
}

void SetShown(const Engine::Ref<Engine::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace UI::ScreenWidgets

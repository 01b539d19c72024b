#pragma once
// Small chores every screen does with the widgets of its layout. A reference the layout left
// empty is skipped, so a trimmed layout still opens.
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace UI::ScreenWidgets {

// A click calls `handler` on `owner` while the owner exists.
template <typename T>
void Bind(const Engine::Ref<Engine::Button>& button, T* owner, void (T::*handler)()) {
    if (!button) return;
    Engine::Ref<T> self(owner);
    button->onClick.AddListener([self, handler] {
        if (T* target = self.Get()) (target->*handler)();
    });
}

// Shows `on` exactly when `state` holds and `off` otherwise.
void ShowEither(const Engine::Ref<Engine::Node>& on, const Engine::Ref<Engine::Node>& off,
                bool state);

void SetShown(const Engine::Ref<Engine::Node>& node, bool shown);
template <typename T>
void SetShown(const Engine::Ref<T>& component, bool shown) {
    if (component) component->GetNode()->SetActive(shown);
}

}  // namespace UI::ScreenWidgets

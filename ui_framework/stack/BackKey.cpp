/*
 * Offers a back key release to the top group of the last page, walking its items from last to
 * first, and stops at the first handler that returns true. Inactive screens and disabled handlers
 * are passed over.
 */
#include "ui_framework/stack/BackKey.h"

#include <ranges>

#include "engine/core/Behaviour.h"

namespace KUI {
namespace {

bool Live(IBackKeyHandler* handler) {
    // A handler that is not an Engine::Behaviour has no enabled state to ask for, so it counts as
    // live.
    const auto* behaviour = dynamic_cast<Engine::Behaviour*>(handler);
    return !behaviour || behaviour->IsActiveAndEnabled();
}

}  // namespace

bool OfferBackKey(const UIStack& stack) {
    if (stack.Pages().empty() || stack.Pages().back().Groups.empty()) return false;
    // Held by value: a handler that goes back closes this group while it is being walked.
    const UIGroupRef top = stack.Pages().back().Groups.back();
    for (const UIItem& item : std::views::reverse(top->Items())) {
        Engine::Node* screen = item.Instance.Get();
        if (!screen || !screen->ActiveInHierarchy()) continue;
        for (IBackKeyHandler* handler : screen->GetComponentsInChildren<IBackKeyHandler>()) {
            if (Live(handler) && handler->OnBackKey()) return true;
        }
    }
    return false;
}

bool AtBottom(const UIStack& stack) {
    std::size_t groups = 0;
    // Two pages with one group each add up to 2, so there is still something to go back to.
    for (const UIPage& page : stack.Pages()) groups += page.Groups.size();
    return groups <= 1;
}

}  // namespace KUI

#pragma once
// Where dialogs live: the launcher's screen stack. Opening, going back and asking
// whether a dialog is still the one on top all go through here, so a dialog never keeps a
// pointer to the stack itself.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "ui_framework/stack/UIArgs.h"
#include "ui_framework/stack/UIMod.h"

namespace UI::DialogStack {

// Overlays the dialog `name` over the modal backdrop "UI/AlphaBGBlock" on the launcher's stack;
// null (logged) without one.
KUI::UIGroupRef Overlay(std::string_view name, const KUI::UIArgs& args = {});
// Overlays the screens `names` as one group (a backdrop of their own, or none).
KUI::UIGroupRef OverlayGroup(const std::vector<std::string>& names, const KUI::UIArgs& args = {});
// Closes the top group of the launcher's stack, if there is one.
void Back();
// True while `screen` belongs to the top group of the launcher's stack.
bool IsOnTop(const Engine::Node* screen);

}  // namespace UI::DialogStack

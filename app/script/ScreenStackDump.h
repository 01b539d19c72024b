#pragma once
// The screen stacks of a running game as a scenario's "screens" dump shows them: every root
// stack (the launcher's, the tips'), its pages from the bottom, each page's groups from the
// bottom, and each group's screens in the order they were opened, with what the player sees of
// them: "active" (the top group), "overlaid" (under a group on the same page) or "covered" (on a
// page under the top one). An active screen also lists the controls that can be pressed, each with
// its node path and its rectangle in window pixels as [x, y, width, height] from the top-left,
// clipped by the masks above it (a control a mask hides entirely is left out).
#include "engine/core/World.h"
#include "foundation/json/Json.h"
#include "ui_framework/stack/UIStack.h"

namespace App::Script {

KPlugin::Data::Json::JRef<KPlugin::Data::Json::JObject> DumpScreenStack(const KUI::UIStack& stack);

// Every stack on a root node of the world, scene roots first, then persistent roots.
KPlugin::Data::Json::JRef<KPlugin::Data::Json::JArray> DumpScreenStacks(const Engine::World& world);

}  // namespace App::Script

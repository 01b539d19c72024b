/*
 * Turns the live UI stacks into a JSON tree, working from the outside in: world, stack, page,
 * group, screen, control. Each level builds its own array and nothing in the world is changed. A
 * group's state comes from its position alone, while a screen's active flag comes from its node,
 * so the two are worked out separately.
 */
#include "app/script/ScreenStackDump.h"

#include <cmath>
#include <optional>

#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"

namespace App::Script {
namespace {

using namespace KPlugin::Data::Json;

// What the player sees of a control, in window pixels: its rectangle clipped by the masks above
// it; none when a mask hides it entirely or it is not on a canvas.
std::optional<Engine::FloatRect> VisibleRect(const Engine::Node& node) {
    const Engine::RectTransform* rect = node.GetRectTransform();
    const std::optional<Engine::Affine> toPixels = Engine::LocalToPixels(node);
    if (!rect || !toPixels) return std::nullopt;
    Engine::FloatRect shown = Engine::PixelBounds(*toPixels, rect->GetRect());
    // Starts at the parent, so a mask on the control's own node does not clip it. Each enabled
    // mask can only shrink what is left: a control spanning x 50 to 150 under a mask spanning 0 to
    // 120 keeps 50 to 120.
    for (const Engine::Node* up = node.Parent(); up; up = up->Parent())
        for (const Engine::RectMask2D* mask : up->GetComponents<Engine::RectMask2D>())
            if (mask->IsActiveAndEnabled()) shown = shown.Intersect(mask->CanvasRect());
    if (shown.Empty()) return std::nullopt;
    return shown;
}

// Each number is rounded on its own, halves away from zero: x 10.5 and width 20.4 give 11 and 20.
JRef<JArray> Rounded(const Engine::FloatRect& r) {
    JRef<JArray> numbers = JArray::New();
    for (float v : {r.x, r.y, r.width, r.height})
        numbers->Add(JToken::Create(static_cast<int>(std::lround(v))));
    return numbers;
}

// Every control of a screen the player can press now, with the window rectangle it shows in.
JRef<JArray> DumpButtons(const Engine::Node& screen) {
    JRef<JArray> buttons = JArray::New();
    for (const Engine::Selectable* control : screen.GetComponentsInChildren<Engine::Selectable>()) {
        if (!control->IsInteractable()) continue;
        const std::optional<Engine::FloatRect> shown = VisibleRect(*control->GetNode());
        if (!shown) continue;
        JRef<JObject> button = JObject::New();
        button->Set("node", JToken::Create(control->GetNode()->Path()));
        button->Set("rect", Rounded(*shown));
        buttons->Add(button);
    }
    return buttons;
}

// The page is judged first, so even the last group of a lower page is covered. Two pages of two
// groups give, from the bottom: covered, covered, overlaid, active.
const char* GroupState(bool topPage, bool topGroup) {
    if (!topPage) return "covered";
    return topGroup ? "active" : "overlaid";
}

JRef<JObject> DumpGroup(const KUI::UIGroup& group, const char* state) {
    JRef<JArray> screens = JArray::New();
    for (const KUI::UIItem& item : group.Items()) {
        JRef<JObject> screen = JObject::New();
        const Engine::Node* instance = item.Instance.Get();
        // A screen destroyed from outside stays listed: the stack still holds its place.
        screen->Set("name",
                    JToken::Create(instance ? instance->Name() : std::string("(destroyed)")));
        const bool active = instance && instance->ActiveInHierarchy();
        // Set right after the name because the cold start bench reads the printed dump for a name
        // followed directly by this flag.
        screen->Set("active", JToken::Create(active));
        // A destroyed or inactive screen gets no buttons member at all, whereas an active one with
        // nothing to press gets an empty array.
        if (active) screen->Set("buttons", DumpButtons(*instance));
        screens->Add(screen);
    }
    JRef<JObject> entry = JObject::New();
    entry->Set("state", JToken::Create(std::string(state)));
    entry->Set("screens", screens);
    return entry;
}

}  // namespace

JRef<JObject> DumpScreenStack(const KUI::UIStack& stack) {
    JRef<JArray> pages = JArray::New();
    const auto& stackPages = stack.Pages();
    for (std::size_t p = 0; p < stackPages.size(); ++p) {
        const bool topPage = p + 1 == stackPages.size();
        JRef<JArray> groups = JArray::New();
        const auto& pageGroups = stackPages[p].Groups;
        for (std::size_t g = 0; g < pageGroups.size(); ++g)
            groups->Add(DumpGroup(*pageGroups[g], GroupState(topPage, g + 1 == pageGroups.size())));
        JRef<JObject> page = JObject::New();
        page->Set("groups", groups);
        pages->Add(page);
    }
    JRef<JObject> entry = JObject::New();
    entry->Set("stack", JToken::Create(stack.GetNode()->Name()));
    entry->Set("pages", pages);
    return entry;
}

JRef<JArray> DumpScreenStacks(const Engine::World& world) {
    JRef<JArray> stacks = JArray::New();
    for (const auto* roots : {&world.Roots(), &world.PersistentRoots()}) {
        for (const Engine::Node* root : *roots) {
            // Looks at the root's own components, so a stack deeper in the tree is not listed.
            for (const KUI::UIStack* stack : root->GetComponents<KUI::UIStack>())
                stacks->Add(DumpScreenStack(*stack));
        }
    }
    return stacks;
}

}  // namespace App::Script

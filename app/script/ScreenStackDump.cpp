#include "app/script/ScreenStackDump.h"

namespace App::Script {
namespace {

using namespace KPlugin::Data::Json;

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
        screen->Set("active", JToken::Create(instance && instance->ActiveInHierarchy()));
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
            for (const KUI::UIStack* stack : root->GetComponents<KUI::UIStack>())
                stacks->Add(DumpScreenStack(*stack));
        }
    }
    return stacks;
}

}  // namespace App::Script

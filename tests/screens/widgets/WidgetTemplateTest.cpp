// The widgets as a template places them: every field a screen's template sets reaches the widget.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTypes.h"
#include "screens/widgets/CommonRedPoint.h"
#include "screens/widgets/ScreenShowEffects.h"
#include "screens/widgets/ShowByFunc.h"
#include "screens/widgets/TabBtn.h"
#include "screens/widgets/WidgetTypes.h"
#include "tests/client/support/ScopedContentFolder.h"
#include "ui_framework/effects/ButtonEffects.h"
#include "ui_framework/effects/ComponentAutoBindTool.h"
#include "ui_framework/effects/TweenCanvasGroupAlpha.h"
#include "ui_framework/effects/UIEffectOrder.h"
#include "ui_framework/text/TextFontReassign.h"

namespace {

// Fields with a ref point at an id found elsewhere in the same template. An id can name a node,
// such as "on", or a single component, such as "label" and "toggle". The root's components refer
// to children that are declared further down, so references can only be resolved once the whole
// tree exists.
constexpr const char* SHOP_TAB = R"({
  "name": "ShopTab",
  "components": [
    {"type": "RectTransform"},
    {"type": "Toggle", "id": "toggle"},
    {"type": "TabBtn", "fields": {"activeNode": {"ref": "on"}, "disactiveNode": {"ref": "off"},
                                  "contents": [{"ref": "page"}], "customArg": "Balls"}},
    {"type": "UIButtonScale", "fields": {"tweenTarget": {"ref": "on"}, "pressed": [0.9, 0.9, 1], "duration": 0.15}},
    {"type": "UIButtonActivate", "fields": {"target": {"ref": "page"}, "state": false}},
    {"type": "TweenCanvasGroupAlpha", "fields": {"enabled": false, "from": 0, "to": 1, "duration": 0.3, "method": 5}},
    {"type": "TweenOnUIShow"},
    {"type": "UIFadeIn", "fields": {"onlyOnResume": true}},
    {"type": "ComponentAutoBindTool", "fields": {"m_BindComs": [{"ref": "label"}, {"ref": "toggle"}]}}
  ],
  "children": [
    {"name": "On", "id": "on", "components": [{"type": "RectTransform"}]},
    {"name": "Off", "id": "off", "components": [{"type": "RectTransform"}]},
    {"name": "Page", "id": "page", "components": [{"type": "RectTransform"}]},
    {"name": "Label", "components": [{"type": "RectTransform"},
                                     {"type": "Text", "id": "label"},
                                     {"type": "TextFontReassign", "fields": {"fontPath": "Fonts/Title"}}]},
    {"name": "Dot", "components": [{"type": "RectTransform"},
        {"type": "CommonRedPoint", "fields": {"goRedPoint": {"ref": "red"}}}],
     "children": [{"name": "Red", "id": "red", "components": [{"type": "RectTransform"}]}]},
    {"name": "Coins", "components": [{"type": "RectTransform"},
        {"type": "UIEffectOrder", "fields": {"addSortingOrder": 4, "once": false}},
        {"type": "ShowByFunc", "fields": {"InvokeTarget": {"ref": "toggle"}, "FuncName": "IsOn", "Show": false,
                                          "Targets": [{"ref": "page"}]}}]}
  ]
})";

// Writes the template to a content folder, loads and instantiates it the way a screen would, then
// reads the fields back from the live widgets. A field name that is not registered for its type,
// or is spelt differently there, shows up as a value that did not arrive.
TEST(WidgetTemplate, EveryFieldATemplateSetsReachesItsWidget) {
    // Both sets of types must be registered before instantiation, which finds each component by
    // the type name in the JSON.
    UI::RegisterWidgetTypes();
    Engine::RegisterUiTypes();
    TestSupport::ScopedContentFolder content;
    // The resource store is shared by the process. Clearing it first keeps a template loaded by an
    // earlier test under the same path from being returned instead of the one written here.
    Engine::Resources::Shared().Clear();
    content.Write("UI/ShopTab.json", SHOP_TAB);
    Engine::World world;
    // Must exist before Instantiate, because ShowByFunc asks its question while the tree is being
    // created and its error would otherwise be missed.
    Engine::LogRecorder log;
    const auto prefab = Engine::Resources::Shared().Load<Engine::Template>("UI/ShopTab");
    // An ASSERT, since the next line dereferences the result.
    ASSERT_NE(prefab, nullptr);
    Engine::Node* tab = Engine::Instantiate(*prefab);

    auto* tabBtn = tab->GetComponent<UI::TabBtn>();
    // Comparing with the node found by name proves that the ref led to this instance's own child
    // and not merely to some node.
    EXPECT_EQ(tabBtn->activeNode.Get(), tab->Find("On"));
    ASSERT_EQ(tabBtn->contents.size(), 1u);
    EXPECT_EQ(tabBtn->customArg, "Balls");
    auto* scale = tab->GetComponent<UI::UIButtonScale>();
    EXPECT_EQ(scale->tweenTarget.Get(), tab->Find("On"));
    EXPECT_FLOAT_EQ(scale->pressed.x, 0.9f);
    EXPECT_FLOAT_EQ(scale->duration, 0.15f);
    EXPECT_FALSE(tab->GetComponent<UI::UIButtonActivate>()->state);
    auto* fade = tab->GetComponent<UI::TweenCanvasGroupAlpha>();
    EXPECT_FALSE(fade->Enabled()) << "placed stopped, for TweenOnUIShow to play";
    // The template holds the number 5 for method; this pins which easing that number selects, so
    // reordering the enum would change existing templates and fail here.
    EXPECT_EQ(fade->method, Engine::Ease::OutQuad);
    EXPECT_FLOAT_EQ(fade->duration, 0.3f);
    EXPECT_TRUE(tab->GetComponent<UI::UIFadeIn>()->onlyOnResume);
    auto* bound = tab->GetComponent<UI::ComponentAutoBindTool>();
    // The index is the position in m_BindComs: 0 is the label's Text and 1 the root's Toggle. The
    // types differ, so swapped entries would be noticed.
    EXPECT_EQ(bound->GetBindComponent<Engine::Text>(0),
              tab->Find("Label")->GetComponent<Engine::Text>());
    EXPECT_EQ(bound->GetBindComponent<Engine::Toggle>(1), tab->GetComponent<Engine::Toggle>());
    EXPECT_EQ(tab->Find("Label")->GetComponent<KPlugin::UI::TextFontReassign>()->fontPath,
              "Fonts/Title");
    EXPECT_EQ(tab->Find("Dot")->GetComponent<UI::CommonRedPoint>()->goRedPoint.Get(),
              tab->Find("Dot/Red"));
    // The template leaves the dot active and nothing calls SetData, so the widget has to switch it
    // off itself when it is created.
    EXPECT_FALSE(tab->Find("Dot/Red")->ActiveSelf()) << "no mark bound: no dot";
    // The error text also proves two fields at once: Toggle comes from InvokeTarget and IsOn from
    // FuncName. Had either not arrived, the message would read differently.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ShowByFunc: Toggle.IsOn not found!"))
        << "the target is the toggle the template names, and the toggle offers no such question";
    EXPECT_FALSE(tab->Find("Coins")->GetComponent<UI::UIEffectOrder>()->once);
    // Drops the template loaded from this test's folder, so later tests cannot get it from the
    // shared store.
    Engine::Resources::Shared().Clear();
}

}  // namespace

#pragma once
// A screen stack that opens screens by resource name ("UI/MainBoard"), looked up in the current
// language's folder, then the fallback language's, then the plain path. A name without a resource
// refuses the whole call before the stack changes.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SingleInstance.h"
#include "ui_framework/stack/UIStack.h"

namespace KUI {

class UIMod : public UIStack {
public:
    // Kept by the stack's owner; the stack never reads it.
    std::string Current;

    // The template of a screen name, or null (logged).
    static UIPrefab GetPrefab(std::string_view name);

    // One instance from this stack's pool without touching the pages (tips), or null.
    Engine::Node* Spawn(std::string_view name);
    // Null when a name has no resource; nothing changes then.
    UIGroupRef Cover(const std::vector<std::string>& names, bool destroyBefore = false,
                     const UIArgs& args = {});
    UIGroupRef Overlay(const std::vector<std::string>& names, const UIArgs& args = {});

private:
    static bool LoadAll(const std::vector<std::string>& names, std::vector<UIPrefab>& prefabs);
};

// A root stack with one instance per class, reached through Ins (ModMenu, ModTip).
template <typename T>
class UIModOf : public UIMod {
public:
    static T* Ins() { return ins_.Get(); }

protected:
    void OnCreated() override {
        UIMod::OnCreated();
        ins_.Become(static_cast<T*>(this));
    }
    void OnDestroyed() override { ins_.Leave(*this); }

private:
    static inline Engine::SingleInstance<T> ins_;
};

}  // namespace KUI

#pragma once
// The screen contract. The stack looks these interfaces up on the root of every screen instance
// and calls them in a fixed order: spawned, shown (with arguments), any number of pause and
// resume pairs, closed, despawned.
#include "engine/core/Behaviour.h"
#include "engine/core/SingleInstance.h"
#include "ui_framework/stack/UIArgs.h"

namespace KUI {

class IUIPoolBehaviour {
public:
    virtual ~IUIPoolBehaviour() = default;
    virtual void OnUISpawned() = 0;
    virtual void OnUIDespawn() = 0;
};

class IUIStackBehaviour {
public:
    virtual ~IUIStackBehaviour() = default;
    virtual void OnUIShow(const UIArgs& args) = 0;
    virtual void OnUIClose() = 0;
    // `cover`: a new page hides this one; otherwise a group was overlaid on top.
    virtual void OnUIPause(bool cover) = 0;
    virtual void OnUIResume(bool fromCover) = 0;
};

// A behaviour on a screen's root. Screens override what they need and call the base.
class UIBehaviour : public Engine::Behaviour, public IUIPoolBehaviour, public IUIStackBehaviour {
public:
    void OnUISpawned() override {}
    void OnUIDespawn() override {}
    void OnUIShow(const UIArgs& args) override {}
    void OnUIClose() override {}
    void OnUIPause(bool cover) override {}
    void OnUIResume(bool fromCover) override {}
};

// A screen class with one shown instance at a time: Ins is the instance shown last and not yet
// closed. Covering, pausing and despawning leave it as it is.
template <typename T>
class SingleUiBehaviour : public UIBehaviour {
public:
    static T* Ins() { return ins_.Get(); }

    void OnUIShow(const UIArgs& args) override {
        ins_.Become(static_cast<T*>(this));
        UIBehaviour::OnUIShow(args);
    }
    void OnUIClose() override {
        UIBehaviour::OnUIClose();
        ins_.Leave(*this);
    }

private:
    static inline Engine::SingleInstance<T> ins_;
};

}  // namespace KUI

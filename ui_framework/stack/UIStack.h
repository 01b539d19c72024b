#pragma once
// The screen stack: pages of groups of screens. A cover opens a new page and hides the one below;
// an overlay adds a group on top of the current page and leaves the groups below it visible.
// Going back closes the top group and resumes what lies below. The stack is also the pool of its
// screens, so closing parks an instance for the next open of its template.
#include <vector>

#include "engine/ui/Canvas.h"
#include "ui_framework/stack/UIGroup.h"
#include "ui_framework/stack/UIPool.h"

namespace KUI {

class UIStack : public UIPool {
public:
    bool CreateGroupNode = true;
    bool CreateCanvasPerObject = true;
    // Each group is laid out over the game area that ScreenFit keeps, rather than over the whole
    // of the stack's own rectangle (which a landscape window makes landscape too).
    bool FitToGameArea = false;
    int CanvasSortOffset = 20;
    Engine::Ref<Engine::Canvas> ThisCanvas;

    const std::vector<UIPage>& Pages() const { return pages_; }

    UIGroupRef Overlay(const std::vector<UIPrefab>& prefabs, const UIArgs& args = {});
    UIGroupRef Cover(const std::vector<UIPrefab>& prefabs, bool destroyBefore = false,
                     const UIArgs& args = {});
    virtual void Back(bool destroy);
    // Closes groups from the top until `group` is the top group. A group that is not on the
    // stack is refused with an error and changes nothing.
    void BackTo(const UIGroupRef& group, bool destroy);
    void UpdateCanvasOrder();

    // Called once for every new group after its screens exist and before it joins a page.
    virtual void OnUIGroupCreated(UIGroup& group) {}

protected:
    void OnCreated() override;

private:
    bool Contains(const UIGroupRef& group) const;
    static void RemoveTopGroup(UIPage& page, bool destroy);

    std::vector<UIPage> pages_;
};

}  // namespace KUI

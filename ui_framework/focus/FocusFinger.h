#pragma once
// The pointer that marks the focused item. It glides to each newly focused item, and jumps when
// the item asks (the first focus of a screen), then glides again.
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "foundation/engine/Singleton.h"
#include "ui_framework/focus/FocusItem.h"

class FocusFinger final : public Singleton<FocusFinger> {
public:
    Engine::Ref<Engine::RectTransform> traContent;

    // Shows the pointer (on its first item) and follows `item` from now on.
    void SetData(KPlugin::Focus::FocusItem* item);
    // Places the pointer at a world position.
    void SetPositionDir(Engine::Vector2 position);

    static void Register();

protected:
    void Update() override;

private:
    Engine::Ref<KPlugin::Focus::FocusItem> _item;
};

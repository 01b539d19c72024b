#pragma once
// What the canvas walk needs to know of a component: is it a canvas, a hit-tester, a group, a
// mask or a graphic? The walk visits every UI node every frame, and a dynamic_cast that fails
// (most components are none of these) costs more than drawing the graphic, so the parts list
// themselves by their component and the walk looks them up.
#include "engine/core/Component.h"

namespace Engine {

enum class UiPartKind { Canvas, Raycaster, Group, Mask, Graphic };

class UiPart {
public:
    virtual UiPartKind PartKind() const = 0;

    // The part a component is, or null.
    static UiPart* Of(const Component* component);

protected:
    explicit UiPart(const Component* self);
    ~UiPart();
    UiPart(const UiPart&) = delete;
    UiPart& operator=(const UiPart&) = delete;

private:
    const Component* self_;
};

}  // namespace Engine

#pragma once
// The size a layout wants for its node. The recycling grid sizes its cells from the template
// cell's preferred size.
#include "engine/core/Component.h"

namespace UI {

class LayoutElement : public Engine::Component {
public:
    float preferredWidth = -1;
    float preferredHeight = -1;

    static void Register();
};

}  // namespace UI

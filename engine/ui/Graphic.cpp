/*
 * Works out the vertex colour, tinting before greying so that the tint turns grey too.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/GreyLook.h"

namespace Engine {

Color32 Graphic::VertexColor() const {
    Color c{color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
    if (grey_) c = GreyColor(c);
    return Color32::FromFloats(c.r, c.g, c.b, c.a);
}

}  // namespace Engine

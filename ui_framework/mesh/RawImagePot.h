#pragma once
// A raw image that can put itself back to a fixed size: pictures that arrive in any size (a
// downloaded advert, a QR code) shown in the frame the layout planned for them.
#include "engine/ui/RawImage.h"

namespace UI {

class RawImagePot final : public Engine::RawImage {
public:
    Engine::Vector2 OriginSize{100, 100};

    static void Register();

    // Anchored to one point (the maximum anchor joins the minimum) and sized `OriginSize`.
    void SetOriginSize();
};

}  // namespace UI

#pragma once
// The base of everything a canvas draws: a colour, whether pointers can hit it, the grey look,
// and the tint a selectable's transition puts over the colour. A graphic draws itself into a
// mesh in its node's own units over its RectTransform's rect; the UI renderer places the mesh on
// the canvas in hierarchy order (a parent before its children). A node needs a RectTransform for
// its graphics to be drawn or hit.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/RectTransform.h"
#include "engine/render/TextTextureCache.h"
#include "engine/tween/AlphaTarget.h"
#include "engine/ui/GreyCopies.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiPart.h"
#include "engine/ui/UploadedTextures.h"

namespace Engine {

// What a graphic may use while it builds its mesh; any may be missing in a headless run.
struct MeshContext {
    TextTextureCache* text = nullptr;
    UploadedTextures* uploads = nullptr;
    GreyCopies* grey = nullptr;
};

class Graphic : public Behaviour, public AlphaTarget, public UiPart {
public:
    UiPartKind PartKind() const final { return UiPartKind::Graphic; }

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float GetAlpha() const override { return color_.a; }
    void SetAlpha(float alpha) override { color_.a = alpha; }

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    bool IsGrey() const { return grey_; }
    void SetGrey(bool grey) { grey_ = grey; }

    // Multiplies the colour when drawn; a selectable's colour-tint transition sets it, so the
    // colour the layout gave stays what GetColor reads.
    Color TransitionTint() const { return tint_; }
    void SetTransitionTint(Color tint) { tint_ = tint; }

    RectTransform* GetRectTransform() const { return GetNode()->GetRectTransform(); }

    // The mesh in the node's own units, with the graphic's colours; the canvas groups' alpha is
    // multiplied in afterwards.
    virtual void PopulateMesh(UiMesh& mesh, MeshContext& context) = 0;
    // Asked only for points inside the rect: a shaped graphic refuses those outside its shape.
    virtual bool IsRaycastLocationValid(Vector2 local) const { return true; }

protected:
    Graphic() : UiPart(this) {}
    explicit Graphic(Color color) : UiPart(this), color_(color) {}

    // The colour for the vertices: colour times tint, reduced to grey when greyed.
    Color32 VertexColor() const;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    bool grey_ = false;
};

}  // namespace Engine

#pragma once
// The 2D affine map behind a node's transform, with z carried along as scale and offset.
#include "engine/core/Vector.h"

namespace Engine {

struct Affine {
    // Columns: (a, b) is where the x axis goes, (c, d) the y axis, (tx, ty) the origin.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float zScale = 1, zOffset = 0;

    static Affine FromLocal(Vector3 position, Vector3 eulerDegrees, Vector3 scale);

    Vector3 Apply(Vector3 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, zScale * p.z + zOffset};
    }
    // `this` after `inner`: inner first, then this.
    Affine operator*(const Affine& inner) const;
    // A flattened map (zero scale, a quarter turn about x or y) has no inverse; its inverse is
    // taken as a pure shift back, which keeps positions finite instead of turning them into NaN.
    Affine Inverse() const;
};

}  // namespace Engine

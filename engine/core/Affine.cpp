/*
 * Builds, combines and inverts transforms that map x to a*x + c*y + tx and y to b*x + d*y + ty,
 * while z has only a scale and an offset of its own.
 */
#include "engine/core/Affine.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float DEGREES = std::numbers::pi_v<float> / 180.0f;

}  // namespace

Affine Affine::FromLocal(Vector3 position, Vector3 eulerDegrees, Vector3 scale) {
    const float angle = eulerDegrees.z * DEGREES;
    const float cosZ = std::cos(angle);
    const float sinZ = std::sin(angle);
    // Turning about y narrows the plane, turning about x flattens it.
    const float sx = scale.x * std::cos(eulerDegrees.y * DEGREES);
    // A turn of 60 degrees about x halves the height, since its cosine is 0.5.
    const float sy = scale.y * std::cos(eulerDegrees.x * DEGREES);
    Affine m;
    m.a = cosZ * sx;
    m.b = sinZ * sx;
    m.c = -sinZ * sy;
    m.d = cosZ * sy;
    m.tx = position.x;
    m.ty = position.y;
    m.zScale = scale.z;
    m.zOffset = position.z;
    return m;
}

// The result applies inner first, then this one, so the order matters: parent * child.
Affine Affine::operator*(const Affine& inner) const {
    Affine m;
    m.a = a * inner.a + c * inner.b;
    m.b = b * inner.a + d * inner.b;
    m.c = a * inner.c + c * inner.d;
    m.d = b * inner.c + d * inner.d;
    m.tx = a * inner.tx + c * inner.ty + tx;
    m.ty = b * inner.tx + d * inner.ty + ty;
    m.zScale = zScale * inner.zScale;
    m.zOffset = zScale * inner.zOffset + zOffset;
    return m;
}

Affine Affine::Inverse() const {
    Affine m;
    const float det = a * d - b * c;
    // A flattened plane cannot be undone, so a to d then keep the values of a new Affine.
    if (std::fabs(det) > 1e-12f) {
        m.a = d / det;
        m.b = -b / det;
        m.c = -c / det;
        m.d = a / det;
    }
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    if (std::fabs(zScale) > 1e-12f) m.zScale = 1 / zScale;
    // Scale 2 and offset 6 invert to 0.5 and -3.
    m.zOffset = -m.zScale * zOffset;
    return m;
}

}  // namespace Engine

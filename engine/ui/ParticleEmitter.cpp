/*
 * Simulates short-lived particles and writes them as quads into one mesh. Play resets the emission
 * clock and fires the burst; each Update then goes through Advance, which ages and moves the
 * living, drops the dead and emits what has come due. PopulateMesh only reads that state, working
 * out size and colour from each particle's age. Stopping ends emission, while particles already
 * out live on unless cleared.
 */
#include "engine/ui/ParticleEmitter.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/SpriteLookup.h"

namespace Engine {
namespace {

constexpr float RADIANS = std::numbers::pi_v<float> / 180;

float Between(Vector2 range) { return Random::Range(range.x, range.y); }

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace

ParticleEmitter::ParticleEmitter() { SetRaycastTarget(false); }

void ParticleEmitter::SetSpriteName(const std::string& name) { sprite_ = SpriteLookup::Find(name); }

// Calling this while already emitting restarts the duration and adds another burst; living
// particles stay.
void ParticleEmitter::Play() {
    emitting_ = true;
    emittedFor_ = 0;
    owed_ = 0;
    Emit(settings_.burst);
}

void ParticleEmitter::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int count) {
    // At the cap the rest of the request is dropped, not kept for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings_.maxParticles;
         ++i) {
        // One draw each, always in this order: a seed gives the same effect every run.
        Particle p;
        // The floor keeps the lifetime above zero, because drawing divides the age by it.
        p.lifetime = std::max(Between(settings_.lifetime), 1e-3f);
        const float direction = Between(settings_.angle) * RADIANS;
        const float speed = Between(settings_.speed);
        p.velocity = {std::cos(direction) * speed, std::sin(direction) * speed};
        p.size = Between(settings_.startSize);
        p.spin = Between(settings_.angularVelocity);
        if (const RectTransform* rect = GetRectTransform()) p.position = rect->GetRect().Center();
        particles_.push_back(p);
    }
}

void ParticleEmitter::OnEnabled() {
    if (settings_.playOnEnable) Play();
}

void ParticleEmitter::Update() {
    const Clock& clock = GetNode()->GetWorld().Time();
    Advance(settings_.ignoreTimeScale ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

void ParticleEmitter::Advance(float dt) {
    // With no time passed, as in a paused game on scaled time, nothing ages and nothing is
    // emitted.
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so this frame's gravity already counts in this frame's
        // move.
        p.velocity += settings_.gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // The dead go before emission, so their places under the cap are free for this frame's new
    // particles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;
    // Emission stops at the end of the duration; a loop starts the next one at once.
    float active = dt;
    if (!settings_.loop) {
        // Only the part of the frame inside the duration emits: with a duration of 1, 0.99 already
        // run and a frame of 0.03, 0.01 counts.
        active = std::max(0.0f, std::min(dt, settings_.duration - emittedFor_));
        if (emittedFor_ + dt >= settings_.duration) emitting_ = false;
    }
    emittedFor_ += dt;
    // Fractions carry over between frames. At 10 a second and frames of 0.016, each adds 0.16; the
    // seventh reaches 1.12, emits one particle and keeps 0.12.
    owed_ += settings_.emissionRate * active;
    const int due = static_cast<int>(owed_);
    owed_ -= due;
    Emit(due);
}

void ParticleEmitter::PopulateMesh(UiMesh& mesh, MeshContext&) {
    if (particles_.empty()) return;
    const SpriteFrame frame = sprite_ ? sprite_->frame : SpriteFrame{};
    mesh.texture = frame.texture;
    const Color base = GetColor();
    const Color tint = TransitionTint();
    for (const Particle& p : particles_) {
        const float t = std::min(p.age / p.lifetime, 1.0f);
        // Half the side, scaled linearly over the life: start size 20 and end scale 0.5 give, at
        // half the life, 20 * 0.75 / 2 = 7.5.
        const float half = p.size * (1 + (settings_.endSizeScale - 1) * t) / 2;
        const Color c = Mix(settings_.startColor, settings_.endColor, t);
        const Color32 colour = Color32::FromFloats(c.r * base.r * tint.r, c.g * base.g * tint.g,
                                                   c.b * base.b * tint.b, c.a * base.a * tint.a);
        const float cs = std::cos(p.rotation * RADIANS), sn = std::sin(p.rotation * RADIANS);
        // Corners in y-up units: top-left, top-right, bottom-right, bottom-left, as the texture's
        // rows run from the top.
        const std::array<Vector2, 4> corners{
            Vector2{-half, half}, {half, half}, {half, -half}, {-half, -half}};
        const std::array<Point, 4> uvs{Point{frame.uv.x, frame.uv.y},
                                       {frame.uv.Right(), frame.uv.y},
                                       {frame.uv.Right(), frame.uv.Bottom()},
                                       {frame.uv.x, frame.uv.Bottom()}};
        // Indices count from the whole mesh's start, so each quad's are offset by the vertices
        // already there.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int i = 0; i < 4; ++i) {
            const Vector2 c4 = corners[i];
            const Point at{p.position.x + c4.x * cs - c4.y * sn,
                           p.position.y + c4.x * sn + c4.y * cs};
            mesh.vertices.push_back({at, colour, uvs[i]});
        }
        // Two triangles share the diagonal from top-left to bottom-right.
        for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + index);
    }
}

}  // namespace Engine

#pragma once
// A small particle effect drawn as a graphic of its canvas (sparkles, coin bursts): particles
// leave the centre of the node's rect in a random direction within a range, fall with gravity,
// turn, shrink or grow and change colour over their lives. All random draws come from
// Engine::Random in a fixed order, so a seeded run repeats exactly. Emission runs for `duration`
// seconds (forever when looping), plus a burst at each start. Particles live in the node's own
// units and are not hit by pointers unless made raycast targets.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace Engine {

struct ParticleSettings {
    int maxParticles = 50;
    float emissionRate = 10;  // particles per second while emitting
    int burst = 0;            // particles at once when the emitter starts
    float duration = 1;       // seconds of emission
    bool loop = true;
    Vector2 lifetime{1, 1};   // seconds, from .x to .y
    Vector2 speed{100, 100};  // units per second
    Vector2 angle{0, 360};    // degrees, 0 along +x, 90 straight up
    Vector2 startSize{20, 20};
    float endSizeScale = 1;         // the size at the end of a life, as a share of the start size
    Vector2 angularVelocity{0, 0};  // degrees per second
    Color startColor = Color::White();
    Color endColor = Color::White();
    Vector2 gravity{0, 0};  // units per second per second
    bool ignoreTimeScale = false;
    bool playOnEnable = true;
};

class ParticleEmitter final : public Graphic {
public:
    ParticleEmitter();

    const ParticleSettings& Settings() const { return settings_; }
    ParticleSettings& Settings() { return settings_; }
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    std::string SpriteName() const { return sprite_ ? sprite_->name : std::string(); }
    void SetSpriteName(const std::string& name);

    // Starts emitting from the beginning, with the burst.
    void Play();
    // Stops emitting; `clear` also removes the particles alive.
    void Stop(bool clear = false);
    void Emit(int count);
    bool IsEmitting() const { return emitting_; }
    // Not emitting and no particle left.
    bool IsFinished() const { return !emitting_ && particles_.empty(); }
    std::size_t ParticleCount() const { return particles_.size(); }

    void PopulateMesh(UiMesh& mesh, MeshContext& context) override;

protected:
    void OnEnabled() override;
    void Update() override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        float spin = 0;
    };

    void Advance(float dt);

    ParticleSettings settings_;
    std::shared_ptr<const Sprite> sprite_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emittedFor_ = 0;
    float owed_ = 0;  // particles due but not yet whole
};

}  // namespace Engine

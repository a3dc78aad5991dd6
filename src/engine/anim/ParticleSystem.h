// Particle emitters: bursts and a steady rate of particles with a lifetime, start size, colour and speed,
// gravity and a cone of directions; simulated every frame and drawn as small camera-facing quads in the
// scene, or as round dots inside a panel (UIParticle).
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A value drawn between two bounds each time a particle is born (equal bounds: a constant).
struct MinMax {
    float min = 0, max = 0;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {}
    MinMax(float lo, float hi) : min(lo), max(hi) {}
};

class ParticleSystem : public Component {
public:
    struct Burst {
        float time = 0;
        int count = 0;
    };
    struct Particle {
        glm::vec3 position{0};  // in the emitter's local space (simulationSpace Local) or the world's
        glm::vec3 velocity{0};
        float age = 0, lifetime = 1, size = 1;
        Color color = Color::White();
    };
    enum class Space { Local, World };

private:
    // What an undrawn frame reads and writes comes first, with the settings it reads (below), on the
    // component's first four cache lines, which the update pass fetches ahead: an emitter holding its steps
    // back then costs no wait of its own.
    std::vector<Particle> particles_;
    bool playing_ = false, emitting_ = false, paused_ = false;
    bool heldEmits_ = true;  // false: the steps after a stop, with no spawns
    float time_ = 0;         // within the current cycle
    // Steps held back, all of `heldDt_` under the same gravity and (in world space) the same placement of
    // the emitter (heldPlace_), which the spawns of those steps take.
    int held_ = 0;
    int heldLast_ = 0;    // after a stop, the held step in which the last particle dies
    float heldTime_ = 0;  // the cycle's clock after the held steps, for a system that does not loop
    float heldDt_ = 0;
    glm::vec3 heldGravity_{0};
    unsigned long long heldMoves_ = ~0ull;  // the transform's change count heldPlace_ was read at

public:
    // Main.
    float duration = 5;  // one emission cycle, seconds
    bool loop = true;
    bool playOnAwake = true;
    MinMax startLifetime{1};
    MinMax startSpeed{2};
    MinMax startSize{0.3f};
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);  // the colour a particle fades to at its death
    float endSize = 1;                             // size multiplier at death
    float gravityModifier = 0;                     // times 9.81 units/s² down the world's y
    float scale = 1;                               // multiplies sizes, speeds and the shape
    int maxParticles = 1000;
    Space simulationSpace = Space::Local;
    // Emission.
    float emissionRate = 10;  // particles per second while emitting
    std::vector<Burst> bursts;
    // Shape: directions within coneAngle degrees of the emitter's up axis, from points within shapeRadius.
    float coneAngle = 25;
    float shapeRadius = 0;
    unsigned randomSeed = 0;  // 0: a different sequence each run

    ParticleSystem() = default;
    // A copy gets the settings, not the particles.
    ParticleSystem(const ParticleSystem& o);

    // Starts (or resumes) emitting; with children, every particle system below too.
    void Play(bool withChildren = true);
    // Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Makes `count` particles now, playing or not.
    void Emit(int count);
    // Runs the system `seconds` ahead at once, playing it first when it is not (effects shown mid-way).
    void Simulate(float seconds, bool withChildren = true);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool IsAlive() const { return isEmitting() || !particles_.empty(); }
    int particleCount() const { return int(live().size()); }
    float time() const {
        settled();
        return time_;
    }
    const std::vector<Particle>& particles() const { return live(); }
    // While nothing draws the frames (FramesDrawn), a system that is emitting holds its steps back and
    // takes them, bit for bit, when it is next read or called; held steps neither stop nor start it (the
    // step that ends a cycle that does not loop is not held). So does a stopped one whose particles live out
    // their lives, until the step the last one dies in. A change to the settings above while it plays needs
    // the held steps taken first.
    void Settle();
    // A particle's position in the world.
    glm::vec3 WorldPosition(const Particle& p) const;

    // Fields: "duration", "loop", "playOnAwake", "startLifetime", "startSpeed", "startSize" (a number or
    // [min, max]), "startColor", "endColor" ("#RRGGBBAA"), "endSize", "gravityModifier", "scale",
    // "maxParticles", "simulationSpace" ("Local" / "World"), "emissionRate", "bursts" ([{"time", "count"}]),
    // "coneAngle", "shapeRadius", "randomSeed".
    void ReadFields(const Value& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    // The seven outputs of the sequence a spawn takes, in order: the cone's tilt and turn, the disc's
    // radius and angle, the speed, lifetime and size. Each is worked out only where used: a held spawn
    // whose particle dies unseen needs only its lifetime.
    static constexpr int kDrawsPerSpawn = 7;
    struct Draws {
        std::uint64_t key, first;
        std::uint32_t out(int i) const { return Output(key, first + std::uint64_t(i)); }
    };
    // The sequence is counter-based: output n is a hash of the key and n, so the outputs of spawns that
    // are never seen are passed over without being made.
    static std::uint32_t Output(std::uint64_t key, std::uint64_t n);
    static std::uint64_t KeyOf(std::uint64_t seed);
    static std::uint64_t FreshKey();
    std::vector<ParticleSystem*> family(bool withChildren);
    void step(float dt);
    // The spawns and the cycle's clock of one step: `spawnOne` is called for each particle due.
    template <typename SpawnOne>
    void emit(float dt, SpawnOne&& spawnOne);
    // Takes the held steps; without `keep` only what outlives the particles (the random sequence, the
    // cycle's clock and bursts) comes out, and the particles are cleared.
    void settle(bool keep);
    // One step of a particle's age and motion under gravity `g`, and its colour from its age.
    static void move(Particle& p, float dt, const glm::vec3& g);
    void fade(Particle& p) const;
    glm::vec3 gravity() const;
    const std::vector<Particle>& live() const {
        settled();
        return particles_;
    }
    // Reading takes the held steps too: the system is never const underneath (it lives on its object).
    void settled() const {
        if (held_ > 0) const_cast<ParticleSystem*>(this)->Settle();
    }
    void spawn();
    Draws drawSpawn();
    // The particle the draws make; held spawns take the placement the steps were held with.
    Particle make(const Draws& d, bool held) const;
    float lifetimeOf(const Draws& d) const;

    float emitCarry_ = 0;        // fractional particles owed by the rate
    size_t nextBurst_ = 0;       // bursts of this cycle already made
    glm::mat4 heldPlace_{1.0f};  // in world space, the emitter's placement the held spawns take
    glm::quat heldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint64_t key_ = FreshKey();
    std::uint64_t nextDraw_ = 0;  // the sequence's next output
    size_t drawSlot_ = 0;         // its place in the scene source's list while enabled
};

// Draws the particle system of its object inside a canvas: each particle a round dot of its size in
// canvas units. The scene path leaves systems that have one alone.
class UIParticle : public Graphic {
public:
    UIParticle() { raycastTarget = false; }
    void Populate(UiBatch& batch, const UiDrawContext& context) override;
};

}  // namespace engine

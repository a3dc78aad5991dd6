// Particle simulation, and the two ways particles reach the screen: camera-facing quads through the scene
// batcher, dots through a panel's draw list.
#include "engine/anim/ParticleSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>

#include "engine/app/FramesDrawn.h"
#include "engine/random/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/UiBatch.h"
#include "engine/scene/MatrixProduct.h"
#include "engine/scene/Value.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct Live {
    DrawList<ParticleSystem> systems;
    int source = 0;
    std::shared_ptr<Mesh> quad;
};

Live& L() {
    static Live l;
    return l;
}

// A unit square facing both ways, so it shows whatever the camera's side.
std::shared_ptr<Mesh> Quad() {
    Live& l = L();
    if (l.quad) return l.quad;
    MeshBuilder b;
    glm::vec3 a{-0.5f, -0.5f, 0}, c{0.5f, -0.5f, 0}, d{0.5f, 0.5f, 0}, e{-0.5f, 0.5f, 0};
    b.Quad(a, c, d, e, Color::White());
    b.Quad(a, e, d, c, Color::White());
    l.quad = std::make_shared<Mesh>(b.Build());
    return l.quad;
}

void EnsureSource() {
    Live& l = L();
    if (l.source) return;
    // After the models (order 0), so quads inside a building still depth-test against it.
    l.source = Renderer::Get().AddSceneSource(10, [](SceneBatcher& batcher) {
        Camera* cam = Camera::main();
        if (!cam) return;
        glm::mat4 facing = glm::mat4_cast(cam->transform().rotation());
        auto mesh = Quad();
        L().systems.ForEach([&](ParticleSystem* s) {
            if (s->GetComponent<UIParticle>() || !s->gameObject().activeInHierarchy()) return;
            float k = s->scale * s->transform().lossyScale().x;
            for (const auto& p : s->particles()) {
                glm::mat4 m = glm::translate(glm::mat4(1), s->WorldPosition(p)) * facing;
                float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
                m = glm::scale(m, glm::vec3(std::max(0.0f, p.size * k * (1 + (s->endSize - 1) * t))));
                batcher.Add(*mesh, m, p.color, false);
            }
        });
    });
}

MinMax ReadMinMax(const Value& v, MinMax def) {
    if (v.IsNumber()) return MinMax(v.AsFloat());
    if (v.IsArray()) return MinMax(v[0].AsFloat(def.min), v[1].AsFloat(def.max));
    return def;
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Component(o),
      duration(o.duration),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      startLifetime(o.startLifetime),
      startSpeed(o.startSpeed),
      startSize(o.startSize),
      startColor(o.startColor),
      endColor(o.endColor),
      endSize(o.endSize),
      gravityModifier(o.gravityModifier),
      scale(o.scale),
      maxParticles(o.maxParticles),
      simulationSpace(o.simulationSpace),
      emissionRate(o.emissionRate),
      bursts(o.bursts),
      coneAngle(o.coneAngle),
      shapeRadius(o.shapeRadius),
      randomSeed(o.randomSeed) {}

std::vector<ParticleSystem*> ParticleSystem::family(bool withChildren) {
    if (!withChildren) return {this};
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : family(withChildren)) {
        s->Settle();
        s->ResumeUpdates();
        if (s->paused_) {
            s->paused_ = false;
            continue;
        }
        if (s->playing_ && s->emitting_) continue;
        s->playing_ = s->emitting_ = true;
        s->time_ = 0;
        s->emitCarry_ = 0;
        s->nextBurst_ = 0;
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* s : family(withChildren)) {
        s->settle(!clear);  // cleared, the held steps leave only their draws and the clock
        s->emitting_ = false;
        s->paused_ = false;
        if (s->particles_.empty()) s->playing_ = false;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* s : family(withChildren)) {
        s->Settle();
        if (s->playing_) s->paused_ = true;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : family(withChildren)) {
        s->settle(false);
    }
}

void ParticleSystem::Emit(int count) {
    Settle();
    for (int i = 0; i < count; ++i) spawn();
    if (count > 0) {
        playing_ = true;
        ResumeUpdates();
    }
}

void ParticleSystem::Simulate(float seconds, bool withChildren) {
    for (ParticleSystem* s : family(withChildren)) {
        s->Settle();
        if (!s->playing_) s->Play(false);
        float left = seconds;
        while (left > 0) {
            float dt = std::min(left, 1 / 30.0f);
            s->step(dt);
            left -= dt;
        }
    }
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == Space::World ? p.position : transform().TransformPoint(p.position);
}

std::uint64_t ParticleSystem::KeyOf(std::uint64_t seed) {
    // SplitMix64's finalizer: nearby seeds give unrelated keys.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t ParticleSystem::Output(std::uint64_t key, std::uint64_t n) {
    return static_cast<std::uint32_t>(KeyOf(key + n * 0xD1B54A32D192ED03ull) >> 32);
}

std::uint64_t ParticleSystem::FreshKey() {
    // A different sequence for each system of each run, without asking the device every time.
    static const std::uint64_t base = (std::uint64_t(std::random_device{}()) << 32) | std::random_device{}();
    static std::atomic<std::uint64_t> made{0};
    return KeyOf(base + made.fetch_add(1, std::memory_order_relaxed));
}

ParticleSystem::Draws ParticleSystem::drawSpawn() {
    const Draws d{key_, nextDraw_};
    nextDraw_ += kDrawsPerSpawn;
    return d;
}

float ParticleSystem::lifetimeOf(const Draws& d) const {
    return std::max(0.01f, Random::RangeOf(d.out(5), startLifetime.min, startLifetime.max));
}

ParticleSystem::Particle ParticleSystem::make(const Draws& d, bool held) const {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    Particle p;
    float k = scale;
    // A direction within the cone around the local up axis, from a point of the shape's disc.
    float spread = coneAngle * std::numbers::pi_v<float> / 180;
    float tilt = std::acos(1 - Random::RangeOf(d.out(0), 0.0f, 1.0f) * (1 - std::cos(spread)));
    float turn = Random::RangeOf(d.out(1), 0.0f, kTurn);
    glm::vec3 dir{std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn)};
    float r = shapeRadius * std::sqrt(Random::RangeOf(d.out(2), 0.0f, 1.0f));
    float at = Random::RangeOf(d.out(3), 0.0f, kTurn);
    p.position = glm::vec3(std::cos(at) * r, 0, std::sin(at) * r) * k;
    p.velocity = dir * Random::RangeOf(d.out(4), startSpeed.min, startSpeed.max) * k;
    if (simulationSpace == Space::World && held) {
        // As TransformPoint and TransformDirection, from the placement the step was held back with.
        p.position = glm::vec3(MatrixTimes(heldPlace_, glm::vec4(p.position, 1.0f)));
        p.velocity = heldRotation_ * p.velocity;
    } else if (simulationSpace == Space::World) {
        p.position = transform().TransformPoint(p.position);
        p.velocity = transform().TransformDirection(p.velocity);
    }
    p.lifetime = lifetimeOf(d);
    p.size = Random::RangeOf(d.out(6), startSize.min, startSize.max);
    p.color = startColor;
    return p;
}

void ParticleSystem::spawn() {
    if (int(particles_.size()) >= maxParticles) return;
    particles_.push_back(make(drawSpawn(), false));
}

glm::vec3 ParticleSystem::gravity() const {
    // Gravity pulls down the world's y; in local space that is the emitter's view of it.
    glm::vec3 g{0, -9.81f * gravityModifier * scale, 0};
    if (simulationSpace == Space::Local) g = transform().InverseTransformDirection(g);
    return g;
}

void ParticleSystem::move(Particle& p, float dt, const glm::vec3& g) {
    p.age += dt;
    p.velocity += g * dt;
    p.position += p.velocity * dt;
}

void ParticleSystem::fade(Particle& p) const {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    p.color = Lerp(startColor, endColor, t);
}

void ParticleSystem::Settle() {
    settle(true);
}

void ParticleSystem::settle(bool keep) {
    const int steps = held_;
    if (steps == 0) {
        if (!keep) particles_.clear();
        return;
    }
    held_ = 0;
    const float dt = heldDt_;
    if (!keep) {
        // The cap binds only where more could live at once than it allows: at most those from before and
        // those born within a longest life. Short of that, the spawns are the clock's alone and each takes
        // its outputs of the sequence, whatever becomes of the particle.
        const float time = time_, carry = emitCarry_;
        const size_t burst = nextBurst_;
        const bool emitting = emitting_;
        std::vector<int> spawns(size_t(steps), 0);
        for (int s = 0; s < steps && heldEmits_; ++s) emit(dt, [&] { ++spawns[size_t(s)]; });
        const float longest = std::nextafter(std::max({0.01f, startLifetime.min, startLifetime.max}),
                                             std::numeric_limits<float>::infinity());
        int span = 0;  // the most steps a particle is alive in, its birth step included
        for (float age = 0; age < longest && span < steps; ++span) age += dt;
        long long window = 0, most = 0, total = 0;
        for (int s = 0; s < steps; ++s) {
            window += spawns[size_t(s)];
            if (s >= span) window -= spawns[size_t(s - span)];
            most = std::max(most, window);
            total += spawns[size_t(s)];
        }
        if (most + (long long)particles_.size() <= maxParticles) {
            nextDraw_ += std::uint64_t(kDrawsPerSpawn) * std::uint64_t(total);
            particles_.clear();
            return;
        }
        time_ = time, emitCarry_ = carry, nextBurst_ = burst, emitting_ = emitting;
    }
    // Every spawn of the held steps is drawn in order (the random sequence, the bursts, the cap on live
    // particles), and the step each particle dies in is found from its age alone: a particle's age is the
    // same sum of dt whatever its motion. Only the particles still alive at the end are made and moved,
    // step by step with the very same float operations: one that died in between was never seen, so its
    // draws need no particle and its death only a count, for the cap.
    constexpr int kNever = std::numeric_limits<int>::max();
    std::vector<int> deaths(size_t(steps) + 1, 0);  // deaths[s]: live particles gone at the end of step s
    std::vector<char> lasts(particles_.size(), 1);
    int alive = int(particles_.size());
    for (size_t i = 0; i < particles_.size(); ++i) {
        float age = particles_[i].age;
        for (int s = 1; s <= steps; ++s) {
            age += dt;
            if (age >= particles_[i].lifetime) {
                ++deaths[size_t(s)];
                lasts[i] = 0;
                break;
            }
        }
    }
    // ages[k]: the age of a particle born k steps before, as k additions of dt to 0 make it.
    std::vector<float> ages{0.0f};
    auto deathOf = [&](float lifetime, int s) {
        const int left = steps - s + 1;  // the steps it is moved in, its birth step included
        while (ages.back() < lifetime && int(ages.size()) <= left) ages.push_back(ages.back() + dt);
        const auto k = std::lower_bound(ages.begin() + 1, ages.end(), lifetime) - ages.begin();
        return k <= left && k < int(ages.size()) ? s + int(k) - 1 : kNever;
    };
    std::vector<Particle> born;
    std::vector<int> bornAt;
    for (int s = 1; s <= steps; ++s) {
        alive -= deaths[size_t(s) - 1];
        if (!heldEmits_) continue;
        emit(dt, [&] {
            if (alive >= maxParticles) return;
            const Draws d = drawSpawn();
            ++alive;
            const int death = deathOf(lifetimeOf(d), s);
            if (death != kNever) {
                ++deaths[size_t(death)];
            } else if (keep) {
                born.push_back(make(d, true));
                bornAt.push_back(s);
            }
        });
    }
    if (!keep) {
        particles_.clear();
        return;
    }
    // The survivors keep their order: those from before the held steps, then the new ones as born.
    size_t out = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        if (!lasts[i]) continue;
        Particle& p = particles_[out++] = particles_[i];
        for (int s = 1; s <= steps; ++s) move(p, dt, heldGravity_);
        fade(p);
    }
    particles_.resize(out);
    for (size_t i = 0; i < born.size(); ++i) {
        Particle& p = born[i];
        for (int s = bornAt[i]; s <= steps; ++s) move(p, dt, heldGravity_);
        fade(p);
        particles_.push_back(p);
    }
}

template <typename SpawnOne>
void ParticleSystem::emit(float dt, SpawnOne&& spawnOne) {
    float from = time_, to = time_ + dt;
    for (; nextBurst_ < bursts.size(); ++nextBurst_) {
        if (bursts[nextBurst_].time > to || bursts[nextBurst_].time > duration) break;
        for (int i = 0; i < bursts[nextBurst_].count; ++i) spawnOne();
    }
    emitCarry_ += emissionRate * (std::min(to, duration) - std::min(from, duration));
    for (; emitCarry_ >= 1; emitCarry_ -= 1) spawnOne();
    time_ = to;
    if (time_ >= duration) {
        if (loop) {
            time_ = std::fmod(time_, std::max(0.001f, duration));
            nextBurst_ = 0;
            // Bursts at the very start of the next cycle wait for the next step.
        } else {
            emitting_ = false;
        }
    }
}

void ParticleSystem::step(float dt) {
    if (paused_ || dt <= 0) return;
    if (!playing_ && particles_.empty()) return;  // a stopped, empty system has nothing to move
    if (playing_ && emitting_) emit(dt, [this] { spawn(); });
    const glm::vec3 g = gravity();
    for (Particle& p : particles_) {
        move(p, dt, g);
        fade(p);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::ReadFields(const Value& f) {
    duration = f.GetFloat("duration", duration);
    loop = f.GetBool("loop", loop);
    playOnAwake = f.GetBool("playOnAwake", playOnAwake);
    startLifetime = ReadMinMax(f["startLifetime"], startLifetime);
    startSpeed = ReadMinMax(f["startSpeed"], startSpeed);
    startSize = ReadMinMax(f["startSize"], startSize);
    if (auto c = Color::Parse(f.GetString("startColor"))) startColor = *c;
    if (auto c = Color::Parse(f.GetString("endColor"))) endColor = *c;
    endSize = f.GetFloat("endSize", endSize);
    gravityModifier = f.GetFloat("gravityModifier", gravityModifier);
    scale = f.GetFloat("scale", scale);
    maxParticles = f.GetInt("maxParticles", maxParticles);
    std::string space = f.GetString("simulationSpace");
    if (space == "World") simulationSpace = Space::World;
    if (space == "Local") simulationSpace = Space::Local;
    emissionRate = f.GetFloat("emissionRate", emissionRate);
    if (f.Has("bursts")) {
        bursts.clear();
        for (const Value& b : f["bursts"].Items()) bursts.push_back({b.GetFloat("time"), b.GetInt("count")});
    }
    std::sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
    coneAngle = f.GetFloat("coneAngle", coneAngle);
    shapeRadius = f.GetFloat("shapeRadius", shapeRadius);
    randomSeed = unsigned(f.GetInt64("randomSeed", randomSeed));
}

void ParticleSystem::Awake() {
    if (randomSeed) {
        key_ = KeyOf(randomSeed);
        nextDraw_ = 0;
    }
    std::sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
}

void ParticleSystem::OnEnable() {
    EnsureSource();
    L().systems.Add(this, drawSlot_);
    // The first play waits for Start, so that code adding the component can still configure it.
    if (started() && playOnAwake) Play(false);
}

void ParticleSystem::Start() {
    if (playOnAwake && !playing_) Play(false);
}

void ParticleSystem::OnDisable() {
    L().systems.Remove(this, drawSlot_);
    // The held steps drew from the random sequence the next play goes on with; their particles go, as a
    // hidden effect starts afresh when shown again.
    settle(false);
    playing_ = emitting_ = paused_ = false;
}

void ParticleSystem::Update() {
    // Stopped with nothing left to move, it has no step to take until Play or Emit: it leaves the pass.
    if (!playing_ && particles_.empty()) return SuspendUpdates();
    const float dt = float(Time::deltaTime());
    // Undrawn, a looping system that emits keeps emitting whatever its steps do: they can wait until
    // something reads it. What they take from the emitter's placement (the local gravity, the world
    // placement of the spawns) is kept with them; a run of held steps ends where any of it changes.
    // One that does not loop holds its steps the same way up to the one that ends its cycle, which is
    // taken as it comes: the clock of held steps is kept to know it.
    const float clock = held_ > 0 && heldEmits_ ? heldTime_ : time_;
    if (!FramesDrawn() && playing_ && emitting_ && !paused_ && dt > 0 && (loop || clock + dt < duration)) {
        const glm::vec3 g = gravity();
        auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
        // In world space the spawns take the placement; unchanged while the transform counts no change.
        const Transform& at = transform();
        const bool world = simulationSpace == Space::World;
        const bool recount = world && at.changeCount() != heldMoves_;
        const bool moved =
            recount && !(same(at.localToWorldMatrix(), heldPlace_) && same(at.rotation(), heldRotation_));
        const bool still = dt == heldDt_ && same(g, heldGravity_) && !moved;
        if (held_ > 0 && (!heldEmits_ || !still)) Settle();
        heldDt_ = dt;
        heldGravity_ = g;
        if (recount) {
            heldPlace_ = at.localToWorldMatrix();
            heldRotation_ = at.rotation();
            heldMoves_ = at.changeCount();
        }
        // An emitter that moved since the last frame takes its step now: held, it would most likely end
        // its run on the next frame, and a run of one step costs more than the step.
        if (!still) return step(dt);
        heldEmits_ = true;
        heldTime_ = clock + dt;
        ++held_;
        return;
    }
    // Stopped, the particles only age and move until the last one dies: that step is known at the start
    // of the run, so the run ends there with nothing left to move, as the steps one by one would end.
    if (!FramesDrawn() && playing_ && !emitting_ && !paused_ && dt > 0 && !particles_.empty()) {
        const glm::vec3 g = gravity();
        const bool still = dt == heldDt_ && std::memcmp(&g, &heldGravity_, sizeof g) == 0;
        if (held_ > 0 && (heldEmits_ || !still)) Settle();
        heldDt_ = dt;
        heldGravity_ = g;
        if (!still) return step(dt);  // turning (its local gravity changed), as a moving emitter above
        if (held_ == 0) {
            heldEmits_ = false;
            heldLast_ = 0;
            for (const Particle& p : particles_) {
                float age = p.age;
                int s = 0;
                while (age < p.lifetime && s < std::numeric_limits<int>::max()) {
                    const float next = age + dt;
                    if (next == age) {  // dt no longer adds to its age: it never dies
                        s = std::numeric_limits<int>::max();
                        break;
                    }
                    age = next;
                    ++s;
                }
                heldLast_ = std::max(heldLast_, std::max(s, 1));
            }
        }
        if (++held_ >= heldLast_) {
            Settle();
            if (particles_.empty()) playing_ = false;
        }
        return;
    }
    Settle();
    step(dt);
}

void UIParticle::Populate(UiBatch& batch, const UiDrawContext& ctx) {
    auto* system = GetComponent<ParticleSystem>();
    if (!system) return;
    batch.SetTransform(glm::mat3(1.0f));
    float pixels = glm::length(glm::vec3(ctx.world[0]));
    glm::mat4 toWorld = ctx.world;
    if (system->simulationSpace == ParticleSystem::Space::World) toWorld = glm::mat4(1.0f);
    for (const auto& p : system->particles()) {
        glm::vec2 at = glm::vec2(toWorld * glm::vec4(p.position, 1));
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        float half = 0.5f * p.size * system->scale * (1 + (system->endSize - 1) * t) * pixels;
        if (half <= 0.05f) continue;
        Color c = p.color * color;
        c.a *= ctx.alpha;
        batch.RoundedRect(at - half, at + half, half, c, 0, Color::Clear());
    }
}

}  // namespace engine

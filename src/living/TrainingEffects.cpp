// The training ground's effects: the desks' casting sparks, the three circles with the ornament of circle
// 1 and the companions of circles 2 and 3, and the tree and trophy sparkles that always play.
#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/GameObject.h"
#include "living/TrainingMgr.h"

namespace living {

namespace {

// The index is the circle number, counted from 0, and it also indexes the two arrays
// LoadStep_3_FaZhenEffect fills, so the order matters. Each name serves both as the asset to load
// and as the point to stand it on.
constexpr const char* kCircleEffects[TrainingMgr::kCircles] = {
    "Training_Step_3_1_Chapter_2", "Training_Step_3_2_Chapter_2", "Training_Step_3_3_Chapter_2"};

// The particles an effect plays are those of its first child.
engine::ParticleSystem* firstChildParticles(engine::Transform& effect) {
    // An effect without a first child, or whose first child has no particle system, gives null;
    // the callers test for that.
    engine::Transform* first = effect.GetChild(0);
    return first ? first->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

// Called from HandleOpen. It leaves the circles, the ornament and the two companions switched off
// for ShowStep_3_FaZhen to start.
void TrainingMgr::LoadStep_3_FaZhenEffect() {
    // The parent is made once and reused when the ground is opened again.
    if (!traningPrent.get()) traningPrent = engine::GameObject::Create("TraningParent");
    engine::GameObject* parent = traningPrent.get();
    if (!parent) return;
    core::AssetMgr& assets = core::AssetMgr::Instance();
    // Each effect stands at the point of its own name in the scene's training ground.
    auto place = [&](const char* name) -> engine::Transform* {
        engine::Transform* effect = assets.LoadGameobj(name);
        if (!effect) return nullptr;
        effect->SetParent(&parent->transform(), false);
        // Points are looked up under the manager's own transform, not under the room model. An
        // effect without a point is logged but still returned, so it stays usable where its parent
        // puts it.
        if (const engine::Transform* point = transform().Find(fmt::format("EffectPoints/{}", name)))
            effect->SetPosition(point->position());
        else
            engine::log::Error("TrainingMgr: no effect point {}", name);
        return effect;
    };
    for (int i = 0; i < kCircles; ++i) {
        // A circle whose particles are already held is skipped, so a second opening does not stack
        // another copy on it.
        if (step_3_FaZhenEffec_Partic[size_t(i)].get()) continue;
        engine::Transform* circle = place(kCircleEffects[i]);
        if (!circle) continue;
        step_3_FaZhenEffect_Obj[size_t(i)] = &circle->gameObject();
        step_3_FaZhenEffec_Partic[size_t(i)] = firstChildParticles(*circle);
        // The circle stays hidden until a student arrives on it.
        circle->gameObject().SetActive(false);
    }
    if (engine::Transform* ornament = place("huntianyi")) {
        hunTianYiObj = &ornament->gameObject();
        if (auto* clip = ornament->gameObject().GetComponent<engine::Animation>()) {
            // Looping is set here because ShowStep_3_FaZhen starts "idle" once and lets it run
            // until the circle is switched off.
            if (auto* idle = (*clip)["idle"]) idle->wrapMode = engine::WrapMode::Loop;
            clip->playAutomatically = false;
            clip->Stop();
            hunTianYiAnimation = clip;
        }
        if (engine::Transform* glow = ornament->Find("glow"))
            if (auto* renderer = glow->gameObject().GetComponent<engine::ModelRenderer>()) {
                // Disables the renderer rather than the object, so the rest of the ornament is
                // untouched.
                renderer->SetEnabled(false);
                hunTianYiMeshRenderer = renderer;
            }
    }
    auto stopped = [&](const char* name) -> engine::ParticleSystem* {
        engine::Transform* effect = place(name);
        engine::ParticleSystem* p = effect ? firstChildParticles(*effect) : nullptr;
        if (p) p->Stop(true, true);
        return p;
    };
    step_3_GanGuo_Patic = stopped("Training_GanGuo_Chapter_2");
    step_3_Water_Patic = stopped("Training_Shui_Chapter_2");
    for (const char* name : {"Training_Tree_Chapter_2", "Training_JiangBei_Chapter_2"})
        if (engine::Transform* effect = place(name))
            if (engine::ParticleSystem* p = firstChildParticles(*effect)) p->Play();
}

// Switched on when a student reaches its circle and off in OnStep_3_Finished. Circle 0 also drives
// the ornament, circle 1 the GanGuo particles and circle 2 the Shui particles. An index outside 0
// to kCircles - 1 is ignored.
void TrainingMgr::ShowStep_3_FaZhen(int circle, bool on) {
    if (circle < 0 || circle >= kCircles) return;
    // The object is activated before its particles are told to play, so Play reaches an active
    // object.
    if (engine::GameObject* glow = step_3_FaZhenEffect_Obj[size_t(circle)].get()) glow->SetActive(on);
    if (engine::ParticleSystem* p = step_3_FaZhenEffec_Partic[size_t(circle)].get())
        on ? p->Play() : p->Stop();
    engine::ParticleSystem* companion = circle == 1   ? step_3_GanGuo_Patic.get()
                                        : circle == 2 ? step_3_Water_Patic.get()
                                                      : nullptr;
    if (companion) on ? companion->Play() : companion->Stop();
    if (circle != 0) return;
    if (engine::Animation* clip = hunTianYiAnimation.get()) on ? (void)clip->Play("idle") : clip->Stop();
    if (engine::ModelRenderer* glow = hunTianYiMeshRenderer.get()) glow->SetEnabled(on);
}

// Does nothing for a desk that has not been built or whose sparks did not load; deskCasts holds a
// null entry in the second case.
void TrainingMgr::PlayStep_1_Eff(int desk) {
    TrainingMgr* mgr = Instance();
    if (!mgr || desk < 0 || desk >= static_cast<int>(mgr->deskCasts.size())) return;
    engine::ParticleSystem* cast = mgr->deskCasts[size_t(desk)].get();
    if (!cast) return;
    // Every cast starts the sparks afresh.
    cast->Stop(true, true);
    cast->Play();
}

}  // namespace living

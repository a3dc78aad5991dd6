// The interface particle effects of upgrades and unlocks: one effect object per kind, moved onto the
// element being upgraded and played there, or lent to a panel and given back.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/Singleton.h"

namespace engine {
class ParticleSystem;
}

namespace ui {

// Where an effect is used.
enum class Eff_pos : int {
    Ef_Comment = 0,
    Ef_CanTing = 1,
    Ef_Teacher = 2,
    Ef_magician = 3,
    Ef_ClassRoom = 4,
    Ef_fruit = 5
};
enum class Eff_type : int { Ef_Up = 0, Ef_unlock = 1 };

class UIParticlEffMgr : public core::Singleton<UIParticlEffMgr> {
public:
    engine::GameObject* CourseIconEff = nullptr;
    engine::GameObject* SliderEff = nullptr;
    engine::GameObject* SliderEff2 = nullptr;
    engine::GameObject* GoodsUnlockEff = nullptr;
    engine::GameObject* UIUnlockEff = nullptr;
    engine::GameObject* CantinUnlockEff = nullptr;
    engine::GameObject* CantinUpEff = nullptr;
    engine::GameObject* UIUpgradeEff = nullptr;
    engine::GameObject* TeacherAndStudetUp = nullptr;
    engine::GameObject* TeacherUnlock = nullptr;
    engine::GameObject* FruitUp = nullptr;
    engine::GameObject* FruitUnlock = nullptr;
    engine::GameObject* TeacherUp = nullptr;
    engine::GameObject* SchoolStor = nullptr;

    engine::ParticleSystem* UpgradeSys = nullptr;
    engine::ParticleSystem* UnlockeSys = nullptr;
    engine::ParticleSystem* TeacherAndStudetUp_eff = nullptr;
    engine::ParticleSystem* TeacherUnlock_eff = nullptr;
    engine::ParticleSystem* FruitUp_eff = nullptr;
    engine::ParticleSystem* FruitUnlock_eff = nullptr;
    engine::ParticleSystem* CantinUp_eff = nullptr;
    engine::ParticleSystem* CantinUnlock_eff = nullptr;
    engine::ParticleSystem* TeacherUp_eff = nullptr;
    engine::ParticleSystem* SchoolStor_eff = nullptr;

    void PlayUpAndUnlockEff(Eff_pos pos, Eff_type type, engine::GameObject* target);
    void PlayUpEff(engine::GameObject* target) {
        PlayUpAndUnlockEff(Eff_pos::Ef_Comment, Eff_type::Ef_Up, target);
    }
    void PlayUnlockEff(engine::GameObject* target) {
        PlayUpAndUnlockEff(Eff_pos::Ef_Comment, Eff_type::Ef_unlock, target);
    }
    void PlaySchoolStorEff(engine::GameObject* target);
    // Parents an effect object that a panel borrowed back under the manager.
    void SetEffOriginalPos(engine::GameObject* effect);
    // Lends `effect` to `parent` at `local`, plays its first child's particles and takes it back.
    static void PlayLent(engine::GameObject* effect, engine::Transform* parent, glm::vec3 local);
    // A timer dial's flash after a purchase: the hand turned to `euler`, shown for its while, with
    // `effect` played at its tip.
    static void PlayDialSplash(engine::GameObject* splash, glm::vec3 euler, engine::GameObject* effect);

protected:
    // Effect objects left unset are the children of the same names (also inactive ones).
    void Awake() override;

private:
    static void playAt(engine::GameObject* effect, engine::ParticleSystem* particles,
                       engine::GameObject* target);
};

}  // namespace ui

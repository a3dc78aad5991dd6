// Which effect object plays for which use, and the lending of effect objects to panels.
#include "ui/UIParticlEffMgr.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "ui/AutoHide.h"

namespace ui {

namespace {

// Plays interface effects whose particle system sits on the first child of an effect object. Awake
// pairs each object with its system, and the play methods choose a pair by use and then move the
// object onto the target and start the system. PlayLent works on any effect object instead: it
// hangs it under a panel's transform, starts it and puts it back under the manager. A missing
// object or target makes a play call do nothing.
engine::ParticleSystem* firstChildParticles(engine::GameObject* effect) {
    if (!effect) return nullptr;
    engine::Transform* child = effect->transform().GetChild(0);
    return child ? child->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

void UIParticlEffMgr::Awake() {
    auto find = [this](engine::GameObject*& field, const char* name) {
        // A field that is already set wins over the child of the same name.
        if (field) return;
        if (engine::Transform* t = transform().FindDeep(name)) field = &t->gameObject();
    };
    find(CourseIconEff, "CourseIconEff");
    find(SliderEff, "SliderEff");
    find(SliderEff2, "SliderEff2");
    find(GoodsUnlockEff, "GoodsUnlockEff");
    find(UIUnlockEff, "UIUnlockEff");
    find(CantinUnlockEff, "CantinUnlockEff");
    find(CantinUpEff, "CantinUpEff");
    find(UIUpgradeEff, "UIUpgradeEff");
    find(TeacherAndStudetUp, "TeacherAndStudetUp");
    find(TeacherUnlock, "TeacherUnlock");
    find(FruitUp, "FruitUp");
    find(FruitUnlock, "FruitUnlock");
    find(TeacherUp, "TeacherUp");
    find(SchoolStor, "SchoolStor");

    // Runs after the lookups above, because it reads the effect objects they fill in. An effect
    // that was not found leaves its system null, which playAt checks.
    auto take = [](engine::ParticleSystem*& field, engine::GameObject* effect) {
        if (!field) field = firstChildParticles(effect);
    };
    // The two names differ here: UpgradeSys belongs to UIUpgradeEff, and UnlockeSys to
    // GoodsUnlockEff rather than UIUnlockEff. PlayUpAndUnlockEff must pass the same pairs, or one
    // object would move while another's particles play.
    take(UpgradeSys, UIUpgradeEff);
    take(UnlockeSys, GoodsUnlockEff);
    take(TeacherAndStudetUp_eff, TeacherAndStudetUp);
    take(TeacherUnlock_eff, TeacherUnlock);
    take(FruitUp_eff, FruitUp);
    take(FruitUnlock_eff, FruitUnlock);
    take(CantinUp_eff, CantinUpEff);
    take(CantinUnlock_eff, CantinUnlockEff);
    take(TeacherUp_eff, TeacherUp);
    take(SchoolStor_eff, SchoolStor);
}

void UIParticlEffMgr::playAt(engine::GameObject* effect, engine::ParticleSystem* particles,
                             engine::GameObject* target) {
    if (!effect || !particles || !target) return;
    // Only the position is taken over; the effect keeps its parent, and the particle child moves
    // along with it.
    effect->transform().SetPosition(target->transform().position());
    particles->Play();
}

void UIParticlEffMgr::PlayUpAndUnlockEff(Eff_pos pos, Eff_type type, engine::GameObject* target) {
    // Any type other than Ef_Up is treated as an unlock: Ef_fruit with Ef_unlock plays FruitUnlock
    // on the target.
    const bool up = type == Eff_type::Ef_Up;
    switch (pos) {
        case Eff_pos::Ef_Comment:
        case Eff_pos::Ef_CanTing:
            if (up)
                playAt(UIUpgradeEff, UpgradeSys, target);
            else
                playAt(GoodsUnlockEff, UnlockeSys, target);
            break;
        case Eff_pos::Ef_Teacher:
            // Nothing upgrades a teacher through here; its unlock shares the magician's effect.
            if (!up) playAt(TeacherUnlock, TeacherUnlock_eff, target);
            break;
        case Eff_pos::Ef_magician:
            if (up)
                playAt(TeacherAndStudetUp, TeacherAndStudetUp_eff, target);
            else
                playAt(TeacherUnlock, TeacherUnlock_eff, target);
            break;
        case Eff_pos::Ef_fruit:
            if (up)
                playAt(FruitUp, FruitUp_eff, target);
            else
                playAt(FruitUnlock, FruitUnlock_eff, target);
            break;
        // Classrooms have no effect here, so the call ends without playing.
        case Eff_pos::Ef_ClassRoom:
            break;
    }
}

void UIParticlEffMgr::PlaySchoolStorEff(engine::GameObject* target) {
    playAt(SchoolStor, SchoolStor_eff, target);
}

void UIParticlEffMgr::SetEffOriginalPos(engine::GameObject* effect) {
    // The local position is not reset; PlayLent and playAt each set a new position before the next
    // play.
    if (effect) effect->transform().SetParent(&transform(), false);
}

void UIParticlEffMgr::PlayLent(engine::GameObject* effect, engine::Transform* parent, glm::vec3 local) {
    if (!effect || !parent) return;
    // The parent comes first because the local position is measured from it.
    effect->transform().SetParent(parent, false);
    effect->transform().SetLocalPosition(local);
    effect->SetActive(true);
    if (engine::ParticleSystem* particles = firstChildParticles(effect)) particles->Play();
    // The effect is handed back within the same call, right after the particles start, not when
    // they finish. Without a manager it stays under the panel.
    if (UIParticlEffMgr* mgr = Instance()) mgr->SetEffOriginalPos(effect);
}

void UIParticlEffMgr::PlayDialSplash(engine::GameObject* splash, glm::vec3 euler,
                                     engine::GameObject* effect) {
    // Without a splash the effect is skipped too, since it would have nothing to hang on.
    if (!splash) return;
    // The effect becomes a child of the hand, so its offset of 75 along y turns with it: with an
    // angle of 90 about z and unit scale, (0, 75, 0) ends up at (-75, 0, 0) from the hand's
    // origin.
    splash->transform().SetLocalEulerAngles(euler);
    if (auto* hide = splash->GetComponent<AutoHide>()) hide->OnShow();
    // The effect sits at the hand's tip, on the dial's rim.
    PlayLent(effect, &splash->transform(), glm::vec3(0, 75, 0));
}

}  // namespace ui

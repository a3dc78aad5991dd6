// Head displays, chapter-1 event objects and the monster models of the later chapters.
#include "adventure/monsters/ZeriviziActors.h"

#include <fmt/format.h>

#include "core/GlobeFunction.h"
#include "core/Random.h"
#include "engine/anim/Animator.h"
#include "engine/input/Physics.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Value.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "ui/EffectMgr.h"

namespace adventure {
namespace {

// Drives what a campus monster shows on the map and how it leaves it. GetZeriviziID holds a
// strength and compares it with the school's combat power, read afresh on each call, to colour the
// text and decide whether the head is shown. ZeriviziAction handles icons, position and a
// first-in, first-out queue of actions for arrivals, with FlowerAction as its standing variant.
// Specialrole_2 plays timed attacks and the death, and finds its GetZeriviziID among its children
// to switch the head off when beaten and on again when enabled.
std::int64_t schoolPower() {
    return save::PlayerDataMgr::GetAllMagicianConbatPower();
}

engine::GameObject* child(engine::GameObject& o, std::string_view path) {
    engine::Transform* t = o.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

// ---- GetZeriviziID --------------------------------------------------------------------------------------

void GetZeriviziID::Awake() {
    // References that are already set are kept. The text is searched under the head, so without a
    // head it stays null and SetCambatPower writes nothing.
    if (!headUI) headUI = child(gameObject(), "HeadUI");
    if (!cambat_text && headUI)
        if (engine::GameObject* t = child(*headUI, "Cambat_Text"))
            cambat_text = t->GetComponent<engine::Text>();
}

const char* GetZeriviziID::ColorFor(std::int64_t strength, std::int64_t power) {
    if (power >= strength) return greenColor;
    // For a strength of 5000, a power of 5000 is green, 4000 is still orange because 4000 + 1000
    // is not below 5000, and 3999 is red.
    if (power + 1000 < strength) return redColor;
    return orgColor;
}

void GetZeriviziID::SetCambatPower() {
    if (!cambat_text) return;
    cambat_text->SetText(fmt::format("<color={0}>{1}</color>", ColorFor(cambatPower, schoolPower()),
                                     core::GlobeFunction::NumberExtension(cambatPower)));
}

void GetZeriviziID::RenderHeadUI() {
    if (!headUI) return;
    headUI->SetActive(schoolPower() >= cambatPower);
}

void GetZeriviziID::SetCanvasActive(bool active) {
    if (headUI) headUI->SetActive(active);
}

// ---- ZeriviziAction -------------------------------------------------------------------------------------

void ZeriviziAction::Init() {
    // Only the one walking template of this name moves; the campus monsters keep their template's name.
    if (gameObject().name() != "Zerivizi_3") return;
    // The model must be the first child. A missing child or path leaves dirDownObj as it was, and
    // the actor still counts as initialised.
    if (engine::Transform* model = transform().GetChild(0))
        if (engine::GameObject* down = child(model->gameObject(), "DownAndLeft/front")) {
            dirDownObj = down;
            dirDownObj->SetActive(true);
        }
    m_isInit = true;
}

void ZeriviziAction::SetIcon(bool isZerivizi) {
    // Icon4 decides for both: without it Icon1 is not touched either, so the two are switched as
    // opposites or not at all.
    if (!Icon4) return;
    Icon4->SetActive(isZerivizi);
    if (Icon1) Icon1->SetActive(!isZerivizi);
}

void ZeriviziAction::TeleporToTarget(const glm::vec3& position) {
    transform().SetPosition(position);
}

void ZeriviziAction::EnqueueArrivedAction(std::function<void(ZeriviziAction&)> action) {
    if (!action) return;
    arrivedActionList.push_back(std::move(action));
    m_arrivedActionCount = int(arrivedActionList.size());
}

void ZeriviziAction::DequeueArrivedAction() {
    if (arrivedActionList.empty()) {
        engine::log::Error("{0}: 移动逻辑出错", gameObject().name());
        m_arrivedActionCount = 0;
        return;
    }
    // The action is taken out and the count updated before it runs, so it may enqueue further
    // actions without disturbing its own entry.
    auto action = std::move(arrivedActionList.front());
    arrivedActionList.pop_front();
    m_arrivedActionCount = int(arrivedActionList.size());
    action(*this);
}

engine::GameObject* ZeriviziAction::FindChildAndInit(engine::GameObject& parent, const std::string& name) {
    return child(parent, name);
}

void ZeriviziAction::HideObjIfNotNull(engine::GameObject* object) {
    if (object) object->SetActive(false);
}

void FlowerAction::SetIcon(bool isZerivizi) {
    Icon1 = child(gameObject(), "Other/Canvas/Icon1");
    // Icon4 is searched only while unset, and both lookups come before the base call, which does
    // the switching.
    if (!Icon4) Icon4 = child(gameObject(), "Other/Canvas/Icon4");
    ZeriviziAction::SetIcon(isZerivizi);
}

// ---- Specialrole_2 --------------------------------------------------------------------------------------

void Specialrole_2::ReadFields(const engine::Value& fields) {
    isChangeAnimat = fields.GetBool("isChangeAnimat", isChangeAnimat);
    isHaveAnimatorEvent = fields.GetBool("isHaveAnimatorEvent", isHaveAnimatorEvent);
    deathTime = fields.GetFloat("deathTime", deathTime);
}

void Specialrole_2::Start() {
    zerivizi = gameObject().GetComponentInChildren<GetZeriviziID>(true);
    if (!boxCollider) boxCollider = gameObject().GetComponent<engine::BoxCollider>();
    if (isChangeAnimat) {
        // The first attack comes after a wait drawn between 20 and 30, replacing the default of
        // 25; Update draws the later ones between 30 and 50.
        AutoRefreshTime = float(core::Rand().Range(20, 30));
        if (!animator)
            if (engine::Transform* c = transform().GetChild(1))
                animator = c->gameObject().GetComponent<engine::Animator>();
    }
}

// Takes back what PlayDie switched off, so an object that was hidden after its death has its
// collider and head again when it is enabled. The lookups are repeated here so that this does not
// depend on Start having run.
void Specialrole_2::OnEnable() {
    if (!boxCollider) boxCollider = gameObject().GetComponent<engine::BoxCollider>();
    if (boxCollider) boxCollider->SetEnabled(true);
    if (!zerivizi) zerivizi = gameObject().GetComponentInChildren<GetZeriviziID>(true);
    if (isChangeAnimat && zerivizi) zerivizi->SetCanvasActive(true);
}

void Specialrole_2::Update() {
    if (!isChangeAnimat) return;
    curTime += float(engine::Time::deltaTime());
    if (curTime > AutoRefreshTime) {
        AutoRefreshTime = float(core::Rand().Range(30, 50));
        curTime = 0;
        if (animator) animator->SetTrigger("attack");
    }
}

// Plays the effect at the second child, or at the object itself when there is none, before
// deactivating the object.
void Specialrole_2::vanish() {
    engine::Transform* at = transform().GetChild(1);
    if (ui::EffectMgr* fx = ui::EffectMgr::Instance()) fx->PlayZeriviziHidelEff(at ? at : &transform(), 2);
    gameObject().SetActive(false);
}

// Chooses one of three endings: without isChangeAnimat the object vanishes at once; with
// isHaveAnimatorEvent it only triggers the clip and does not hide the object itself; otherwise
// SpecialroleDie waits and hides it.
void Specialrole_2::PlayDie() {
    if (!isChangeAnimat) {
        vanish();
        return;
    }
    if (zerivizi) zerivizi->SetCanvasActive(false);
    if (isHaveAnimatorEvent) {
        if (boxCollider) boxCollider->SetEnabled(false);
        if (animator) animator->SetTrigger("die");
        return;
    }
    // The timed death is started only while the object is active in the hierarchy; an inactive one
    // goes straight to vanish.
    if (gameObject().activeInHierarchy())
        StartCoroutine(SpecialroleDie());
    else
        vanish();
}

engine::Routine Specialrole_2::SpecialroleDie() {
    // Switched off before the wait, so the dying monster's collider is out of use for the whole of
    // deathTime.
    if (boxCollider) boxCollider->SetEnabled(false);
    if (animator) animator->SetTrigger("die");
    co_await engine::WaitForSeconds(deathTime);
    vanish();
}

}  // namespace adventure

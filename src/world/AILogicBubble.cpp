// The walking student's reactions: lost-student count, speech bubbles and the evaluations they leave.
#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/PoolMgr.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "world/AILogic.h"
#include "world/BubbleText.h"
#include "world/BubbleUI.h"
#include "world/CampusAssets.h"
#include "world/CampusHooks.h"

namespace world {

namespace {

// Maps a situation number to true while some student has the full text for it up. The map is
// shared by all students, and null comes back when there is no GlobeFunction, so callers check
// before use.
std::map<int, bool>* sharedBubbleMap() {
    core::GlobeFunction* g = core::GlobeFunction::Instance();
    return g ? &g->BubbleShowDict : nullptr;
}

// An unset hook counts as 0. The test in ShowBubbleBox is a strict "greater than" against a roll
// from 0 upwards, so 0 suppresses nothing.
float negativeCommentOdds() {
    const auto& odds = Hooks().negativeCommentOdds;
    return odds ? odds() : 0.0f;
}

AIHpBind* binding(AILogic& ai) {
    AIHpBind* bind = ai.GetComponent<AIHpBind>();
    return bind ? bind : ai.gameObject().AddComponent<AIHpBind>();
}

BubbleUI* takeBubble(AILogic& ai, bool firstLayer) {
    engine::Transform* t =
        core::AssetMgr::Instance().LoadGameobjFromPool(std::string(assets::kBubble), core::PoolPolicy::Much);
    if (!t) return nullptr;
    binding(ai)->Init(t, firstLayer);
    BubbleUI* bubble = t->gameObject().GetComponent<BubbleUI>();
    return bubble ? bubble : t->gameObject().AddComponent<BubbleUI>();
}

void giveBack(engine::Transform* bubble) {
    if (core::PoolMgr* pools = core::PoolMgr::Instance(); bubble && pools) pools->DespawnOne(bubble);
}

// The 5-second life of a bubble; it stops with the student's other routines when the student is disabled,
// and the student's disable then takes the bubble down itself.
engine::Routine hideLater(AILogic* ai, engine::Transform* bubble, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The pointer tells whether this timer still owns the display: ResetBubble nulls it, and a
    // newer bubble replaces it. In both cases the older timer must leave the student's state
    // alone.
    if (ai->shownBubble != bubble) co_return;  // taken down meanwhile
    ai->ResetBubble();
}

engine::Routine guideBubbleLife(AILogic* ai, engine::Transform* bubble) {
    co_await engine::WaitForSeconds(5);
    // A later takeBubble may have bound the student to another bubble, so the binding is dropped
    // only while it still points at this one. The bubble itself goes back to the pool either way.
    if (AIHpBind* bind = ai->GetComponent<AIHpBind>();
        bind && bind->m_ImageTrans.get() == &bubble->gameObject())
        bind->Forget();
    giveBack(bubble);
}

}  // namespace

void AILogic::AddLossAi(E_BubbleSituation s) {
    if (!IsLossSituation(s)) return;
    if (core::GlobeFunction* g = core::GlobeFunction::Instance()) g->ModifyALLossStudent(1);
}

void AILogic::ShowBubbleBox(E_BubbleSituation s, int roomIndex) {
    // Counted before any roll or early return, so a lost student is counted even when no bubble
    // appears.
    AddLossAi(s);
    bubbleData = EvaluationSystem_DataBase::GetPropertyByID(static_cast<int>(s));
    if (!bubbleData) return;
    emojIndex = bubbleData->RelevantEmoj;
    core::IRandom& random = core::Rand();
    // With a Probability of 30, a roll of 30 goes on and a roll of 31 stops. The roll stands
    // first, so a random number is used up even while a bubble is showing.
    if (bubbleData->Probability < random.Range(0, 101) || isShowwing) return;
    if (bubbleData->RelevantEmoj > 1 && negativeCommentOdds() > static_cast<float>(random.Range(0, 101)))
        return;
    CheckBubbleStatue(s, roomIndex);
}

void AILogic::CheckBubbleStatue(E_BubbleSituation s, int roomIndex) {
    std::map<int, bool>* shared = sharedBubbleMap();
    if (!shared) return;
    auto [entry, added] = shared->try_emplace(static_cast<int>(s), false);
    // One student at a time speaks the text of a situation; while that flag is up, others show
    // only the emoji. A situation met for the first time was just entered as false and so gets the
    // text.
    if (!entry->second)
        ShowBubbleContent(s, roomIndex);
    else if (save::PlayerDataMgr::GetDialogueDisplay())
        ShowBubbleEmoj(s, roomIndex);
}

void AILogic::ShowBubbleContent(E_BubbleSituation s, int roomIndex) {
    bubbleTuple = {};
    const BubbleText text = ComposeBubbleText(s, roomIndex, bubbleData);
    if (text.textKey) bubbleTuple.first.assign(text.textKey->begin(), text.textKey->end());
    if (text.nameKey) bubbleTuple.second.assign(text.nameKey->begin(), text.nameKey->end());
    // Recorded before the display check, so the evaluation is left even with dialogue switched off
    // or no bubble to be had.
    RecordBubbleEvaluation(s, roomIndex, m_modelID, text);
    if (!save::PlayerDataMgr::GetDialogueDisplay()) return;
    BubbleUI* bubble = takeBubble(*this, false);
    if (!bubble) return;
    // Raised only once a bubble is in hand, because it is ResetBubble, through
    // shownBubbleSituation, that lowers it again.
    if (std::map<int, bool>* shared = sharedBubbleMap()) (*shared)[static_cast<int>(s)] = true;
    bubble->ShowBubbleContent(text.text, emojIndex);
    shownBubble = &bubble->transform();
    shownBubbleSituation = static_cast<int>(s);
    isShowwing = true;
    if (gameObject().activeInHierarchy()) StartCoroutine(hideLater(this, shownBubble, lateHideBubbleWFS));
}

void AILogic::ShowBubbleEmoj(E_BubbleSituation, int) {
    BubbleUI* bubble = takeBubble(*this, true);
    if (!bubble) return;
    bubble->ShowBubbleEmoj(emojIndex);
    shownBubble = &bubble->transform();
    // -1 marks a bubble that does not own a shared flag, so ResetBubble leaves the flag to the
    // student whose text is up.
    shownBubbleSituation = -1;
    isShowwing = true;
    if (gameObject().activeInHierarchy()) StartCoroutine(hideLater(this, shownBubble, lateHideBubbleWFS));
}

void AILogic::ShowBubbleBox_ToGuide(const std::string& text) {
    BubbleUI* bubble = takeBubble(*this, true);
    if (!bubble) return;
    bubble->ShowBubbleContent(text, 4);
    if (!gameObject().activeInHierarchy()) return;
    // Tutorial speech keeps its own life: it does not take part in the student's reaction flag.
    engine::Transform* shown = &bubble->transform();
    StartCoroutine(guideBubbleLife(this, shown));
}

void AILogic::ResetBubble() {
    if (shownBubbleSituation >= 0)
        if (std::map<int, bool>* shared = sharedBubbleMap()) (*shared)[shownBubbleSituation] = false;
    if (shownBubble) {
        // The binding lets go before the bubble returns to the pool, where another student may be
        // handed the same object.
        if (AIHpBind* bind = GetComponent<AIHpBind>();
            bind && bind->m_ImageTrans.get() == &shownBubble->gameObject())
            bind->Forget();
        giveBack(shownBubble);
    }
    shownBubble = nullptr;
    shownBubbleSituation = -1;
    isShowwing = false;
}

}  // namespace world

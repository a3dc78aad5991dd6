// The battle's own screen: the stage that holds a card's battle view, the two sides with their health, the
// latest hits and the settlement (which the view draws on the stage).
#include "adventure/battle/BattleScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "adventure/battle/BattlePanel.h"
#include "adventure/battle/BattleingPanel.h"
#include "adventure/battle/CombatFighters.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "ui/ChildLookup.h"

namespace adventure {

namespace {
// Shows one battle view at a time on a full-page stage and draws its state as texts, bars and
// portraits. Show remembers the view's parent and sibling index before moving it, and Return uses
// them to put it back. While a view is shown, Update calls Refresh, which copies the fighters'
// values into plain fields, and draw then writes those fields into the parts. The battle itself
// runs in the view; this code only reads it, so closing the screen does not end the battle.
constexpr int kMonsterPortraits = 6;

// Gives a bar's fill from 0 to 1: 50 of 200 gives 0.25, health below zero gives 0, and a total of
// 0 gives 0 instead of a division by zero.
float share(std::int32_t cur, std::int32_t total) {
    return total > 0 ? std::clamp(static_cast<float>(cur) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
}
}  // namespace

std::string MonsterPortrait(const std::string& skeletonName) {
    // A boss of a map's group is drawn as that group's monster (crowned on the stage).
    int map = 0, group = 0;
    // Both numbers must be read, so a name with only a map number fails. The second pattern is
    // tried only when the first does not match.
    const bool named = std::sscanf(skeletonName.c_str(), "monster_%d_%d", &map, &group) == 2 ||
                       std::sscanf(skeletonName.c_str(), "boss_%d_%d", &map, &group) == 2;
    if (!named || map < 1 || group < 1) return {};
    // Each map moves three portraits on and the count wraps after six: map 2 group 1 gives
    // monster_4, and map 3 group 2 gives (6 + 1) % 6 + 1, so monster_2.
    return fmt::format("monster_{0}", ((map - 1) * 3 + group - 1) % kMonsterPortraits + 1);
}

void BattleScreen::findParts() {
    // The search runs once, even if some parts were not found. A second run would also add a
    // second listener to the back button, and one click would then play the sound twice.
    if (found_) return;
    found_ = true;
    engine::Transform& root = transform();
    stage = root.FindDeep("Stage");
    for (int k = 0; k < kMates; ++k)
        mates[k] = ui::DeepChild<engine::Image>(root, fmt::format("Mate_{0}", k));
    teamBar = ui::DeepChild<engine::Image>(root, "TeamHp_Fill");
    teamHpText = ui::DeepChild<engine::Text>(root, "TeamHp_Text");
    monsterImage = ui::DeepChild<engine::Image>(root, "Foe_Img");
    monsterBar = ui::DeepChild<engine::Image>(root, "FoeHp_Fill");
    monsterHpText = ui::DeepChild<engine::Text>(root, "FoeHp_Text");
    countText = ui::DeepChild<engine::Text>(root, "FoeCount_Text");
    titleText = ui::DeepChild<engine::Text>(root, "BattleTitle_Text");
    for (int k = 0; k < kLogLines; ++k)
        logTexts[k] = ui::DeepChild<engine::Text>(root, fmt::format("Hit_{0}", k));
    // Back to the campus page: the battle goes on in its card.
    if (auto* back = ui::DeepChild<engine::Button>(root, "BattleBack_Btn"))
        back->onClick.AddListener([this] {
            if (auto& play = save::PlayerDataMgr::Hooks().PlayMusicEff) play("return");
            Close();
        });
}

void BattleScreen::Show(BattleingPanel* view) {
    if (!view) return;
    findParts();
    // The earlier view goes home before home_ and homeIndex_ are overwritten. Return also
    // deactivates this screen, so the activation has to come after it.
    if (shown_ && shown_ != view) Return(shown_);
    gameObject().SetActive(true);
    // Showing the same view again only refreshes it. Reading its parent a second time would record
    // the stage as its home.
    if (shown_ != view) {
        engine::Transform& t = view->transform();
        home_ = t.parent();
        homeIndex_ = t.GetSiblingIndex();
        if (stage) t.SetParent(stage, false);
        shown_ = view;
        // Starting from the view's current hit count keeps a hit landed before the screen opened
        // out of the emptied log.
        seenHits_ = view->shownHit.count;
        log = {};
    }
    Refresh();
}

void BattleScreen::Return(BattleingPanel* view) {
    if (!view || view != shown_) return;
    engine::Transform& t = view->transform();
    if (home_) {
        t.SetParent(home_, false);
        t.SetSiblingIndex(homeIndex_);
    }
    shown_ = nullptr;
    home_ = nullptr;
    gameObject().SetActive(false);
}

void BattleScreen::Refresh() {
    BattleingPanel* view = shown_;
    if (!view) return;
    if (const Combat_Player* p = view->player) {
        // Health can drop below zero on the last hit; the text then shows 0.
        teamHp = fmt::format("{0}/{1}", std::max(p->curHP, 0), p->totalHP);
        teamFill = share(p->curHP, p->totalHP);
    }
    if (const Combat_Monster* m = view->monster) {
        monsterHp = fmt::format("{0}/{1}", std::max(m->curHP, 0), m->totalHP);
        monsterFill = share(m->curHP, m->totalHP);
        monsterIcon = MonsterPortrait(m->skeletonName);
        if (m->monsterType == MonsterType::boss && !monsterIcon.empty())
            monsterHp = "<icon=skull> " + monsterHp;
    }
    count = view->monsterCountString;
    // Every hit since the last look, newest first; the captain's ultimate marked apart from a normal skill.
    const BattleingPanel::ShownHit& hit = view->shownHit;
    if (hit.count != seenHits_) {
        seenHits_ = hit.count;
        // Rotating through reverse iterators moves the last entry to the front: A, B, C, D becomes
        // D, A, B, C. The next line overwrites D, the oldest.
        std::rotate(log.rbegin(), log.rbegin() + 1, log.rend());
        log[0] = fmt::format("<icon=magician_{0}> <icon={1}> -{2}", view->magicianID,
                             hit.big ? "star_glow" : "sparkles", hit.damage);
    }
    draw();
}

void BattleScreen::draw() {
    BattleingPanel* view = shown_;
    const save::AdventureSave* record = view ? view->Record() : nullptr;
    for (int k = 0; k < kMates; ++k) {
        if (!mates[k]) continue;
        // A missing record, a short mate list and an empty slot of -1 all lead to a hidden
        // portrait.
        const std::int32_t id = record && static_cast<int>(record->MateID.size()) > k
                                    ? record->MateID[static_cast<std::size_t>(k)]
                                    : -1;
        mates[k]->gameObject().SetActive(id > 0);
        if (id > 0) mates[k]->SetIcon(fmt::format("magician_{0}", id));
    }
    if (teamBar) teamBar->fillAmount = teamFill;
    if (teamHpText) teamHpText->SetText(teamHp);
    if (monsterBar) monsterBar->fillAmount = monsterFill;
    if (monsterHpText) monsterHpText->SetText(monsterHp);
    if (monsterImage) {
        monsterImage->gameObject().SetActive(!monsterIcon.empty());
        if (!monsterIcon.empty()) monsterImage->SetIcon(monsterIcon);
    }
    if (countText) countText->SetText(count);
    if (titleText && view && view->battlePanel) titleText->SetText(view->battlePanel->levelName);
    for (int k = 0; k < kLogLines; ++k)
        if (logTexts[k]) logTexts[k]->SetText(log[static_cast<std::size_t>(k)]);
}

void BattleScreen::Update() {
    // A view its card took back (the battle was left) closes the screen.
    if (shown_ && shown_->transform().parent() != stage) {
        // The view already has another parent here, so it must not be moved again; only the
        // screen's own references are dropped.
        shown_ = nullptr;
        home_ = nullptr;
        gameObject().SetActive(false);
        return;
    }
    Refresh();
}

}  // namespace adventure

// The evaluations tab.
#include "classrooms/EvaluationPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/MusicMgr.h"

namespace classrooms {

using save::PlayerDataMgr;

// Fills the evaluations tab from the stored comments and runs the switch for the students' speech
// bubbles. Enabling the tab loads the switch value, draws the switch and headings, and then
// rebuilds the comment list. The list code reuses item objects and cached portraits between
// refreshes, and counts praises on the way for the percentage and the bar.
int PraiseShare(int praises, int all) {
    // No comments count as full praise, which agrees with the 100% shown for an empty list and
    // avoids dividing by zero.
    if (all <= 0) return 100;
    // For example, 1 praise of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives 38.
    return static_cast<int>(std::nearbyint(100.0 * praises / all));  // the default rounding: halves to even
}

void EvaluationItem::SetIcon(const engine::assets::SpritePtr& sprite) {
    if (auto* img = widget<engine::Image>("EvaluaItemIcon_Img"); img && img->sprite != sprite)
        img->sprite = sprite;
}

void EvaluationItem::SetDesc(const std::string& text) {
    if (auto* t = widget<engine::Text>("EvaluaItemDesc_Text"); t && t->text() != text) t->SetText(text);
}

void EvaluationItem::SetEval(bool isBad) {
    show("EvaluaItemBad_Img", isBad);
    show("EvaluaItemGood_Img", !isBad);
}

void EvaluationPanel::OnEnable() {
    // The stored value must be loaded first, because the next call writes isOn back to the save.
    isOn = PlayerDataMgr::GetDialogueDisplay();
    RushDialogueBtnStatue();
    RushHeadMoudle();
    RushEvaluaItemList();
}

// After this returns, isOn holds the value for the next press, not the one displayed. With true
// stored, enabling shows On, stores true and leaves isOn false; the first press then shows Off,
// stores false and leaves isOn true.
void EvaluationPanel::RushDialogueBtnStatue() {
    show("EvaluaValueOn_Img", isOn);
    show("EvaluaValueOff_Img", !isOn);
    PlayerDataMgr::SetDialogueDisplay(isOn);
    isOn = !isOn;
}

void EvaluationPanel::RushHeadMoudle() {
    setText("EvaluaTitle_Text", LanguageMgr::GetTranstion(45, 1));
    setText("EvaluaDesc_Text", LanguageMgr::GetTranstion(45, 2));
    setText("EvaluaOnName_Text", LanguageMgr::GetTranstion(45, 3));
    setText("PariseName_Text", LanguageMgr::GetTranstion(45, 4));
    onClick("EvaluaOn_Btn", [this] {
        ui::MusicMgr::Play("click");
        RushDialogueBtnStatue();
    });
}

engine::assets::SpritePtr EvaluationPanel::portrait(int w) {
    if (auto it = evalItemSprite.find(w); it != evalItemSprite.end()) return it->second;
    // Drawn portraits: a student without a magician's row of its own (the two who changed clothes, and
    // chapter 3's new student) by its model, every other by its magician.
    const bool student = w == 10021 || w == 10031 || (w == 10000 && PlayerDataMgr::GetGameChaperId() == 3);
    engine::assets::SpritePtr sprite;
    if (student)
        sprite = engine::ResolveSprite("student_" + std::to_string(w));
    else if (WizardGuide_DataBase::GetPropertyByID(w))
        sprite = engine::ResolveSprite("magician_" + std::to_string(w));
    // A null result is cached as well, so an id without a portrait is not looked up again.
    evalItemSprite[w] = sprite;
    return sprite;
}

void EvaluationPanel::RushEvaluaItemList() {
    auto* list = PlayerDataMgr::GetPriseShowList(-1);
    if (!list || list->empty()) {
        setText("PariseValue_Text", fmt::format("{0}%", 100));
        return;
    }
    engine::GameObject* node = obj("EvaluaItemList_Trans");
    engine::GameObject* templ = obj("EvaluaItem_Obj");
    if (!node || !templ) return;
    // The pool only grows: existing items are refilled on later refreshes, and new ones stay
    // inactive until they have content.
    while (evalItemList.size() < list->size()) {
        engine::GameObject* item = engine::Instantiate(*templ, &node->transform());
        item->SetActive(false);
        auto* e = item->GetComponent<EvaluationItem>();
        evalItemList.push_back(e ? e : item->AddComponent<EvaluationItem>());
    }
    // Sheet 0 marks an absent text and yields an empty string, which is how a comment without a
    // name is recognised below.
    auto text = [](int sheet, int row) {
        return sheet != 0 ? LanguageMgr::GetTranstion(sheet, row) : std::string();
    };
    int praises = 0;
    const int n = static_cast<int>(list->size());
    // The newest first.
    for (int i = n - 1, slot = 0; i >= 0; --i, ++slot) {
        const auto& e = (*list)[static_cast<std::size_t>(i)];
        // Fields up to e[5] are read below, so a shorter entry cannot be used.
        if (e.size() < 6) continue;
        const std::string comment = text(e[2], e[3]);
        const std::string name = text(e[4], e[5]);
        EvaluationItem* item = evalItemList[static_cast<std::size_t>(slot)];
        item->SetIcon(portrait(e[0]));
        std::string line = comment;
        // The translated comment is itself the format pattern, known only at run time. A malformed
        // pattern throws, and the name is then appended so that the line still appears.
        if (!name.empty()) try {
                line = fmt::format(fmt::runtime(comment), name);
            } catch (const fmt::format_error&) {
                line = comment + name;
            }
        item->SetDesc(line);
        item->SetEval(e[1] == 0);
        item->gameObject().SetActive(true);
        praises += e[1] == 1;
    }
    setText("PariseValue_Text", fmt::format("{0}%", PraiseShare(praises, n)));
    // The bar takes the unrounded fraction, so 1 praise of 8 fills 0.125 beside a text of 12%. The
    // early return for an empty list keeps n above zero.
    if (auto* bar = widget<engine::Image>("EvaluaSliderValue_Img"))
        bar->fillAmount = static_cast<float>(praises) / n;
}

}  // namespace classrooms

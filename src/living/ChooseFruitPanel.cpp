// Filling the fruit choice and planting the chosen fruit.
#include "living/ChooseFruitPanel.h"

#include "core/AssetMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "living/TechtreePanel.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/ChildLookup.h"
#include "ui/MusicMgr.h"
#include "ui/UIBase.h"

namespace living {

using save::PlayerDataMgr;

namespace {

void setText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

// Only the first number of each premise counts. A missing list, an empty one and a leading 0 all
// mean no premise.
bool hasPremise(const TechTreeFruit_Property& fruit) {
    auto first = [](const tables::NumberArray<int32_t>& v) { return v && !v->empty() ? (*v)[0] : 0; };
    return first(fruit.UnLockPremise1) != 0 || first(fruit.UnLockPremise2) != 0;
}

}  // namespace

// ---- one choosable fruit ------------------------------------------------------------------------------

void TechTree_FruitChooseItem::Awake() {
    engine::Transform& t = transform();
    fruitIcon_img = ui::DeepChild<engine::Image>(t, "fruitIcon_img");
    fruitName_text = ui::DeepChild<engine::Text>(t, "fruitName_text");
    effectDesc_text = ui::DeepChild<engine::Text>(t, "effectDesc_text");
    waterCount_text = ui::DeepChild<engine::Text>(t, "waterCount_text");
    condition_text = ui::DeepChild<engine::Text>(t, "condition_text");
    Tips_text = ui::DeepChild<engine::Text>(t, "Tips_text");
    Condition2_obj = ui::DeepChildObject(t, "Condition2_obj");
    keepOut_obj = ui::DeepChildObject(t, "keepOut_obj");
    choose_Btn = ui::DeepChild<engine::Button>(t, "choose_Btn");
    // The listener is bound once and reads the action and fruit id at the tap, so OnStart can give
    // the item another fruit without binding again.
    if (choose_Btn)
        choose_Btn->onClick.AddListener([this] {
            if (action) action(fruitId);
        });
}

// Reads the button's state, so it reports what the last OnStart decided and not the save as it is
// now.
bool TechTree_FruitChooseItem::Choosable() const {
    return choose_Btn && choose_Btn->interactable;
}

void TechTree_FruitChooseItem::OnStart(int id, std::function<void(int)> onChoose) {
    fruitId = id;
    action = std::move(onChoose);
    gameObject().SetActive(true);
    const TechTreeFruit_Property* fruit = TechTreeFruit_DataBase::GetPropertyByIndex(id - 1);
    if (!fruit) return;
    if (fruitIcon_img && fruit->ChooseIcon)
        fruitIcon_img->sprite = core::AssetMgr::Instance().LoadTexture("fruiticon", *fruit->ChooseIcon);
    setText(fruitName_text, LanguageMgr::GetTranstion(fruit->Name));
    // The description is filled with the amount for level 1, which is what a newly planted fruit
    // would give.
    setText(effectDesc_text, LanguageMgr::GetTranstion(fruit->EffectDesc, FruitItem::FirstAmount(id, 1)));
    setText(waterCount_text, std::to_string(fruit->UnlockNeedWater));
    const bool premise = hasPremise(*fruit);
    // Without a premise both arguments are blank; the condition text is still written, but its
    // object is hidden just below.
    Premise = premise ? FruitItem::PremiseArgs(*fruit) : std::array<std::string, 2>{};
    setText(condition_text, LanguageMgr::GetTranstion(39, 1) + ":" +
                                LanguageMgr::GetTranstion(fruit->UnlockPremLanguage, Premise[0], Premise[1]));
    ui::SetActive(Condition2_obj, premise);
    // Row 0 means choosable, and the first obstacle found wins: already planted (9), then too
    // little holy water (7), then an unmet premise (8). With 3 water for a fruit that needs 5 and
    // an unmet premise, the tip is row 7. Water equal to the need is enough.
    int tipsRow = 0;
    if (PlayerDataMgr::GetFruitSave(id))
        tipsRow = 9;
    else if (PlayerDataMgr::GetHolyWater() < fruit->UnlockNeedWater)
        tipsRow = 7;
    else if (!FruitItem::UnlockPremiseMet(*fruit))
        tipsRow = 8;
    ui::SetActive(keepOut_obj, tipsRow != 0);
    if (tipsRow != 0) setText(Tips_text, LanguageMgr::GetTranstion(27, tipsRow));
    // The cover and the button follow the same value, so an item is either covered with a reason
    // or can be tapped.
    if (choose_Btn) choose_Btn->interactable = tipsRow == 0;
}

// ---- the choice ---------------------------------------------------------------------------------------

void ChooseFruitPanel::Awake() {
    engine::Transform& t = transform();
    waterCount_text = ui::ChildAt<engine::Text>(t, "ChooseCard/Inner/Water/waterCount_text");
    fruitChooseLayout_2 = ui::DeepChildObject(t, "fruitChooseLayout_2");
    fruitChooseLayout_3 = ui::DeepChildObject(t, "fruitChooseLayout_3");
    item_layout2 = ui::DeepChildObject(t, "item_layout2");
    item_layout3 = ui::DeepChildObject(t, "item_layout3");
    close_Btn = ui::DeepChild<engine::Button>(t, "close_Btn");
    if (close_Btn)
        close_Btn->onClick.AddListener([this] {
            // Closing only hides the panel, so the items made so far are kept for the next
            // opening.
            ui::MusicMgr::Play("return");
            gameObject().SetActive(false);
        });
}

TechTree_FruitChooseItem* ChooseFruitPanel::itemAt(std::vector<TechTree_FruitChooseItem*>& list,
                                                   engine::GameObject* proto, size_t i) {
    // Slot 0 is the prototype itself, not a copy. Asking for slot 2 of an empty list stores the
    // prototype and then makes two copies beside it; a later call for slot 1 makes none. A slot
    // can hold null when the component is missing, so callers test the result.
    if (!proto) return nullptr;
    if (list.empty()) list.push_back(proto->GetComponent<TechTree_FruitChooseItem>());
    while (list.size() <= i) {
        engine::GameObject* copy = engine::Instantiate(*proto, proto->transform().parent());
        list.push_back(copy ? copy->GetComponent<TechTree_FruitChooseItem>() : nullptr);
    }
    return list[i];
}

void ChooseFruitPanel::OnStart(int pos) {
    posId = pos;
    gameObject().SetActive(true);
    const TechTreeFruitPos_PropertyBase* row = TechTreeFruitPos_DataBase::GetPropertyByIndex(pos - 1);
    setText(waterCount_text, std::to_string(PlayerDataMgr::GetHolyWater()));
    // An empty list stands in for a position without a row, so the code below needs no special
    // case: the panel opens with no fruits.
    static const tables::NumberArray<int32_t> kNone;
    const tables::NumberArray<int32_t>& fruits = row ? row->CanChooseFruitID : kNone;
    // Fewer than three fruits use the first layout, three or more the second. Each layout keeps
    // its own list of items, so the two must not be mixed.
    const bool two = fruits.size() < 3;
    ui::SetActive(fruitChooseLayout_2, two);
    ui::SetActive(fruitChooseLayout_3, !two);
    std::vector<TechTree_FruitChooseItem*>& list = two ? items2 : items3;
    engine::GameObject* proto = two ? item_layout2 : item_layout3;
    // Items of a longer earlier choice stay out of sight.
    itemAt(list, proto, 0);
    for (TechTree_FruitChooseItem* item : list)
        if (item) item->gameObject().SetActive(false);
    // OnStart of an item shows it again, so exactly the items in use come back after the hiding
    // above.
    for (size_t i = 0; i < fruits.size(); ++i)
        if (TechTree_FruitChooseItem* item = itemAt(list, proto, i))
            item->OnStart(fruits[i], [this](int id) { ChooseFruitEvent(id); });
}

void ChooseFruitPanel::ChooseFruitEvent(int fruitId) {
    // The owner has to be set before a fruit can be planted; without it, or without a row for the
    // fruit, the tap does nothing. A fruit that is already in the save is refused as well.
    FruitItem* row = owner ? owner->Row(fruitId) : nullptr;
    if (!row || PlayerDataMgr::GetFruitSave(fruitId)) return;
    const TechTreeFruit_Property* fruit = TechTreeFruit_DataBase::GetPropertyByIndex(fruitId - 1);
    // Read again at the tap: the choice may show a stale view.
    if (!fruit || !FruitItem::UnlockPremiseMet(*fruit)) return;
    // The tree's row does the planting, and its result decides: on false the choice stays open so
    // that another fruit can be picked.
    if (row->AddFruitToItem()) gameObject().SetActive(false);
}

int ChooseFruitPanel::PositionOf(int fruitId) {
    // Searches in table order and returns the first position that offers the fruit, or 0 when none
    // does. Positions without a list are passed over.
    for (const TechTreeFruitPos_PropertyBase& pos : TechTreeFruitPos_DataBase::GetArray())
        if (pos.CanChooseFruitID)
            for (int32_t id : *pos.CanChooseFruitID)
                if (id == fruitId) return pos.TreePosId;
    return 0;
}

std::vector<TechTree_FruitChooseItem*> ChooseFruitPanel::ShownItems() const {
    std::vector<TechTree_FruitChooseItem*> out;
    // Both lists are read, but visibility is tested through the parents, so items left active
    // under the hidden layout are not reported.
    for (const auto* list : {&items2, &items3})
        for (TechTree_FruitChooseItem* item : *list)
            if (item && item->gameObject().activeInHierarchy()) out.push_back(item);
    return out;
}

}  // namespace living

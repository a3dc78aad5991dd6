// Rows, planting and upgrades of the tech tree panel.
#include "living/TechtreePanel.h"

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "core/GlobeFormat.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "living/ChooseFruitPanel.h"
#include "living/FountainMgr.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/HomePagePanel.h"
#include "ui/MusicMgr.h"
#include "ui/ShaderHelp.h"
#include "ui/UIMgr.h"
#include "ui/UIParticlEffMgr.h"

namespace living {

using save::PlayerDataMgr;

namespace {

// Builds one row per fruit of the fruit table and lets the player spend holy water to plant a
// fruit or raise its level. The panel creates the rows once and afterwards refreshes them in
// place; a row's OnStart reads the saved record and hands over to unplanted() or planted(), which
// pick the button to show. A purchase pays, changes the save, redraws its own row and then has the
// panel redraw all rows, because one fruit can be the premise of another. Planting also recounts
// the fruits to set the tree's level.
const FruitLevelData_Property* levelRow(int fruitId, int level) {
    for (const FruitLevelData_Property& row : FruitLevelData_Data::DataArray)
        if (row.ID == fruitId && row.level == level) return &row;
    engine::log::Error("未获取到果实等级表数据:{}_{}", fruitId, level);
    return nullptr;
}

// Gives 0 when the row, its array or the first entry is absent, so the result of a failed levelRow
// can be passed in directly.
float firstAmount(const FruitLevelData_Property* row) {
    return row && row->Skill1Effect && !row->Skill1Effect->empty() ? (*row->Skill1Effect)[0] : 0.0f;
}

// Reads a premise as (id, level): {3, 2} means number 3 at level 2. A missing or shorter array
// becomes {0, 0}, and callers take an id of 0 as no premise.
std::pair<int, int> pairOf(const tables::NumberArray<int32_t>& v) {
    return v && v->size() >= 2 ? std::pair{(*v)[0], (*v)[1]} : std::pair{0, 0};
}

void show(engine::GameObject* o, bool on) {
    ui::SetActive(o, on);
}
void show(engine::Button* b, bool on) {
    if (b) b->gameObject().SetActive(on);
}
void setText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

// Compares the id stored in each record, not the key of the map. A fruit that is not planted fails
// whatever level is asked for.
bool ownsFruitAtLeast(int fruitId, int level) {
    const auto* fruits = PlayerDataMgr::GetAllFruitDic();
    if (!fruits) return false;
    for (const auto& [id, f] : *fruits)
        if (f.truitId == fruitId) return f.TruitLevl >= level;
    return false;
}

}  // namespace

std::string FruitItem::BonusText(float amount, int skill) {
    // Skills 1 to 28 are percentages except 9, 18, 20 and 25. An amount of 2.5 reads +2.5% for
    // skill 3 but +2.5 for skill 9. Skill 0, used when no level row was found, also gets no
    // percent sign.
    const bool percent = skill >= 1 && skill <= 28 && skill != 9 && skill != 18 && skill != 20 && skill != 25;
    // Our text renderer reads colour tags only, so the bonus keeps its colour without a size tag.
    return fmt::format("<color=#437A02>+{}{}</color>", amount, percent ? "%" : "");
}

// Looks the widgets up by path under this row and wires the buttons. A widget that is not found
// stays null, and the helpers and later code test for that before use.
void FruitItem::Awake() {
    auto text = [this](std::string_view n) {
        engine::Transform* t = transform().Find(n);
        return t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
    };
    auto button = [this](std::string_view n) {
        engine::Transform* t = transform().Find(n);
        return t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
    };
    auto object = [this](std::string_view n) {
        engine::Transform* t = transform().Find(n);
        return t ? &t->gameObject() : nullptr;
    };
    NexLevSkill_text = text("NexLevSkill_text");
    fruitLevel_text = text("fruitLevel_text");
    fruitName_text = text("fruitName_text");
    probAndCondText_text = text("probAndCondText_text");
    if (engine::GameObject* bar = object("LvFilled")) LvFilled = bar->GetComponent<engine::Image>();
    if (engine::GameObject* icon = object("FruitIcon_img"))
        FruitIcon_img = icon->GetComponent<engine::Image>();
    GreenBtn_Btn = button("GreenBtn_Btn");
    GrayBtn_Btn = button("GrayBtn_Btn");
    OrangeBtn_Btn = button("OrangeBtn_Btn");
    GreenBtn_Text = text("GreenBtn_Btn/GreenBtn_Text");
    GreenBtnCount_Text = text("GreenBtn_Btn/GreenBtnCount_Text");
    GrayBtn_Text = text("GrayBtn_Btn/GrayBtn_Text");
    GrayBtnCount_Text = text("GrayBtn_Btn/GrayBtnCount_Text");
    OrangeBtn_Text = text("OrangeBtn_Btn/OrangeBtn_Text");
    OrangeBtnCount_Text = text("OrangeBtn_Btn/OrangeBtnCount_Text");
    GoldIcon_Img = object("GoldIcon_Img");
    learned_Obj = object("learned_Obj");
    GrayAll_Obj = object("GrayAll_Obj");
    lock_Obj = object("lock_Obj");
    if (GreenBtn_Btn) GreenBtn_Btn->onClick.AddListener([this] { UpgradeFruit(); });
    if (OrangeBtn_Btn) OrangeBtn_Btn->onClick.AddListener([this] { UnLockFruit(); });
    if (engine::Button* icon = button("FruitIcon_img"))
        icon->onClick.AddListener([this] {
            // Both owner and fruitId are read at the tap, so the listener follows whatever row
            // OnStart last set.
            if (owner) owner->OpenChoice(fruitId);
        });
}

// Shows one of the three buttons and hides the other two, so two offers never stand side by side.
// A null price text leaves the cost unwritten.
void FruitItem::buttons(engine::Button* shown, engine::Text* label, int labelRow, engine::Text* price,
                        int cost) {
    for (engine::Button* b : {GreenBtn_Btn, GrayBtn_Btn, OrangeBtn_Btn}) show(b, b == shown);
    setText(label, LanguageMgr::GetTranstion(1, labelRow));
    setText(price, core::NumberExtension(cost));
}

void FruitItem::OnStart(int truitId) {
    // An id of 0 or below keeps the current fruit and only refreshes the row.
    if (truitId > 0) fruitId = truitId;
    // The row is reused between refreshes, so the coin and the learned mark go back to their
    // defaults before planted() or unplanted() decides on them.
    show(GoldIcon_Img, true);
    show(learned_Obj, false);
    fruit_Property = TechTreeFruit_DataBase::GetPropertyByIndex(fruitId - 1);
    if (!fruit_Property) return;
    setText(fruitName_text, LanguageMgr::GetTranstion(fruit_Property->Name));
    if (FruitIcon_img && fruit_Property->Icon)
        FruitIcon_img->sprite = core::AssetMgr::Instance().LoadTexture("fruiticon", *fruit_Property->Icon);
    const save::TechTreeSave* record = PlayerDataMgr::GetFruitSave(fruitId);
    if (!record) {
        if (FruitIcon_img) ui::ShaderHelp::SetSpriteGray(FruitIcon_img);
        isUnlock = FruitState::F_NotUnlock;
        // An unplanted fruit has no level of its own, so the row of level 1 supplies the effect
        // that planting would bring.
        fruitLevelData = levelRow(fruitId, 1);
        setText(fruitLevel_text, "0");
        if (LvFilled) LvFilled->fillAmount = 0;
        unplanted();
        return;
    }
    if (record->TruitLevl <= 0) {
        engine::log::Error("获取果实有误:{}:{}", fruitId, record->TruitLevl);
        return;
    }
    isUnlock = FruitState::F_Unlock;
    fruitLevelData = levelRow(fruitId, record->TruitLevl);
    setText(fruitLevel_text, std::to_string(record->TruitLevl));
    // Tested before the bar is filled, which divides by MaxLevel. Level 3 of 12 fills a quarter of
    // the bar.
    if (fruit_Property->MaxLevel == 0) {
        engine::log::Error("除数为0-2");
        return;
    }
    // Removes the grey that the unplanted look put on this same image.
    if (FruitIcon_img) ui::ShaderHelp::SetNullMaterial(FruitIcon_img);
    if (LvFilled)
        LvFilled->fillAmount =
            static_cast<float>(record->TruitLevl) / static_cast<float>(fruit_Property->MaxLevel);
    planted(*record);
}

// Gives the name and level that fill the locked text. A fruit premise takes precedence over a room
// premise, the same order as in UnlockPremiseMet, so the text names the condition that is being
// tested.
std::array<std::string, 2> FruitItem::PremiseArgs(const TechTreeFruit_Property& fruit) {
    const auto [fruitPremise, fruitLevel] = pairOf(fruit.UnLockPremise1);
    const auto [roomPremise, roomLevel] = pairOf(fruit.UnLockPremise2);
    if (fruitPremise != 0) {
        const TechTreeFruit_Property* other = TechTreeFruit_DataBase::GetPropertyByID(fruitPremise);
        return {other ? LanguageMgr::GetTranstion(other->Name) : std::string(), std::to_string(fruitLevel)};
    }
    if (roomPremise != 0) {
        // The lookup takes ten stage rows per room and uses the first of them for the name: room 3
        // reads index 20.
        const ClassRoomStage_PropertyBase* stage =
            ClassRoomStage_DataBase::GetPropertyByIndex((roomPremise - 1) * 10);
        return {stage ? LanguageMgr::GetTranstion(stage->StageNameID) : std::string(),
                std::to_string(roomLevel)};
    }
    return {};
}

float FruitItem::FirstAmount(int fruitId, int level) {
    return firstAmount(levelRow(fruitId, level));
}

// A fruit premise, when set, decides alone; the room premise is consulted only without one, and a
// fruit with neither is open at once.
bool FruitItem::UnlockPremiseMet(const TechTreeFruit_Property& fruit) {
    const auto [fruitPremise, fruitLevel] = pairOf(fruit.UnLockPremise1);
    const auto [roomPremise, roomLevel] = pairOf(fruit.UnLockPremise2);
    if (fruitPremise != 0) return ownsFruitAtLeast(fruitPremise, fruitLevel);
    if (roomPremise == 0) return true;
    if (const auto* rooms = PlayerDataMgr::GetClassRoomDataList())
        for (const auto& [id, room] : *rooms)
            if (room.roomState == save::RoomState::Open && room.classRoomID == roomPremise &&
                room.classRoomLev >= roomLevel)
                return true;
    return false;
}

// Picks one of three looks: premise unmet gives the grey button with the lock and the condition,
// too little water gives the grey button with the price, and otherwise the orange button offers
// planting. OnStart must have set fruit_Property first, as it is read here without a test.
void FruitItem::unplanted() {
    if (pairOf(fruit_Property->UnLockPremise1).first != 0 ||
        pairOf(fruit_Property->UnLockPremise2).first != 0)
        Premise = PremiseArgs(*fruit_Property);
    const int skill = fruitLevelData ? fruitLevelData->FruitSkill1ID : 0;
    setText(NexLevSkill_text,
            LanguageMgr::GetTranstion(fruit_Property->EffectDesc, firstAmount(fruitLevelData)));
    const bool met = UnlockPremiseMet(*fruit_Property);
    if (!met) {
        // No price is passed, so the line below blanks the text that an earlier look may have left
        // there.
        buttons(GrayBtn_Btn, GrayBtn_Text, 9, nullptr, 0);
        setText(GrayBtnCount_Text, "");
        show(GrayAll_Obj, false);
        show(GoldIcon_Img, false);
        show(lock_Obj, true);
        setText(probAndCondText_text,
                LanguageMgr::GetTranstion(fruit_Property->UnlockPremLanguage, Premise[0], Premise[1]));
        return;
    }
    // The current bonus of a fruit not yet planted is 0.
    setText(probAndCondText_text, BonusText(0, skill));
    show(lock_Obj, false);
    show(GoldIcon_Img, true);
    if (PlayerDataMgr::GetHolyWater() < fruit_Property->UnlockNeedWater) {
        buttons(GrayBtn_Btn, GrayBtn_Text, 9, GrayBtnCount_Text, fruit_Property->UnlockNeedWater);
        show(GrayAll_Obj, true);
    } else {
        buttons(OrangeBtn_Btn, OrangeBtn_Text, 9, OrangeBtnCount_Text, fruit_Property->UnlockNeedWater);
    }
}

void FruitItem::planted(const save::TechTreeSave& record) {
    const int skill = fruitLevelData ? fruitLevelData->FruitSkill1ID : 0;
    const float now = firstAmount(fruitLevelData);
    setText(probAndCondText_text, BonusText(now, skill));
    auto coloured = [this](const std::string& s) {
        return "<color=" + nextSkillStrColor + ">" + s + "</color>";
    };
    // At the top level there is no next row to compare with and nothing to buy, so all buttons and
    // the coin go and the learned mark appears.
    if (record.TruitLevl >= fruit_Property->MaxLevel) {
        setText(NexLevSkill_text, coloured(LanguageMgr::GetTranstion(fruit_Property->EffectDesc, now)));
        for (engine::Button* b : {GreenBtn_Btn, GrayBtn_Btn, OrangeBtn_Btn}) show(b, false);
        show(GoldIcon_Img, false);
        show(learned_Obj, true);
        return;
    }
    const FruitLevelData_Property* next = levelRow(fruitId, record.TruitLevl + 1);
    setText(NexLevSkill_text,
            coloured(LanguageMgr::GetTranstion(fruit_Property->EffectDesc, firstAmount(next) - now)));
    show(GrayAll_Obj, true);
    if (!fruitLevelData) return;
    // A premise whose id is 0 counts as met. UpgradeFruit repeats these tests, so a new condition
    // has to be added in both places.
    const bool offered = (pairOf(fruitLevelData->Premise1Fruit).first == 0 || Premise1(*fruitLevelData)) &&
                         PlayerDataMgr::GetHolyWater() >= fruitLevelData->UpNeedWater &&
                         (pairOf(fruitLevelData->Premise2ClassRoom).first == 0 || Premise2(*fruitLevelData));
    if (offered)
        buttons(GreenBtn_Btn, GreenBtn_Text, 3, GreenBtnCount_Text, fruitLevelData->UpNeedWater);
    else
        buttons(GrayBtn_Btn, GrayBtn_Text, 3, GrayBtnCount_Text, fruitLevelData->UpNeedWater);
}

void FruitItem::playIconEffect(ui::Eff_type type) {
    if (ui::UIParticlEffMgr* effects = ui::UIParticlEffMgr::Instance(); effects && FruitIcon_img)
        effects->PlayUpAndUnlockEff(ui::Eff_pos::Ef_fruit, type, &FruitIcon_img->gameObject());
}

bool FruitItem::Premise1(const FruitLevelData_Property& row) {
    const auto [fruit, level] = pairOf(row.Premise1Fruit);
    return ownsFruitAtLeast(fruit, level);
}

// Tests the level only. A room without a saved record fails.
bool FruitItem::Premise2(const FruitLevelData_Property& row) {
    const auto [room, level] = pairOf(row.Premise2ClassRoom);
    const save::ClassRoomSave* r = PlayerDataMgr::GetClassRoomData(room);
    return r && r->classRoomLev >= level;
}

// Plants the fruit and returns true, or returns false with nothing changed when the table row is
// absent or the water is short.
bool FruitItem::AddFruitToItem() {
    if (!fruit_Property || PlayerDataMgr::GetHolyWater() < fruit_Property->UnlockNeedWater) return false;
    engine::log::Info("<color=red>解锁科技果实</color>");
    PlayerDataMgr::SetOperaBuffNum();
    ui::MusicMgr::Play("upgradebtn");
    // SetHolyWater takes a change, not a new total, so the price is passed as a negative number.
    PlayerDataMgr::SetHolyWater(-fruit_Property->UnlockNeedWater);
    // The record must be saved before the two steps that follow: ComputeTreeLevel counts the
    // planted fruits and OnStart looks for this one.
    PlayerDataMgr::AddFruit(save::TechTreeSave(fruitId));
    // Nothing else raises the tree: each planting checks its counts.
    TechtreePanel::ComputeTreeLevel();
    OnStart(fruitId);
    if (owner) {
        owner->AddFruitToTree();
        // Redraws all rows, since this fruit may open others and the water spent may put some out
        // of reach.
        owner->InitFruit();
    }
    playIconEffect(ui::Eff_type::Ef_unlock);
    return true;
}

bool FruitItem::UpgradeFruit() {
    // fruitLevelData is the row of the level the fruit has now, so UpNeedWater is the price of
    // leaving that level.
    if (!fruitLevelData || PlayerDataMgr::GetHolyWater() < fruitLevelData->UpNeedWater) return false;
    const save::TechTreeSave* record = PlayerDataMgr::GetFruitSave(fruitId);
    // The premises are read again at the tap, as the button may show a stale view.
    if (!record || !fruit_Property || record->TruitLevl >= fruit_Property->MaxLevel ||
        (pairOf(fruitLevelData->Premise1Fruit).first != 0 && !Premise1(*fruitLevelData)) ||
        (pairOf(fruitLevelData->Premise2ClassRoom).first != 0 && !Premise2(*fruitLevelData)))
        return false;
    engine::log::Info("<color=red>升级科技果实</color>");
    PlayerDataMgr::SetOperaBuffNum();
    ui::MusicMgr::Play("upgradebtn");
    // Paid before OnStart, which replaces fruitLevelData with the row of the new level and so with
    // a different price.
    PlayerDataMgr::SetHolyWater(-fruitLevelData->UpNeedWater);
    PlayerDataMgr::UpgradeFruit(fruitId);
    OnStart(fruitId);
    if (owner) {
        owner->InitFruit();
        owner->AddFruitToTree();
    }
    playIconEffect(ui::Eff_type::Ef_Up);
    return true;
}

void TechtreePanel::Awake() {
    UIBase::Awake();
    Title_Text = Widget<engine::Text>("Title_Text");
    MideRank_Text = Widget<engine::Text>("MideRank_Text");
    WaterCount_Text = Widget<engine::Text>("WaterCount_Text");
    CloseBtn_Btn = Widget<engine::Button>("CloseBtn_Btn");
    fruitItem = Obj("FruitItem");
    if (engine::Transform* t = Child("chooseFruitPanel")) {
        chooseFruitPanel = t->gameObject().GetComponent<ChooseFruitPanel>();
        // The chooser gets its way back to this panel here, before OpenChoice can start it.
        if (chooseFruitPanel) chooseFruitPanel->owner = this;
    }
}

void TechtreePanel::OpenChoice(int fruitId) {
    const int place = ChooseFruitPanel::PositionOf(fruitId);
    // A place of 0 means the chooser has no position for this fruit, and the tap is ignored
    // without a sound.
    if (!chooseFruitPanel || place == 0) return;
    ui::MusicMgr::Play("click");
    chooseFruitPanel->OnStart(place);
}

void TechtreePanel::OnInit() {
    if (Title_Text) Title_Text->SetText(LanguageMgr::GetTranstion(27, 1));
    if (MideRank_Text) MideRank_Text->SetText(LanguageMgr::GetTranstion(27, 10));
    if (CloseBtn_Btn)
        CloseBtn_Btn->onClick.AddListener([this] {
            ui::MusicMgr::Play("return");
            // The home page recomputes its tech tree state on closing, as purchases made here may
            // have changed it. It is skipped when that panel does not exist.
            if (auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>()) home->ComputeTechTreeUp();
            Hide(nullptr);
        });
}

void TechtreePanel::OnShow(const ui::UIDataPtr&) {
    AddFruitToTree();
    // Cleared on each showing, so OnHide unloads the class room icons only if the flag was set
    // while the panel was open.
    isUnLoadClassRoom = false;
    if (chooseFruitPanel) chooseFruitPanel->gameObject().SetActive(false);
    InitFruit();
    // Puts the rows' container back at its origin, undoing any shift left from the last showing.
    if (fruitItem && fruitItem->transform().parent())
        fruitItem->transform().parent()->SetLocalPosition(glm::vec3(0));
}

void TechtreePanel::OnHide() {
    core::AssetMgr::Instance().UnloadAsset("fruiticon", true, true);
    if (isUnLoadClassRoom) core::AssetMgr::Instance().UnloadAsset("classroomicon", true, true);
}

void TechtreePanel::AddFruitToTree() {
    if (WaterCount_Text) WaterCount_Text->SetText(core::NumberExtension(PlayerDataMgr::GetHolyWater()));
}

// The first call builds the rows and later calls only refresh them, so it can be called after
// every purchase without creating duplicates.
void TechtreePanel::InitFruit() {
    if (!fruitItem) return;
    if (fruitItemList.empty()) {
        for (const TechTreeFruit_Property& fruit : TechTreeFruit_Data::DataArray) {
            engine::GameObject* row =
                fruit.ID == 1 ? fruitItem : engine::Instantiate(*fruitItem, fruitItem->transform().parent());
            if (!row) continue;
            FruitItem* item = row->GetComponent<FruitItem>();
            // A copy may already carry the component, so one is added only when none is found.
            if (!item) item = row->AddComponent<FruitItem>();
            item->owner = this;
            item->OnStart(fruit.ID);
            fruitItemList.push_back(item);
        }
        return;
    }
    // Refreshes by position, the first row as fruit 1, the second as fruit 2. This relies on the
    // table's IDs running from 1 without gaps in table order.
    for (std::size_t i = 0; i < fruitItemList.size(); ++i) fruitItemList[i]->OnStart(static_cast<int>(i) + 1);
}

// Finds nothing until InitFruit has built the rows, so callers must handle null.
FruitItem* TechtreePanel::Row(int fruitId) const {
    for (FruitItem* item : fruitItemList)
        if (item->fruitId == fruitId) return item;
    return nullptr;
}

engine::Transform* TechtreePanel::Guide_GetUpgradeBtn() const {
    FruitItem* first = Row(1);
    if (!first) return nullptr;
    // Returns whichever button the first fruit shows at the moment. If none is active, it falls
    // back to the green button and then to the row itself, so the guide has a target once the rows
    // exist.
    for (engine::Button* b : {first->GreenBtn_Btn, first->GrayBtn_Btn, first->OrangeBtn_Btn})
        if (b && b->gameObject().activeSelf()) return &b->transform();
    return first->GreenBtn_Btn ? &first->GreenBtn_Btn->transform() : &first->transform();
}

void TechtreePanel::Guide_UnlockFruit() {
    if (FruitItem* first = Row(1)) first->UnLockFruit();
}

engine::Transform* TechtreePanel::Guide_CloseBtn() const {
    return CloseBtn_Btn ? &CloseBtn_Btn->transform() : nullptr;
}

void TechtreePanel::ComputeTreeLevel() {
    const auto* fruits = PlayerDataMgr::GetAllFruitDic();
    const int count = fruits ? static_cast<int>(fruits->size()) : 0;
    int level = 0;
    // The counts are compared for equality, so the level is set only by the planting that reaches
    // one of them. If the first count were 4, the fourth fruit would give level 2 and a count
    // matching neither number leaves the saved level alone. Calling this after each single
    // planting keeps a count from being stepped over.
    if (count == AppConst_Data::DataArray.TechTreeLv2FruitCount)
        level = 2;
    else if (count == AppConst_Data::DataArray.TechTreeLv3FruitCount)
        level = 3;
    if (level == 0) return;
    PlayerDataMgr::SetTechTreeLevel(level);
    // The level is saved regardless; the manager is told only when it exists and has its tree
    // loaded.
    if (FountainMgr* mgr = FountainMgr::Instance(); mgr && mgr->isLoadedTechTree) mgr->UpGradeTechTree(level);
}

}  // namespace living

// The achievements list, its rows and claims, and the counting of the campus's progress.
#include "progression/AchievementPanel.h"

#include <array>

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/Saturating.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataHooks.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"

namespace progression {

namespace {

using save::AchievementSave;
using save::EAchievemId;
using save::PlayerDataMgr;

// Shows the chapter's achievements and feeds them from the state of the save. AchievementMgr
// periodically measures rooms, shops, fruits, magicians and stars and raises the matching records;
// the panel builds one Achie_Item per table row and places it by state. The record's count carries
// that state: negative means claimed, maxCount or more means ready to claim, anything between is
// progress. A claim writes -1 through PlayerDataMgr, then moves the row and recounts the medals.
// Rows point into the save's dictionary and do not own their records.
save::AchievementSave* recordOf(int id) {
    auto* dic = PlayerDataMgr::GetAchievementDic(-1);
    if (!dic) return nullptr;
    auto it = dic->find(id);
    return it == dic->end() ? nullptr : &it->second;
}

}  // namespace

// ---- Achie_Item -------------------------------------------------------------------------------------------

engine::Image* Achie_Item::image(const char* name) {
    engine::Transform* t = transform().FindDeep(name);
    return t ? t->gameObject().GetComponent<engine::Image>() : nullptr;
}

// OnStart also calls this directly, so a row is wired even if it is filled before being enabled.
// The wired_ flag keeps a second call from adding another click listener to the button.
void Achie_Item::OnEnable() {
    if (wired_) return;
    wired_ = true;
    setText("progressing_text", LanguageMgr::GetTranstion(15, 1));
    setText("Clickbtn_text", LanguageMgr::GetTranstion(15, 2));
    setText("God_text", LanguageMgr::GetTranstion(15, 3));
    if (engine::Transform* t = transform().FindDeep("Get_btn"))
        if (auto* b = t->gameObject().GetComponent<engine::Button>())
            b->onClick.AddListener([this] { GetAward(); });
}

// Binds the row to a table position and resets everything derived from the old one, since InitItem
// reuses row objects. With no table row or no record, Init returns early and the state stays None,
// so the row can be neither claimed nor ranked.
void Achie_Item::OnStart(int position) {
    OnEnable();
    achievData = Achievement_DataBase::GetPropertyByIndex(position);
    achie_State = Achie_State::None;
    awardVariety = 0;
    awardAmount = 0;
    if (achievData && achievData->Award && achievData->Award->size() >= 2) {
        awardVariety = (*achievData->Award)[0];
        const int value = (*achievData->Award)[1];
        // For variety 1 the table value is a factor on the total revenue at this moment, so the
        // amount can differ each time the row is filled; for other varieties the value is the
        // amount itself.
        awardAmount = awardVariety == 1 ? core::GlobeFunction::Multiplication(
                                              PlayerDataMgr::GetTotalRevenue(), float(value))
                                        : core::BigInteger(value);
    }
    amentSave = achievData ? recordOf(achievData->ID) : nullptr;
    Init();
}

void Achie_Item::Init() {
    if (!achievData || !amentSave) return;
    auto& assets = core::AssetMgr::Instance();
    if (auto* icon = image("Icon_img"); icon && achievData->IconPath)
        if (auto s = assets.LoadTexture("achiecement", *achievData->IconPath)) icon->sprite = s;
    if (auto* medal = image("Medal_img"))
        if (auto s = assets.LoadTexture("achiecement", fmt::format("acvm_jp_{0}", achievData->Medal)))
            medal->sprite = s;
    setText("Name_text", LanguageMgr::GetTranstion(achievData->AchievementName));
    setText("Desc_text", LanguageMgr::GetTranstion(achievData->Desc, amentSave->maxCount));
    if (auto* gold = image("GoldIcon_img"))
        if (auto s = assets.LoadTexture("awardicon", fmt::format("award_{0}", awardVariety)))
            gold->sprite = s;
    setText("GoldIcon_text", "x" + core::GlobeFunction::NumberExtension(awardAmount));
    // Undoes what ChangeGot hid, because the same row object may have shown a claimed achievement
    // before.
    show("progressBar", true);
    // With maxCount 10, a count of 10 or 12 is claimable, -1 is claimed and 3 is still in
    // progress.
    if (amentSave->count >= amentSave->maxCount)
        changeFinishState();
    else if (amentSave->count < 0)
        ChangeGot();
    else
        changePropering();
}

void Achie_Item::changePropering() {
    achie_State = Achie_State::AS_porpering;
    show("progerssing_trans", true);
    show("click_trans", false);
    show("over_trans", false);
    progressText = fmt::format("{0} / {1}", amentSave->count, amentSave->maxCount);
    // A count of 3 out of 10 fills 0.3 of the bar. The test on maxCount avoids a division by zero
    // and shows a full bar instead.
    fill = amentSave->maxCount > 0 ? float(amentSave->count) / float(amentSave->maxCount) : 1.0f;
    setText("progreFilled_text", progressText);
    if (auto* bar = image("progreFilled_img")) bar->fillAmount = fill;
}

void Achie_Item::changeFinishState() {
    achie_State = Achie_State::AS_WiatReceive;
    show("progerssing_trans", false);
    show("click_trans", true);
    show("over_trans", false);
    // Shows the goal on both sides, so a count of 12 against 10 reads "10 / 10" and not "12 / 10".
    progressText = fmt::format("{0} / {1}", amentSave->maxCount, amentSave->maxCount);
    fill = 1;
    setText("progreFilled_text", progressText);
    if (auto* bar = image("progreFilled_img")) bar->fillAmount = 1;
}

void Achie_Item::ChangeGot() {
    achie_State = Achie_State::AS_Got;
    show("progerssing_trans", false);
    show("click_trans", false);
    show("over_trans", true);
    show("progressBar", false);
}

void Achie_Item::GetAward() {
    // Only a claimable row passes. ChangeGot moves the state on to AS_Got, so a second click on
    // the same row stops here.
    if (!achievData || achie_State != Achie_State::AS_WiatReceive) return;
    ui::MusicMgr::Play("click");
    // The -1 as value marks the record as claimed; SetAchievementCount skips negative counts, so
    // later progress cannot reopen it.
    PlayerDataMgr::SetAchievementToValue(achievData->ID, -1, -1);
    ChangeGot();
    if (auto* panel = ui::UIMgr::GetUI<AchievementPanel>()) panel->RankOfItem(achievData->ID);
}

// ---- AchievementPanel -------------------------------------------------------------------------------------

void AchievementPanel::Open() {
    ui::UIMgr::ShowPanel<AchievementPanel>(std::make_shared<AchievementPanelData>());
}

void AchievementPanel::Awake() {
    UIBase::Awake();
    Title_Text = Widget<engine::Text>("Title_Text");
    GoldCount_text = Widget<engine::Text>("GoldCount_text");
    SilverCount_text = Widget<engine::Text>("SilverCount_text");
    CuprumCount_text = Widget<engine::Text>("CuprumCount_text");
    CloseBtn_Btn = Widget<engine::Button>("CloseBtn_Btn");
    Content_trans = Child("Content_trans");
    baseAchie_item = Obj("baseAchie_item");
}

void AchievementPanel::OnInit() {
    if (CloseBtn_Btn)
        CloseBtn_Btn->onClick.AddListener([] {
            ui::MusicMgr::Play("return");
            ui::UIMgr::HideUI<AchievementPanel>();
        });
    if (Title_Text) Title_Text->SetText(LanguageMgr::GetTranstion(15, 4));
    // A count that changes while the list is open refreshes its row.
    save::PlayerDataMgr::Hooks().AchievementUpdateItem = [](std::int32_t index) {
        // The panel is looked up on each call and not captured. A hidden list needs no refresh, as
        // OnShow fills its rows again.
        if (auto* panel = ui::UIMgr::GetUI<AchievementPanel>();
            panel && panel->gameObject().activeInHierarchy())
            panel->updateItem(index);
    };
}

void AchievementPanel::OnShow(const ui::UIDataPtr& data) {
    if (auto d = std::dynamic_pointer_cast<AchievementPanelData>(data)) mPanelData = d;
    InitItem();
}

void AchievementPanel::OnHide() {
    // The row icons and medals come from this bundle; the next OnShow runs each row's Init, which
    // loads them again.
    core::AssetMgr::Instance().UnloadAsset("achiecement", false, true);
}

// Fills existing children first and instantiates the template only for positions beyond them.
// Earlier ranking may have reordered those children, which does no harm because OnStart rebinds
// each one to position p.
void AchievementPanel::InitItem() {
    achie_ItemsList.clear();
    if (!Content_trans) return;
    const int rows = Achievement_DataBase::GetArrayLenth();
    for (int p = 0; p < rows; ++p) {
        engine::GameObject* row = nullptr;
        if (p < Content_trans->childCount())
            row = &Content_trans->GetChild(p)->gameObject();
        else if (baseAchie_item)
            row = engine::Instantiate(*baseAchie_item, Content_trans);
        Achie_Item* item = row ? row->GetComponent<Achie_Item>() : nullptr;
        if (!item) continue;
        row->SetActive(true);
        item->OnStart(p);
        // The list keeps table order while ranking moves only the transforms. updateItem depends
        // on that order, so do not sort this list.
        achie_ItemsList.push_back(item);
    }
    Content_trans->SetLocalPosition({0, 0, 0});
    RankOfItemAll();
}

// Each claimable row goes to the very front in turn, so claimable rows end up in reverse table
// order, while claimed ones keep table order at the end. With A claimable, B in progress, C
// claimed and D claimable, the result is D, A, B, C.
void AchievementPanel::RankOfItemAll() {
    for (Achie_Item* item : achie_ItemsList) {
        if (item->achie_State == Achie_State::AS_WiatReceive)
            item->transform().SetAsFirstSibling();
        else if (item->achie_State == Achie_State::AS_Got)
            item->transform().SetAsLastSibling();
    }
    setMedalCountText();
}

void AchievementPanel::RankOfItem(int rowId) {
    for (Achie_Item* item : achie_ItemsList) {
        if (!item->achievData || item->achievData->ID != rowId) continue;
        if (item->achie_State == Achie_State::AS_WiatReceive)
            item->transform().SetAsFirstSibling();
        else if (item->achie_State == Achie_State::AS_Got)
            item->transform().SetAsLastSibling();
    }
    setMedalCountText();
}

// The argument is an achievement ID, not a place in the list; the place p found by the search is
// what OnStart takes as the table position.
void AchievementPanel::updateItem(int index) {
    for (int p = 0; p < int(achie_ItemsList.size()); ++p) {
        Achie_Item* item = achie_ItemsList[p];
        if (!item->achievData || item->achievData->ID != index) continue;
        const Achie_State before = item->achie_State;
        item->OnStart(p);
        // Moves the row only on a change of state, so ordinary progress does not make the list
        // jump.
        if (item->achie_State != before) RankOfItem(index);
    }
}

std::array<int, 3> AchievementPanel::MedalCounts() {
    std::array<int, 3> out{};
    auto* dic = PlayerDataMgr::GetAchievementDic(-1);
    if (!dic) return out;
    for (const auto& [key, a] : *dic) {
        if (a.count >= 0) continue;
        // A record's index starts at 1 and table positions at 0. The saturating subtraction keeps
        // an extreme saved value from overflowing.
        const Achievement_PropertyBase* row =
            Achievement_DataBase::GetPropertyByIndex(core::SubSat(a.index, 1));
        // Medal 1 to 3 maps to slots 0 to 2, so a silver medal, 2, adds to out[1]; the range test
        // keeps other values from writing outside the array.
        if (row && row->Medal >= 1 && row->Medal <= 3) ++out[row->Medal - 1];
    }
    return out;
}

void AchievementPanel::setMedalCountText() {
    const std::array<int, 3> medals = MedalCounts();
    if (GoldCount_text) GoldCount_text->SetText(std::to_string(medals[0]));
    if (SilverCount_text) SilverCount_text->SetText(std::to_string(medals[1]));
    if (CuprumCount_text) CuprumCount_text->SetText(std::to_string(medals[2]));
}

// ---- AchievementMgr ---------------------------------------------------------------------------------------

void AchievementMgr::SetAchievementCount(EAchievemId id, int value, int propId) {
    auto* dic = PlayerDataMgr::g_playerData ? PlayerDataMgr::GetAchievementDic(-1) : nullptr;
    if (!dic) return;
    for (auto& [key, a] : *dic) {
        // Counts only rise: a record at 4 becomes 6 for a value of 6 but stays at 4 for a value of
        // 3. Claimed records are left out by the negative test.
        if (a.achId != int(id) || a.count < 0 || a.count >= value) continue;
        if (a.propId != propId) continue;
        // Called while the dictionary is being walked, so the setter must change the record in
        // place and not add or remove entries.
        PlayerDataMgr::SetAchievementToValue(key, value, -1);
    }
}

void AchievementMgr::Refresh() {
    save::PlayerData* d = PlayerDataMgr::g_playerData.get();
    save::Chapter* c = d ? PlayerDataMgr::GetChapter(-1) : nullptr;
    if (!c) return;
    int open = 0, levels = 0;
    for (const auto& [id, room] : c->classRoomSaveDic)
        if (room.roomState == save::RoomState::Open) {
            ++open;
            levels = core::AddSat(levels, room.classRoomLev);
            // The same kind is counted two ways: here per room under its id, and below as the sum
            // under propId 0. Open rooms at levels 5 and 8 give 5 and 8 to their own records and
            // 13 to the general one.
            SetAchievementCount(EAchievemId::ID_ClassRoomLevel, room.classRoomLev, id);
        }
    SetAchievementCount(EAchievemId::ID_ClassRoomType, open);
    SetAchievementCount(EAchievemId::ID_ClassRoomLevel, levels);
    SetAchievementCount(EAchievemId::ID_BuildShopRoomType, int(c->shopRoomSaveDic.size()));
    int goods = 0;
    for (const auto& [id, shop] : c->shopRoomSaveDic) goods += int(shop.propDic.size());
    // Adds up the entries of each shop, so goods held in two shops count twice.
    SetAchievementCount(EAchievemId::ID_GoodsCount, goods);
    int fullFruits = 0;
    for (const auto& [id, fruit] : d->TechTreeFruitDic) {
        // Fruit ids start at 1 and table positions at 0. A fruit without a table row still counts
        // as owned below, but not as fully grown.
        const TechTreeFruit_Property* row = TechTreeFruit_DataBase::GetPropertyByIndex(id - 1);
        fullFruits += row && fruit.TruitLevl >= row->MaxLevel;
    }
    SetAchievementCount(EAchievemId::ID_FruiteCount, int(d->TechTreeFruitDic.size()));
    SetAchievementCount(EAchievemId::ID_FruiteFullLevelCount, fullFruits);
    SetAchievementCount(EAchievemId::ID_MagicianId, int(d->haveWizardGuideDic.size()));
    for (const auto& [id, magician] : d->haveWizardGuideDic)
        SetAchievementCount(EAchievemId::ID_MagicianId, 1, id);
    SetAchievementCount(EAchievemId::ID_AllSchoolStarCount, PlayerDataMgr::GetAllChaperSchoolStar());
    int claimed = 0;
    // Counts claimed records of the current chapter, so a new claim is noticed at the next
    // Refresh.
    for (const auto& [key, a] : c->achievementProgerDic) claimed += a.count < 0;
    SetAchievementCount(EAchievemId::ID_fulfillAchievementCount, claimed);
}

void AchievementMgr::Update() {
    wait_ -= float(engine::Time::deltaTime());
    if (wait_ > 0) return;
    // Starts a full interval again and drops any overshoot. wait_ begins at 0, so the first Update
    // already refreshes.
    wait_ = kInterval;
    Refresh();
}

}  // namespace progression

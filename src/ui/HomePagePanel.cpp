// The home page's buttons, badges, feature entries and special-event button.
#include "ui/HomePagePanel.h"

#include "ui/AddGoldAnimPanel.h"

#include <algorithm>

#include "core/AssetMgr.h"
#include "core/DateTime.h"
#include "core/DelayTaskManager.h"
#include "core/TimeHelp.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/GameSettingPanel.h"
#include "ui/MusicMgr.h"
#include "ui/TipsMgr.h"
#include "ui/UIMgr.h"

namespace ui {

namespace {

// Borrowed pointer to the loaded save, null while there is none. The helpers below test it, so
// they can be called before a save exists.
save::PlayerData* Data() {
    return save::PlayerDataMgr::g_playerData.get();
}

// Falls back to chapter 1 without a save, so callers get a chapter number in any case.
int CurrentChapter() {
    return Data() ? Data()->curChapterID : 1;
}

bool HasChapter(int chapter) {
    return Data() && Data()->chapterDic.count(chapter) > 0;
}

// Counts the saved classrooms in whatever state they are; OpenClassRooms counts only those whose
// state is Open. A missing save or chapter gives 0.
int ClassRoomRecords(int chapter) {
    save::Chapter* c = Data() ? save::PlayerDataMgr::GetChapter(chapter) : nullptr;
    return c ? int(c->classRoomSaveDic.size()) : 0;
}

int OpenClassRooms(int chapter) {
    // This test has to come first: at() on the next line throws for a chapter that is not in the
    // dictionary.
    if (!HasChapter(chapter)) return 0;
    const save::Chapter& c = Data()->chapterDic.at(chapter);
    return int(std::count_if(c.classRoomSaveDic.begin(), c.classRoomSaveDic.end(),
                             [](const auto& r) { return r.second.roomState == save::RoomState::Open; }));
}

bool OwnsMagician(int id) {
    return Data() && Data()->haveWizardGuideDic.count(id) > 0;
}

// Owning this magician decides whether the tower button opens the tower or only shows a tip, and
// whether its lock is drawn.
constexpr int kTowerMagician = 10005;

}  // namespace

// Gives the page only while it is active in the hierarchy. A page that exists but is hidden comes
// back as null, so callers must test the result.
HomePagePanel* HomePagePanel::Open() {
    HomePagePanel* page = UIMgr::GetUI<HomePagePanel>();
    return page && page->gameObject().activeInHierarchy() ? page : nullptr;
}

// Looks up the widgets by their object names, so a name here has to match the layout exactly.
// Everything later in the class works on these borrowed pointers, and most uses test for null.
void HomePagePanel::Awake() {
    UIBase::Awake();
    Map_btn = Widget<engine::Button>("Map_btn");
    MapTips_obj = Obj("MapTips_obj");
    forms_btn = Widget<engine::Button>("forms_btn");
    SpecialEvent_btn = Widget<engine::Button>("SpecialEvent_btn");
    AnimaBg_obj = Obj("AnimaBg_obj");
    SpecialEventTip_btn = Widget<engine::Button>("SpecialEventTip_btn");
    SpecialEventIcon_img = Widget<engine::Image>("SpecialEventIcon_img");
    SpecialEventName_Text = Widget<engine::Text>("SpecialEventName_Text");
    SpecialEventTime_Text = Widget<engine::Text>("SpecialEventTime_Text");
    TouchAd_trans = Child("TouchAd_trans");
    // Emptied first so that a repeated Awake would not append the same five buttons again.
    itemBtns.clear();
    // The order matters: a button's position in this list is the touch-advert type that its click
    // handler looks up and passes on. The last name is spelled with a capital B.
    for (const char* name : {"item1_btn", "item2_btn", "item3_btn", "item4_btn", "item5_Btn"})
        itemBtns.push_back(Widget<engine::Button>(name));
    Setting_Btn = Widget<engine::Button>("Setting_Btn");

    UpSpeed_obj = Obj("UpSpeed_obj");
    Time_text = Widget<engine::Text>("Time_text");
    UpRevenue_obj = Obj("UpRevenue_obj");
    UpRevenueTime_text = Widget<engine::Text>("UpRevenueTime_text");
    UpRevenueAward_Btn = Widget<engine::Button>("UpRevenueAward_Btn");
    UpRevenueTips_obj = Obj("UpRevenueTips_obj");
    UpRevenueTipsHead_text = Widget<engine::Text>("UpRevenueTipsHead_text");
    UpRevenueTipsDesc_text = Widget<engine::Text>("UpRevenueTipsDesc_text");
    RankingSpecSkill_obj = Obj("RankingSpecSkill_obj");
    RankingSpecSkillIcon_img = Widget<engine::Image>("RankingSpecSkillIcon_img");
    RankingSpecSkillTime_img = Widget<engine::Image>("RankingSpecSkillTime_img");
    RankingSpecSkillTime_Text = Widget<engine::Text>("RankingSpecSkillTime_Text");
    RankingSpecSkilAward_Btn = Widget<engine::Button>("RankingSpecSkilAward_Btn");
    RankingSpecSkilTips_obj = Obj("RankingSpecSkilTips_obj");
    RankingSpecSkilHead_text = Widget<engine::Text>("RankingSpecSkilHead_text");
    RankingSpecSkilAwardTips_text = Widget<engine::Text>("RankingSpecSkilAwardTips_text");
    DivinationAward_obj = Obj("DivinationAward_obj");
    DivinationAwardIcon_img = Widget<engine::Image>("DivinationAwardIcon_img");
    DivinationAwardTime_Text = Widget<engine::Text>("DivinationAwardTime_Text");
    DivinationAward_Btn = Widget<engine::Button>("DivinationAward_Btn");
    DivinationAwardTips_obj = Obj("DivinationAwardTips_obj");
    DivinationAwardTipsHead_text = Widget<engine::Text>("DivinationAwardTipsHead_text");
    DivinationAwardTips_text = Widget<engine::Text>("DivinationAwardTips_text");
    DivinationSkeleton_Trans = Child("DivinationSkeleton_Trans");
    blackPanel_obj = Obj("blackPanel_obj");
    DivinationSkeletonIcon_Img = Widget<engine::Image>("DivinationSkeletonIcon_Img");
    // Same object as DivinationAwardIcon_img above, fetched here for its CanvasGroup, so changing
    // one affects what the other shows.
    DivinationIcon_alpha = Widget<engine::CanvasGroup>("DivinationAwardIcon_img");

    TowerRanking_Btn = Widget<engine::Button>("TowerRanking_Btn");
    TowerRankingTips_obj = Obj("TowerRankingTips_obj");
    TowerRankingReceive_Btn = Widget<engine::Button>("TowerRankingReceive_Btn");
    MagicianTa_Btn = Widget<engine::Button>("MagicianTa_Btn");
    Wizar_btn = Widget<engine::Button>("Wizar_btn");
    MagicianUpIcon_obj = Obj("MagicianUpIcon_obj");
    Science_btn = Widget<engine::Button>("Science_btn");
    TechtreeUpIcon_obj = Obj("TechtreeUpIcon_obj");
    JewelShop_Btn = Widget<engine::Button>("JewelShop_Btn");
    JewelShopTips_obj = Obj("JewelShopTips_obj");
    Task_btn = Widget<engine::Button>("Task_btn");
    TaskInprogress_Img = Widget<engine::Image>("TaskInprogress_Img");
    TaskComplete_Img = Widget<engine::Image>("TaskComplete_Img");
    JewelShopIcon_obj = Obj("JewelShopIcon_obj");
    JewelShopSkeleton_obj = Obj("JewelShopSkeleton_obj");
    expEffItem = Widget<AddExpEffItem>("expEffItem");
    CambatLock_obj = Obj("CambatLock_obj");
    TowerRankLock = Obj("TowerRankLock");
    CambatTipPos_obj = Obj("CambatTipPos_obj");
    TowerUnlockEff_1 = Obj("TowerUnlockEff_1");
    TowerUnlockEff_2 = Obj("TowerUnlockEff_2");
    avatarTips = Obj("avatarTips");
    lottery_btn = Widget<engine::Button>("lottery_btn");
    // Copies the two pointers, so it must stay after both lookups; placed earlier it would hold
    // nulls and RefreshBtn would skip them.
    refreshBtnList = {JewelShopSkeleton_obj, AnimaBg_obj};
}

namespace {
engine::GameObject* ObjOf(engine::Component* c) {
    return c ? &c->gameObject() : nullptr;
}
void Bind(engine::Button* b, std::function<void()> f) {
    if (b) b->onClick.AddListener(std::move(f));
}
// Calling an empty std::function throws std::bad_function_call, so a feature nobody has filled in
// is skipped here.
void call(const std::function<void()>& f) {
    if (f) f();
}
}  // namespace

// Wires the buttons, then puts the page in its resting state: tips, event button and advert
// buttons hidden until something turns them on.
void HomePagePanel::OnInit() {
    SetActive(JewelShopTips_obj, false);
    touchAdType = 0;
    bindButtons();
    SetActive(CambatTipPos_obj, false);
    SetActive(RankingSpecSkill_obj, false);
    InitRender();
    checkRankingReward();
    // Only the Image component is switched off here. OpenAvatarTips shows and hides the object
    // itself, which does not turn this Image back on.
    if (avatarTips)
        if (auto* img = avatarTips->GetComponent<engine::Image>()) img->SetEnabled(false);
    Bind(DivinationAward_Btn, [this] { OpenDivinationTips(); });
    Bind(RankingSpecSkilAward_Btn, [this] { OpenRankingSkillTips(); });
    Bind(UpRevenueAward_Btn, [this] { OpenUpRevenueAwardTips(); });
    // With the flag down the still shop icon shows and the animated one is hidden. If the flag is
    // already up, the icons set by SetIllicitMarketTips are kept.
    if (!illicitMarketTips) {
        SetActive(JewelShopIcon_obj, true);
        SetActive(JewelShopSkeleton_obj, false);
    }
}

// The handlers read the static Features at the moment of the click, not when they are bound, so
// the entries may be filled in after this has run.
void HomePagePanel::bindButtons() {
    auto click = [] { MusicMgr::Play("click"); };
    // Features that are not in the game yet: the button is in place and makes its click.
    Bind(Map_btn, [this, click] {
        click();
        // Dismissing the tip also sets IsClickMapBtn, which keeps ComputeChangeNewScene from
        // showing it again until OnEnable clears the flag.
        if (MapTips_obj && MapTips_obj->activeSelf() && !IsClickMapBtn) {
            MapTips_obj->SetActive(false);
            IsClickMapBtn = true;
        }
        call(Features.OpenMap);
    });
    Bind(forms_btn, [] { call(Features.OpenReception); });
    Bind(Wizar_btn, [this, click] {
        click();
        call(Features.OpenMagicians);
        // Opening the page clears the badge whatever raised it; the next ComputeMagicianUpStar can
        // put it back.
        SetActive(MagicianUpIcon_obj, false);
        // The preference moves from 0 to 1 in SetMagicianTipsObj and from 1 to 2 here.
        // SetMagicianTipsObj acts only on 0, so the gem hint is raised once.
        if (HasChapter(3) && engine::Prefs::GetInt("firstGetGem") == 1)
            engine::Prefs::SetInt("firstGetGem", 2);
    });
    Bind(Science_btn, [click] {
        click();
        call(Features.OpenTechTree);
    });
    Bind(SpecialEvent_btn, [this, click] {
        click();
        if (SpecialEventTip_btn && SpecialEventTip_btn->gameObject().activeSelf())
            SpecialEventTip_btn->gameObject().SetActive(false);
        call(Features.OpenSpecialEvent);
    });
    Bind(Task_btn, [click] {
        click();
        call(Features.OpenTasks);
    });
    Bind(lottery_btn, [click] {
        click();
        call(Features.OpenLottery);
    });
    Bind(Setting_Btn, [click] {
        click();
        UIMgr::ShowPanel<GameSettingPanel>();
    });
    // The index is captured by value, so each handler keeps its own button number after the loop
    // has ended.
    for (int i = 0; i < int(itemBtns.size()); ++i)
        Bind(itemBtns[i], [this, i, click] {
            click();
            save::Chapter* c = Data() ? save::PlayerDataMgr::GetChapter(-1) : nullptr;
            // Without a chapter the iterator is only value-initialised and must not be compared;
            // the test of c at the start of the next condition prevents that.
            auto it = c ? c->touchAdSave.find(save::TouchAdType(i)) : decltype(c->touchAdSave.end()){};
            // An advert with a saved state other than Start is no longer on offer, so its button
            // is hidden and nothing opens. An advert with no saved entry goes on and opens.
            if (c && it != c->touchAdSave.end() && it->second.touchAdState != save::TouchAdState::Start) {
                SetActive(ObjOf(itemBtns[i]), false);
                return;
            }
            touchAdType = i;
            if (Features.OpenTouchAd) Features.OpenTouchAd(i);
        });
    Bind(TowerRankingReceive_Btn, [this] {
        call(Features.OpenRankingReceive);
        SetActive(TowerRankingTips_obj, false);
    });
    Bind(JewelShop_Btn, [this, click] {
        click();
        SetActive(JewelShopTips_obj, false);
        call(Features.OpenJewelShop);
        // The notice follows the shop's opening. Lowering the flag and swapping the icons back
        // undoes SetIllicitMarketTips, so the next click opens the shop alone.
        if (illicitMarketTips) {
            call(Features.ShowIllicitMarketTips);
            illicitMarketTips = false;
            SetActive(JewelShopIcon_obj, true);
            SetActive(JewelShopSkeleton_obj, false);
        }
    });
    Bind(MagicianTa_Btn, [this, click] {
        click();
        if (OwnsMagician(kTowerMagician)) {
            // Shown once, then brought back from its parking place off-screen.
            call(Features.OpenMagicianTower);
            SetActive(CambatTipPos_obj, false);
            return;
        }
        TipsMgr::Instance()->OpenMagicTreeTipsUI(TipsType::CommonTips, LanguageMgr::GetTranstion(82, 24));
    });
    Bind(TowerRanking_Btn, [this, click] {
        click();
        // The lock is tested first, so a locked tower gives only a tip. Once it is unlocked, a
        // player without a school name gets OpenTowerShow and one with a name gets OpenRankTower.
        if (TowerRankLock && TowerRankLock->activeSelf())
            TipsMgr::Instance()->OpenMagicTreeTipsUI(TipsType::CommonTips,
                                                     LanguageMgr::GetTranstion(109, 10));
        else if (save::PlayerDataMgr::GetSchoolName().empty())
            call(Features.OpenTowerShow);
        else
            call(Features.OpenRankTower);
    });
}

// Brings the page in line with the save each time it is enabled. Without a save it returns at once
// and leaves the widgets as they were.
void HomePagePanel::OnEnable() {
    if (!Data()) return;
    // Guide progress of 7 or more is set back to 6 when the page comes up; a value of 5 stays 5.
    if (int(save::PlayerDataMgr::GetNowGuidePro()) >= 7)
        save::PlayerDataMgr::SetNowGuidePro(save::GuideStep(6));
    // The button and its lock use the same threshold from opposite sides. With one open classroom
    // in chapter 2 the button is hidden and the lock is on; with two the button shows and the lock
    // is off.
    SetActive(ObjOf(TowerRanking_Btn), OpenClassRooms(2) > 1);
    SetActive(TowerRankLock, OpenClassRooms(2) < 2);
    IsClickMapBtn = false;
    // eventSave points into the chapter's own save and is not owned here. It is renewed on enable
    // and in BeginSpecialEvent, and keeps its old value when no chapter is found.
    if (save::Chapter* c = save::PlayerDataMgr::GetChapter(-1)) eventSave = &c->specialEventSave;
    BeginDailyDivinationAward();
    call(Features.OnActive);
    int chapter = CurrentChapter();
    // Tasks and lottery exclude each other: chapters 1 and 2 show the task button, chapter 3
    // onwards the lottery button.
    SetActive(ObjOf(Task_btn), chapter <= 2);
    SetActive(ObjOf(lottery_btn), chapter >= 3);
    if (!illicitMarketTips && Data()->IllicitMarket && HasChapter(2)) {
        core::CivilTime ref = core::ToCivil(Data()->IllicitMarket->refTime);
        core::CivilTime now = core::ToCivil(core::TimeHelp::GetNowTime());
        if (!(ref.day >= now.day && ref.month >= now.month && ref.year >= now.year)) SetIllicitMarketTips();
    }
}

void HomePagePanel::OnShow(const UIDataPtr& data) {
    mPanelData = std::dynamic_pointer_cast<HomePagePanelData>(data);
    // The cast gives null for no data or data of another type; a default object then takes its
    // place, so mPanelData is set after every show.
    if (!mPanelData) mPanelData = std::make_shared<HomePagePanelData>();
    SetActive(UpSpeed_obj, false);
    SetActive(UpRevenue_obj, false);
    ComputeMagicianUpStar();
    ComputeTechTreeUp();
    ComputeChangeNewScene();
    SetActive(ObjOf(JewelShop_Btn), HasChapter(2));
    if (TaskInprogress_Img) {
        engine::Transform& t = TaskInprogress_Img->transform();
        // The pulse loops forever, so the previous one is ended before a new one starts, or
        // repeated shows would stack tweens on the same transform.
        engine::tween::Kill(t);
        // A killed tween can leave the scale anywhere between 0.9 and 1; starting again from 1
        // keeps the pulse at full size.
        t.SetLocalScale(glm::vec3(1));
        // Shrinks to 0.9 in 0.3 seconds and grows back in the same time, without end.
        engine::tween::Scale(t, 0.9f, 0.3).SetLoops(-1, engine::LoopType::Yoyo);
    }
    // A save that has chapters but not chapter 1 counts as 10 records, which passes the test for 5
    // below. An empty save counts as 0 and hides the tower button.
    int records = HasChapter(1) ? ClassRoomRecords(1) : (Data() && !Data()->chapterDic.empty() ? 10 : 0);
    if (records >= 5) {
        OpenMagicianTowerIcon();
        SetActive(CambatLock_obj, !OwnsMagician(kTowerMagician));
    } else {
        SetActive(ObjOf(MagicianTa_Btn), false);
    }
    OpenAvatarTips();
}

void HomePagePanel::InitRender() {
    SetActive(ObjOf(SpecialEvent_btn), false);
    for (engine::Button* b : itemBtns) SetActive(ObjOf(b), false);
}

// Shows the badge if at least one owned magician can gain a star: below its highest star, at its
// highest level, and with enough MagicFruit for the next step. The first match ends the search;
// with no match the badge is hidden.
void HomePagePanel::ComputeMagicianUpStar() {
    if (!Data()) return;
    for (const auto& [id, m] : Data()->haveWizardGuideDic) {
        const WizardGuide_Property* row = WizardGuide_DataBase::GetPropertyByID(id);
        if (!row || m.StarLevel >= row->maxStarLev || m.level != m.maxLevel) continue;
        // The cost row is found by the magician's current star, which is compared with the table's
        // level column. At StarLevel 2 with a cost of 30, holding exactly 30 fruit is enough.
        for (const auto& level : Magician_DataBase::GetArray())
            if (level.MagicianId == id && level.level == m.StarLevel &&
                Data()->MagicFruit >= level.UpStarNeedFruit) {
                SetActive(MagicianUpIcon_obj, true);
                return;
            }
    }
    SetActive(MagicianUpIcon_obj, false);
}

// Checks a single magician and can only raise the badge. When this one does not qualify the badge
// is left alone, since another magician may have raised it.
void HomePagePanel::ComputeMagicianUpStar(int magicianID) {
    if (!Data()) return;
    auto it = Data()->haveWizardGuideDic.find(magicianID);
    if (it == Data()->haveWizardGuideDic.end()) return;
    const WizardGuide_Property* row = WizardGuide_DataBase::GetPropertyByID(magicianID);
    const save::HaveWizardGuideSave& m = it->second;
    if (!row || m.StarLevel >= row->maxStarLev || m.level != m.maxLevel) return;
    for (const auto& level : Magician_DataBase::GetArray())
        if (level.MagicianId == magicianID && level.level == m.StarLevel &&
            Data()->MagicFruit >= level.UpStarNeedFruit)
            SetActive(MagicianUpIcon_obj, true);
}

// Lights the badge when the holy water covers at least one step: raising an owned fruit or
// unlocking a new one. Each fruit is compared with the whole amount, not with what is left after
// the others.
void HomePagePanel::ComputeTechTreeUp() {
    if (!Data()) return;
    const auto& owned = Data()->TechTreeFruitDic;
    int water = Data()->holyWater;
    bool any = false;
    for (const auto& fruit : TechTreeFruit_DataBase::GetArray()) {
        auto it = owned.find(fruit.ID);
        if (it != owned.end()) {
            // A fruit at its highest level has nothing left to buy, so its cost rows are not
            // searched.
            if (it->second.TruitLevl >= fruit.MaxLevel) continue;
            for (const auto& level : FruitLevelData_DataBase::GetArray())
                if (level.ID == fruit.ID && level.level == it->second.TruitLevl && water >= level.UpNeedWater)
                    any = true;
        } else {
            // The premise is a pair of fruit ID and required level. With {7, 3}, fruit 7 must be
            // owned at level 3 or more before the water cost of this fruit counts.
            int premise =
                fruit.UnLockPremise1 && fruit.UnLockPremise1->size() >= 2 ? (*fruit.UnLockPremise1)[0] : 0;
            // The optional list is read only when the line above found an ID in it; otherwise the
            // level stays 0.
            int premiseLevel = premise ? (*fruit.UnLockPremise1)[1] : 0;
            auto p = owned.find(premise);
            if (p != owned.end() && p->second.TruitLevl >= premiseLevel && water >= fruit.UnlockNeedWater)
                any = true;
        }
        if (any) break;
    }
    SetActive(TechtreeUpIcon_obj, any);
}

// Shows the map tip when the player has the stars for the next chapter but has not entered it yet.
void HomePagePanel::ComputeChangeNewScene() {
    // Hidden before the checks, so that each early return below leaves the tip off.
    SetActive(MapTips_obj, false);
    int chapter = CurrentChapter();
    if (!Data() || chapter >= 4 || HasChapter(chapter + 1) || IsClickMapBtn) return;
    const ChapterMap_Property* next = ChapterMap_DataBase::GetPropertyByID(chapter + 1);
    if (!next) return;
    int stars = 0;
    // Stars are added up over all chapters, not just the current one. With 12 and 9 the sum is 21,
    // which reaches a requirement of 20.
    for (const auto& [id, c] : Data()->chapterDic) stars += c.schoolStar;
    SetActive(MapTips_obj, stars >= next->CoudStar);
}

// Shows the tower button and sets its lock by whether the tower magician is owned. Only an owner's
// tower is prepared in advance.
void HomePagePanel::OpenMagicianTowerIcon() {
    SetActive(ObjOf(MagicianTa_Btn), true);
    SetActive(CambatTipPos_obj, false);
    if (!OwnsMagician(kTowerMagician)) {
        SetActive(CambatLock_obj, true);
        return;
    }
    SetActive(CambatLock_obj, false);
    // Built once off-screen, so that its cards count down and resume their battles from the start.
    call(Features.PreShowMagicianTower);
}

void HomePagePanel::OpenAvatarTips() {
    SetActive(avatarTips, false);
    // The new-avatar mark needs chapter 2 and at least two classroom records; before that it stays
    // hidden even if an avatar is flagged as new.
    if (!Data() || !HasChapter(2) || ClassRoomRecords(-1) <= 1) return;
    for (const auto& [id, a] : Data()->chooseAvatarSaveDic)
        if (a.isNew) {
            SetActive(avatarTips, true);
            return;
        }
}

// Raises the magician badge for the first gem hint. It does nothing once the preference has left
// 0, or before chapter 3 is in the save.
void HomePagePanel::SetMagicianTipsObj() {
    if (!Data() || engine::Prefs::GetInt("firstGetGem") != 0 || !HasChapter(3)) return;
    // A GemIndex of 0 or more counts as carrying a gem. With three gems and two carriers one gem
    // is free, so the hint is raised.
    int carrying = int(std::count_if(Data()->haveWizardGuideDic.begin(), Data()->haveWizardGuideDic.end(),
                                     [](const auto& m) { return m.second.GemIndex >= 0; }));
    if (carrying < int(Data()->gemSaveList.size())) {
        engine::Prefs::SetInt("firstGetGem", 1);
        SetActive(MagicianUpIcon_obj, true);
    }
}

// Raises the flag and swaps the still shop icon for the animated one. The flag stays up across
// later enables until the shop button is clicked, which reverses all of this.
void HomePagePanel::SetIllicitMarketTips() {
    SetActive(JewelShopTips_obj, true);
    illicitMarketTips = true;
    SetActive(JewelShopIcon_obj, false);
    SetActive(JewelShopSkeleton_obj, true);
}

void HomePagePanel::ShowJewelShopBtn() {
    SetActive(ObjOf(JewelShop_Btn), true);
}

// The two images are opposites, so one of them shows at a time. This also brings back the button
// if HideTaskUI has hidden it.
void HomePagePanel::RushTaskStatue(bool isComplete) {
    SetActive(ObjOf(Task_btn), true);
    SetActive(ObjOf(TaskComplete_Img), isComplete);
    SetActive(ObjOf(TaskInprogress_Img), !isComplete);
}

void HomePagePanel::HideTaskUI() {
    SetActive(ObjOf(TaskComplete_Img), false);
    SetActive(ObjOf(TaskInprogress_Img), false);
    SetActive(ObjOf(Task_btn), false);
}

engine::Transform* HomePagePanel::Guide_GetTaskBtnPos() const {
    return Task_btn ? &Task_btn->transform() : nullptr;
}

engine::Transform* HomePagePanel::Guide_GetTrechTreeBtnPos() const {
    return Science_btn ? &Science_btn->transform() : nullptr;
}

namespace {
// Sets visibility and clickability apart, because the event tip is sometimes shown as a mark that
// cannot be clicked.
void SetTipClickable(engine::Button* tip, bool show, bool clickable) {
    if (!tip) return;
    tip->gameObject().SetActive(show);
    tip->interactable = clickable;
}
}  // namespace

// Fills the event button from the current chapter's saved event and shows it. Without an event
// save it returns before touching the widgets.
void HomePagePanel::BeginSpecialEvent(bool isGameBegin) {
    if (save::Chapter* c = Data() ? save::PlayerDataMgr::GetChapter(-1) : nullptr)
        eventSave = &c->specialEventSave;
    if (!eventSave) return;
    // Switched off before the event type is looked at; only a ClearMonster event with grade SS at
    // game start turns it on again below.
    SetActive(AnimaBg_obj, false);
    SetTipClickable(SpecialEventTip_btn, eventSave->eventState == save::EventState::ES_Start, true);
    int type = int(eventSave->eventType);
    // Sets the name from a text row and the icon from a table index. If the event row, its icon
    // name or the texture is missing, the previous sprite stays.
    auto nameAndIcon = [this](int row, int index) {
        if (SpecialEventName_Text) SpecialEventName_Text->SetText(LanguageMgr::GetTranstion(52, row));
        const SpecialEvent_PropertyBase* event = SpecialEvent_DataBase::GetPropertyByIndex(index);
        if (event && event->icon && SpecialEventIcon_img)
            if (auto sprite = core::AssetMgr::Instance().LoadTexture("specialevent", *event->icon))
                SpecialEventIcon_img->sprite = sprite;
    };
    if (eventSave->eventType == save::SpecialEventType::ST_DailyPaper ||
        eventSave->eventType == save::SpecialEventType::ST_CollageEchange) {
        // Text rows follow the type's number while the table index is one lower: type 1 would use
        // row 1 and index 0. ClearMonster below uses the fixed pair 2 and 1.
        nameAndIcon(type, type - 1);
    } else if (eventSave->eventType == save::SpecialEventType::ST_ClearMonster) {
        nameAndIcon(2, 1);
        // At game start this overrides the tip set from the event state above. The tip shows in
        // either case, but grade SS makes it unclickable and starts the animation instead.
        if (isGameBegin) {
            bool ss = eventSave->rewardGrade == save::RewardGrade::SS;
            SetTipClickable(SpecialEventTip_btn, true, !ss);
            if (ss) SetActive(AnimaBg_obj, true);
        }
    }
    isLoad = true;
    SetActive(ObjOf(SpecialEvent_btn), true);
}

// Makes the tip clickable again, which lifts the block that grade SS puts on it, and replaces the
// countdown with a fixed text.
void HomePagePanel::WaitReceiveAward(bool isGameBegin) {
    SetTipClickable(SpecialEventTip_btn, true, true);
    if (isGameBegin && eventSave && eventSave->rewardGrade == save::RewardGrade::SS)
        SetActive(AnimaBg_obj, true);
    if (SpecialEventTime_Text) SpecialEventTime_Text->SetText(LanguageMgr::GetTranstion(1, 15));
}

void HomePagePanel::EndSpecialEvent() {
    SetActive(ObjOf(SpecialEvent_btn), true);
    SetActive(ObjOf(SpecialEvent_btn), false);
    isLoad = false;
}

void HomePagePanel::EventMaintainTime(const std::string& time) {
    if (SpecialEventTime_Text) SpecialEventTime_Text->SetText(time);
    // Applied again with each new time text, so a ClearMonster event of grade SS keeps its tip
    // visible but unclickable while the countdown is updated.
    if (eventSave && eventSave->eventType == save::SpecialEventType::ST_ClearMonster &&
        eventSave->rewardGrade == save::RewardGrade::SS)
        SetTipClickable(SpecialEventTip_btn, true, false);
}

void HomePagePanel::SpecialEvent2OpenAnima() {
    SetActive(AnimaBg_obj, true);
}

void HomePagePanel::StartAdEvent(int type) {
    // The type is used as a child index, so the order of the children under TouchAd_trans must
    // match the advert types. A null child is skipped.
    if (TouchAd_trans)
        if (engine::Transform* t = TouchAd_trans->GetChild(type)) t->gameObject().SetActive(true);
}

void HomePagePanel::StopAdEvent(int type) {
    if (TouchAd_trans)
        if (engine::Transform* t = TouchAd_trans->GetChild(type)) t->gameObject().SetActive(false);
}

// For the ranking tower this shows the button and removes the lock at once, without waiting for
// OnEnable to count classrooms again. Other types only play the second effect.
void HomePagePanel::OpenTowerBtn(UnlockNewFeature type) {
    engine::GameObject* effect = nullptr;
    if (type == UnlockNewFeature::E_TowerRank) {
        effect = TowerUnlockEff_1;
        SetActive(ObjOf(TowerRanking_Btn), true);
        SetActive(TowerRankLock, false);
    } else {
        effect = TowerUnlockEff_2;
    }
    SetActive(effect, true);
    // The delayed callback holds this Ref and not the page, and tests it before use, since the
    // effect may no longer be there 1.5 seconds later.
    engine::Ref<engine::GameObject> shown(effect);
    core::DelayTaskManager::Instance()->DelayToDo(1.5f, [shown] {
        if (shown) shown->SetActive(false);
    });
}

void HomePagePanel::SetCambatTipPos(bool show) {
    SetActive(CambatTipPos_obj, show);
}

void HomePagePanel::RefreshBtn() {
    // Restarts what is showing; an object hidden on purpose (the animated shop icon beside the still one)
    // stays hidden.
    for (engine::GameObject* o : refreshBtnList)
        if (o && o->activeSelf()) {
            o->SetActive(false);
            o->SetActive(true);
        }
}

// Pop-ups are not queued: if the page is inactive the map is dropped and its experience is never
// shown here.
void HomePagePanel::PlayEff(std::map<int, int> magicianExp) {
    if (gameObject().activeInHierarchy()) StartCoroutine(playExpEffs(std::move(magicianExp)));
}

// The map is taken by value so that it lives in the coroutine's frame. The loop holds references
// into it across each wait, and a caller's map could be gone by then.
engine::Routine HomePagePanel::playExpEffs(std::map<int, int> magicianExp) {
    size_t shown = 0;
    for (const auto& [magicianId, experience] : magicianExp) {
        // Skipped before an item is taken or a wait begins. For {1: 50, 2: 0, 3: 20}, magician 1
        // shows at once and magician 3 half a second later, in the second item.
        if (experience == 0) continue;
        // Items are kept in expEffItemList and reused from the first one on each call; a copy is
        // made only when the list is too short.
        if (shown >= expEffItemList.size()) {
            if (!expEffItem) co_return;
            // The copy goes under the template's own parent, so it sits in the same place of the
            // layout.
            engine::GameObject* copy =
                engine::Instantiate(expEffItem->gameObject(), expEffItem->transform().parent());
            AddExpEffItem* item = copy ? copy->GetComponent<AddExpEffItem>() : nullptr;
            if (!item) co_return;
            expEffItemList.push_back(item);
        }
        expEffItemList[shown++]->Init(magicianId, experience);
        co_await engine::WaitForSeconds(0.5);
    }
}

}  // namespace ui

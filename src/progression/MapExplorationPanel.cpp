// Filling the chapter cards and the two roads out of the map: entering an owned chapter, opening a new one.
#include "progression/MapExplorationPanel.h"

#include <fmt/format.h>

#include "adventure/monsters/SceneEventMgr.h"
#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/PoolMgr.h"
#include "core/SceneFlow.h"
#include "core/TimeHelp.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/AchievementPanel.h"
#include "progression/MapAchievementPanel.h"
#include "progression/SpecialEventMgr.h"
#include "progression/TouchAdMgr.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/ChildLookup.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"
#include "world/AIGenerator.h"

namespace progression {

namespace {

using core::GlobeFunction;
using save::PlayerDataMgr;

void setText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}
void show(engine::Button* b, bool on) {
    if (b) b->gameObject().SetActive(on);
}
// Pads to two digits but does not cut: 7 gives 07, and 123 stays 123.
std::string twoDigits(int v) {
    return v <= 9 ? "0" + std::to_string(v) : std::to_string(v);
}
// A chapter is owned once it has an entry in the save. Before any player data is loaded, no
// chapter is owned.
bool owned(int chapter) {
    return PlayerDataMgr::g_playerData && PlayerDataMgr::g_playerData->chapterDic.contains(chapter);
}

}  // namespace

// ---- cards ---------------------------------------------------------------------------------------------

void MapUIPanelItem::Awake() {
    engine::Transform& root = transform();
    mapIcon_img = ui::DeepChild<engine::Image>(root, "mapIcon_img");
    // Pairs each field's address with its widget name so that one loop fills them all. A new text
    // needs its field and an entry here.
    for (auto [field, name] : std::initializer_list<std::pair<engine::Text**, const char*>>{
             {&name_Text, "name_Text"},
             {&desc_text, "desc_text"},
             {&SchoolStar_text, "SchoolStar_text"},
             {&Gold_text, "Gold_text"},
             {&greenBtn_text, "greenBtn_text"},
             {&grayBtn_text, "grayBtn_text"},
             {&orangeBtn_text, "orangeBtn_text"},
             {&pos_text, "pos_text"},
             {&Demand_text, "Demand_text"},
             {&DemandCount_text, "DemandCount_text"},
             {&downTime_text, "downTime_text"}})
        *field = ui::DeepChild<engine::Text>(root, name);
    green_Btn = ui::DeepChild<engine::Button>(root, "green_Btn");
    gray_Btn = ui::DeepChild<engine::Button>(root, "gray_Btn");
    orange_Btn = ui::DeepChild<engine::Button>(root, "orange_Btn");
    Achievement_btn = ui::DeepChild<engine::Button>(root, "Achievement_btn");
    posIcon = ui::DeepChildObject(root, "posIcon");
    ShadeObj = ui::DeepChildObject(root, "ShadeObj");
    Demand_obj = ui::DeepChildObject(root, "Demand_obj");
    Gold_obj = ui::DeepChildObject(root, "Gold_obj");
    buildComplete_obj = ui::DeepChildObject(root, "buildComplete_obj");
    // The handlers capture the card and read curChapter at the click, so they can be attached
    // before OnStart has given the card its chapter. They are added once here, because OnStart
    // runs again every second and would stack them up.
    if (green_Btn) green_Btn->onClick.AddListener([this] { ChangeScene(); });
    if (orange_Btn) orange_Btn->onClick.AddListener([this] { AddSceneAndChangeScene(); });
    if (Achievement_btn)
        Achievement_btn->onClick.AddListener([this] {
            // The achievement view belongs to the panel, not to the card, so the card asks the
            // open panel to show it for its own chapter.
            if (auto* map = ui::UIMgr::GetUI<MapExplorationPanel>()) map->OpenAchievementPanel(curChapter);
        });
    setText(pos_text, LanguageMgr::GetTranstion(20, 3));
    setText(ui::DeepChild<engine::Text>(root, "AchBtn_Text"), LanguageMgr::GetTranstion(101, 9));
}

// Refreshes the card about once a second, which keeps the gold, the stars and the offline timer
// moving while the map is open. OnStart sets curTime back to 0.
void MapUIPanelItem::Update() {
    curTime += float(engine::Time::deltaTime());
    if (curTime > 1.0f) OnStart(curChapter - 1);
}

// Fills the card from a zero-based row index; index 0 is chapter 1. It serves both the first fill
// by setItem and the repeated refresh by Update, so it must stay cheap and repeatable.
void MapUIPanelItem::OnStart(int index) {
    curChapter = index + 1;
    // Reset before the early return, so a card without a table row tries again after a second and
    // not in every frame.
    curTime = 0;
    chapterMap = ChapterMap_DataBase::GetPropertyByIndex(index);
    if (!chapterMap) return;
    const std::string icon = chapterMap->mapIcon.value_or("");
    // Loads the sprite only when the icon name has changed; otherwise each refresh would ask for
    // the texture again.
    if (mapIcon_img && icon != loadedIcon_) {
        mapIcon_img->sprite = core::AssetMgr::Instance().LoadTexture("mapicon", icon);
        loadedIcon_ = icon;
    }
    setText(name_Text, LanguageMgr::GetTranstion(chapterMap->MapName));
    setText(desc_text, LanguageMgr::GetTranstion(chapterMap->Desc));
    // The timer starts hidden on each refresh, and only UnlockItem turns it on again, for an owned
    // chapter the player is not in.
    showTimer(false);
    ui::SetActive(buildComplete_obj, PlayerDataMgr::GetBuildComplete(curChapter));
    setBtn();
}

// Switches the text's parent, so whatever is grouped with the text goes with it. A text without a
// parent is switched by itself.
void MapUIPanelItem::showTimer(bool on) {
    if (!downTime_text) return;
    engine::Transform* parent = downTime_text->transform().parent();
    (parent ? parent->gameObject() : downTime_text->gameObject()).SetActive(on);
}

void MapUIPanelItem::setBtn() {
    if (owned(curChapter))
        UnlockItem();
    else
        NotUnlockItem();
}

// An owned chapter shows its own stars and gold. The chapter being played gets the position mark
// and no button, so it cannot be entered again from here; any other gets the green button and the
// time since it was left.
void MapUIPanelItem::UnlockItem() {
    ui::SetActive(Gold_obj, true);
    ui::SetActive(Demand_obj, false);
    setText(SchoolStar_text,
            GlobeFunction::NumberExtension(std::int64_t(PlayerDataMgr::GetSchoolStar(curChapter))));
    setText(Gold_text, GlobeFunction::NumberExtension(PlayerDataMgr::GetGold(curChapter)));
    if (curChapter == PlayerDataMgr::GetGameChaperId()) {
        ui::SetActive(posIcon, true);
        show(green_Btn, false);
        show(gray_Btn, false);
        show(orange_Btn, false);
        ui::SetActive(ShadeObj, false);
        setText(grayBtn_text, LanguageMgr::GetTranstion(20, 3));
    } else {
        ui::SetActive(posIcon, false);
        show(green_Btn, true);
        show(gray_Btn, false);
        show(orange_Btn, false);
        ui::SetActive(ShadeObj, false);
        setText(greenBtn_text, LanguageMgr::GetTranstion(20, 2));
        showTimer(true);
        setText(downTime_text, GetOfflinrTimeText(ComputeOfflineTime(curChapter)));
    }
}

// Depends on chapterMap being set, which OnStart ensures by returning before setBtn when the row
// is missing.
void MapUIPanelItem::NotUnlockItem() {
    setText(Demand_text, LanguageMgr::GetTranstion(20, 6) + ":");
    setText(DemandCount_text, GlobeFunction::NumberExtension(std::int64_t(chapterMap->CoudStar)));
    ui::SetActive(Demand_obj, true);
    ui::SetActive(Gold_obj, true);
    // The stars of all owned chapters count together against this chapter's demand. With a demand
    // of 300, a total of 299 leaves the card grey and shaded, and 300 brings up the orange button.
    const bool openable = MapExplorationPanel::GetAllSchoolStarCount() >= chapterMap->CoudStar;
    ui::SetActive(posIcon, false);
    show(green_Btn, false);
    show(orange_Btn, openable);
    show(gray_Btn, !openable);
    ui::SetActive(ShadeObj, !openable);
    setText(openable ? orangeBtn_text : grayBtn_text, LanguageMgr::GetTranstion(20, 4));
    setText(SchoolStar_text, "0");
    setText(Gold_text, "0");
    // Runs last because it overrides the choice made above. From chapter 5 on, reaching the fifth
    // chapter's demand does not offer the orange button but a grey one with a different text, so
    // such a chapter cannot be opened from the card. Below that demand the result above stands.
    if (curChapter >= 5) {
        const ChapterMap_Property* fifth = ChapterMap_DataBase::GetPropertyByIndex(4);
        if (fifth && PlayerDataMgr::GetAllChaperSchoolStar() >= fifth->CoudStar) {
            show(gray_Btn, true);
            ui::SetActive(ShadeObj, true);
            ui::SetActive(posIcon, false);
            show(green_Btn, false);
            show(orange_Btn, false);
            setText(grayBtn_text, LanguageMgr::GetTranstion(20, 7));
        }
    }
}

int MapUIPanelItem::ComputeOfflineTime(int chapter) {
    return core::TimeHelp::DiffSecondByTwoDateTime(PlayerDataMgr::GetOfflineTime(chapter),
                                                   core::TimeHelp::GetNowTime(), 2147483647);
}

// Hours are not wrapped into days. 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds, so
// 01:02:05, while 90000 give 25:00:00. Zero and negative spans, as after the clock was set back,
// show as zeros.
std::string MapUIPanelItem::GetOfflinrTimeText(int seconds) {
    if (seconds <= 0) return "00:00:00";
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

// Winds down what belongs to the current scene before the jump: the event and ad managers are
// told, pooled objects are despawned and the spawner is stopped. The loading call has to stay
// last, after this cleanup.
void MapUIPanelItem::ChangeScene() {
    SpecialEventMgr::Instance()->ChangeScene();
    TouchAdMgr::Instance()->ChangeScene();
    adventure::SceneEventMgr::Instance()->ChangeScene();
    if (core::PoolMgr* pool = core::PoolMgr::Instance()) pool->DespawnAll();
    if (world::AIGenerator* spawner = world::AIGenerator::Instance()) spawner->SetDonGenAi();
    // The globally held button belongs to the scene being left, so the reference and its flag are
    // cleared together.
    GlobeFunction::beginMakeFull_btn = {};
    GlobeFunction::isBeginMakeFull = false;
    if (core::SceneFlow::LoadJumpScene) core::SceneFlow::LoadJumpScene(curChapter);
}

// The chapter is added first and entered second, so the jump finds it already registered. From
// there it follows the same road as an owned chapter.
void MapUIPanelItem::AddSceneAndChangeScene() {
    if (core::SceneFlow::AddNewChapter) core::SceneFlow::AddNewChapter(curChapter);
    ChangeScene();
}

// ---- the panel -----------------------------------------------------------------------------------------

void MapExplorationPanel::Awake() {
    UIBase::Awake();
    Power_Text = Widget<engine::Text>("Power_Text");
    PowerCount_Text = Widget<engine::Text>("PowerCount_Text");
    Title_Text = Widget<engine::Text>("Title_Text");
    CloseBtn_Btn = Widget<engine::Button>("CloseBtn_Btn");
    AchievementPanel_obj = Obj("AchievementPanel_obj");
    baseItem = Obj("baseItem");
    content = Child("content");
    if (AchievementPanel_obj) mapAchievementPanel = AchievementPanel_obj->GetComponent<MapAchievementPanel>();
}

// Fills the view anew at each opening, so the rate reflects upgrades made since the last time.
void MapExplorationPanel::OpenAchievementPanel(int chapterId) {
    ui::SetActive(AchievementPanel_obj, true);
    if (mapAchievementPanel) mapAchievementPanel->OnInit(chapterId);
}

void MapExplorationPanel::OnInit() {
    if (CloseBtn_Btn)
        CloseBtn_Btn->onClick.AddListener([] {
            ui::MusicMgr::Play("return");
            ui::UIMgr::HideUI<MapExplorationPanel>();
        });
    // Two buttons close the achievement view alone; the map panel beneath stays open.
    for (const char* name : {"AchCloseBg_btn", "AchClose_btn"})
        if (auto* b = Widget<engine::Button>(name))
            b->onClick.AddListener([this] { ui::SetActive(AchievementPanel_obj, false); });
    if (auto* b = Widget<engine::Button>("Achievements_Btn"))
        b->onClick.AddListener([] { AchievementPanel::Open(); });
    setText(Power_Text, LanguageMgr::GetTranstion(20, 1) + ":");
    setText(Title_Text, LanguageMgr::GetTranstion(20, 5));
}

void MapExplorationPanel::OnShow(const ui::UIDataPtr& data) {
    // Null data or data of another type leaves the previous mPanelData in place.
    if (auto d = std::dynamic_pointer_cast<MapExplorationPanelData>(data)) mPanelData = d;
    // Hidden on each show, so the panel opens on its cards even if it was closed with the
    // achievement view up.
    ui::SetActive(AchievementPanel_obj, false);
    setText(PowerCount_Text, GlobeFunction::NumberExtension(std::int64_t(GetAllSchoolStarCount())));
    setItem();
    if (content) content->SetLocalPosition({0, 0, 0});
}

void MapExplorationPanel::OnHide() {
    // The cards keep their own hold on the icons they show.
    core::AssetMgr::Instance().UnloadAsset("mapicon", true, true);
}

void MapExplorationPanel::setItem() {
    if (!content || !baseItem) return;
    const int rows = ChapterMap_DataBase::GetArrayLenth();
    for (int i = 0; i < rows; ++i) {
        // Creates a card only where the row has none yet. The first show builds them, and later
        // shows refill the same ones. Child i must stay the card of row i, so other children
        // placed in front would shift the chapters.
        if (content->childCount() <= i) engine::Instantiate(*baseItem, content)->SetActive(true);
        engine::Transform* child = content->GetChild(i);
        if (!child) continue;
        if (auto* card = child->gameObject().GetComponent<MapUIPanelItem>()) card->OnStart(i);
    }
}

// Sums the stars of the owned chapters, and gives 0 without player data. The panel's header number
// and the cards' opening test both use it, so what the player reads is what the demand is measured
// against.
int MapExplorationPanel::GetAllSchoolStarCount() {
    int total = 0;
    if (PlayerDataMgr::g_playerData)
        for (const auto& [id, chapter] : PlayerDataMgr::g_playerData->chapterDic)
            total += PlayerDataMgr::GetSchoolStar(id);
    return total;
}

}  // namespace progression

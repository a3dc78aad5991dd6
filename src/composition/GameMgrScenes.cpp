// The game manager's scene roads: the campus set-up of a chapter scene, the chapter jump through
// "JumpScene", a new chapter's records, and the reload through "Loading".
#include "composition/GameMgr.h"

#include "adventure/battle/CombatMgr.h"
#include "classrooms/ClassRoomMgr.h"
#include "classrooms/ClassRoomPathMgr.h"
#include "classrooms/OfficeRoomMgr.h"

#include "core/GlobeFunction.h"
#include "core/PoolMgr.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "guidance/tasks/TaskManager.h"
#include "living/LibraryRoomMgr.h"
#include "living/LibraryRoomPathMgr.h"
#include "living/LiveRoomPathMgr.h"
#include "living/PromoteMgr.h"
#include "living/TrainingMgr.h"
#include "save/CheckPlayerDate.h"
#include "save/PlayerDataMgr.h"
#include "services/ServiceRegistry.h"
#include "services/ShopRoomMgr.h"
#include "services/ShopRoomTypePoint.h"
#include "services/SpecShopMgr.h"
#include "tables/LanguageMgr.h"
#include "ui/EffectMgr.h"
#include "ui/GameSettingPanel.h"
#include "ui/HeadPanel.h"
#include "ui/HomePagePanel.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"
#include "world/AIGenerator.h"
#include "world/BlockMgr.h"
#include "world/LocalMgr.h"

namespace core {

namespace {

using save::PlayerDataMgr;

// The classroom count the map pieces open for, by chapter; nothing for another chapter.
std::optional<int> mapPieceCount(int chapter) {
    const save::Chapter* c = PlayerDataMgr::GetChapter(chapter);
    if (!c) return std::nullopt;
    const auto& rooms = c->classRoomSaveDic;
    switch (chapter) {
        // Counts the records whatever their roomState, less one: five records give 4, and an empty
        // dictionary gives -1.
        case 1:
            return int(rooms.size()) - 1;
        case 2:
        // Only open rooms count here, wherever they stand: with rooms 1, 2 and 5 open the answer
        // is 3.
        case 3: {
            int open = 0;
            for (const auto& [index, room] : rooms)
                if (room.roomState == save::RoomState::Open) ++open;
            return open;
        }
        // The highest open room number decides, not how many are open: with rooms 1, 2 and 5 open
        // the answer is 5, and with none open it stays 0.
        case 4: {
            int highest = 0;
            for (const auto& [index, room] : rooms)
                if (room.roomState == save::RoomState::Open) highest = std::max(highest, index);
            return highest;
        }
        default:
            return std::nullopt;
    }
}

void completeAllTweens() {
    if (engine::World* world = engine::World::Current()) world->tweens().KillAll(true);
}

}  // namespace

std::optional<int> GameMgr::MapPieceClassRoomCount(int chapter) {
    return mapPieceCount(chapter);
}

// Runs from SceneManager_sceneLoaded for each scene other than "Loading" and "JumpScene", before
// SaveMgr's own handler for that scene. The save check comes first because the steps after it work
// from the save's records.
void GameMgr::StartGame() {
    if (PlayerDataMgr::g_playerData)
        save::CheckPlayerDate(*PlayerDataMgr::g_playerData, PlayerDataMgr::Tables(), PlayerDataMgr::Hooks());
    // Read after the save check, so the branches below follow the chapter as the check left it.
    const int c = PlayerDataMgr::GetGameChaperId();
    world::BlockMgr::Instance()->Init();
    world::LocalMgr::Instance()->Init();
    services::ShopRoomPathMgr::Init();
    classrooms::ClassRoomPathMgr::Instance().Init();
    living::LiveRoomPathMgr::Init();
    services::InitServicePaths();
    if (c == 2) {
        living::LibraryRoomPathMgr::Instance()->Init();
        living::LibraryRoomMgr::Instance()->Init();
    }
    classrooms::OfficeRoomMgr::Init();
    classrooms::ClassRoomMgr::Instance()->Init();
    // Chapter 2 sets up both kinds of shop and the training ground, chapter 4 only ShopRoomMgr,
    // chapter 3 only SpecShopMgr, and chapter 1 none of them. A new chapter needs its own branch
    // here and its own case in mapPieceCount.
    if (c == 2) {
        services::ShopRoomMgr::Init();
        living::TrainingMgr::Instance()->Init();
        services::SpecShopMgr::Init();
    } else if (c == 4) {
        services::ShopRoomMgr::Init();
    } else if (c == 3) {
        services::SpecShopMgr::Init();
    }
    services::InitServiceRooms();
    living::PromoteMgr::Instance()->Init();
    // An empty count, from a chapter with no record or one outside 1 to 4, leaves the map pieces
    // as BlockMgr's Init set them; a count of 0 is still passed on.
    if (std::optional<int> count = mapPieceCount(c)) world::BlockMgr::Instance()->UnLockBlock(*count);
    ui::UIMgr::ShowPanel<ui::HeadPanel>();
    ui::UIMgr::ShowPanel<ui::HomePagePanel>();
    // Moved transforms are synchronised into the ray-cast scene on demand only: nothing to switch off.
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance()) effects->OnInit();
    guidance::TaskManager::GetGameTaskData();
    GlobeFunction::Instance()->isEnterGame = true;
}

void GameMgr::LoadJumpScene(int chapterID) {
    ui::UIMgr::HideAllUI(true);
    completeAllTweens();
    // Stamped while curChapterID still names the chapter being left; after the assignment below,
    // the stamp would no longer be taken with that chapter current.
    PlayerDataMgr::SetOfflineTime(true, -1, -1);
    GlobeFunction::IsOpenOfflineUI = true;
    if (PlayerDataMgr::g_playerData) PlayerDataMgr::g_playerData->curChapterID = chapterID;
    // Saved after the change of chapter, so the file already names the destination when
    // "JumpScene" loads. GetTargetSceneName reads the same field: chapter 3 gives "Capter_3".
    PlayerDataMgr::SaveData();
    engine::log::Info("jump to chapter {}", chapterID);
    if (engine::World* world = engine::World::Current()) world->scenes().LoadScene("JumpScene");
}

// Does nothing without a save or when the chapter already has a record, so a repeated call cannot
// reset progress. The record is added first, then filled from the tables and the current time.
void GameMgr::AddNewChapter(int chapterID) {
    save::PlayerData* data = PlayerDataMgr::g_playerData.get();
    if (!data || data->chapterDic.contains(chapterID)) return;
    data->AddChapter(chapterID);
    data->SetNewChapterData(chapterID, PlayerDataMgr::Tables(), PlayerDataMgr::Now());
}

// InitGame calls this for a chapterOverride above 0, once the save is loaded and the clock floored
// to it. When the chapter is already current it returns early, with no new stamp and no write.
// Unlike LoadJumpScene it loads no scene and leaves IsOpenOfflineUI alone.
void GameMgr::EnterChapter(int chapterID) {
    save::PlayerData* data = PlayerDataMgr::g_playerData.get();
    if (!data || data->curChapterID == chapterID) return;
    // As the chapter map's jump: a chapter not played yet gets its starting records, the one left gets
    // its offline stamp, and the save holds the change before the chapter's scene loads.
    AddNewChapter(chapterID);
    PlayerDataMgr::SetOfflineTime(true, -1, -1);
    data->curChapterID = chapterID;
    PlayerDataMgr::SaveData();
    engine::log::Info("enter chapter {}", chapterID);
}

// Reached from the settings panel's hook, which clears languageOverride first, so the language
// link falls back to the save's setting. The spawner is told before the pools are emptied, and the
// interface is hidden before the tweens are ended.
void GameMgr::ReloadGame() {
    if (world::AIGenerator* spawner = world::AIGenerator::Instance()) spawner->SetDonGenAi();
    if (PoolMgr* pools = PoolMgr::Instance()) pools->DespawnAll();
    ui::UIMgr::HideAllUI(true);
    if (ui::MusicMgr* music = ui::MusicMgr::Instance()) music->RestartMusic();
    completeAllTweens();
    adventure::CombatMgr::Instance()->ChangeLanguage();
    engine::log::Info("reload");
    // The language again, the interface root destroyed (and flagged for rebuilding), then "Loading".
    ui::GameSettingPanel::ReloadThroughLoading();
}

}  // namespace core

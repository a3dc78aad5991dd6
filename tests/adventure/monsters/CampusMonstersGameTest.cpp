// The campus monsters as a player meets them in the real game: a chapter-1 school that opens its third
// classroom sees three monsters come out on the campus, taps one, and its dialog pays and sends it away.
#include <cstdlib>
#include <filesystem>
#include <set>

#include "../../core/GameRun.h"
#include "adventure/monsters/SceneEventMgr.h"
#include "adventure/monsters/SceneEventsPanel.h"
#include "classrooms/ClassRoomMgr.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Selectable.h"
#include "ui/UIMgr.h"
#include "world/CarmerMgr.h"
#include "world/RaycastMgr.h"

namespace {

using adventure::SceneEventMgr;
using save::EventState;

TEST(CampusMonsters, AThirdClassroomBringsThreeMonstersOutAndATapOnOnePays) {
    testutil::TempDir data;
    testutil::GameRun run(data, {.pastOpening = 1});
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    run.Run(1);
    SceneEventMgr* mgr = SceneEventMgr::Instance();
    ASSERT_TRUE(mgr->isPause) << "monsters before the third classroom";

    classrooms::ClassRoomMgr::Instance()->UnLockClassRoom(2, 2);
    classrooms::ClassRoomMgr::Instance()->UnLockClassRoom(3, 3);
    ASSERT_FALSE(mgr->isPause) << "the third classroom did not start the monsters";
    run.Run(2);

    const auto& events = run.data().chapterDic.at(1).NewSceneEventSaveList;
    ASSERT_EQ(events.size(), 6u);
    std::set<int> slots;
    for (int k = 0; k < 6; ++k) {
        engine::GameObject* o = mgr->Zerivizi[std::size_t(k)];
        ASSERT_TRUE(o) << k;
        const bool shown = k % 2 == 0;
        EXPECT_EQ(o->activeInHierarchy(), shown) << "monster " << k + 1;
        if (!shown) continue;
        EXPECT_EQ(events[std::size_t(k)].eventState, EventState::ES_SettlementIng);
        const int slot = events[std::size_t(k)].posIndex;
        ASSERT_GE(slot, 0);
        slots.insert(slot);
        EXPECT_EQ(o->transform().position(), mgr->monsterCreatePos_1[std::size_t(slot)].pos);
    }
    EXPECT_EQ(slots.size(), 3u) << "two monsters share a slot";
    // Kept for a look at the campus: a screenshot of the real binary on this save.
    if (const char* keep = std::getenv("QM_KEEP_MONSTER_DATA")) {
        save::PlayerDataMgr::SaveData();
        save::SaveFileByThread::Flush();
        std::filesystem::copy(
            data.path(), keep,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

    // A finger on the first monster, where the campus camera shows it.
    engine::GameObject* first = mgr->Zerivizi[0];
    engine::Camera* camera = world::CarmerMgr::Instance()->MainCamera();
    ASSERT_TRUE(camera);
    const glm::vec3 at = camera->WorldToScreenPoint(first->transform().position() + glm::vec3(0, 0.7f, 0));
    world::RaycastMgr::Instance()->ShootPointRay(glm::vec2(at));
    run.Run(0.5);
    auto* dialog = ui::UIMgr::GetUI<adventure::SceneEventsPanel>();
    ASSERT_TRUE(dialog && ui::UIMgr::IsShowing<adventure::SceneEventsPanel>()) << "the tap opened nothing";
    ASSERT_TRUE(dialog->eventSave);
    EXPECT_EQ(dialog->eventSave->monsterID, 1);

    // Strong enough: the claim pays what the dialog shows and arms the partner.
    run.data().haveWizardGuideDic[10005].conbatPower = events[0].cambatCapacity;
    dialog->InitText();
    const save::BigInteger reward = events[0].Reward_new;
    ASSERT_GT(reward, 0);
    const bool gold = events[0].RewardType == 1;
    const save::BigInteger goldBefore = save::PlayerDataMgr::GetGold(-1);
    const std::int64_t jewelsBefore = save::PlayerDataMgr::GetMagicStone();
    ASSERT_TRUE(dialog->GreenBtn_btn && dialog->GreenBtn_btn->gameObject().activeSelf());
    dialog->GreenBtn_btn->onClick.Invoke();
    // Read at once: the campus earns more gold in the frames that follow.
    if (gold)
        EXPECT_EQ(save::PlayerDataMgr::GetGold(-1), goldBefore + reward);
    else
        EXPECT_EQ(save::PlayerDataMgr::GetMagicStone(), jewelsBefore + std::int64_t(reward));
    run.Run(0.5);
    EXPECT_FALSE(first->activeInHierarchy());
    EXPECT_EQ(events[0].eventState, EventState::ES_Over);
    EXPECT_TRUE(events[1].isShow);
    EXPECT_EQ(events[1].eventState, EventState::ES_Start);
}

// A dialog asked for a monster the campus does not have shows no button to press.
TEST(CampusMonsters, TheDialogOfAMissingMonsterOffersNothing) {
    testutil::TempDir data;
    testutil::GameRun run(data, {.pastOpening = 1});
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    run.Run(1);
    auto args = std::make_shared<adventure::SceneEventsPanelData>();
    args->magicianID = 99;
    ui::UIMgr::ShowPanel<adventure::SceneEventsPanel>(args);
    run.Run(0.5);
    auto* dialog = ui::UIMgr::GetUI<adventure::SceneEventsPanel>();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->eventSave);
    EXPECT_FALSE(dialog->GreenBtn_btn->gameObject().activeSelf());
    EXPECT_FALSE(dialog->GrayBtn_btn->gameObject().activeSelf());
    EXPECT_TRUE(run.log().HasError("场景事件不存在:99"));
}

}  // namespace

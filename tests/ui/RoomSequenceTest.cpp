// The room unlock and upgrade sequences: their order of steps around the camera's glides, the covering
// panel that holds input while they run, and the tutorial steps they defer.
#include <gtest/gtest.h>

#include "classrooms/ClassRoomMgr.h"

#include "../save/ShippedTables.h"
#include "EffectFixture.h"
#include "engine/anim/ParticleSystem.h"
#include "guidance/tutorial/NoviceGuideMgr.h"
#include "living/LiveRoomMgr.h"
#include "living/Promote.h"
#include "living/PromoteMgr.h"
#include "living/PromoteUpgradeLine.h"
#include "save/PlayerDataMgr.h"
#include "ui/SceneModelEffertPos.h"

using ui::Eff_Id;
using ui::EffectMgr;
using ui::EffectObject;
using Steps = std::vector<std::string>;

namespace {

class RoomSequenceTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        guidance::NoviceGuideMgr::isBeginGuide = false;
        auto& rooms = save::PlayerDataMgr::g_playerData->chapterDic[1].classRoomSaveDic;
        for (int slot = 1; slot <= 2; ++slot) {
            rooms[slot] = save::ClassRoomSave(slot, save::RoomState::Open);
            rooms[slot].unLockSitCount = 6;
        }
        save::test::LoadShippedTables();  // a render reads the classroom's row
        // The plots' lesson objects: a render sets their lesson up, an upgrade lets students in again.
        engine::GameObject* mgr = engine::GameObject::Create("ClassRoomMgr");
        for (int slot = 1; slot <= 8; ++slot) {
            engine::GameObject::Create("ClassRoom_" + std::to_string(slot), &mgr->transform());
            if (classrooms::ClassRoom* room = classrooms::ClassRoomMgr::Instance()->GetClassRoom(slot))
                room->SetCanMoveInClassRoom(false);
        }
        effects->OnInit();
        Frames(1);
    }
    // The render set the plot's lesson up for its classroom (cleared again, so the next render shows).
    static bool Rendered(int slot) {
        classrooms::ClassRoom* room = classrooms::ClassRoomMgr::Instance()->GetClassRoom(slot);
        if (!room || room->GetClassRoomID() != slot) return false;
        room->m_classRoomID = 0;
        return true;
    }
    // The upgrade's end lets students into the room again (closed again, so the next one shows).
    static bool Reopened(int slot) {
        classrooms::ClassRoom* room = classrooms::ClassRoomMgr::Instance()->GetClassRoom(slot);
        if (!room || !room->GetCanMoveInClassRoom()) return false;
        room->SetCanMoveInClassRoom(false);
        return true;
    }
    ui::UpgradeEff& Classroom(int slot, int oldLevel, int newLevel) {
        ui::UpgradeEff& d = effects->GetUpgradeEff(slot);
        d.effid = Eff_Id::CamTo_ClassRoom;
        d.buildId = slot;
        d.roomId = slot;
        d.oldLevel = oldLevel;
        d.newLevel = newLevel;
        return d;
    }
    static Steps Join(std::initializer_list<Steps> parts) {
        Steps out;
        for (const Steps& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    }
};

TEST_F(RoomSequenceTest, SingleRoomUnlockCoversGlidesSparklesAndOpensTheRoom) {
    engine::GameObject* plot = engine::GameObject::Create("Plot");
    plot->transform().SetPosition({7, 0, 3});
    auto& dorms = *save::PlayerDataMgr::GetLiveRoomDataList(-1, 0);
    dorms[2] = living::LiveRoomMgr::GetNewWaitOpenLiveRoom(2);
    effects->PlayUnlockRoomEff(2, 2, Eff_Id::CamTo_LiveRoom, &plot->transform());
    EXPECT_TRUE(Covered());
    EXPECT_FALSE(EffectMgr::UpRoomEffIng);  // a single room does not hold the tutorial back
    // Nothing opens before the camera has glided to dormitory 2.
    Seconds(0.45);
    EXPECT_EQ(dorms[2].roomState, save::RoomState::WaitOpen);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_FALSE(RigAt(kLiveRooms, 1));
    EXPECT_TRUE(TouchBlocked());
    Seconds(0.1);
    EXPECT_TRUE(RigAt(kLiveRooms, 1));
    EXPECT_EQ(dorms[2].roomState, save::RoomState::Open) << "the dormitory opens when the camera is there";
    EXPECT_EQ(TakeSounds(), Steps{"newbuild"});
    EffectObject* sparkle = effects->effTransDic[Eff_Id::CamTo_ClassRoom][1].get();
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->transform().position(), plot->transform().position());
    EXPECT_TRUE(sparkle->effect->isPlaying());
    Seconds(2.3);
    EXPECT_TRUE(Covered());
    EXPECT_TRUE(TouchBlocked());
    Seconds(0.2);
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(TouchBlocked());

    // The next unlock reuses the one room sparkle.
    effects->PlayUnlockRoomEff(1, 1, Eff_Id::CamTo_OfficeRoom, &plot->transform());
    Seconds(0.55);
    EXPECT_TRUE(RigAt(kOffice));
    EXPECT_EQ(effects->effTransDic[Eff_Id::CamTo_ClassRoom][1].get(), sparkle);
    // The office renders its own record at the end of the glide; this campus has none to show.
    Seconds(2.5);
    EXPECT_FALSE(Covered());
}

TEST_F(RoomSequenceTest, CanteenUnlockWidensTheViewAndAMissingLookPointLeavesOnlyTheCover) {
    engine::GameObject* plot = engine::GameObject::Create("Plot");
    effects->PlayUnlockRoomEff(1, 1, Eff_Id::CamTo_CanTingRoom, &plot->transform());
    EXPECT_FLOAT_EQ(Zoom(), 16);
    Seconds(0.55);
    EXPECT_TRUE(RigAt(kCanTing));
    EXPECT_EQ(TakeSounds(), Steps{"newbuild"});
    Seconds(2.5);
    EXPECT_FALSE(Covered());

    // A shop slot the chapter has no look point for: the camera stays, nothing opens, and the covering
    // panel goes by itself.
    const glm::vec3 before = Rig();
    effects->PlayUnlockRoomEff(9, 1, Eff_Id::CamTo_ShopRoom, &plot->transform());
    Seconds(1);
    EXPECT_EQ(Rig(), before);
    EXPECT_TRUE(TakeSounds().empty()) << "nothing opened";
    EXPECT_TRUE(Covered());
    Seconds(ui::CoveringPanel::kLongestCover);
    EXPECT_FALSE(Covered());
}

TEST_F(RoomSequenceTest, ClassroomListPlaysEachRoomInTurnUnderOneCoverAndThenTheDeferredGuideOnce) {
    effects->PlayRoomListEff({{1, 1}, {2, 2}});
    EXPECT_TRUE(Covered());
    EXPECT_TRUE(EffectMgr::UpRoomEffIng);
    // The tutorial defers a side guide while the list runs.
    EffectMgr::UpRoomEffOverAction.push_back(save::GuideStep(7));
    Seconds(0.45);
    EXPECT_FALSE(Rendered(1)) << "rendered while gliding to slot 1";
    Seconds(0.1);
    EXPECT_TRUE(RigAt(kClassRooms, 0));
    EXPECT_TRUE(Rendered(1));
    EXPECT_EQ(TakeSounds(), Steps{"newbuild"});
    EffectObject* sparkle = effects->effTransDic[Eff_Id::CamTo_ClassRoom][1].get();
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->transform().position(), glm::vec3(10, 0, 5));  // child 0 of the slot's anchor
    Seconds(2.3);
    EXPECT_FALSE(Rendered(2)) << "the second room waits for the first one's sparkle";
    EXPECT_TRUE(RigAt(kClassRooms, 0));
    Seconds(0.3);
    EXPECT_FALSE(RigAt(kClassRooms, 0));  // on its way to slot 2
    EXPECT_FALSE(Rendered(2));
    EXPECT_TRUE(TouchBlocked());
    Seconds(0.5);
    EXPECT_TRUE(RigAt(kClassRooms, 1));
    EXPECT_TRUE(Rendered(2));
    EXPECT_EQ(TakeSounds(), Steps{"newbuild"});
    EXPECT_EQ(sparkle->transform().position(), glm::vec3(20, 0, 5));
    EXPECT_TRUE(Covered());
    EXPECT_TRUE(EffectMgr::UpRoomEffIng);
    Seconds(2.7);
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(EffectMgr::UpRoomEffIng);
    EXPECT_TRUE(TakeSounds().empty());
    // Classroom 2 is open already: the guide to build it ends as it starts.
    EXPECT_TRUE(save::PlayerDataMgr::GetNowGuideSave()->buideClassRoom);
    EXPECT_TRUE(EffectMgr::UpRoomEffOverAction.empty());
    Seconds(3);
    EXPECT_FALSE(Rendered(1)) << "played twice";
    EXPECT_FALSE(Rendered(2)) << "played twice";
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(RoomSequenceTest, EmptyClassroomListShowsNothing) {
    EffectMgr::UpRoomEffIng = true;
    effects->PlayRoomListEff({});
    Frames(3);
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(EffectMgr::UpRoomEffIng);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_FALSE(Rendered(1));
}

TEST_F(RoomSequenceTest, UpgradesPlayInSlotOrderOneSecondApartAndReleaseInputAfterTheLast) {
    Classroom(2, 9, 10);
    Classroom(1, 19, 20);
    EffectMgr::UpRoomEffOverAction.push_back(save::GuideStep(9));
    effects->ClassRoomUpgradeEff();
    EXPECT_TRUE(Covered());
    EXPECT_TRUE(EffectMgr::UpRoomEffIng);
    ASSERT_NE(effects->ModelEffPos.get(), nullptr);  // the chapter's anchors came with the first upgrade
    EXPECT_EQ(effects->ModelEffPos->transform().parent(), &engine::FindObject("LocalMgr")->transform());
    // The sparkles wait for the camera.
    Seconds(0.45);
    EXPECT_FALSE(effects->roomUpgradeEffList_Less[0]->effect->isPlaying());
    EXPECT_TRUE(TouchBlocked());
    Seconds(0.1);
    EXPECT_TRUE(RigAt(kClassRooms, 0));
    EXPECT_TRUE(effects->roomUpgradeEffList_Less[0]->effect->isPlaying());
    EXPECT_FALSE(Reopened(2)) << "slot 2 before slot 1";
    Seconds(0.1);
    EXPECT_TRUE(Reopened(1));
    Seconds(0.85);
    EXPECT_TRUE(RigAt(kClassRooms, 0));
    Seconds(0.15);
    EXPECT_FALSE(RigAt(kClassRooms, 0));  // a second after the render, on to slot 2
    Seconds(0.5);
    EXPECT_TRUE(RigAt(kClassRooms, 1));
    EXPECT_FALSE(Reopened(1)) << "slot 1 played again";
    Seconds(0.15);
    EXPECT_TRUE(Reopened(2));
    // The sequence ends a second after the last render.
    Seconds(0.8);
    EXPECT_TRUE(EffectMgr::UpRoomEffIng);
    EXPECT_TRUE(Covered());
    Seconds(0.3);
    EXPECT_EQ(save::PlayerDataMgr::GetNowGuidePro(), save::GuideStep(9)) << "the tech-tree guide starts";
    EXPECT_TRUE(guidance::NoviceGuideMgr::isBeginGuide);
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(TouchBlocked());
    EXPECT_FALSE(EffectMgr::UpRoomEffIng);
    EXPECT_TRUE(effects->upgradeEff.empty());
    Seconds(2);
    EXPECT_FALSE(Reopened(1)) << "finished once";
    EXPECT_FALSE(Reopened(2)) << "finished once";
}

// A panel that closes with nothing bought drops the pending upgrades, even while one is playing: that one
// still ends and lets input and the guides go.
TEST_F(RoomSequenceTest, AnUpgradePlayingWhenAnotherPanelDropsThePendingOnesStillEnds) {
    Classroom(1, 19, 20);
    EffectMgr::UpRoomEffOverAction.push_back(save::GuideStep(9));
    effects->ClassRoomUpgradeEff();
    Seconds(0.3);  // the camera is on its way
    effects->ClearUpgradeEffDic();
    Seconds(3);
    EXPECT_FALSE(EffectMgr::UpRoomEffIng);
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(TouchBlocked());
    EXPECT_EQ(save::PlayerDataMgr::GetNowGuidePro(), save::GuideStep(9)) << "the waiting guide starts";
}

TEST_F(RoomSequenceTest, UpgradeWithoutAnchorsRendersAtOnceWithoutACameraMove) {
    Classroom(1, 10, 19);  // no new ten, no seat, no relic
    const glm::vec3 before = Rig();
    effects->ClassRoomUpgradeEff();
    EXPECT_TRUE(Reopened(1));
    Seconds(1);
    EXPECT_EQ(Rig(), before);
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(EffectMgr::UpRoomEffIng);
}

TEST_F(RoomSequenceTest, DeferredGuideWaitsWhileAGuideDialogueIsOpen) {
    Classroom(1, 9, 10);
    EffectMgr::UpRoomEffOverAction.push_back(save::GuideStep(9));
    guidance::NoviceGuideMgr::isBeginGuide = true;
    effects->ClassRoomUpgradeEff();
    Seconds(1);
    EXPECT_NE(save::PlayerDataMgr::GetNowGuidePro(), save::GuideStep(9));
    EXPECT_FALSE(EffectMgr::UpRoomEffIng);
    EXPECT_EQ(EffectMgr::UpRoomEffOverAction.size(), 1u);
}

TEST_F(RoomSequenceTest, KeysPastTheLastSlotAreDroppedUnplayed) {
    Classroom(1, 9, 10);
    ui::UpgradeEff& far = Classroom(9, 9, 10);
    far.buildId = 9;
    effects->ClassRoomUpgradeEff();
    // Slot 1 plays; the key past the chapter's last slot gets no glide and no render: once the camera is
    // at slot 1 it stays there to the end.
    bool arrived = false, left = false, reopened = false;
    for (int frame = 0; frame < 4 * 45; ++frame) {
        Frames(1);
        const bool there = RigAt(kClassRooms, 0);
        left |= arrived && !there;
        arrived |= there;
        reopened |= Reopened(1);
    }
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(reopened);
    EXPECT_FALSE(left) << "the camera glided on to the dropped key";
    EXPECT_TRUE(effects->upgradeEff.empty());
    EXPECT_FALSE(Covered());
}

TEST_F(RoomSequenceTest, CloseTogetherAnchorsAreThinnedToThreeSparkles) {
    // Five new beds whose anchors stand in pairs within 1.0 of each other.
    auto* root = engine::GameObject::Create("Anchors");
    auto* list = engine::GameObject::Create("LiveRoomList", &root->transform());
    engine::GameObject::Create("Live_1", &list->transform());
    auto* beds = engine::GameObject::Create("LiveRoomChairList", &root->transform());
    auto* b1 = engine::GameObject::Create("Beds_1", &beds->transform());
    const float xs[] = {0, 0.4f, 3, 3.4f, 6};
    for (float x : xs)
        engine::GameObject::Create("Bed", &b1->transform())->transform().SetPosition({x, 0, 0});
    effects->ModelEffPos = root->AddComponent<ui::SceneModelEffertPos_1>();
    ui::UpgradeEff& d = effects->GetUpgradeEff(1);
    d.effid = Eff_Id::CamTo_LiveRoom;
    d.buildId = d.roomId = 1;
    d.oldLevel = 0;
    d.newLevel = 5;
    effects->ClassRoomUpgradeEff();
    EXPECT_EQ(effects->buildProp_EffParent.size(), 3u);
    Seconds(0.55);
    EXPECT_TRUE(RigAt(kLiveRooms, 0));
    EXPECT_TRUE(living::LiveRoomMgr::beginPlayEff);
    for (auto& e : effects->roomUpgradeEffList_Less) EXPECT_TRUE(e->effect->isPlaying());
    for (auto& e : effects->roomUpgradeEffList_More) EXPECT_FALSE(e->effect->isPlaying());
    EXPECT_EQ(effects->roomUpgradeEffList_Less[1]->transform().position(), glm::vec3(3, 0, 0));
    Seconds(0.2);
    EXPECT_FALSE(living::LiveRoomMgr::beginPlayEff) << "the dormitory was brought up to date";
}

TEST_F(RoomSequenceTest, ChapterThreeBigClassroomUsesItsOwnShot) {
    save::PlayerDataMgr::g_playerData->curChapterID = 3;
    save::PlayerDataMgr::g_playerData->chapterDic[3].classRoomSaveDic[7] =
        save::ClassRoomSave(7, save::RoomState::Open);
    auto* root = engine::GameObject::Create("Anchors");
    auto* relics = engine::GameObject::Create("magicRelic", &root->transform());
    for (int i = 0; i < 7; ++i)
        engine::GameObject::Create("Relic_" + std::to_string(i + 1), &relics->transform())
            ->transform()
            .SetPosition({float(i), 0, 0});
    effects->ModelEffPos = root->AddComponent<ui::SceneModelEffertPos_3>();
    ui::UpgradeEff& d = Classroom(7, 10, 10);
    d.magicRelic = true;
    effects->ClassRoomUpgradeEff();
    EXPECT_FLOAT_EQ(Zoom(), 17);
    Seconds(0.55);
    EXPECT_TRUE(RigAt(kBigClassRoom, 2));  // the wide shot, not the slot's look point
    EXPECT_EQ(effects->roomUpgradeEffList_Less[0]->transform().position(), glm::vec3(6, 0, 0));
    Seconds(0.15);
    EXPECT_FALSE(Covered());
}

TEST_F(RoomSequenceTest, PromotionRoomUpgradePlaysOnTheNextFrameWithoutCover) {
    // The station whose ring takes the new place count once the sequence has played.
    engine::GameObject* stations = engine::GameObject::Create("PromoteMgr");
    auto* mgr = stations->AddComponent<living::PromoteMgr>();
    engine::GameObject* station = engine::GameObject::Create("Promote_1", &stations->transform());
    auto* promote = station->AddComponent<living::Promote>();
    promote->promoteUpgradeLine = engine::GameObject::Create("UpgradeLine", &station->transform())
                                      ->AddComponent<living::PromoteUpgradeLine>();
    promote->promoteUpgradeLine->m_maxAiCount = 1;
    mgr->promoteArray = {promote};
    living::PromoteMgr::SetInstance(mgr);
    ui::UpgradeEff& d = effects->GetUpgradeEff(0);
    d.effid = Eff_Id::Eff_Promote;
    d.buildId = d.roomId = 1;
    d.oldLevel = 1;
    d.newLevel = 2;
    effects->PromoteUpgradeEff();
    EXPECT_EQ(promote->promoteUpgradeLine->m_maxAiCount, 1) << "played before the next frame";
    Frames(1);
    EXPECT_FALSE(RigAt(kPromote, 0));
    Seconds(0.55);
    EXPECT_TRUE(RigAt(kPromote, 0));
    EXPECT_EQ(promote->promoteUpgradeLine->m_maxAiCount, 2);
    living::PromoteMgr::SetInstance(nullptr);
    EXPECT_TRUE(effects->promoteUpEffList[0]->effect->isPlaying());
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(EffectMgr::UpRoomEffIng);
    EXPECT_TRUE(effects->upgradeEff.empty());
}

}  // namespace

namespace {

TEST_F(RoomSequenceTest, LastKeyFinishesTheSequenceOnceAndStartsOneDeferredGuide) {
    Classroom(1, 9, 10);
    ui::UpgradeEff& last = Classroom(8, 9, 10);
    last.buildId = last.roomId = 2;
    EffectMgr::UpRoomEffOverAction = {save::GuideStep(9), save::GuideStep(10)};
    effects->ClassRoomUpgradeEff();
    Seconds(3.5);
    EXPECT_EQ(save::PlayerDataMgr::GetNowGuidePro(), save::GuideStep(9));
    EXPECT_EQ(EffectMgr::UpRoomEffOverAction, std::deque<save::GuideStep>{save::GuideStep(10)});
    EXPECT_FALSE(EffectMgr::UpRoomEffIng);
    EXPECT_TRUE(Reopened(1));
    Seconds(2);
    EXPECT_FALSE(Reopened(1)) << "the sequence played again";
    EXPECT_EQ(EffectMgr::UpRoomEffOverAction.size(), 1u);
}

}  // namespace

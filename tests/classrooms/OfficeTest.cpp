// The teachers office on the chapter-1 campus: its unlock at the fourth classroom plot, the card order and
// group rule of the office panel, a hire for gold that walks out to its classroom after the close, and the
// desk paths.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include "../core/GameRun.h"
#include "../services/ServiceCampus.h"
#include "PanelCampus.h"
#include "classrooms/OfficePanel.h"
#include "classrooms/OfficeRoomMgr.h"
#include "classrooms/TeacherDataPanel.h"
#include "classrooms/TeacherLogic.h"
#include "composition/GameMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/UIMgr.h"
#include "world/LocalMgr.h"
#include "world/RaycastMgr.h"
#include "world/TagType.h"

namespace {

using classrooms::OfficePanel;
using classrooms::OfficeRoomMgr;
using classrooms::TeacherUIState;
using save::BigInteger;
using save::PlayerDataMgr;

// Fixture for the tests that open the office panel on the shared chapter-1 campus. The panel is
// reached through the tap action of the scene's office tag, so what each test puts in the save has
// to be there before the tap.
class Office : public paneltest::PanelCampus {
protected:
    // Calls the registered tap action directly, without a raycast, then lets the game run briefly
    // so the panel can come up. Gives null when the panel is not showing, so callers assert on the
    // result before using it.
    OfficePanel* Tap() {
        engine::GameObject* any = engine::GameObject::Create("Tapped");
        world::RaycastMgr::TagActions()[static_cast<std::size_t>(world::TagType::OfficeRoom)](*any);
        run->Run(0.5);
        return ui::UIMgr::IsShowing<OfficePanel>() ? ui::UIMgr::GetUI<OfficePanel>() : nullptr;
    }
};

TEST_F(Office, ChapterOneAddsTheWaitingOfficeAtTheFourthPlotOnly) {
    auto* offices = PlayerDataMgr::GetOfficeRoomDataList(-1);
    ASSERT_NE(offices, nullptr);
    // Starting from an empty list makes the size checks below count only what CheckUnlockOffice
    // adds: nothing at plot 3, one waiting office at plot 4.
    offices->clear();
    OfficeRoomMgr::CheckUnlockOffice(3);
    EXPECT_TRUE(offices->empty());
    OfficeRoomMgr::CheckUnlockOffice(4);
    ASSERT_EQ(offices->size(), 1u);
    EXPECT_EQ(offices->at(1).roomState, save::RoomState::WaitOpen);
    // Read after the office was added and before it opens, so the difference below is what the
    // opening itself brings.
    const int stars = PlayerDataMgr::GetSchoolStar(-1);
    OfficeRoomMgr::UnLockOfficeRoom();
    EXPECT_EQ(offices->at(1).roomState, save::RoomState::Open);
    EXPECT_EQ(PlayerDataMgr::GetSchoolStar(-1) - stars,
              Office_DataBase::GetPropertyByID(1, -1)->BuildAddStar);
    OfficeRoomMgr::UnLockOfficeRoom();  // a second opening changes nothing
    EXPECT_EQ(offices->at(1).roomState, save::RoomState::Open);
}

TEST_F(Office, AHireIsPaidOnceAndWalksToItsClassroomAfterTheClose) {
    PlayerDataMgr::SetSchoolStar(500, -1);
    OfficePanel* panel = Tap();
    ASSERT_NE(panel, nullptr);
    classrooms::OfficeTeacherItem* card = panel->card(1);
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->teacherUIState, TeacherUIState::TS_WaitUnlock);
    // Hireable cards come after hired ones and before locked ones.
    int lastHireable = -1, firstLocked = 1 << 20;
    // Inactive cards are skipped, since they keep a sibling index without being seen. With
    // hireable cards at 1 and 2 and locked ones from 3 on, the check compares 2 < 3. The starting
    // values -1 and 1 << 20 let it hold when either kind is absent.
    for (auto* item : panel->teacherList) {
        if (!item->gameObject().activeSelf()) continue;
        const int at = item->transform().GetSiblingIndex();
        if (item->teacherUIState == TeacherUIState::TS_WaitUnlock) lastHireable = std::max(lastHireable, at);
        if (item->teacherUIState == TeacherUIState::TS_lock) firstLocked = std::min(firstLocked, at);
    }
    EXPECT_LT(lastHireable, firstLocked);
    const BigInteger gold = PlayerDataMgr::GetGold(-1);
    // The row at index 0 is paired with the card of teacher 1, so the price check relies on that
    // teacher being first in the table. Gold and price are both read before the hire.
    const BigInteger price = Teachers_DataBase::GetPropertyByIndex(0, -1)->RecruitGold;
    // The flag picks the way of paying: false hires for gold, true (used in the upgrade test
    // below) spends jewels.
    ASSERT_TRUE(card->UnclockTeacher(false));
    EXPECT_EQ(gold - PlayerDataMgr::GetGold(-1), price);
    EXPECT_NE(PlayerDataMgr::GetUnlockTeacherSave(1, -1), nullptr);
    // Either state passes, because what matters here is that the card has left TS_WaitUnlock.
    EXPECT_EQ(
        card->teacherUIState == TeacherUIState::TS_CanUp || card->teacherUIState == TeacherUIState::TS_NotUp,
        true);
    // The left operand runs first, so the gold is read after the second call. The check fails only
    // if that call both reports success and moves the gold away from the balance one hire leaves.
    EXPECT_FALSE(card->UnclockTeacher(false) && PlayerDataMgr::GetGold(-1) != gold - price) << "hired once";
    // Taken before the close, because the entry is expected to be empty afterwards. The raw
    // pointer is later only tested for null and never followed, as its object may be gone by then.
    // With no assistant to begin with, the later check passes.
    engine::GameObject* assistant = OfficeRoomMgr::teachObjDic[1].get();
    panel->Close();
    run->Run(15);
    EXPECT_TRUE(ui::EffectMgr::Instance()->upgradeEff.empty());
    EXPECT_TRUE(!assistant || !OfficeRoomMgr::teachObjDic[1]) << "the assistant leaves";
    engine::Transform* parent = OfficeRoomMgr::TeacherParentTrans();
    bool hiredWalks = false;
    // Children without a TeacherLogic are passed over, and one teacher assigned to classroom 1 is
    // enough.
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto* t = parent->GetChild(i)->gameObject().GetComponent<classrooms::TeacherLogic>())
            hiredWalks |= t->m_classRoomID == 1;
    EXPECT_TRUE(hiredWalks);
}

TEST_F(Office, GroupMatesOfAHiredTeacherLeaveTheList) {
    int a = 0, b = 0;
    // Finds the first pair of teachers sharing a nonzero group. The ID comparison rules out a row
    // paired with itself and the same pair reversed, and !a keeps the first hit: if rows 3, 5 and
    // 8, in that order, share a group, a is 3 and b is 5.
    for (const auto& row : Teachers_DataBase::GetArray(0, -1))
        for (const auto& other : Teachers_DataBase::GetArray(0, -1))
            if (row.Grouping != 0 && row.ID < other.ID && row.Grouping == other.Grouping && !a)
                a = row.ID, b = other.ID;
    ASSERT_GT(a, 0) << "chapter 1 has a teacher group";
    // Hired straight into the save, before the panel opens, so the list is built with the group
    // already taken.
    PlayerDataMgr::SetTeacherToDic(a, -1);
    OfficePanel* panel = Tap();
    ASSERT_NE(panel, nullptr);
    // The card of a group mate still exists and can be looked up; it is its active flag that takes
    // it out of the list.
    ASSERT_NE(panel->card(b), nullptr);
    EXPECT_FALSE(panel->card(b)->gameObject().activeSelf());
}

// A hired card describes its skills with their classroom and figures, shows only the slots its level has,
// and each upgrade for jewels adds what the next level brings.
TEST_F(Office, AHiredCardDescribesItsSkillsAndAnUpgradeAddsTheNextLevels) {
    PlayerDataMgr::SetTeacherToDic(1, -1);
    PlayerDataMgr::GetClassRoomData(1)->classRoomLev = 100;
    // SetMagicStone adds its argument to the balance, so the difference to 1000 is passed: a
    // balance of 50 gets 950. The cast narrows the 64-bit result to the parameter's type.
    PlayerDataMgr::SetMagicStone(static_cast<std::int32_t>(1000 - PlayerDataMgr::GetMagicStone()));
    OfficePanel* panel = Tap();
    ASSERT_NE(panel, nullptr);
    classrooms::OfficeTeacherItem* card = panel->card(1);
    ASSERT_NE(card, nullptr);
    // Reads a label by name. A missing object, an inactive one and one without a Text all give the
    // same marker, so a hidden slot can be compared like a string. Just the object's own active
    // flag counts, not that of its parents.
    auto text = [&](const char* name) {
        engine::Transform* t = card->transform().FindDeep(name);
        auto* label =
            t && t->gameObject().activeSelf() ? t->gameObject().GetComponent<engine::Text>() : nullptr;
        return label ? label->text() : std::string("<hidden>");
    };
    const std::string room =
        LanguageMgr::GetTranstion(ClassRoomBasic_DataBase::GetPropertyByID(1, -1)->ClassNameID);
    // Each pass checks the card against the table row of its current level and then buys the next
    // one. The last pass stops before buying, so three levels are checked with two upgrades. It
    // relies on a new hire starting at level 1.
    for (int level = 1; level <= 3; ++level) {
        const auto* row = PlayerDataMgr::GetTeacherLevData(1, level);
        ASSERT_NE(row, nullptr) << level;
        for (int k = 0; k < 3; ++k) {
            const auto [kind, effect] = classrooms::TeacherLevelSkill(row, k);
            const std::string name = fmt::format("Skill{}_Text", k + 1);
            // Kind 0 marks a slot this level does not have; its label must be hidden, and there is
            // no description to compare.
            if (kind == 0) {
                EXPECT_EQ(text(name.c_str()), "<hidden>") << level << " " << name;
                continue;
            }
            const std::string shown = text(name.c_str());
            EXPECT_EQ(shown, classrooms::TeacherSkillDescText(kind, effect, "#487D06", false));
            // Room name and figure are looked for apart from the formatter used above. The size
            // test guards effect[1], which is shown with one decimal, so 2 has to appear as "2.0".
            if (kind <= 3 && effect.size() > 1) {
                EXPECT_NE(shown.find(room), std::string::npos) << shown;
                EXPECT_NE(shown.find(fmt::format("{:.1f}", effect[1])), std::string::npos) << shown;
            }
        }
        if (level == 3) break;
        ASSERT_EQ(card->teacherUIState, TeacherUIState::TS_CanUp) << level;
        const std::int64_t stones = PlayerDataMgr::GetMagicStone();
        ASSERT_TRUE(card->UnclockTeacher(true));
        // The price stands in the row of the level being left: going from 1 to 2 costs the
        // UpStarJewel of row 1.
        EXPECT_EQ(BigInteger(stones - PlayerDataMgr::GetMagicStone()), BigInteger(row->UpStarJewel));
        EXPECT_EQ(PlayerDataMgr::GetUnlockTeacherSave(1, -1)->level, level + 1);
        EXPECT_TRUE(card->transform().FindDeep("LevelIcon")->gameObject().activeSelf()) << "the level badge";
    }
}

TEST(OfficePaths, DesksPastTheLastServeFromTheLast) {
    // The dictionaries are keyed from 0, while GetDeskOutPath counts desks from 1. Desk 1
    // therefore reads key 0 and starts at x = 1; desk 9 has no key of its own and falls back to
    // key 1, at x = 2.
    classrooms::OfficePathMgr::deskInPathDic = {{0, {{0, 0, 0}, {1, 0, 0}}}, {1, {{2, 0, 0}}}};
    classrooms::OfficePathMgr::deskOutPathDic = {{0, {{1, 0, 0}, {0, 0, 0}}}, {1, {{2, 0, 0}}}};
    EXPECT_EQ(classrooms::OfficePathMgr::GetDeskOutPath(1).front().x, 1);
    EXPECT_EQ(classrooms::OfficePathMgr::GetDeskOutPath(9).front().x, 2);
    // The dictionaries are static and outlive the test, so these made-up desks must not reach a
    // later one.
    classrooms::OfficePathMgr::deskInPathDic.clear();
    classrooms::OfficePathMgr::deskOutPathDic.clear();
}

// A teacher hired in the office panel, as the player meets it on each office campus: after the close it sits
// at its own desk, walks out of the office by the desk's path and (chapters 2 and 3) the office's door path,
// then along its chapter's route into classroom 1, where it stays.
class OfficeWalk : public ::testing::TestWithParam<int> {};

TEST_P(OfficeWalk, AHiredTeacherWalksFromItsDeskOutOfTheOfficeIntoItsClassroom) {
    const int chapter = GetParam();
    testutil::TempDir dir;
    testutil::ChapterOverride enter(chapter);
    testutil::GameRun::Options options;
    options.pastOpening = chapter;
    // Chapter 3's first classroom is built, which sets its office waiting.
    if (chapter == 3)
        options.afterStartUp = [] {
            auto& c = PlayerDataMgr::g_playerData->chapterDic[3];
            c.classRoomSaveDic[1] = save::ClassRoomSave(1, save::RoomState::Open);
            c.officeRoomSaveDic[1] = OfficeRoomMgr::GetOneOfficeData(save::RoomState::WaitOpen);
        };
    testutil::GameRun run(dir, options);
    ASSERT_TRUE(run.RunUntilScene("Capter_" + std::to_string(chapter)));
    servicetest::SettleWithoutNewcomers(run, 1);
    auto* offices = PlayerDataMgr::GetOfficeRoomDataList(-1);
    ASSERT_NE(offices, nullptr);
    // An office that is already open skips this step; a waiting one has to be opened before its
    // panel is used.
    if (save::OfficeRoomSave* office = PlayerDataMgr::GetOfficeRoomData(1);
        office && office->roomState == save::RoomState::WaitOpen) {
        OfficeRoomMgr::UnLockOfficeRoom();
        OfficeRoomMgr::UnLockOfficeRoom(office);
    }
    // One desk node per teacher of the chapter, each ending at its chair.
    classrooms::OfficePathMgr::Init();
    const auto teachers = Teachers_DataBase::GetArray(0, -1);
    ASSERT_FALSE(teachers.empty());
    EXPECT_GE(classrooms::OfficePathMgr::deskOutPathDic.size(), teachers.size());
    const std::vector<glm::vec3> desk = classrooms::OfficePathMgr::GetDeskOutPath(1);
    // Two points are the least the test can work with, since the second one's arrival frame is
    // read as the moment of leaving the desk.
    ASSERT_GE(desk.size(), 2u);
    EXPECT_NE(desk.front(), classrooms::OfficePathMgr::GetDeskOutPath(2).front()) << "a desk of its own";

    // The shift is done on a BigInteger because 80 bits are beyond the built-in integers.
    PlayerDataMgr::SetGold(BigInteger(1) << 80, -1);
    PlayerDataMgr::SetSchoolStar(500, -1);
    engine::GameObject* any = engine::GameObject::Create("Tapped");
    world::RaycastMgr::TagActions()[static_cast<std::size_t>(world::TagType::OfficeRoom)](*any);
    run.Run(0.5);
    ASSERT_TRUE(ui::UIMgr::IsShowing<OfficePanel>());
    OfficePanel* panel = ui::UIMgr::GetUI<OfficePanel>();
    ASSERT_NE(panel->card(1), nullptr);
    ASSERT_TRUE(panel->card(1)->UnclockTeacher(false));
    // Teachers present before the close, so that the new one can be told from others of the same
    // classroom.
    std::set<classrooms::TeacherLogic*> before;
    engine::Transform* parent = OfficeRoomMgr::TeacherParentTrans();
    for (int i = 0; i < parent->childCount(); ++i)
        before.insert(parent->GetChild(i)->gameObject().GetComponent<classrooms::TeacherLogic>());
    panel->Close();
    classrooms::TeacherLogic* hired = nullptr;
    // The run ends as soon as the newcomer is found, so that its position can be checked while it
    // is still at the desk.
    run.Run(15, [&] {
        for (int i = 0; i < parent->childCount() && !hired; ++i)
            if (auto* t = parent->GetChild(i)->gameObject().GetComponent<classrooms::TeacherLogic>();
                t && !before.contains(t) && t->m_classRoomID == 1)
                hired = t;
        return hired != nullptr;
    });
    ASSERT_NE(hired, nullptr) << "the office sequence places the teacher";
    // Follows the object's lifetime: it turns false once the teacher is destroyed, whereas the
    // plain pointer would dangle. It is tested before hired is used again after a run.
    engine::Ref<engine::GameObject> alive(&hired->gameObject());

    // The expected way: all desk points, the office's door path except in chapter 1, and the last
    // point of the walk into the classroom. Two desk points and one door point give four legs.
    std::vector<glm::vec3> legs = desk;
    if (chapter != 1)
        for (const glm::vec3& p : OfficeRoomMgr::GetTeachOutPathList()) legs.push_back(p);
    ASSERT_FALSE(hired->teacherMoveInClassList.empty());
    legs.push_back(hired->teacherMoveInClassList.back());
    // Compares on the ground plane only, so a difference in height does not count as distance.
    auto flat = [](glm::vec3 p) { return glm::vec2(p.x, p.z); };
    EXPECT_LT(glm::distance(flat(hired->transform().position()), flat(desk.front())), 0.05f)
        << "it starts seated at its desk";
    // The frame at which it first comes near each point of its way, in order.
    std::vector<int> reached(legs.size(), -1);
    int frame = 0;
    std::size_t next = 0;
    // Called as the game runs, this notes the first frame near each leg and moves next past it. A
    // later leg may match first: with next at 1 and the teacher near leg 2, next becomes 3 and leg
    // 1 keeps its -1, which the check below reports as missed. A destroyed teacher ends the run
    // early.
    run.Run(240, [&] {
        ++frame;
        if (!alive) return true;
        const glm::vec2 at = flat(hired->transform().position());
        for (std::size_t i = next; i < legs.size(); ++i)
            if (glm::distance(at, flat(legs[i])) < 0.3f) {
                reached[i] = frame;
                next = i + 1;
                break;
            }
        return next == legs.size();
    });
    ASSERT_TRUE(alive);
    for (std::size_t i = 0; i < legs.size(); ++i)
        EXPECT_GE(reached[i], 0) << "point " << i << " of its way (" << legs[i].x << ", " << legs[i].z << ")";
    // Frames are counted from when the teacher was found, so this proves a pause and not an
    // immediate departure.
    EXPECT_GT(reached[1], 10) << "it sits at the desk before leaving";
    // More time after the last leg shows that the teacher remains; the wide radius leaves it room
    // to move about the classroom.
    run.Run(20);
    ASSERT_TRUE(alive);
    const glm::vec2 room = flat(hired->teacherMoveInClassList.back());
    EXPECT_LT(glm::distance(flat(hired->transform().position()), room), 8.0f) << "it stays in its classroom";
    if (chapter != 2) return;
    // Chapter 2 starts with its office open: the scene shows "office_B" with the new teacher's desk.
    engine::Transform* at = world::LocalMgr::Instance()->GetOfficeRoomViewParentTrans(1, 0);
    ASSERT_NE(at, nullptr);
    ASSERT_EQ(at->childCount(), 1);
    // rfind with position 0 can match only at the start, which makes this a prefix test and allows
    // a suffix after "office_B".
    EXPECT_EQ(at->GetChild(0)->gameObject().name().rfind("office_B", 0), 0u)
        << at->GetChild(0)->gameObject().name();
    ASSERT_TRUE(OfficeRoomMgr::m_officeRoomViewBind);
    ASSERT_FALSE(OfficeRoomMgr::m_officeRoomViewBind->deskObjArray.empty());
    EXPECT_TRUE(OfficeRoomMgr::m_officeRoomViewBind->deskObjArray[0]->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Chapters, OfficeWalk, ::testing::Values(1, 2, 3));

}  // namespace

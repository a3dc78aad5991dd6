// A new player's campus, the whole game running: the next classroom plot's marker shows its title and cost
// on screen above its sign, the label follows every gold change and every move of the camera, and it goes
// with the marker when the room is built, the next plot's label taking over.
#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "core/GlobeFunction.h"
#include "engine/ui/RectTransform.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/ScreenToWorldMgr.h"
#include "world/CameraExcursion.h"
#include "world/CarmerMgr.h"
#include "world/WaitOpen.h"
#include "world/WaitOpenLabel.h"

namespace {

using core::BigInteger;
using save::PlayerDataMgr;

world::WaitOpen* MarkerOn(int slot, bool includeInactive = false) {
    engine::GameObject* o =
        engine::FindObject("LocalMgr/ClassRoom/ClassRoom_" + std::to_string(slot) + "/Model", true);
    return o ? o->GetComponentInChildren<world::WaitOpen>(includeInactive) : nullptr;
}

std::string Number(const BigInteger& n) {
    return core::GlobeFunction::NumberExtension(n);
}

// What the label says, part by part: title, cost when it can be built, cost short, stars short.
struct Says {
    std::string title, canOpen, coinShort, lvShort;
    bool operator==(const Says&) const = default;
};

Says Read(const world::WaitOpenLabel& label) {
    return {label.PartText("Title"), label.PartText("CanOpen"), label.PartText("CoinShort"),
            label.PartText("LVShort")};
}

std::ostream& operator<<(std::ostream& out, const Says& s) {
    return out << "{" << s.title << " | " << s.canOpen << " | " << s.coinShort << " | " << s.lvShort << "}";
}

// The label's bottom edge is above the marker's signs on screen and centred over the marker.
void ExpectAbovePlot(const world::WaitOpenLabel& label, const std::string& what) {
    engine::GameObject* shown = label.Shown();
    ASSERT_TRUE(shown && shown->activeInHierarchy()) << what;
    engine::Camera* camera = world::CarmerMgr::Instance()->MainCamera();
    ASSERT_TRUE(camera);
    const glm::vec3 base = label.transform().position();
    const glm::vec3 plot = camera->WorldToScreenPoint(base);
    const glm::vec3 signTop = camera->WorldToScreenPoint(base + glm::vec3(0, 2.6f, 0));
    glm::vec2 corners[4];
    shown->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    const float middle = (corners[0].x + corners[3].x) / 2;
    EXPECT_NEAR(middle, plot.x, 2.0f) << what;
    EXPECT_GT(corners[0].y, signTop.y) << what << ": the label stands over the signs";
    EXPECT_LT(corners[0].y, signTop.y + 80) << what << ": and close to them";
    EXPECT_GT(corners[3].x - corners[0].x, 40) << what << ": the card holds its texts";
}

int LabelsInLayer() {
    ui::ScreenToWorldMgr* layers = nullptr;
    for (auto* m : engine::FindObjectsOfType<ui::ScreenToWorldMgr>(true))
        if (m->FollowParentTrans) layers = m;
    if (!layers) return -1;
    int shown = 0;
    for (int i = 0; i < layers->FollowParentTrans->childCount(); ++i)
        shown += layers->FollowParentTrans->GetChild(i)->gameObject().activeSelf();
    return shown;
}

TEST(MarkerLabel, ShowsTheMarkersTextsAbovePlotFollowsGoldAndGoesWithTheBuild) {
    testutil::TempDir dir;
    testutil::GameRun run(dir);
    ASSERT_TRUE(run.RunUntilScene("Capter_1", 60));
    run.Run(1);
    // Past the opening tutorial, so that the build takes the gold.
    PlayerDataMgr::SetNowGuidePro(save::GuideStep::over);

    world::WaitOpen* marker = MarkerOn(2);
    ASSERT_TRUE(marker) << "the waiting plot shows its marker";
    auto* label = marker->GetComponent<world::WaitOpenLabel>();
    ASSERT_TRUE(label) << "the marker template carries its label";
    const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(marker->m_id, 1);
    ASSERT_TRUE(row);
    ASSERT_GT(row->CostGold, 0);
    const std::string title = LanguageMgr::GetTranstion(2, 1, LanguageMgr::GetTranstion(2, 2));
    const std::string cost = Number(BigInteger(row->CostGold));
    save::Chapter* chapter = PlayerDataMgr::GetChapter(-1);

    // Every gold change, from any source, reaches the label with the sign.
    struct Step {
        const char* what;
        BigInteger gold;  // the balance set through the access point
        Says says;
    } steps[] = {
        {"one gold short", BigInteger(row->CostGold) - 1, {title, "", cost, ""}},
        {"just enough", BigInteger(row->CostGold), {title, cost, "", ""}},
        {"spent elsewhere", 0, {title, "", cost, ""}},
        {"plenty", BigInteger(row->CostGold) * 3, {title, cost, "", ""}},
    };
    for (const Step& s : steps) {
        PlayerDataMgr::SetGold(s.gold - chapter->new_gold, -1);
        run.Frame();
        EXPECT_EQ(Read(*label), s.says) << s.what;
        ExpectAbovePlot(*label, s.what);
    }
    EXPECT_EQ(LabelsInLayer(), 1) << "one label for the one waiting plot";

    // The camera pans: the label keeps to its plot.
    world::CameraExcursion* rig = world::CameraExcursion::Instance();
    ASSERT_TRUE(rig);
    rig->gameObject().transform().SetPosition(rig->gameObject().transform().position() +
                                              glm::vec3(1.5f, 0, -1));
    run.Frame();
    ExpectAbovePlot(*label, "after a pan");

    // The build hides the marker and its label at once.
    marker->OnClickWaitOpen();
    run.Frame();
    EXPECT_EQ(chapter->classRoomSaveDic.at(2).roomState, save::RoomState::Open);
    EXPECT_EQ(LabelsInLayer(), 0) << "no label over a room being built";
    run.Run(10, [] { return !ui::EffectMgr::UpRoomEffIng; });
    ASSERT_FALSE(ui::EffectMgr::UpRoomEffIng);
    run.Frame();
    EXPECT_FALSE(MarkerOn(2, true)) << "the room stands on its anchor";

    // The next plot has its own label, which follows the school stars as well.
    world::WaitOpen* next = MarkerOn(3);
    ASSERT_TRUE(next);
    const auto* nextRow = ClassRoomBasic_DataBase::GetPropertyByID(next->m_id, 1);
    ASSERT_TRUE(nextRow);
    ASSERT_GT(nextRow->RequireLv, 0);
    auto* nextLabel = next->GetComponent<world::WaitOpenLabel>();
    ASSERT_TRUE(nextLabel);
    EXPECT_EQ(LabelsInLayer(), 1);
    PlayerDataMgr::SetGold(BigInteger(nextRow->CostGold) - chapter->new_gold, -1);
    PlayerDataMgr::SetSchoolStar(nextRow->RequireLv - 1 - PlayerDataMgr::GetSchoolStar(-1), -1);
    run.Frame();
    EXPECT_EQ(Read(*nextLabel), (Says{title, "", "", Number(BigInteger(nextRow->RequireLv))}))
        << "one star short, with the gold in hand";
    ExpectAbovePlot(*nextLabel, "next plot");
    PlayerDataMgr::SetSchoolStar(1, -1);
    run.Frame();
    EXPECT_EQ(Read(*nextLabel), (Says{title, Number(BigInteger(nextRow->CostGold)), "", ""}));
}

}  // namespace

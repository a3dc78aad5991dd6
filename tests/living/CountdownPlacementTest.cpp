// Countdowns over campus objects stay whole on screen and clear of the top bar, even when the camera puts
// their object at the view's top edge: the placement rule itself, then the wish house's countdown on the
// campuses of chapters 1 and 2 on a tall and a wide screen.
#include <gtest/gtest.h>

#include <string>

#include "../core/GameRun.h"
#include "../services/ServiceCampus.h"
#include "core/TimeHelp.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "living/FountainMgr.h"
#include "living/WishHouseOpenBtn.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/HeadPanel.h"
#include "ui/UIMgr.h"
#include "ui/WorldLabel.h"
#include "world/CameraExcursion.h"
#include "world/CarmerMgr.h"

namespace {

TEST(CountdownPlacement, KeepOnScreenHoldsTheLabelUnderTheBarAndInsideTheSides) {
    // A 150 x 44 label on its bottom edge's middle, in a 720 x 1280 layer drawn at 1.5 about its centre:
    // on screen the layer's units reach 240 sideways and 426.7 up, the bar's foot 66.7 below that.
    const glm::vec2 size{150, 44}, pivot{0.5f, 0}, layer{720, 1280};
    const float scale = 1.5f;
    const float top = (640 - ui::kTopBarDepth) / scale - 44, side = 240 - 75;
    struct Case {
        const char* what;
        glm::vec2 asked, kept;
    } cases[] = {
        {"mid-screen", {0, 0}, {0, 0}},
        {"just under the bar", {10, top - 1}, {10, top - 1}},
        {"over the top bar", {0, 400}, {0, top}},
        {"half off the top edge", {30, 420}, {30, top}},
        {"off the left edge", {-230, 0}, {-side, 0}},
        {"off the right edge and the top", {239, 500}, {side, top}},
        {"low on screen", {0, -400}, {0, -400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const glm::vec2 kept = ui::KeepOnScreen(c.asked, size, pivot, layer, scale);
        EXPECT_NEAR(kept.x, c.kept.x, 1e-3f);
        EXPECT_NEAR(kept.y, c.kept.y, 1e-3f);
    }
}

struct Screen {
    int chapter;
    glm::vec2 size;
};

std::string Name(const Screen& s) {
    return "chapter " + std::to_string(s.chapter) + " at " + std::to_string(int(s.size.x)) + "x" +
           std::to_string(int(s.size.y));
}

struct Box {
    glm::vec2 min, max;
};

Box BoxOf(engine::GameObject& o) {
    glm::vec2 c[4];
    o.GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    return {c[0], c[2]};
}

bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Puts the camera so that the world point `p` shows at screen point `target` (the camera is orthographic,
// so a move of the rig moves every point on screen by the same linear map).
void Aim(testutil::GameRun& run, const glm::vec3& p, glm::vec2 target) {
    engine::Transform& rig = world::CameraExcursion::Instance()->gameObject().transform();
    engine::Camera* camera = world::CarmerMgr::Instance()->MainCamera();
    // Rects are laid out before drawing; a test run draws nothing, so it lays them out as a frame would.
    auto at = [&] {
        run.Frame();
        engine::Canvas::ForceUpdateCanvases();
        return glm::vec2(camera->WorldToScreenPoint(p));
    };
    const glm::vec3 start = rig.position();
    const glm::vec2 here = at();
    rig.SetPosition(start + glm::vec3(1, 0, 0));
    const glm::vec2 dx = at() - here;
    rig.SetPosition(start + glm::vec3(0, 0, 1));
    const glm::vec2 dz = at() - here;
    const glm::vec2 want = target - here;
    const float det = dx.x * dz.y - dx.y * dz.x;
    ASSERT_GT(std::abs(det), 1e-3f);
    const float a = (want.x * dz.y - want.y * dz.x) / det, b = (dx.x * want.y - dx.y * want.x) / det;
    rig.SetPosition(start + glm::vec3(a, 0, b));
    at();
    at();
}

class CountdownOnCampus : public ::testing::TestWithParam<Screen> {};

TEST_P(CountdownOnCampus, TheWishHouseCountdownStaysOnScreenAndOffTheTopBar) {
    const Screen s = GetParam();
    testutil::TempDir dir;
    testutil::ChapterOverride enter(s.chapter);
    // A school past its chapters' openings, as the player who tapped through them leaves it.
    testutil::GameRun run(dir, {.screen = s.size, .pastOpening = s.chapter});
    ASSERT_TRUE(run.RunUntilScene("Capter_" + std::to_string(s.chapter)));
    servicetest::SettleWithoutNewcomers(run);
    living::FountainMgr::CheckTechTree_Fountain_WishHouse(AppConst_Data::DataArray.WishHouseOpenLv);
    save::PlayerDataMgr::g_playerData->chapterDic.at(s.chapter).LastWishTime = core::TimeHelp::GetNowTime();
    run.Run(1);
    engine::Canvas::ForceUpdateCanvases();
    living::WishHouseOpenBtn* marker = living::WishHouseOpenBtn::Current();
    ASSERT_TRUE(marker) << Name(s);
    auto* label = marker->DownTime_Text;
    ASSERT_TRUE(label && label->Shown() && label->Shown()->activeInHierarchy())
        << Name(s) << ": counting down";

    ui::HeadPanel* bar = nullptr;
    auto barUp = [&] {
        for (ui::HeadPanel* p : engine::FindObjectsOfType<ui::HeadPanel>())
            if (p->gameObject().activeInHierarchy()) bar = p;
        return bar != nullptr;
    };
    // A chapter entered by the map's jump holds the interface back while it comes in.
    run.Run(15, barUp);
    engine::Canvas::ForceUpdateCanvases();
    ASSERT_TRUE(bar) << Name(s) << ": the top bar shows";
    std::vector<Box> pills;
    for (const char* pill : {"SchoolStar", "Gold", "MagicStone"}) {
        engine::Transform* t = bar->transform().Find(pill);
        ASSERT_TRUE(t) << pill;
        pills.push_back(BoxOf(t->gameObject()));
    }

    const glm::vec3 over = marker->transform().position() + glm::vec3(0, label->labelHeight, 0);
    struct Aimed {
        const char* what;
        glm::vec2 at;  // where the point the countdown stands on shows, as a share of the screen
    } aims[] = {
        {"mid-screen", {0.5f, 0.5f}},          {"under the top bar's middle", {0.5f, 0.95f}},
        {"at the top edge", {0.5f, 0.995f}},   {"in the top left corner", {0.01f, 0.99f}},
        {"at the right edge", {0.995f, 0.7f}},
    };
    for (const Aimed& a : aims) {
        SCOPED_TRACE(Name(s) + ", the house " + a.what);
        ASSERT_NO_FATAL_FAILURE(Aim(run, over, a.at * s.size));
        ASSERT_TRUE(label->Shown()->activeInHierarchy());
        const Box box = BoxOf(*label->Shown());
        EXPECT_GE(box.min.x, -0.5f);
        EXPECT_LE(box.max.x, s.size.x + 0.5f);
        EXPECT_GE(box.min.y, -0.5f);
        EXPECT_LE(box.max.y, s.size.y + 0.5f);
        for (const Box& pill : pills)
            EXPECT_FALSE(Overlap(box, pill))
                << "the countdown (" << box.min.x << "," << box.min.y << ")-(" << box.max.x << ","
                << box.max.y << ") sits on a pill of the bar";
    }
}

INSTANTIATE_TEST_SUITE_P(TallAndWide, CountdownOnCampus,
                         ::testing::Values(Screen{1, {720, 1280}}, Screen{1, {1280, 720}},
                                           Screen{2, {720, 1280}}, Screen{2, {1280, 720}}),
                         [](const auto& info) {
                             return "Chapter" + std::to_string(info.param.chapter) +
                                    (info.param.size.x < info.param.size.y ? "Tall" : "Wide");
                         });

}  // namespace

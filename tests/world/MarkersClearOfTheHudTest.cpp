// The build markers stay clear of the HUD: at the camera a chapter opens on (its newest classroom), on a
// 16:9 window, the game's 9:16 one and a tall phone, neither the next classroom's marker nor any other build
// marker showing is drawn under a widget of the home page or the top bar, and on the window the next
// classroom's marker is on the screen.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "composition/GameMgr.h"
#include "core/GameRun.h"
#include "engine/input/Physics.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Graphic.h"
#include "guidance/tutorial/PastOpening.h"
#include "save/PlayerDataMgr.h"
#include "ui/HeadPanel.h"
#include "ui/HomePagePanel.h"
#include "ui/UIMgr.h"
#include "world/CameraExcursion.h"
#include "world/CarmerMgr.h"
#include "world/WaitOpen.h"

namespace world {
namespace {

struct Widget {
    std::string name;
    glm::vec2 lo, hi;
};

// The rectangles of the HUD's widgets that take touches: what a marker under them loses its tap to.
std::vector<Widget> hudWidgets() {
    std::vector<Widget> out;
    std::vector<ui::UIBase*> panels = {ui::UIMgr::GetUI<ui::HomePagePanel>(),
                                       ui::UIMgr::GetUI<ui::HeadPanel>()};
    for (ui::UIBase* panel : panels) {
        if (!panel || !panel->gameObject().activeInHierarchy()) continue;
        for (engine::Graphic* g : panel->gameObject().GetComponentsInChildren<engine::Graphic>()) {
            auto* rect = g->gameObject().GetComponent<engine::RectTransform>();
            if (!rect || !g->raycastTarget || !g->enabled()) continue;
            glm::vec2 c[4];
            rect->GetWorldCorners(c);
            out.push_back({g->gameObject().name(), glm::min(c[0], c[2]), glm::max(c[0], c[2])});
        }
    }
    return out;
}

// Where a tap on the marker lands: its collider's centre, drawn by the campus camera.
glm::vec2 tapPoint(WaitOpen& marker) {
    engine::Camera* camera = CarmerMgr::Instance()->MainCamera();
    for (engine::BoxCollider* c : marker.gameObject().GetComponentsInChildren<engine::BoxCollider>(true))
        if (c->gameObject().CompareTag("WaitOpen"))
            return glm::vec2(camera->WorldToScreenPoint(c->transform().TransformPoint(c->center)));
    return glm::vec2(camera->WorldToScreenPoint(marker.transform().position()));
}

constexpr int kClassrooms[] = {0, 8, 5, 7, 6};

void checkChapter(int chapter, glm::vec2 screen) {
    testutil::TempDir dir;
    testutil::GameRun::Options options;
    options.screen = screen;
    options.pastOpening = chapter;
    // In chapter 1, classroom 1 open and every other plot waiting, so that each plot carries its marker;
    // the later chapters as their openings leave them.
    if (chapter == 1)
        options.afterStartUp = [n = kClassrooms[chapter]] {
            auto& rooms = save::PlayerDataMgr::g_playerData->chapterDic[1].classRoomSaveDic;
            for (int slot = 2; slot <= n; ++slot)
                if (!rooms.contains(slot)) rooms[slot] = save::ClassRoomSave(slot, save::RoomState::WaitOpen);
        };
    testutil::GameRun run(dir, options);
    // The later chapters are entered as the chapter map's jump enters them, from the campus.
    if (chapter > 1 && run.RunUntilScene("Capter_1", 60)) core::GameMgr::Instance()->LoadJumpScene(chapter);
    ASSERT_TRUE(run.RunUntilScene("Capter_" + std::to_string(chapter), 120))
        << run.scene() << " chapter " << save::PlayerDataMgr::g_playerData->curChapterID << " at "
        << run.world().time();
    run.Run(1);
    engine::Camera* camera = CarmerMgr::Instance()->MainCamera();
    ASSERT_TRUE(camera);
    const engine::CameraView view = camera->View();
    ASSERT_EQ(glm::vec2(view.viewportWidth, view.viewportHeight), screen);
    CameraExcursion* rig = CameraExcursion::Instance();
    ASSERT_TRUE(rig);
    const std::vector<Widget> hud = hudWidgets();
    ASSERT_FALSE(hud.empty());
    std::map<int, WaitOpen*> plots;
    std::vector<WaitOpen*> markers;
    for (WaitOpen* m : engine::FindObjectsOfType<WaitOpen>(true)) {
        markers.push_back(m);
        if (m->m_tagType == TagType::ClassRoom) plots[m->m_buildIndex] = m;
    }
    // A school with k classrooms opens on classroom k, and plot k + 1 carries the next marker.
    // The camera as the chapter opened (k = 0), then each classroom plot's own state: a school with k
    // classrooms opens on classroom k, and plot k + 1 carries the next marker.
    std::vector<int> states = {0};
    for (const auto& [plot, marker] : plots)
        if (plot >= 2 && plot - 1 <= int(rig->LookClassRoomPos.size())) states.push_back(plot - 1);
    for (int k : states) {
        if (k > 0) rig->gameObject().transform().SetPosition(rig->LookClassRoomPos[size_t(k - 1)]);
        run.Frame();
        // The plot k + 1 and whatever other build markers show.
        std::vector<WaitOpen*> shown;
        for (WaitOpen* m : markers)
            if (m->m_tagType == TagType::ClassRoom && k > 0 ? m->m_buildIndex == k + 1
                                                            : m->gameObject().activeInHierarchy())
                shown.push_back(m);
        for (WaitOpen* m : shown) {
            const glm::vec2 at = tapPoint(*m);
            for (const Widget& w : hud)
                EXPECT_FALSE(at.x >= w.lo.x && at.x <= w.hi.x && at.y >= w.lo.y && at.y <= w.hi.y)
                    << fmt::format(
                           "{} marker {} under the HUD's {} at {:.0f},{:.0f} (camera on classroom {})",
                           TagName(m->m_tagType), m->m_buildIndex, w.name, at.x, at.y, k);
        }
        // On the wide window the next plot shows beside the newest room; a portrait screen may need a pan
        // to a plot on the next row, but what it shows stays clear of the HUD.
        if (WaitOpen* next = k > 0 && screen.x > screen.y && plots.contains(k + 1) ? plots[k + 1] : nullptr) {
            const glm::vec2 at = tapPoint(*next);
            const glm::vec3 where = next->transform().position(), eye = camera->transform().position();
            EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x <= screen.x && at.y <= screen.y) << fmt::format(
                "classroom {}'s marker off the screen at {:.0f},{:.0f} (camera on classroom {}; "
                "marker at {:.1f},{:.1f},{:.1f}, camera at {:.1f},{:.1f},{:.1f})",
                k + 1, at.x, at.y, k, where.x, where.y, where.z, eye.x, eye.y, eye.z);
        }
    }
}

// One chapter and one screen a case: each case is a start of the game of its own.
class BuildMarkers : public ::testing::TestWithParam<std::tuple<int, int>> {};

// The screens: a 16:9 window, the game's own 9:16 window and a tall phone.
TEST_P(BuildMarkers, NoneSitsUnderTheHudAtTheChaptersCamera) {
    const auto [chapter, screen] = GetParam();
    const glm::vec2 sizes[] = {{1280, 720}, {720, 1280}, {1080, 2340}};
    checkChapter(chapter, sizes[screen]);
}

INSTANTIATE_TEST_SUITE_P(EveryChapterOnAWideAndATallScreen, BuildMarkers,
                         ::testing::Combine(::testing::Range(1, 5), ::testing::Values(0, 1, 2)));

}  // namespace
}  // namespace world

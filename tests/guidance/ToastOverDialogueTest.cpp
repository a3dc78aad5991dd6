// A new save holds at the tutorial's first line while nobody taps; the toasts that show meanwhile (the task
// chain's "claim your reward" among them) stay clear of that line, on a tall and a wide screen.
#include <gtest/gtest.h>

#include <string>

#include "../core/GameRun.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "guidance/tutorial/NoviceGuidePanel.h"
#include "ui/TipsPanel.h"
#include "ui/UIMgr.h"

namespace {

struct Box {
    glm::vec2 min, max;
};

Box BoxOf(engine::Transform& t) {
    glm::vec2 c[4];
    t.gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    return {c[0], c[2]};
}

bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class ToastOverDialogue : public ::testing::TestWithParam<glm::vec2> {};

TEST_P(ToastOverDialogue, NoToastCoversTheTutorialsFirstLine) {
    const glm::vec2 screen = GetParam();
    testutil::TempDir dir;
    testutil::GameRun run(dir, {.screen = screen, .attended = false});
    ASSERT_TRUE(run.RunUntilScene("Capter_1", 60));
    int together = 0;
    // Nobody taps: the first line stays; toasts come and go over 20 game-seconds.
    for (int step = 0; step < 80; ++step) {
        run.Run(0.25);
        engine::Canvas::ForceUpdateCanvases();
        auto* guide = ui::UIMgr::GetUI<guidance::NoviceGuidePanel>();
        auto* toast = ui::UIMgr::GetUI<ui::TipsPanel>();
        if (!guide || !ui::UIMgr::IsShowing<guidance::NoviceGuidePanel>() || !guide->AidDesc_text) continue;
        engine::GameObject& line = guide->AidDesc_text->gameObject();
        if (!line.activeInHierarchy() || !toast || !toast->TipsBg_Trans ||
            !toast->TipsBg_Trans->gameObject().activeInHierarchy())
            continue;
        ++together;
        const Box t = BoxOf(*toast->TipsBg_Trans), l = BoxOf(line.transform());
        EXPECT_FALSE(Overlap(t, l)) << "at " << run.world().time() << " s the toast (" << t.min.y << "-"
                                    << t.max.y << ") covers the first line (" << l.min.y << "-" << l.max.y
                                    << ")";
    }
    EXPECT_GT(together, 0) << "a toast showed while the first line did";
}

INSTANTIATE_TEST_SUITE_P(TallAndWide, ToastOverDialogue,
                         ::testing::Values(glm::vec2{720, 1280}, glm::vec2{1280, 720}, glm::vec2{1280, 960}),
                         [](const auto& info) {
                             return std::to_string(int(info.param.x)) + "x" +
                                    std::to_string(int(info.param.y));
                         });

}  // namespace

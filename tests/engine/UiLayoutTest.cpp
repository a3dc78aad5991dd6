// Rect transforms, canvas scaling, layout groups and screen conversions.
#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/ui/LayoutGroup.h"

using namespace engine;

TEST_F(UiTest, AnchorsPivotAndScalingPlaceRectsOnTheScreen) {
    // Top-right corner anchor, pivot at the rect's top right: the rect hugs the corner.
    RectTransform* rt = ui::CreateRect("Corner", root, {1, 1}, {0, 0}, {100, 50});
    rt->pivot = {1, 1};
    Canvas::ForceUpdateCanvases();
    glm::vec2 c[4];
    rt->GetWorldCorners(c);
    EXPECT_NEAR(c[2].x, 720, 1e-3);
    EXPECT_NEAR(c[2].y, 1280, 1e-3);
    EXPECT_NEAR(c[0].x, 620, 1e-3);
    // Stretched with offsets: follows its parent's size.
    RectTransform* s = ui::CreateRect("Stretch", root, {0, 0}, {0, 0}, {0, 0});
    s->anchorMin = {0, 0};
    s->anchorMax = {1, 0.5f};
    s->SetOffsetMin({10, 20});
    s->SetOffsetMax({-10, -20});
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(s->rect().size.x, 700, 1e-3);
    EXPECT_NEAR(s->rect().size.y, 600, 1e-3);
    // A screen twice as wide (matching width): canvas units double on screen.
    SetScreenSizeOverride({1440, 2560});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    rt->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, 1440 - 200, 1e-2);
    // A wider, shorter screen matched on height scales by height.
    canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 1;
    SetScreenSizeOverride({1080, 1280});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
    SetScreenSizeOverride({720, 1280});
}

TEST_F(UiTest, MovingTheLocalPositionMovesTheAnchoredPosition) {
    RectTransform* rt = ui::CreateRect("Panel", root, {0.5f, 0.5f}, {30, 40}, {100, 100});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(30, 40));
    rt->transform().SetLocalPosition({-720, 0, 0});  // a slide-in tween's start
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(-720, 0));
    EXPECT_EQ(rt->transform().localPosition(), glm::vec3(-720, 0, 0));
    glm::vec2 local;
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(*rt, {0, 640}, local));
    EXPECT_NEAR(local.x, 360 - 0 - 0, 1e-3);  // the screen's left edge lies 360 units right of its pivot
}

TEST_F(UiTest, LayoutGroupsPlaceTheirChildren) {
    RectTransform* row = ui::CreateRect("Row", root, {0.5f, 0.5f}, {0, 0}, {400, 60});
    auto* h = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    h->padding = {5, 5, 0, 0};
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 3; ++i)
        kids.push_back(ui::CreateRect("Kid", &row->transform(), {0.5f, 0.5f}, {0, 0}, {50, 40}));
    GameObject::Create("NoRect", &row->transform());  // ignored: no rect
    Canvas::ForceUpdateCanvases();
    glm::vec2 c[4];
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kids[size_t(i)]->rect().size, glm::vec2(50, 40));
        kids[size_t(i)]->GetWorldCorners(c);
        EXPECT_NEAR(c[0].x, 160 + 5 + 60 * i, 1e-3) << i;  // row's left edge is at 160
        EXPECT_NEAR(c[1].y, 640 + 30, 1e-3);               // top aligned
    }
    // Vertical, controlling widths and fitting its height to the content.
    RectTransform* col = ui::CreateRect("Column", root, {0.5f, 0.5f}, {0, 0}, {200, 10});
    auto* v = col->gameObject().AddComponent<VerticalLayoutGroup>();
    v->spacing = 4;
    v->childControlWidth = true;
    v->childForceExpandWidth = true;
    col->gameObject().AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    for (int i = 0; i < 4; ++i) {
        RectTransform* k = ui::CreateRect("Item", &col->transform(), {0.5f, 0.5f}, {0, 0}, {20, 30});
        if (i == 3) k->gameObject().AddComponent<LayoutElement>()->ignoreLayout = true;
    }
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(col->rect().size.y, 3 * 30 + 2 * 4, 1e-3);
    EXPECT_NEAR(col->transform().GetChild(0)->gameObject().GetComponent<RectTransform>()->rect().size.x, 200,
                1e-3);
    // Grid: fixed three columns, wrapping into rows.
    RectTransform* gridRect = ui::CreateRect("Grid", root, {0.5f, 0.5f}, {0, 0}, {300, 300});
    auto* g = gridRect->gameObject().AddComponent<GridLayoutGroup>();
    g->cellSize = {80, 50};
    g->spacing = {10, 5};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(ui::CreateRect("Cell", &gridRect->transform(), {0.5f, 0.5f}, {0, 0}, {1, 1}));
    Canvas::ForceUpdateCanvases();
    cells[4]->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, 210 + 90, 1e-3);  // second column
    EXPECT_NEAR(c[1].y, 790 - 55, 1e-3);  // second row
    EXPECT_EQ(cells[4]->rect().size, glm::vec2(80, 50));
}

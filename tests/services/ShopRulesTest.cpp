// The shop street's fixed rules: which goods add stands per kind and chapter, how a goods part shows its
// pieces, and which text form a build card's condition takes.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "services/ShopBuildPanel.h"
#include "services/ShopRoomTypePoint.h"
#include "services/ShopRoomViewBind.h"
#include "tables/TableFamilies.h"

namespace {

using services::ShopRoomTypePoint;
using services::ShopRoomViewBind;

// Checks the rules mostly through static functions, without a game run: Adds searches the goods
// list of a kind and chapter, DisplayMode picks how the pieces show, and ConditionTextRow picks a
// text row from the need lists of a shop row. Only the piece test builds scene objects, because
// SetChildState works on real children. Adds gives false both for a goods absent from the list and
// for a null list, so a false case does not tell the two apart.
bool Adds(int kind, int chapter, int goods) {
    const std::vector<int>* list = ShopRoomTypePoint::GetAddShopArray(kind, chapter);
    return list && std::find(list->begin(), list->end(), goods) != list->end();
}

TEST(ShopRules, GoodsThatAddStandsByKindAndChapter) {
    struct Case {
        int kind, chapter, goods;
        bool adds;
    };
    // The chapter matters as much as the kind: for kind 1, goods 9 adds stands in chapter 2 but
    // not in chapter 4, while goods 2 and 10 do the reverse.
    const Case cases[] = {
        {1, 2, 1, true},  {1, 2, 2, false}, {1, 2, 9, true},  {1, 2, 10, false}, {1, 4, 2, true},
        {1, 4, 9, false}, {1, 4, 10, true}, {2, 2, 7, false}, {2, 2, 9, true},   {2, 4, 7, true},
        {3, 2, 10, true}, {4, 4, 1, true},  {5, 2, 6, true},  {5, 2, 7, false},  {6, 2, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Adds(c.kind, c.chapter, c.goods), c.adds)
            << "kind " << c.kind << " chapter " << c.chapter << " goods " << c.goods;
}

TEST(ShopRules, DisplayModeOfAGoodsPartByKindChapterAndGoods) {
    constexpr int kUnchanged = 0, kSingle = 1, kCumulative = 2;
    struct Case {
        int kind, chapter, goods, mode;
    };
    // Goods 1 of kind 1 is cumulative in chapter 2 and single in chapter 4, so a lookup by kind
    // and goods alone would fail here.
    const Case cases[] = {
        {1, 4, 6, kCumulative}, {1, 4, 7, kCumulative}, {1, 4, 1, kSingle},     {1, 4, 9, kSingle},
        {1, 2, 1, kCumulative}, {1, 2, 2, kSingle},     {1, 2, 7, kCumulative}, {1, 2, 8, kUnchanged},
        {2, 2, 3, kUnchanged},  {3, 4, 1, kUnchanged},  {4, 2, 9, kCumulative}, {5, 2, 6, kSingle},
        {5, 2, 7, kCumulative}, {5, 2, 8, kUnchanged},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopRoomViewBind::DisplayMode(c.kind, c.chapter, c.goods), c.mode)
            << "kind " << c.kind << " chapter " << c.chapter << " goods " << c.goods;
}

// A part of four pieces under a bare component: cumulative shows the first l, single only piece l - 1 (the
// last when l is past the pieces).
TEST(ShopRules, PiecesShownForAGoodsLevel) {
    engine::World world;
    engine::GameObject* model = engine::GameObject::Create("Shop");
    engine::GameObject* parts = engine::GameObject::Create("RoomPart", &model->transform());
    engine::GameObject* part = engine::GameObject::Create("Part_1", &parts->transform());
    for (int i = 0; i < 4; ++i) engine::GameObject::Create("Piece", &part->transform());
    // The component comes after the tree is complete, so that InitShopRoomLevUpPart finds the part
    // with its four pieces already in place.
    auto* view = model->AddComponent<ShopRoomViewBind>();
    view->InitShopRoomLevUpPart();
    auto shown = [&] {
        std::vector<bool> on;
        for (int i = 0; i < 4; ++i) on.push_back(part->transform().GetChild(i)->gameObject().activeSelf());
        return on;
    };
    view->SetChildState(1, 3, true);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false}));
    // The pieces left on by the cumulative call must go off again: level 3 as single keeps index 2
    // and has to hide 0 and 1.
    view->SetChildState(1, 3, false);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
    view->SetChildState(1, 5, false);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
}

TEST(ShopRules, BuildCardConditionTextForm) {
    Shops_PropertyBase row;
    // The two lists are filled index by index: 10007 stands beside level 0 and 10008 beside level
    // 3.
    row.NeedMagicianID = std::vector<int32_t>{10007, 10008};
    row.NeedMagicianLevel = std::vector<int32_t>{0, 3};
    EXPECT_EQ(services::ShopItem::ConditionTextRow(row, 2), 12);
    row.NeedMagicianID = std::vector<int32_t>{10006};
    row.NeedMagicianLevel = std::vector<int32_t>{5};
    EXPECT_EQ(services::ShopItem::ConditionTextRow(row, 3), 13);
    row.NeedMagicianLevel = std::vector<int32_t>{0};
    EXPECT_EQ(services::ShopItem::ConditionTextRow(row, 1), 11);
    // The row still holds 10006 at level 0, which gave 11 for kind 1, so here the kind alone
    // brings the result down to 0.
    EXPECT_EQ(services::ShopItem::ConditionTextRow(row, 4), 0) << "kinds 4 and 5 wait for chapter 4";
}

}  // namespace

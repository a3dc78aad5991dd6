// Every chapter campus, loaded from the packed bundles, holds the objects the game finds by name: the
// camera rig, the walking routes, the room anchors, the map pieces, the queue lines and the point sets of
// the facilities, with the children and point counts their readers take.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "composition/GameMgr.h"
#include "core/AB_ResFilePath.h"
#include "core/AssetMgr.h"
#include "engine/assets/BundleSceneSource.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SceneBatcher.h"
#include "engine/scene/World.h"
#include "engine/ui/UiComponents.h"
#include "save/SerializHelpKey.h"
#include "world/WorldRegistry.h"

namespace {

using engine::Transform;

// Expected contents of one campus, used as the test parameter, so every TEST_P below runs once per
// row of kChapters. The id picks the scene and, less one, indexes kPieces and the stations array,
// so ids must run from 1 without gaps and a new row needs an entry in both.
struct Chapter {
    int id;
    // These are compared exactly, not as minimums: an extra anchor or plot fails just as a lost
    // one does. Shops are counted as anchors in all chapters but as plots only in chapters 2 and
    // 4, so chapter 3 has 4 shop anchors and no ShopRoomMgr.
    int classrooms, dormitories, desks, shops;
    // Name of the scene object from which the chapter's kPieces paths start.
    const char* mapRoot;
    // For the library, special shop and training ground, false means that the anchor group must
    // still exist but be empty. Without a changing room its group must be empty too, while without
    // a canteen the children of its group are not looked at.
    bool canteen, changingRoom, library, specShop, training;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of Chapter. Without it a failure would show the raw bytes of the struct.
void PrintTo(const Chapter& c, std::ostream* os) {
    *os << "chapter " << c.id;
}

// Room counts the tables were balanced for.
const Chapter kChapters[] = {
    {1, 8, 6, 3, 0, "ground", true, true, false, false, false},
    {2, 5, 3, 2, 4, "ground_scence2", true, true, true, true, true},
    {3, 7, 5, 2, 4, "ground_scence3", true, true, true, true, true},
    {4, 6, 0, 1, 2, "ground_scence4", false, false, true, false, true},
};

// Routes every campus lays out, and the fewest points a reader takes from each.
const std::pair<const char*, int> kRoutes[] = {
    {"Despawn-Out-1", 2},
    {"Despawn-Out-1-Left_Chapter4", 2},
    {"Despawn-Out-1-Right-Cgaoter4", 2},
    {"Despawn-Out-2", 2},
    {"CashCheck-MoveIn-LeftChapter4", 2},
    {"CashCheck-MoveIn-RightChapter4", 2},
    {"ShopingGroup", 2},
    {"TransferIn", 2},
    {"Manager_Round_In", 2},
    {"TransferStudent", 2},
    {"FlyHorseEvenMoveIn", 2},
    {"CashCheck-MoveIn", 2},
    {"CashCheck-MoveOut", 2},
    {"CashCheck2-MoveIn", 2},
    {"CashCheck2-MoveOut", 2},
    {"CashCheck_1ToCashCheck_2", 2},
    {"CashCheckToClass", 2},
    {"CashCheckToClass2", 2},
    {"MoveOutFromCashCheck2-Chapter2", 2},
    {"ChangeCloth-MoveIn", 2},
    {"ChangeCloth-MoveOut", 2},
    {"ChangeCloth-MoveToClassRoom", 2},
    {"Promote-MoveForward-2-Left", 2},
    {"Promote-MoveForward-2-Right", 2},
    {"Promote-MoveRight-In-2", 2},
    {"Promote-MoveLeft-2", 2},
    {"Promote-MoveRight-Out-2", 2},
    {"Promote_In_Chpater3_1", 2},
    {"Promote_In_Chpater3_SeatBackOff", 2},
    {"Promote_In_Chpater3_Back", 2},
    {"PromoteOutLeft_Chapter4", 2},
    {"PromoteOutRight_Chapter4", 2},
    {"Live-MoveIn-1", 2},
    {"Live-MoveIn-2", 2},
    {"Live-MoveIn-3", 2},
    {"Live-MoveIn-4", 2},
    {"Live-MoveIn-5", 2},
    {"Live-MoveIn-6", 2},
    {"Live-MoveOut-1", 2},
    {"Live-MoveOut-2", 2},
    {"Live-MoveOut-3", 2},
    {"Live-MoveOut-4", 2},
    {"Live-MoveOut-5", 2},
    {"Live-MoveOut-6", 2},
    {"Live-MoveIn-4-6", 2},
    {"Live-MoveOut-4-6", 2},
    {"Live-CanTing-MoveIn", 2},
    {"Live-CanTing-MoveOut", 2},
    {"CanTing-MoveOut-1", 2},
    {"Live-CanTing-MoveInClass", 2},
    {"Live-CanTing-MoveFromClass", 2},
    {"Live-MoveToShop", 2},
    {"Live-AuotSell-Right", 2},
    {"AutoSellStand", 3},
    {"ClassToShop-1-4", 2},
    {"ClassToShop-5-8", 2},
    {"ClassToShop-In", 2},
    {"Shop-Out", 3},
    {"ShopToClass-1-4", 2},
    {"ShopToClass-5-8", 2},
    {"Class_4_5_Stair_Up", 2},
    {"Class_4_5_Stair_Down", 2},
    {"Class_1_To_LiveRoom", 2},
    {"Class_2_To_LiveRoom", 2},
    {"Class_4_To_LiveRoom", 2},
    {"LiveRoom_ToClassroom_1", 2},
    {"LiveRoom_ToClassroom_2", 2},
    {"LiveRoom_To_Classroom_4", 2},
    {"LiveRoom_Stair_Up_1", 2},
    {"LiveRoom_Stair_Up_2", 2},
    {"LiveRoom_Stair_Down_2", 2},
    {"Class_4_To_ShopRoom", 2},
    {"ShopRoom_To_ClassRoom_4", 2},
    {"Chapter_2_Class_2_Exit", 2},
    {"LibraryMoveIn", 2},
    {"LibraryMoveOut", 2},
    {"ShopRoom_Stair_Up_1", 2},
    {"ShopRoom_Stair_Down_1", 2},
    {"ShopRoom_Stair_Up_2", 2},
    {"ShopRoom_Stair_Down_2", 2},
    {"ShopInPath", 2},  // one point before each slot of the street
    {"ShopOutPath", 2},
    {"Class1_Out_Chapter4_Left", 2},
    {"Class1_Out_Chapter4_Right", 2},
    {"Class5_LeftToRight_Chapter4", 2},
    {"Class5_RightToLeft_Chapter4", 2},
    {"Class5_LeftEnter_Chapter4", 2},
    {"Class5_RightEnter_Chapter4", 2},
    {"Class6_LeftEnter_Chapter4", 2},
    {"Class6_RightEnter_Chapter4", 2},
    {"OfficeToClass", 2},
    {"OfficeToClass_2", 2},
    {"TeacherMoveInLeft_Chapter4", 2},
    {"FlyHorse-0", 1},
    {"FlyHorse-1", 1},
    {"FlyHorse-2", 1},
    {"FlyHorse-3", 1},
    {"Promote-MoveBack-2", 2},
    {"ClassToOffice", 2},
    {"LiveRoom_Stair_Down_1", 2},
    {"MoveOutFromAutoSell-Chapter2", 2},
    {"CashCheck-MoveIn-Chapter2-2", 2},
    {"Class7_To_SpecShop_Chpater3_1", 2},
    {"Class7_To_SpecShop_Chpater3_2", 2},
};

// Map pieces by chapter: names found below the chapter's root (a "/" path from the object above it).
const std::vector<std::vector<const char*>> kPieces = {
    {"ground1",
     "ground1/ground1_geqiang",
     "ground2/ground2_geqiang",
     "ground3/ground3_geqiang",
     "ground4/ground4_geqiang",
     "ground4/ground4_weiqiang",
     "ground4/ground_cangting/cangting_diban",
     "ground4/ground_cangting/cangting_weiqiang",
     "ground4/ground_cangting/cangting_geqiang1",
     "ground4/ground_cangting/cangting_geqiang2",
     "ground4/ground_house_G/house_G_geqiang",
     "ground4/ground_house_H/house_H_geqiang",
     "ground4/house_F_geqiang",
     "ground4/office_geqiang",
     "ground4/unlock_live_A_geiqiang",
     "ground4/unlock_live_B/unlock_live_B_geiqiang",
     "ground4/unlock_live_C",
     "ground4/unlock_shop_1/unlock_shop_1_geqiang",
     "ground4/unlock_shop_2/unlock_shop_2_geqiang",
     "ground4/unlock_shop_3",
     "ground4/ground4_weiqiang/shouyingtai2",
     "ground4/ground4_weiqiang/autosell",
     "DaTingOther/SecondCashCheckOther",
     "DaTingOther/ThirdCashCheckOther",
     "DaTingOther/AutoSell"},
    {"g1/g1_gq",
     "g2/g2_gq_a",
     "g2/g2_gq_b",
     "g2/g2_gq_c",
     "g2/unlock_g2_1/unlock_g2_1_gq1",
     "g2/unlock_g2_1/unlock_g2_1_gq2",
     "g2/unlock_g2_2/unlock_g2_2_gq1",
     "g2/unlock_g2_2/unlock_g2_2_gq2",
     "g3/g3_gq_a",
     "g3/g3_gq_b",
     "g3/g3_gq_c",
     "g3/g3_gq_d",
     "g3/g3_gq_e",
     "g3/unlock_g3_1/unlock_g3_1_gq1",
     "g3/unlock_g3_1/unlock_g3_1_gq2",
     "g3/unlock_g3_1/unlock_g3_1_gq3",
     "g4/g4_gq",
     "g5/g5_gq_a",
     "g5/g5_gq_b",
     "g6/g6_gq_a",
     "g6/g6_gq_b",
     "g6/g6_gq_c",
     "g7"},
    {"g1/g1_gq", "g2/g2_gq", "g3/g3_gq", "g4/g4_gq", "g5/g5 1/g5_gq_a", "g5/g5 1/g5_gq_b",
     "g5/g5 1/g5_unlock1_gq", "g5/g5_unlock1/g5_unlock2_gq", "g5/g5_unlock2", "g6/g6_gq", "g7/g7 1",
     "g7/g7_unlock", "g7/g7_gq", "g7/g7_unlock_gq", "DaTingOther/SecondCashCheckOther",
     "DaTingOther/AutoSell"},
    {"g1/g1_gq", "g2/g2_gq", "g3/g3_gq", "g4/g4_gq", "g5/longtai_xyz", "g6", "DaTingOther/AutoSell"},
};

// Chapter 1's surrounding scenery, a scene root of its own.
const char* kZhouBian1[] = {"ground4_o", "c/co",     "c/cos1",    "c/cos2",    "c/cos3",
                            "g",         "cg/cgo",   "cg/cgos1",  "cg/cgos2",  "cg/cgos3",
                            "gh",        "chg/chgo", "chg/chgs1", "chg/chgs2", "chg/chgs3"};

// Counts everything below a node but not the node itself, so points nested in groups are found
// too. The groups count as well: a route with two groups of three points gives 2 + 6 = 8.
int CountDescendants(const Transform& t) {
    int n = 0;
    for (int i = 0; i < t.childCount(); ++i) n += 1 + CountDescendants(*t.GetChild(i));
    return n;
}

// Checks one line of waiting places. It accepts null, so callers can hand over the result of a
// lookup unchecked. A failed ASSERT leaves just this helper, and the calling test goes on with its
// next line. With up set, the line must also hold a LineCheck_Up.
void ExpectQueueLine(const Transform* line, const std::string& where, bool up) {
    ASSERT_TRUE(line) << where;
    EXPECT_GE(line->childCount(), 6) << where << ": five places and the line check";
    // The second bound keeps a line that is too short, already reported above, from being indexed
    // past its end. The first five children must be places: rfind with position 0 returns 0
    // exactly when the name starts with "LineCheck", so LineCheck_Up is refused among them as
    // well.
    for (int i = 0; i < 5 && i < line->childCount(); ++i)
        EXPECT_NE(line->GetChild(i)->gameObject().name().rfind("LineCheck", 0), 0u)
            << where << " place " << i;
    EXPECT_TRUE(line->Find("LineCheck")) << where;
    if (up) {
        EXPECT_TRUE(line->Find("LineCheck_Up")) << where;
    }
}

// Checks a group of room anchors. The group has to exist even for a count of 0, as with the
// dormitories of chapter 4, where it must be empty.
void ExpectAnchors(const Transform* group, int count, const std::string& where) {
    ASSERT_TRUE(group) << where;
    EXPECT_EQ(group->childCount(), count) << where;
    // Runs over the children that are there, not over the expected count, so after a wrong count
    // the anchors present are still checked and none is read out of range.
    for (int i = 0; i < group->childCount(); ++i)
        EXPECT_GE(group->GetChild(i)->childCount(), 2) << where << " anchor " << i + 1 << ": model and seats";
}

// Loads the chapter's scene into a fresh world for each test, so five tests over four chapters
// make 20 loads and no test sees what another one changed.
class CampusNames : public ::testing::TestWithParam<Chapter> {
protected:
    // Order matters here: component types and the bundle path are set before the scene is loaded.
    // If the load at the end fails, the ASSERT is fatal in SetUp and GoogleTest skips the test
    // body, so the bodies can rely on an active scene.
    void SetUp() override {
        engine::RegisterUiComponents();
        core::GameMgr::RegisterComponents();  // the scenes carry the campus managers
        // QM_BINARY_DIR is joined to the path as adjacent string literals, so it has to expand to
        // a quoted string.
        core::AB_ResFilePath::SetStreamingAssetPath(QM_BINARY_DIR "/src/app/StreamingAssets");
        // The scene source belongs to this world's scene manager, so it is set again for each new
        // world.
        core::AssetMgr::UseBundleScenes(world.scenes());
        // The spelling is the scene's own: id 3 loads "Capter_3".
        std::string name = "Capter_" + std::to_string(GetParam().id);
        ASSERT_TRUE(world.scenes().LoadScene(name));
    }
    // Gives null for a name the scene lacks, which the tests also use to check that an object is
    // absent.
    engine::GameObject* Root(const char* name) { return world.scenes().ActiveScene().Find(name); }
    // Gives null both when the root is absent and when the path below it is. Where that difference
    // matters, the tests assert the root first.
    Transform* Under(const char* root, const char* path) {
        engine::GameObject* r = Root(root);
        return r ? r->transform().Find(path) : nullptr;
    }

    // Declared before the world, so it is built first and destroyed last and is in place for the
    // whole life of the world, the scene load included.
    testutil::LogCapture log;
    engine::World world;
};

// Uses ASSERT for what is dereferenced afterwards and EXPECT for the rest, so that one run reports
// as much as it can.
TEST_P(CampusNames, CameraRigAndRoutes) {
    auto* camera = Root("Main Camera");
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->CompareTag("MainCamera"));
    EXPECT_TRUE(camera->GetComponent<engine::Camera>());
    EXPECT_TRUE(Root("UICamera"));

    engine::GameObject* roads = Root("RoadPathMgr");
    ASSERT_TRUE(roads);
    // All chapters are held to the same list. Routes with a chapter in their name are required
    // everywhere: "Class5_LeftEnter_Chapter4" must exist in chapter 1 too.
    for (auto [name, least] : kRoutes) {
        Transform* route = roads->transform().Find(name);
        // Fatal because the count below dereferences the route. The names after it in the table
        // are then not looked at for this chapter.
        ASSERT_TRUE(route) << name;
        EXPECT_GE(CountDescendants(*route), least) << name;
    }
    // One fly path per dragon seat of classroom 6, each with its own points.
    Transform* fly = roads->transform().Find("Class6_FlyPath_Chapter4");
    ASSERT_TRUE(fly);
    // Ten is a minimum, and each path needs a start and an end, hence two points. The dragon's
    // lesson flight reads its resting place from the first point and its speed from the first two.
    EXPECT_GE(fly->childCount(), 10);
    for (int i = 0; i < fly->childCount(); ++i) EXPECT_GE(fly->GetChild(i)->childCount(), 2);
}

// Compares the anchor groups under LocalMgr with the chapter's row, and checks the single points
// that every chapter must have.
TEST_P(CampusNames, AnchorsOfEveryRoomKind) {
    const Chapter& ch = GetParam();
    // Asserted first so that a lost LocalMgr shows up as one failure and not as a null group for
    // each room kind.
    ASSERT_TRUE(Root("LocalMgr"));
    ExpectAnchors(Under("LocalMgr", "ClassRoom"), ch.classrooms, "ClassRoom");
    ExpectAnchors(Under("LocalMgr", "LiveRoom"), ch.dormitories, "LiveRoom");
    ExpectAnchors(Under("LocalMgr", "ShopRoom"), ch.shops, "ShopRoom");
    // The office has no field in the table, since each chapter has exactly one.
    ExpectAnchors(Under("LocalMgr", "OfficeRoom"), 1, "OfficeRoom");
    // The flag turns into an exact count of 1 or 0, and 0 still demands the empty group.
    ExpectAnchors(Under("LocalMgr", "LibraryRoom"), ch.library ? 1 : 0, "LibraryRoom");
    ExpectAnchors(Under("LocalMgr", "SpecShopRoom"), ch.specShop ? 1 : 0, "SpecShopRoom");
    ExpectAnchors(Under("LocalMgr", "TrainRoom"), ch.training ? 1 : 0, "TrainRoom");
    Transform* canteen = Under("LocalMgr", "CanTingRoom");
    ASSERT_TRUE(canteen);
    if (ch.canteen) {
        EXPECT_GE(canteen->childCount(), 2);
    }
    Transform* cloth = Under("LocalMgr", "ChangeCloth");
    ASSERT_TRUE(cloth);
    // Exactly three places or none. A chapter without a changing room keeps the group as an empty
    // object.
    EXPECT_EQ(cloth->childCount(), ch.changingRoom ? 3 : 0);
    for (const char* point : {"Fountain", "WishHouse", "ReporterPos"})
        EXPECT_TRUE(Under("LocalMgr", point)) << point;
    ASSERT_TRUE(Under("LocalMgr", "TechTree"));
    EXPECT_EQ(Under("LocalMgr", "TechTree")->childCount(), 3);
}

// Looks up each listed path below the chapter's map root. The names must match to the letter,
// spaces included, as in "g5/g5 1/g5_gq_a".
TEST_P(CampusNames, MapPiecesWithTheirExactNames) {
    const Chapter& ch = GetParam();
    engine::GameObject* root = Root(ch.mapRoot);
    ASSERT_TRUE(root) << ch.mapRoot;
    // Ids start at 1 and the vector at 0, so chapter 3 reads kPieces[2]. EXPECT lets the loop name
    // all lost pieces in one run.
    for (const char* piece : kPieces[ch.id - 1]) EXPECT_TRUE(root->transform().Find(piece)) << piece;
    if (ch.id == 1) {
        ASSERT_TRUE(Root("zhoubian"));
        for (const char* piece : kZhouBian1) EXPECT_TRUE(Under("zhoubian", piece)) << piece;
    }
    if (ch.id == 2) {
        ASSERT_TRUE(Root("scence2_1_zhoubian"));
        // The total is exact, so adding or removing a variant means changing this number. The four
        // names below are samples out of the 34.
        EXPECT_EQ(Root("scence2_1_zhoubian")->transform().childCount(), 34);
        for (const char* variant : {"live1_k", "live1_m_shop3", "live2_h_t_c_shop1", "live3_n_t_c_x_shop3"})
            EXPECT_TRUE(Under("scence2_1_zhoubian", variant)) << variant;
    }
    if (ch.id == 4) {
        // The path is also in chapter 4's piece list, so the loop above has already reported it by
        // name if it is absent.
        EXPECT_GE(root->transform().Find("g5/longtai_xyz")->childCount(), 10);
    }
}

// Walks the managers and their path managers side by side: child i of each stands for the same
// plot. That is why the counts are asserted equal to the table before any child is taken by index.
TEST_P(CampusNames, QueueLinesAndFacilityPoints) {
    const Chapter& ch = GetParam();
    // Classrooms: one lesson object per plot with its two lines; one point holder per plot with a type
    // point per classroom kind, whose children 0 to 4 are seats, row entries, row (or seat) exits and door
    // paths.
    engine::GameObject* mgr = Root("ClassRoomMgr");
    ASSERT_TRUE(mgr);
    ASSERT_EQ(mgr->transform().childCount(), ch.classrooms);
    engine::GameObject* paths = Root("ClassRoomPathMgr");
    ASSERT_TRUE(paths);
    ASSERT_EQ(paths->transform().childCount(), ch.classrooms);
    // Plots are numbered from 1 and children from 0, so plot 1 is child 0. The number from 1 is
    // the one shown in the messages.
    for (int slot = 1; slot <= ch.classrooms; ++slot) {
        std::string where = "classroom " + std::to_string(slot);
        Transform* room = mgr->transform().GetChild(slot - 1);
        // Classroom lines need both checks, LineCheck and LineCheck_Up, hence the true. The desk,
        // changing room and canteen lines below need just the first.
        ExpectQueueLine(room->Find("QueueLine"), where, true);
        ExpectQueueLine(room->Find("QueueLine_2"), where + " second line", true);
        Transform* holder = paths->transform().GetChild(slot - 1);
        // Without this an empty holder would pass, since the loop over the kinds would run zero
        // times.
        ASSERT_GE(holder->childCount(), 1) << where;
        for (int k = 0; k < holder->childCount(); ++k) {
            Transform* type = holder->GetChild(k);
            // Fatal because children 0 to 4 are read by index below.
            ASSERT_GE(type->childCount(), 5) << where;
            Transform* seats = type->GetChild(0);
            // All kinds have exactly 12 seats of five children each. What differs by kind is the
            // number of exits further down.
            EXPECT_EQ(seats->childCount(), 12) << where;
            for (int s = 0; s < seats->childCount(); ++s)
                EXPECT_EQ(seats->GetChild(s)->childCount(), 5) << where;
            EXPECT_EQ(type->GetChild(1)->childCount(), 4) << where << ": a row entry per row";
            // Chapter 2's flying rooms (kinds 2 and 8) walk each seat out by its own exit point.
            const std::string& kind = type->gameObject().name();
            // Both the chapter and the full name decide. In chapter 2 "ClassRoomTypePoint_8" needs
            // 12 exits, while "ClassRoomTypePoint_2" in chapter 3 needs 4, one per row.
            const bool perSeat =
                ch.id == 2 && (kind == "ClassRoomTypePoint_2" || kind == "ClassRoomTypePoint_8");
            EXPECT_EQ(type->GetChild(2)->childCount(), perSeat ? 12 : 4) << where << " " << kind;
            EXPECT_GE(type->GetChild(3)->childCount(), 2) << where;
            EXPECT_GE(type->GetChild(4)->childCount(), 2) << where;
            // Found by name rather than by index, so it may stand anywhere among the children.
            ASSERT_TRUE(type->Find("TeacherPos")) << where;
            EXPECT_GE(type->Find("TeacherPos")->childCount(), 3) << where;
            EXPECT_TRUE(type->Find("SpecWeaponPos")) << where;
        }
    }
    // Chapter 1's last plot can hold three kinds of classroom.
    if (ch.id == 1) {
        // Child 7 is plot 8, the last of chapter 1's eight.
        EXPECT_EQ(paths->transform().GetChild(7)->childCount(), 3);
    }

    engine::GameObject* desks = Root("CashCheckMgr");
    ASSERT_TRUE(desks);
    ASSERT_EQ(desks->transform().childCount(), ch.desks);
    for (int i = 0; i < ch.desks; ++i)
        ExpectQueueLine(desks->transform().GetChild(i)->Find("CashCheckLine1"),
                        "desk " + std::to_string(i + 1), false);
    // All three lines share one label in the messages. Under gives null for a lost line, and the
    // helper reports that.
    if (ch.changingRoom)
        for (const char* line : {"ChangeCloth_1/Change1", "ChangeCloth_1/Change2", "ChangeCloth_1/Change3"})
            ExpectQueueLine(Under("ChangeClothMgr", line), "changing room", false);
    if (ch.canteen) {
        ExpectQueueLine(Under("CanTingMgr", "CanTingQueueLine"), "canteen", false);
        Transform* point = Under("CanTingRoomPathMgr", "CanTingRoomPoint_1");
        ASSERT_TRUE(point);
        EXPECT_GE(point->Find("OutPath")->childCount(), 8);
        EXPECT_GE(point->Find("DeskPoints")->childCount(), 1);
        EXPECT_GE(point->Find("TakeFood")->childCount(), 1);
    }
    // The street's slots (chapters 2 and 4): door points, and one layout per shop kind with its stands,
    // walk nodes, cashier and a three-place checkout.
    if (ch.id == 2 || ch.id == 4) {
        ASSERT_TRUE(Root("ShopRoomMgr"));
        ASSERT_EQ(Root("ShopRoomMgr")->transform().childCount(), ch.shops);
        // Both managers must have one child per shop, since the loop below takes child i from each
        // of them.
        ASSERT_EQ(Root("ShopRoomPathMgr")->transform().childCount(), ch.shops);
        for (int i = 0; i < ch.shops; ++i) {
            const Transform* slot = Root("ShopRoomMgr")->transform().GetChild(i);
            EXPECT_TRUE(slot->Find("AreaCheck"));
            EXPECT_GE(slot->Find("MoveInPath")->childCount(), 1);
            EXPECT_GE(slot->Find("MoveOutPath")->childCount(), 1);
            const Transform* point = Root("ShopRoomPathMgr")->transform().GetChild(i);
            // Exactly five layouts, one per shop kind, whatever kind the slot may hold later.
            ASSERT_EQ(point->childCount(), 5);
            for (int k = 0; k < 5; ++k) {
                const Transform* type = point->GetChild(k);
                EXPECT_EQ(type->Find("StandarPos")->childCount(), 10);
                EXPECT_GE(type->Find("Circle")->childCount(), 4);
                EXPECT_TRUE(type->Find("CashChecker"));
                EXPECT_GE(type->Find("QueueLine")->childCount(), 3);
            }
        }
    } else {
        // Absence is part of the expectation: chapters 1 and 3 must not carry the manager at all,
        // not even an empty one.
        EXPECT_FALSE(Root("ShopRoomMgr"));
    }
    // Chapter 4 has 0 dormitories and skips this block, so it says nothing there about the
    // dormitory managers.
    if (ch.dormitories) {
        ASSERT_EQ(Root("LiveRoomMgr")->transform().childCount(), ch.dormitories);
        ASSERT_EQ(Root("LiveRoomPathMgr")->transform().childCount(), ch.dormitories);
        for (int i = 0; i < ch.dormitories; ++i) {
            // Child 0: one way in per bed; child 1: one point per bed.
            const engine::Transform& room = *Root("LiveRoomPathMgr")->transform().GetChild(i);
            EXPECT_GE(room.GetChild(1)->childCount(), 8);
            // The ways in have to match the beds one to one: a room with 9 bed points needs 9
            // entries, not just the minimum of 8.
            EXPECT_EQ(room.GetChild(0)->childCount(), room.GetChild(1)->childCount());
        }
    }
    // The library and the training ground take students in chapter 2 only; elsewhere they are scenery.
    if (ch.id == 2) {
        ExpectQueueLine(Under("LibraryRoomMgr", "LibraryRoomQueueLine"), "library", true);
        ExpectQueueLine(Under("TrainingMgr", "Step_1_QueueLine"), "training ground, desks", false);
        ExpectQueueLine(Under("TrainingMgr", "Step_3_QueueLine"), "training ground, circles", false);
    } else {
        // Chapters 3 and 4 do have a library anchor, but without a manager no line for students
        // goes with it.
        EXPECT_FALSE(Root("LibraryRoomMgr"));
        EXPECT_FALSE(Root("TrainingMgr"));
    }
    // Stations: two in chapters 1 and 3, one in chapter 4, none in chapter 2 (its training ground promotes),
    // each with the parts its routing and ring read.
    ASSERT_TRUE(Root("PromoteMgr"));
    // Indexed by id less one. Chapter 2 reads 0, so PromoteMgr must exist there with no children;
    // chapter 4 reads 1.
    const int stations[] = {2, 0, 2, 1};
    ASSERT_EQ(Root("PromoteMgr")->transform().childCount(), stations[ch.id - 1]);
    for (int i = 0; i < stations[ch.id - 1]; ++i) {
        engine::Transform* station = Root("PromoteMgr")->transform().GetChild(i);
        for (const char* part : {"QueueLine", "QueueDown", "Step", "AreaCheck_Right", "AreaCheck_Down",
                                 "InsTrans", "UpgradeLine/Circle", "UpgradeLine/EffAnchor", "Collider"})
            EXPECT_TRUE(station->Find(part)) << station->gameObject().name() << "/" << part;
        // The number in the name is also the number of children: Layout_3 must hold exactly 3.
        for (int k = 1; k <= 5; ++k) {
            engine::Transform* layout = station->Find("UpgradeLine/Layout_" + std::to_string(k));
            ASSERT_TRUE(layout) << k;
            EXPECT_EQ(layout->childCount(), k);
        }
        EXPECT_EQ(station->Find("Collider")->gameObject().tag(), "Promote");
    }
    // Needed in all chapters, the point named after chapter 4 included.
    for (const char* point :
         {"SpawnPointTrans", "SpawnPointTrans_Chapter4_Right", "DispawnPointTrans", "ShopingPointTrans"})
        EXPECT_TRUE(Under("AIGenerator", point)) << point;
}

// Every model a campus object names is in the model bundle.
TEST_P(CampusNames, EveryModelResolves) {
    // Counts the renderers visited, so that the check at the end can tell a full campus from an
    // empty one.
    int shown = 0;
    // A std::function, because a plain lambda has no name by which to call itself. The walk goes
    // into inactive objects too, so models hidden at the start must resolve as well.
    std::function<void(const Transform&)> walk = [&](const Transform& t) {
        if (auto* r = t.gameObject().GetComponent<engine::ModelRenderer>()) {
            EXPECT_TRUE(r->mesh()) << t.gameObject().name();
            ++shown;
        }
        for (int i = 0; i < t.childCount(); ++i) walk(*t.GetChild(i));
    };
    for (engine::GameObject* root : world.scenes().ActiveScene().roots()) walk(root->transform());
    // Without this a scene with no renderers would pass, since the walk would have had nothing to
    // check.
    EXPECT_GT(shown, 100);

    // The opening view, even zoomed out as far as the player may, stays within the software renderer's
    // frame budget.
    auto* camera = Root("Main Camera")->GetComponent<engine::Camera>();
    engine::CameraView view;
    view.position = camera->transform().position();
    view.rotation = camera->transform().rotation();
    // A larger size takes in more of the campus, so the budget is measured at the widest view and
    // not at the opening one.
    view.orthographicSize = camera->orthographicSize + 3;
    view.viewportWidth = 720;
    view.viewportHeight = 1280;
    engine::SceneBatcher batcher;
    // Begin hands the batcher its view, so it comes before the models are added.
    batcher.Begin(view);
    // Unlike the walk above, this stops at an inactive object and leaves out everything below it,
    // as just the shown campus counts for the frame.
    std::function<void(const Transform&)> draw = [&](const Transform& t) {
        if (!t.gameObject().activeSelf()) return;
        // A renderer without a mesh was reported by the walk and is skipped here, because Add is
        // given the dereferenced mesh.
        if (auto* r = t.gameObject().GetComponent<engine::ModelRenderer>(); r && r->mesh())
            batcher.Add(*r->mesh(), t.localToWorldMatrix());
        for (int i = 0; i < t.childCount(); ++i) draw(*t.GetChild(i));
    };
    for (engine::GameObject* root : world.scenes().ActiveScene().roots()) draw(root->transform());
    // Added less culled is what stays in view. More than 50 shows that the camera really looks at
    // the campus; a view past it would meet the triangle limit for nothing.
    EXPECT_GT(batcher.Added() - batcher.Culled(), 50);
    EXPECT_LT(batcher.Triangles(), 20000);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list. The log is a fixture member, so errors from loading the scene count too.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// The suffix replaces the index GoogleTest would use, giving names such as
// Chapters/CampusNames.CameraRigAndRoutes/Chapter3. It may hold letters, digits and underscores
// but no spaces.
INSTANTIATE_TEST_SUITE_P(Chapters, CampusNames, ::testing::ValuesIn(kChapters),
                         [](const auto& info) { return "Chapter" + std::to_string(info.param.id); });

}  // namespace

namespace {

// The templates the tables name load from their bundles: every figure shows one facing per side, and
// every room, chair and relic carries a model that resolves.
TEST(CampusTemplates, TableNamedAssetsLoadWithTheirParts) {
    // Made first, so that errors from any of the loads below reach the last check.
    testutil::LogCapture log;
    engine::RegisterUiComponents();
    core::GameMgr::RegisterComponents();  // the transition card carries the jump controller
    core::AB_ResFilePath::SetStreamingAssetPath(QM_BINARY_DIR "/src/app/StreamingAssets");
    engine::World world;
    core::AssetMgr::UseBundleScenes(world.scenes());
    auto resolve = engine::assets::MakeBundlePrefabResolver(
        [] { return core::AB_ResFilePath::GetAssetBundleDirPath(); }, save::SerializHelp::GetKey());

    // A sample of students, teachers, the assistant and the principal. All of them must be built
    // with the same four sides.
    const char* figures[] = {"Student_10000_1", "Student_10017_5",   "Teacher_1_1",
                             "Teacher_4_6",     "TeachingAssistant", "principal"};
    for (const char* name : figures) {
        auto t = resolve(name);
        ASSERT_TRUE(t) << name;
        for (const char* side :
             {"UpAndRight/back", "UpAndRight/front", "DownAndLeft/front", "DownAndLeft/back"}) {
            Transform* part = t->Root().transform().Find(side);
            ASSERT_TRUE(part) << name << " " << side;
            auto* r = part->gameObject().GetComponent<engine::ModelRenderer>();
            // Fatal, since the mesh is read through it on the next line.
            ASSERT_TRUE(r) << name << " " << side;
            EXPECT_TRUE(r->mesh()) << name << " " << side;
        }
    }
    EXPECT_TRUE(resolve("Student_10000_1")->Root().transform().Find("UpAndRight/read_back"));
    EXPECT_TRUE(resolve("Student_10000_1")->Root().transform().Find("DownAndLeft/read_front"));
    // For these names it is enough that a template comes back. Meshes are looked at just for the
    // figures above.
    const char* rooms[] = {"ClassRoom_1_1",  "ClassRoom_1_10",  "ClassRoom_4_6",  "Chair_1_1_1",
                           "Chair_1_10_9_b", "Chair_2_4_9_a",   "house_U_desk_4", "MagicRelic_3_7",
                           "Shop_5",         "SpecShop_1",      "WaitOpen",       "lockerFull_3",
                           "bedFull2",       "camera_chapter4", "FlyHorse",       "FlyDragonBasic"};
    for (const char* name : rooms) EXPECT_TRUE(resolve(name)) << name;
    EXPECT_TRUE(resolve("WaitOpen")->Root().CompareTag("WaitOpen"));
    // The three parts a seat's dragon switches between: back on the lesson flight, front_fly on
    // the way home and front_idle at rest.
    for (const char* part : {"UpAndRight/back", "UpAndRight/front_fly", "UpAndRight/front_idle"})
        EXPECT_TRUE(resolve("FlyDragon-5")->Root().transform().Find(part)) << part;
    for (const char* sign :
         {"CanUnLock", "CoinShort", "RequireLVShort", "ShopState", "UnlockRoom8", "ShopHintImg"})
        EXPECT_TRUE(resolve("WaitOpen")->Root().transform().Find(sign)) << sign;
    // Eight positions, as many as chapter 1 has classrooms.
    EXPECT_EQ(resolve("camera_chapter1")->Root().transform().Find("LookClassRoomPos")->childCount(), 8);
    // The transition card between chapters and its bar.
    core::GameMgr::RegisterComponents();
    // Fatal because the lookups below search whichever scene is active.
    ASSERT_TRUE(world.scenes().LoadScene("JumpScene"));
    EXPECT_TRUE(world.scenes().ActiveScene().Find("JumpCanvas/Card/BarBack/LoadFillImage"));
    EXPECT_TRUE(world.scenes().ActiveScene().Find("JumpCanvas/Card/Ribbon/Title"));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace

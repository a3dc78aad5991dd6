// The panel manager: loading once, show modes, hide sequences, and the waiting list of conditional shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "PanelFixture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiComponents.h"
#include "ui/UIMgr.h"

namespace {

using ui::UIMgr;

// The number marks which show request a record came with, so a test can tell whether the first or
// the second one reached the panel.
struct Record : ui::UIDataBase {
    int value = 0;
    explicit Record(int v) : value(v) {}
};

// Counts its hooks and keeps the record of its latest show.
class Counting : public ui::UIBase {
public:
    int inits = 0, shows = 0, hides = 0;
    // -1 means that no Record has arrived. A show with null data or another record type fails the
    // cast in OnShow and leaves the previous value standing.
    int lastValue = -1;
    void OnInit() override { ++inits; }
    void OnShow(const ui::UIDataPtr& data) override {
        ++shows;
        if (auto* r = dynamic_cast<Record*>(data.get())) lastValue = r->value;
    }
    void OnHide() override { ++hides; }
};
// UIMgr finds panels by their type, so each panel needs a class of its own even though they all
// behave alike.
class TopBar : public Counting {};
class Home : public Counting {};
class Blocker : public Counting {};
class Offline : public Counting {};
class Event : public Counting {};
class Sliding : public Counting {};

// The name serves both as the object's name and as its component type, so it must be registered
// under exactly that spelling before the template is used.
std::string PanelJson(const std::string& name, int level, int anim = 0) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": ")" + name +
           R"(", "fields": {"uiLevel": )" + std::to_string(level) + R"(, "animType": )" +
           std::to_string(anim) +
           R"(}}], "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]})";
}

// Panels come from text built in memory, not from the shipped prefabs, so these tests do not
// depend on content. Only the static BuildUIRoot is taken from PanelFixture.
class PanelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        engine::ComponentRegistry::Register<TopBar>("TopBar");
        engine::ComponentRegistry::Register<Home>("Home");
        engine::ComponentRegistry::Register<Blocker>("Blocker");
        engine::ComponentRegistry::Register<Offline>("Offline");
        engine::ComponentRegistry::Register<Event>("Event");
        engine::ComponentRegistry::Register<Sliding>("Sliding");
        engine::SetScreenSizeOverride({720, 1280});
        ui::UIPanelManager::ClearWaitList();
        // The source is static but captures this fixture, so TearDown has to clear it before the
        // fixture is gone.
        ui::UIPanelManager::SetTemplateSource([this](const std::string& key) {
            ++loads[key];
            std::string error;
            // Level 1 puts the top bar and home on the "Bottom" layer, which HideUILevel and
            // HideAllUI(false) treat apart from the others.
            int level = key == "topbar" || key == "home" ? 1 : 2;
            // Keys arrive in lower case while the component types are registered in mixed case, so
            // the name is mapped back. An unknown key gives an empty name and then a null
            // template, which is how a missing panel is played out.
            std::string name = key == "topbar"    ? "TopBar"
                               : key == "home"    ? "Home"
                               : key == "blocker" ? "Blocker"
                               : key == "offline" ? "Offline"
                               : key == "event"   ? "Event"
                               : key == "sliding" ? "Sliding"
                                                  : "";
            if (name.empty()) return std::shared_ptr<engine::assets::PrefabTemplate>();
            return engine::assets::PrefabTemplate::FromText(
                name, PanelJson(name, level, name == "Sliding" ? 2 : 0), error);
        });
        world = std::make_unique<engine::World>();
        manager = PanelFixture::BuildUIRoot();
        UIMgr::Init();
    }
    void TearDown() override {
        world.reset();
        ui::UIPanelManager::SetTemplateSource(nullptr);
        ui::UIPanelManager::ClearWaitList();
        engine::SetScreenSizeOverride({0, 0});
    }
    // One frame is 1/45 s, so 15 frames make a third of a second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(1.0 / 45);
    }
    template <typename T>
    bool Showing() {
        return UIMgr::IsShowing<T>();
    }
    std::unique_ptr<engine::World> world;
    ui::UIPanelManager* manager = nullptr;
    // Counts the template requests by lower-case key, such as "topbar", including those that find
    // nothing.
    std::map<std::string, int> loads;
};

TEST_F(PanelManagerTest, LoadsOncePlacesOnItsLayerAndIgnoresASecondShow) {
    UIMgr::ShowPanel<TopBar>(std::make_shared<Record>(1));
    UIMgr::ShowPanel<TopBar>(std::make_shared<Record>(2));
    TopBar* bar = UIMgr::GetUI<TopBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->gameObject().name(), "TopBar");
    EXPECT_EQ(bar->transform().parent()->gameObject().name(), "Bottom");
    EXPECT_EQ(bar->lastValue, 1);  // the second record is ignored while showing
    EXPECT_EQ(bar->shows, 1);

    UIMgr::HideUI<TopBar>();
    // Even a panel without an animation is not switched off at once by a hide; the frames let the
    // hide complete.
    Frames(2);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    UIMgr::ShowPanel<TopBar>(std::make_shared<Record>(3));
    // The hidden panel is kept and shown again: one init, two shows and one template load for the
    // same object.
    EXPECT_EQ(bar->inits, 1);
    EXPECT_EQ(bar->shows, 2);
    EXPECT_EQ(bar->lastValue, 3);
    EXPECT_EQ(loads["topbar"], 1);
    EXPECT_EQ(UIMgr::OpenUIAndReturnThis<TopBar>(), bar);  // already showing: returned, not shown again
    EXPECT_EQ(bar->shows, 2);
}

TEST_F(PanelManagerTest, AMissingPanelLogsTwiceAndRegistersNothing) {
    testutil::LogCapture log;
    // Shown by name, since no class exists for it. The first message carries the lowered key and
    // the second the name as given; their exclamation marks differ as well, and the texts must
    // match exactly.
    manager->ShowUI("Nowhere", nullptr);
    EXPECT_TRUE(log.HasError("加载:nowhere失败!"));
    EXPECT_TRUE(log.HasError("加载Nowhere失败！"));
    EXPECT_TRUE(manager->dicAllUI.empty());
}

// The first type is the panel to show and the rest are the panels allowed to be showing at that
// moment. A showing panel outside that list makes the request wait.
TEST_F(PanelManagerTest, ConditionalShowIsRefusedWithNothingShowingAndQueuedBehindOthers) {
    // Nothing showing: refused, and not queued.
    UIMgr::ShowPanel<Offline, TopBar, Home>();
    EXPECT_FALSE(Showing<Offline>());
    EXPECT_TRUE(ui::UIPanelManager::WaitingShowList.empty());

    // Only allowed panels showing: at once.
    UIMgr::ShowPanel<TopBar>();
    UIMgr::ShowPanel<Home>();
    UIMgr::ShowPanel<Offline, TopBar, Home>();
    EXPECT_TRUE(Showing<Offline>());
    UIMgr::HideUI<Offline>();

    // Another panel showing: two requests leave one entry, with the second's record and the first's
    // conditions.
    UIMgr::ShowPanel<Blocker>();
    UIMgr::ShowPanel<Event, TopBar, Home>(std::make_shared<Record>(1));
    UIMgr::ShowPanel<Event, TopBar>(std::make_shared<Record>(2));
    ASSERT_EQ(ui::UIPanelManager::WaitingShowList.size(), 1u);
    // Both conditions of the first request, TopBar and Home, remain although the second named only
    // TopBar. The value 2 checked further down shows that the record did come from the second.
    EXPECT_EQ(ui::UIPanelManager::WaitingShowList[0].conditionPanelArray.size(), 2u);
    EXPECT_FALSE(Showing<Event>());

    UIMgr::HideUI<Blocker>();
    // No frame is stepped in between: a hide without an action walks the waiting list within the
    // call.
    EXPECT_TRUE(Showing<Event>());
    EXPECT_EQ(UIMgr::GetUI<Event>()->lastValue, 2);
    EXPECT_TRUE(ui::UIPanelManager::WaitingShowList.empty());
}

// Unlike a plain hide, a hide with an action completes over the following frames, and its
// completion does not walk the waiting list. The waiter stays queued even though its conditions
// are now met.
TEST_F(PanelManagerTest, HideWithAnActionKeepsWaitingPanelsUntilTheNextHide) {
    UIMgr::ShowPanel<TopBar>();
    UIMgr::ShowPanel<Blocker>();
    UIMgr::ShowPanel<Event, TopBar>();
    std::vector<std::string> order;
    UIMgr::GetUI<Blocker>()->HideCompleteCallBack = [&] { order.push_back("callback"); };
    UIMgr::HideUI<Blocker>([&] {
        order.push_back("action");
        EXPECT_TRUE(UIMgr::IsShowing<Blocker>());  // removed only after the action
    });
    EXPECT_TRUE(Showing<Blocker>());  // counts as showing until its hide has completed
    EXPECT_FALSE(Showing<Event>());
    Frames(2);
    EXPECT_FALSE(Showing<Blocker>());
    // The action passed to the hide runs before the panel's own HideCompleteCallBack.
    EXPECT_EQ(order, (std::vector<std::string>{"action", "callback"}));
    EXPECT_FALSE(Showing<Event>());  // nothing re-checked the list when the tween ended
    ASSERT_EQ(ui::UIPanelManager::WaitingShowList.size(), 1u);

    // The next hide of a showing panel releases it.
    UIMgr::ShowPanel<Home>();
    // Once Home is gone only TopBar is showing, which Event allows, so the walk made by this hide
    // lets it through.
    UIMgr::SpeacHideUI<Home>();
    EXPECT_TRUE(Showing<Event>());
}

TEST_F(PanelManagerTest, TheWaitingListIsWalkedOnceInOrder) {
    UIMgr::ShowPanel<TopBar>();
    UIMgr::ShowPanel<Blocker>();
    UIMgr::ShowPanel<Offline, TopBar>();
    UIMgr::ShowPanel<Event, TopBar>();  // Offline is not among its allowed panels
    // With Blocker gone, Offline is checked first and shown. Event is checked next, finds Offline
    // showing and stays queued. Had Event stood first, it would have met only TopBar and been
    // shown.
    UIMgr::HideUI<Blocker>();
    EXPECT_TRUE(Showing<Offline>());
    EXPECT_FALSE(Showing<Event>());
    ASSERT_EQ(ui::UIPanelManager::WaitingShowList.size(), 1u);
    EXPECT_EQ(ui::UIPanelManager::WaitingShowList[0].panelType.name, "Event");
}

TEST_F(PanelManagerTest, ShowModesAndLevelsHideWithoutReleasingWaiters) {
    UIMgr::ShowPanel<TopBar>();
    UIMgr::ShowPanel<Blocker>();
    UIMgr::ShowPanel<Event, TopBar>();
    // This leaves only TopBar showing, which is all that Event allows, and still Event is not
    // shown: these bulk hides do not walk the list.
    UIMgr::HideAllUI(false);
    EXPECT_TRUE(Showing<TopBar>());
    EXPECT_FALSE(Showing<Blocker>());
    EXPECT_FALSE(Showing<Event>());
    UIMgr::HideAllUI(true);
    EXPECT_FALSE(Showing<TopBar>());
    EXPECT_EQ(ui::UIPanelManager::WaitingShowList.size(), 1u);
    UIMgr::ShowPanel<Home>();
    UIMgr::HideUILevel(ui::UILevel::Bottom);
    EXPECT_FALSE(Showing<Home>());
    EXPECT_EQ(ui::UIPanelManager::WaitingShowList.size(), 1u);
}

TEST_F(PanelManagerTest, ASceneLoadDropsTheWaitingRequests) {
    UIMgr::ShowPanel<Blocker>();
    UIMgr::ShowPanel<Event, TopBar>();
    ASSERT_EQ(ui::UIPanelManager::WaitingShowList.size(), 1u);
    // The source builds nothing and reports success, so an empty scene counts as loaded.
    world->scenes().SetSource([](const std::string&, engine::Scene&) { return true; });
    world->scenes().LoadScene("Next");
    Frames(1);
    // The list is static and would not go with the old scene's objects, so the load has to clear
    // it.
    EXPECT_TRUE(ui::UIPanelManager::WaitingShowList.empty());
}

TEST_F(PanelManagerTest, SlideInFromTheLeftOutToTheRightAndReopenDuringTheClose) {
    UIMgr::ShowPanel<Sliding>();
    Sliding* panel = UIMgr::GetUI<Sliding>();
    ASSERT_NE(panel, nullptr);
    // The start is one screen width, 720 from the override in SetUp, to the left, and it is set
    // before any frame runs.
    EXPECT_FLOAT_EQ(panel->transform().localPosition().x, -720);
    Frames(15);
    EXPECT_NEAR(panel->transform().localPosition().x, 0, 1e-3);

    UIMgr::HideUI<Sliding>();
    Frames(3);
    // Three frames into the close the panel is on its way to the right but still open, which is
    // the moment the reopening has to deal with.
    EXPECT_GT(panel->transform().localPosition().x, 0);
    // Reopened while its close is running: the close is stopped and the panel stays open.
    UIMgr::ShowPanel<Sliding>();
    // 30 frames are far more than a close needs (the next test allows it 12), so a close that was
    // still running would have switched the panel off by now.
    Frames(30);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_NEAR(panel->transform().localPosition().x, 0, 1e-3);
}

TEST_F(PanelManagerTest, AHideRunsOnRealTimeWhileGameTimeIsStopped) {
    UIMgr::ShowPanel<Sliding>();
    Frames(15);
    // With game time stopped, anything that still moves must run on real time.
    world->SetTimeScale(0);
    UIMgr::HideUI<Sliding>();
    Frames(12);  // 0.27 s of real time
    EXPECT_FALSE(UIMgr::GetUI<Sliding>()->gameObject().activeSelf());
    UIMgr::ShowPanel<Sliding>();
    Frames(12);
    // The panel had closed towards the right, so -720 also shows that the new show put it back at
    // its left start before waiting.
    EXPECT_FLOAT_EQ(UIMgr::GetUI<Sliding>()->transform().localPosition().x,
                    -720);  // shows wait for game time
}

}  // namespace

// Frame cost of a full chapter-2 shop street in the real game, headless: four shops with ten goods at their
// top level and the special shop with ten goods, every stand taken and every checkout full, about 150
// shoppers changing stands every 1.5 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "BenchGame.h"
#include "classrooms/ClassRoomMgr.h"
#include "composition/GameMgr.h"
#include "core/AB_ResFilePath.h"
#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/TimeHelp.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/World.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiComponents.h"
#include "platform/LocalGameCenter.h"
#include "platform/SDKManager.h"
#include "platform/ZoSDKMgr.h"
#include "save/PlayerDataMgr.h"
#include "save/SaveFileByThread.h"
#include "services/ShopRoomMgr.h"
#include "services/ShopRoomTypePoint.h"
#include "services/SpecShopMgr.h"
#include "tables/TableFamilies.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"

namespace {

using save::PlayerDataMgr;
constexpr double kFrame = 1.0 / 45;

struct Street {
    std::unique_ptr<engine::World> world;
    int shoppers = 0;

    void Run(double seconds) {
        // The end is taken from the world's own clock, so the last step may run slightly past it.
        const double end = world->time() + seconds;
        while (world->time() < end) world->Step(kFrame);
    }

    // Every goods of the kind unlocked at its top level.
    static void TopGoods(int slot, int kind) {
        const auto* row = Shops_DataBase::GetPropertyByID(kind, 2);
        // The record is edited in place, and Boot hands the same record to RenderOpenShopRoom
        // afterwards. It must exist by now, which is why the shop is unlocked first.
        save::ShopRoomSave* shop = PlayerDataMgr::GetShopRoomData(slot);
        for (int id : *row->PropsId) {
            shop->propDic[id] = save::ShopPropsSave(id);
            shop->propDic[id].level = ShopProps_DataBase::GetPropertyByID(id, 2)->MaxLevel;
        }
        // The level equals the number of different goods, ten goods giving level 10. Goods and
        // level are both set before the income is computed from the record.
        shop->level = static_cast<int>(shop->propDic.size());
        shop->ComputeShopIncome();
        shop->serviceTime = 1e6f;  // they keep browsing
        shop->clerkTime = 1e6f;    // and the checkout keeps its line
    }

    // Returns once the street is full and settled; none of it is timed. The waits for the two
    // chapter scenes have no step limit, so the bench goes no further until each scene is active.
    void Boot(const std::filesystem::path& dir) {
        engine::log::SetConsole(false);
        world = bench::StartGameServices(dir, {1080, 1920});
        world->scenes().LoadScene("Loading");
        world->Step(kFrame);
        PlayerDataMgr::SetNowGuidePro(save::GuideStep::Guide_ContinOver);
        while (world->scenes().ActiveSceneName() != "Capter_1") world->Step(kFrame);
        core::GameMgr::Instance()->AddNewChapter(2);
        core::GameMgr::Instance()->LoadJumpScene(2);
        while (world->scenes().ActiveSceneName() != "Capter_2") world->Step(kFrame);
        Run(0.5);
        if (!PlayerDataMgr::IsClassRoomOpened(1))
            classrooms::ClassRoomMgr::Instance()->UnLockClassRoom(
                1, classrooms::ClassRoomMgr::PlotFirstClassRoomID(1));
        // Slot and kind share one number here, so slot 3 gets the shop of kind 3. Each shop is
        // unlocked, then stocked, then rendered, so that the room is shown with its full set of
        // goods.
        for (int slot = 1; slot <= 4; ++slot) {
            services::ShopRoomMgr::UnlockShopRoom(slot, slot);
            TopGoods(slot, slot);
            services::ShopRoomMgr::RenderOpenShopRoom(slot, PlayerDataMgr::GetShopRoomData(slot));
        }
        services::SpecShopMgr::CheckUnlockSpecShopRoom(4);
        // As with the other shops, goods and times go into the record before the room itself is
        // unlocked.
        save::SpecShopSave* spec = services::SpecShopMgr::Record();
        for (int id : *SpecShops_DataBase::GetPropertyByIndex(0, 2)->PropsId)
            spec->propDic[id] = save::ShopPropsSave(id);
        spec->serviceTime = spec->clerkTime = 1e6f;
        services::SpecShopMgr::UnlockSpecShopRoom();
        // Shoppers into every stand and every checkout place.
        world::AIGenerator* spawner = world::AIGenerator::Instance();
        // Clears whatever actions the spawner gave the student, so that the loops below alone
        // decide what it does. A null result is passed on, and the loops stop at it.
        auto spawn = [&] {
            world::AILogic* ai =
                spawner->GeneraOneAI(world::AiInitMoveTaget::None, 1, world::FakeAi_ModelID::FakeData_Shop);
            if (ai) ai->ClearAllAiActions();
            return ai;
        };
        for (int slot = 1; slot <= 4; ++slot) {
            services::ShopRoom* room = services::ShopRoomMgr::GetShopRoom(slot);
            services::ShopRoomTypePoint* point = services::ShopRoomPathMgr::GetShopRoomTypePoint(slot, slot);
            // Three more than the room's limit: the first three go to the checkout and the rest
            // browse. With a limit of 30, i runs from 0 to 32, giving 3 in line and 30 at the
            // stands.
            for (int i = 0; i < room->m_maxAiCouunt + 3; ++i) {
                world::AILogic* ai = spawn();
                if (!ai) break;
                // Placed directly instead of walking in. The remainder wraps around when there are
                // more shoppers than stands: with 12 stands, shopper 12 shares stand 0. The list
                // of stands must not be empty.
                ai->TeleporToTarget(point->stands.Nodes()[i % point->stands.Nodes().size()]->Pos);
                // The shop index, the flag and the place in the room's list are set before the
                // student is sent to the line or starts shopping.
                ai->targetShopIndex = slot;
                ai->isShoppinged = true;
                room->AddAiToList(ai);
                if (i < 3)
                    point->MoveToQueueLine(ai);
                else
                    room->StartShopping(ai, room);
                ++shoppers;
            }
        }
        services::SpecShopMgr* mgr = services::SpecShopMgr::Instance();
        // The same split for the special shop: three to the line, the others browsing on a
        // countdown too long to end during the run.
        for (int i = 0; i < mgr->m_maxAiCount + 3; ++i) {
            world::AILogic* ai = spawn();
            if (!ai) break;
            ai->TeleporToTarget(mgr->stands.Nodes()[i % mgr->stands.Nodes().size()]->Pos);
            mgr->AddAiToList(ai);
            if (i < 3)
                services::SpecShopMgr::MoveToQueueLine(ai);
            else
                ai->ShowSpecShopingCD(1e6f);
            ++shoppers;
        }
        Run(10);  // every student at its stand or place
    }
};

void BM_FullShopStreetFrame(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quillmere-shop-bench";
    // Removes what an interrupted earlier run may have left, so the game starts on an empty data
    // folder.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Street street;
    street.Boot(dir);
    for (auto _ : state) street.world->Step(kFrame);
    state.counters["shoppers"] = street.shoppers;
    // Counted after the timed loop, so these show the street at the end of the measurement. Each
    // test yields 0 or 1, so a student with both flags set still counts once.
    int browsing = 0, paying = 0;
    for (world::AILogic* ai : engine::FindObjectsOfType<world::AILogic>()) {
        browsing += ai->m_startShoping || ai->m_startSpecShoping;
        paying += ai->m_shopStartCD || ai->m_specShopStartCD;
    }
    state.counters["browsing"] = browsing;
    state.counters["served"] = paying;
    // Pending saves are written out before the world and the folder go, as they still need the
    // folder.
    save::SaveFileByThread::Flush();
    street.world.reset();
    core::GlobeFunction::AnyInputDown = nullptr;
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
// With a minimum time the library chooses the number of iterations and may call the function
// several times. Each call boots a new street, so everything set up above has to be torn down at
// its end.
BENCHMARK(BM_FullShopStreetFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

// A small adventure in memory: three magicians of map 1 with their rows, one level of three little
// monsters and a boss, a controllable clock, and a headless world for the battle view's frames.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "LogCapture.h"
#include "adventure/battle/BattleingPanel.h"
#include "adventure/battle/CombatFighters.h"
#include "adventure/battle/CombatMgr.h"
#include "adventure/battle/Combat_AwardPanel.h"
#include "adventure/magicians/WizardGuideRules.h"
#include "adventure/maps/AdventureRules.h"
#include "core/TimeHelp.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "save/GameSaveTables.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace adventure::test {

// Runs adventure battles on a hand-made save, tables and clock, all of them process-wide state
// that SetUp installs for each test and TearDown clears or puts back. A test calls team() to fill
// the save, view() to build the battle's objects, start() to begin a level and runToEnd() to play
// it out. Calling team() after start() would replace the record and lose its running-battle mark.
// Time passes only through advance(), which moves the fake clock.
class FakeClock final : public core::IClockSource {
public:
    // Stands still for the whole test; elapsed time shows only in the monotonic count.
    core::DateTime DeviceNow() override { return core::DateTime{kStart}; }
    std::int64_t MonotonicTicks() override { return mono; }
    static constexpr std::int64_t kStart = 638000000000000000;
    // In ticks of 100 ns, ten million to the second.
    std::int64_t mono = 0;
};

class AdventureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both copies are taken before anything below changes the originals, so TearDown can
        // restore them whole.
        savedHooks_ = save::PlayerDataMgr::Hooks();
        savedConst_ = AppConst_Data::DataArray;
        core::TimeHelp::ResetForTest();  // the clock keeps the last time handed out: each test starts afresh
        core::TimeHelp::Start(&clock);
        world = std::make_unique<engine::World>();
        save::PlayerDataMgr::Reset();
        save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>();
        data().curChapterID = 1;
        // The lookup is made for its side effect: it inserts an empty entry for chapter 1.
        data().chapterDic[1];
        save::PlayerDataMgr::Hooks() = {};
        // Set after the hooks are cleared, which would wipe it. Save times then come from the same
        // fake clock as the battle's.
        save::PlayerDataMgr::Hooks().Now = [] { return save::DateTime{core::TimeHelp::GetNowTime().ticks}; };
        InstallMagicianHooks();
        // Static because the manager is given its address, which must outlive this one test's
        // fixture.
        static save::GameSaveTables gameTables;
        save::PlayerDataMgr::SetTables(&gameTables);
        tables();
    }
    void TearDown() override {
        WizardGuide_Data::DataArray.clear();
        Magician_Data::DataArray.clear();
        MagicianTowerSave_Data::DataArray.clear();
        BattleLevelData_Data::DataArray.clear();
        AdventureMap_Data::DataArray.clear();
        WizardGuide_Data::ArrayLenth = Magician_Data::ArrayLenth = 0;
        // The world goes before the player data and hooks, so whatever its objects do while being
        // destroyed still finds both.
        world.reset();
        save::PlayerDataMgr::Reset();
        save::PlayerDataMgr::Hooks() = savedHooks_;
        AppConst_Data::DataArray = savedConst_;
        // The clock is a member of this fixture and dies with it, so the pointer to it must be
        // dropped here.
        core::TimeHelp::Start(nullptr);
    }

    static save::PlayerData& data() { return *save::PlayerDataMgr::g_playerData; }
    // Half a second adds 5,000,000 ticks. Fractions of a tick are cut off: a frame of 1/45 s adds
    // 222,222.
    void advance(double seconds) { clock.mono += static_cast<std::int64_t>(seconds * 10000000.0); }

    void tables() {
        // A whole-game test before this one leaves the shipped tables loaded.
        WizardGuide_Data::DataArray.clear();
        Magician_Data::DataArray.clear();
        MagicianTowerSave_Data::DataArray.clear();
        BattleLevelData_Data::DataArray.clear();
        AdventureMap_Data::DataArray.clear();
        SceneEvent_1_Data::DataArray.clear();
        Zerivizi1_1_Data::DataArray.clear(), Zerivizi2_1_Data::DataArray.clear(),
            Zerivizi3_1_Data::DataArray.clear();
        Zerivizi4_1_Data::DataArray.clear(), Zerivizi5_1_Data::DataArray.clear(),
            Zerivizi6_1_Data::DataArray.clear();
        for (std::int32_t id : {10005, 10006, 10009}) {
            WizardGuide_Property w;
            w.ID = id;
            w.maxStarLev = 3;
            w.maxLev = 40;
            w.UpgradeExp = 100;
            w.AttackMagic = 10;
            w.StarLevl = 0;
            WizardGuide_Data::DataArray.push_back(w);
            // One row for each star from 0 to maxStarLev, with the star in the level column: four
            // rows a magician, twelve in all.
            for (std::int32_t star = 0; star <= 3; ++star) {
                Magician_Property m;
                m.MagicianId = id;
                m.level = star;
                m.UpgradeExp = 10;
                m.AttackMagic = 2;
                m.AttackFac = m.DefenseFac = m.TreatmentFacr = m.BlessingFac = 1;
                m.AttackFactor = 1;
                m.UpStarNeedFruit = 5;
                Magician_Data::DataArray.push_back(m);
            }
            MagicianTowerSave_Property t;
            t.ID = id;
            // For 10005 this gives "battle_10005", the name registerSkeleton() registers; the two
            // must stay the same.
            t.SkeletonUIName = "battle_" + std::to_string(id);
            t.attackSpeed = 1.0f;
            t.ultimateSkillProb = 0;
            t.ultimateSkillHarmMult = 2;
            MagicianTowerSave_Data::DataArray.push_back(t);
        }
        // The lengths are kept apart from the vectors and don't follow push_back, so they are set
        // once the rows are in: 3 and 12.
        WizardGuide_Data::ArrayLenth = static_cast<int>(WizardGuide_Data::DataArray.size());
        Magician_Data::ArrayLenth = static_cast<int>(Magician_Data::DataArray.size());
        BattleLevelData_Property l;
        l.ID = 1;
        l.Level = 1;
        l.EachAttackNeedPower = 10;
        l.LittleMonsterCount = 3;
        l.BossCount = 1;
        l.TotalHp = 800;
        l.monsterExp = 5;
        l.bossExp = 20;
        l.MonsterDropProps = std::vector<std::int32_t>{1, 2};
        l.MonsterDropPropsCount = std::vector<std::int32_t>{3, 7};
        l.MonsterDropPropsCoe = std::vector<std::int32_t>{1, 1};
        l.BossDropProps = std::vector<std::int32_t>{1, 3};
        l.BossDropPropsCount = std::vector<std::int32_t>{10, 4};
        l.BossDropPropsCoe = std::vector<std::int32_t>{1};
        l.DropGemProb = l.DropWeaponProb = std::vector<std::int32_t>{1};
        BattleLevelData_Data::DataArray.push_back(l);
        AdventureMap_Property map;
        map.ChapterID = 1;
        map.maxLeveCount = 45;
        AdventureMap_Data::DataArray.push_back(map);
        // A reference to the shared record: fields not set here keep the values they had before
        // the test.
        auto& c = AppConst_Data::DataArray;
        c.BattleMaxCount = 5;
        c.AddBattleCountTime = 10;
        c.attackComputeCoe = 0;
        c.AdventureMateProwerProb = 50;
        c.playAdConsumeCoe = 2;
        c.offlineAttackTime = 10;
        c.AdventureOfflineLowerTime = 60;
    }

    // Owns the three magicians of map 1 with shown powers 1,000, 600 and 600 in one team.
    save::AdventureSave& team() {
        for (auto [id, power] : {std::pair{10005, 1000}, {10006, 600}, {10009, 600}}) {
            save::HaveWizardGuideSave m;
            CreateWizardGuide(id, m);
            // Written after CreateWizardGuide so that the fixed power stands whatever that call
            // filled in.
            m.conbatPower = power;
            data().haveWizardGuideDic[id] = m;
        }
        auto& dic = data().WizardAdventureSaveDic;
        dic[1] = save::AdventureSave::New(1, 5, save::PlayerDataMgr::Now());
        // 10005 comes first and is also the magician whose row start() gives to the view.
        dic[1].MateID = {10005, 10006, 10009};
        return dic[1];
    }

    // A battle view with a captain, a monster and a settlement panel; the captain's attack raises its hit
    // half-way through a 0.6 s animation.
    BattleingPanel* view(std::uint32_t seed) {
        registerSkeleton();
        engine::GameObject* o = engine::GameObject::Create("BattleingPanel");
        auto* battle = o->AddComponent<BattleingPanel>();
        auto child = [&](const char* name) {
            engine::GameObject* c = engine::GameObject::Create(name);
            c->transform().SetParent(&o->transform(), false);
            return c;
        };
        engine::GameObject* captain = child("Combat_Player");
        battle->player = captain->AddComponent<Combat_Player>();
        battle->player->skeleton = captain->AddComponent<engine::SkeletonGraphic>();
        battle->monster = child("Combat_Monster")->AddComponent<Combat_Monster>();
        battle->awardPanel = child("Combat_AwardPanel")->AddComponent<Combat_AwardPanel>();
        // Hidden from the start, so that the panel is not already showing when the battle begins.
        battle->awardPanel->gameObject().SetActive(false);
        battle->awardPanel->battle = battle;
        battle->mapId = 1;
        // A fixed seed makes the view's random draws repeat from run to run.
        battle->SetRandom(std::make_unique<core::MtRandom>(seed));
        return battle;
    }
    static void registerSkeleton() {
        std::string error;
        // Only the two attack clips carry an event, at 0.3 s of 0.6 s; idle and walk raise none.
        auto data = engine::SkeletonData::FromJson("battle_10005", R"({
            "animations": {
              "idle": {"duration": 1}, "walk": {"duration": 1},
              "attack": {"duration": 0.6, "events": [{"time": 0.3, "name": "battle_10005"}]},
              "bigskills": {"duration": 0.6, "events": [{"time": 0.3, "name": "battle_10005"}]}}})",
                                                   error);
        // A failed assertion leaves only this function, so view() still goes on building, with the
        // test marked as failed.
        ASSERT_TRUE(data) << error;
        engine::SkeletonData::Register(data);
    }
    void start(BattleingPanel* battle, std::int32_t level = 1) {
        // The record is marked as fighting and the captain's skeleton set before the battle
        // begins.
        data().WizardAdventureSaveDic[1].IsBattleing = true;
        battle->SetPlayerSkeleton(TowerRow(10005), 1);
        battle->OnBeginBattle(level);
    }
    // Frames until the battle is over (or the cap), returning the frames run.
    int runToEnd(BattleingPanel* battle, int cap = 45 * 600) {
        // The default cap is 27,000 frames, ten minutes of battle at 45 frames a second. A return
        // equal to the cap can mean the battle never ended; one already over returns 0.
        int frames = 0;
        while (frames < cap && battle->State()->playerState != save::PlayerBattaleState::over) {
            // The world's frame time and the clock are separate, so both move by the same step to
            // keep frames and timestamps together.
            world->Step(1.0 / 45);
            advance(1.0 / 45);
            ++frames;
        }
        return frames;
    }

    FakeClock clock;
    std::unique_ptr<engine::World> world;
    // As a member it is listening before SetUp runs and until after TearDown, so lines logged by
    // either are caught too.
    testutil::LogCapture log;

private:
    save::PlayerDataHooks savedHooks_;
    AppConst_Property savedConst_;
};

}  // namespace adventure::test

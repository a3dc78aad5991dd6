// The adventure's costs: four battles stepped headless, a three-day absence settled for four maps at a
// one-second step, and the stat totals over fifteen magicians.
#include <benchmark/benchmark.h>

#include "adventure/battle/BattleingPanel.h"
#include "adventure/battle/CombatFighters.h"
#include "adventure/battle/Combat_AwardPanel.h"
#include "adventure/magicians/WizardGuideRules.h"
#include "adventure/maps/AdventureRules.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "save/GameSaveTables.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace {

// Fifteen magicians on four maps, one long level per map, and a save that owns them all.
void setUp() {
    // The tables are static and outlive a benchmark, and this set-up runs again for each benchmark
    // function. Without the clearing, a second run would append the same fifteen ids and four maps
    // on top of the first.
    WizardGuide_Data::DataArray.clear();
    Magician_Data::DataArray.clear();
    MagicianTowerSave_Data::DataArray.clear();
    BattleLevelData_Data::DataArray.clear();
    AdventureMap_Data::DataArray.clear();
    for (std::int32_t id = 10005; id <= 10019; ++id) {
        WizardGuide_Property w;
        w.ID = id;
        w.maxStarLev = 3;
        w.maxLev = 40;
        w.UpgradeExp = 100;
        w.AttackMagic = w.DefenseMagic = w.TreatmentMagic = w.BlessingMagic = 50;
        WizardGuide_Data::DataArray.push_back(w);
        Magician_Property m;
        m.MagicianId = id;
        m.AttackFac = m.DefenseFac = m.TreatmentFacr = m.BlessingFac = 1;
        m.AttackFactor = m.DefenseFactor = m.TreatmentFactor = m.BlessingFactor = 1;
        Magician_Data::DataArray.push_back(m);
        MagicianTowerSave_Property t;
        t.ID = id;
        t.attackSpeed = 1;
        // The name does two jobs below: it is the key the skeleton is registered under, and the
        // name of the event in its "attack" and "bigskills" clips. For id 10005 both are
        // "battle_10005", with the event at 0.3 s of a 0.6 s clip.
        t.SkeletonUIName = "battle_" + std::to_string(id);
        // The captain's attack raises its hit halfway, as the shipped skeletons do.
        std::string error;
        engine::SkeletonData::Register(engine::SkeletonData::FromJson(
            *t.SkeletonUIName,
            R"({"animations": {"idle": {"duration": 1}, "walk": {"duration": 1},
                "attack": {"duration": 0.6, "events": [{"time": 0.3, "name": ")" +
                *t.SkeletonUIName + R"("}]},
                "bigskills": {"duration": 0.6, "events": [{"time": 0.3, "name": ")" +
                *t.SkeletonUIName + R"("}]}}})",
            error));
        MagicianTowerSave_Data::DataArray.push_back(t);
    }
    // The length is held apart from the vector, so it has to be set after the last row is pushed.
    // Here both come to 15.
    WizardGuide_Data::ArrayLenth = static_cast<int>(WizardGuide_Data::DataArray.size());
    Magician_Data::ArrayLenth = static_cast<int>(Magician_Data::DataArray.size());
    for (std::int32_t map = 1; map <= 4; ++map) {
        BattleLevelData_Property l;
        l.ID = map;
        l.Level = 1;
        l.EachAttackNeedPower = 0;
        l.LittleMonsterCount = 40;
        l.BossCount = 5;
        l.TotalHp = 100000000;
        l.MonsterDropProps = l.MonsterDropPropsCount = l.MonsterDropPropsCoe =
            std::vector<std::int32_t>{1, 1};
        l.BossDropProps = l.BossDropPropsCount = std::vector<std::int32_t>{1, 1};
        l.BossDropPropsCoe = std::vector<std::int32_t>{1};
        BattleLevelData_Data::DataArray.push_back(l);
        AdventureMap_Property a;
        a.ChapterID = map;
        a.maxLeveCount = 45;
        AdventureMap_Data::DataArray.push_back(a);
    }
    auto& c = AppConst_Data::DataArray;
    c.attackComputeCoe = 25;
    c.AdventureMateProwerProb = 50;
    c.offlineAttackTime = 1;
    c.AdventureOfflineLowerTime = 60;
    // Only a pointer is handed to PlayerDataMgr, so the tables must outlive this function. Being
    // static, the one object also serves every later set-up.
    static save::GameSaveTables tables;
    save::PlayerDataMgr::SetTables(&tables);
    save::PlayerDataMgr::Reset();
    save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>();
    auto& p = *save::PlayerDataMgr::g_playerData;
    p.curChapterID = 1;
    // Indexing alone adds an empty entry for chapter 1, the chapter that curChapterID names.
    p.chapterDic[1];
    adventure::InstallMagicianHooks();
    // The ids must be the same 10005 to 10019 as in the table rows above, so that each owned
    // magician has its rows.
    for (std::int32_t id = 10005; id <= 10019; ++id) {
        save::HaveWizardGuideSave m;
        adventure::CreateWizardGuide(id, m);
        p.haveWizardGuideDic[id] = m;
    }
    for (std::int32_t map = 1; map <= 4; ++map) {
        p.WizardAdventureSaveDic[map] = save::AdventureSave::New(map, 5, save::PlayerDataMgr::Now());
        // The first slot holds magician 10004 + map, so map 1 gets 10005 and map 4 gets 10008; the
        // other two slots stay 0. BM_FourBattlesFrame picks each captain's skeleton with the same
        // sum, so the two must change together.
        p.WizardAdventureSaveDic[map].MateID = {10004 + map, 0, 0};
    }
}

// Builds the battle view by hand: a root object with the player, monster and award panel as
// children, wired through the fields that a prefab would otherwise fill. Both callers create their
// World first and keep the returned pointer without ever deleting it.
adventure::BattleingPanel* makeView(std::int32_t map) {
    engine::GameObject* o = engine::GameObject::Create("BattleingPanel");
    auto* battle = o->AddComponent<adventure::BattleingPanel>();
    auto child = [&](const char* name) {
        engine::GameObject* c = engine::GameObject::Create(name);
        c->transform().SetParent(&o->transform(), false);
        return c;
    };
    engine::GameObject* captain = child("Combat_Player");
    battle->player = captain->AddComponent<adventure::Combat_Player>();
    battle->player->skeleton = captain->AddComponent<engine::SkeletonGraphic>();
    battle->monster = child("Combat_Monster")->AddComponent<adventure::Combat_Monster>();
    battle->awardPanel = child("Combat_AwardPanel")->AddComponent<adventure::Combat_AwardPanel>();
    // The link runs both ways: the view holds its award panel, and the panel needs the view it
    // belongs to.
    battle->awardPanel->battle = battle;
    battle->mapId = map;
    // Seeding with the map number gives each map its own random sequence and repeats it from run
    // to run, so timings compare like with like.
    battle->SetRandom(std::make_unique<core::MtRandom>(static_cast<std::uint32_t>(map)));
    return battle;
}

void BM_FourBattlesFrame(benchmark::State& state) {
    setUp();
    engine::World world;
    std::vector<adventure::BattleingPanel*> views;
    for (std::int32_t map = 1; map <= 4; ++map) {
        auto* v = makeView(map);
        // The saved adventure is marked as battling, and the captain dressed, before the battle
        // begins. All of it happens ahead of the timed loop, which holds nothing but world steps.
        save::PlayerDataMgr::GetMagicianTowerSave(map)->IsBattleing = true;
        v->SetPlayerSkeleton(adventure::TowerRow(10004 + map), map);
        // Level 1 is the only level that setUp made a row for.
        v->OnBeginBattle(1);
        views.push_back(v);
    }
    // Every battle walks, meets its monsters and strikes: the level has far more health than the team spends.
    for (auto _ : state) world.Step(1.0 / 45);
    // Read once after the timing and from map 1 alone, as a sign that fighting took place. It
    // depends on how many frames the library chose to run, so it is not comparable between runs of
    // different length.
    state.counters["fallen"] =
        double(save::PlayerDataMgr::GetMagicianTowerSave(1)->CombatState->CurMonsterCount);
}
BENCHMARK(BM_FourBattlesFrame)->Unit(benchmark::kMicrosecond);

void BM_ThreeDayAbsenceFourMaps(benchmark::State& state) {
    setUp();
    engine::World world;
    std::vector<adventure::BattleingPanel*> views;
    for (std::int32_t map = 1; map <= 4; ++map) {
        auto* v = makeView(map);
        // No battle is begun and the world is never stepped here, so the level row is put in place
        // directly for the settlement to use.
        v->BattleLevelData_proper = adventure::LevelRow(map, 1);
        views.push_back(v);
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Settling an absence changes the saved adventure, so each iteration rebuilds the same
        // starting state for all four maps, with the clock paused to keep that work out of the
        // result.
        for (std::int32_t map = 1; map <= 4; ++map) {
            save::AdventureSave& r = *save::PlayerDataMgr::GetMagicianTowerSave(map);
            r.IsBattleing = true;
            adventure::InitCombatState(adventure::Battle(r));
            // The same figure as the level's TotalHp in setUp; change them together.
            r.CombatState->surplusHp = 100000000;
            r.CombatState->monsterSurplusHp = 1000;
            // Ticks are 100 ns, so three days are 3 * 86400 * 10000000 = 2,592,000,000,000 of
            // them, which needs the 64-bit operand. That is 259,200 seconds for each map. The
            // current time is read afresh in every iteration, so the absence stays three days
            // however long the benchmark runs.
            r.OfflineTime.ticks = save::PlayerDataMgr::Now().ticks - std::int64_t{3} * 86400 * 10000000;
        }
        state.ResumeTiming();
        // One iteration settles all four maps, so the reported time is for the four together.
        for (auto* v : views) v->ComputeOfflineCombat();
    }
}
BENCHMARK(BM_ThreeDayAbsenceFourMaps)->Unit(benchmark::kMillisecond);

// Needs no World, as the totals are asked of the save and the tables that setUp filled. One
// iteration computes five totals, and the reported time is their sum.
void BM_TotalsFifteenMagicians(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        // The results go nowhere else, so DoNotOptimize keeps the compiler from dropping the work.
        benchmark::DoNotOptimize(save::PlayerDataMgr::GetAllMagicianConbatPower());
        benchmark::DoNotOptimize(save::PlayerDataMgr::GetAllMagicianAttackMagic());
        benchmark::DoNotOptimize(save::PlayerDataMgr::GetAllMagicianDefenseMagic());
        benchmark::DoNotOptimize(save::PlayerDataMgr::GetAllMagicianLifeMagic());
        benchmark::DoNotOptimize(save::PlayerDataMgr::GetAllMagicianBlessingMagic());
    }
}
BENCHMARK(BM_TotalsFifteenMagicians)->Unit(benchmark::kMicrosecond);

}  // namespace

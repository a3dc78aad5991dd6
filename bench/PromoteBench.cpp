// The promotion stations' per-ring costs on the shipped tables: one roll of a full five-place ring
// (every student promoted into a kind already owned) and one frame of the countdown on five rings.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "living/FruitSkillMgr.h"
#include "living/PromoteMgr.h"
#include "living/PromoteUpgradeLine.h"
#include "save/PlayerDataMgr.h"
#include "tables/FolderTableSource.h"
#include "tables/JsonDataLoaderMgr.h"

namespace {

using save::PlayerDataMgr;

// Chapter 1 with both stations open and every candidate certain and owned.
struct Stations {
    engine::World world;
    Stations() {
        tables::SetTextSource(std::make_shared<tables::FolderTableSource>(
            std::filesystem::path(QM_SOURCE_DIR) / "content" / "tables"));
        (void)JsonDataLoaderMgr::Instance().LoadGameData();
        tables::SetTextSource(nullptr);
        PlayerDataMgr::LinkTables();
        PlayerDataMgr::Reset();
        PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>();
        PlayerDataMgr::g_playerData->chapterDic[1];
        living::FruitSkillMgr::ConnectPromoteHooks();
        for (int id = 10001; id <= 10017; ++id) {
            auto& chance = PlayerDataMgr::g_playerData->MagicianAdvanceProbDic[id];
            chance.id = id;
            chance.prob = 100;
            PlayerDataMgr::AddWizarGuide_toPromote(10000, id, 1);
        }
        living::PromoteMgr::CheckUnlockPromote(4);
        living::PromoteMgr::CheckUnlockPromote(7);
    }
    ~Stations() { PlayerDataMgr::Reset(); }
};

void BM_PromoteRingRoll(benchmark::State& state) {
    Stations s;
    int got = 0;
    for (auto _ : state)
        for (int place = 0; place < 5; ++place)
            benchmark::DoNotOptimize(living::PromoteMgr::GetPromoteIsSucceed(2, 10000, place % 2 == 0, got));
}
BENCHMARK(BM_PromoteRingRoll);

void BM_PromoteRingCountdown(benchmark::State& state) {
    engine::World world;
    std::vector<living::PromoteUpgradeLine*> rings;
    for (int i = 0; i < 5; ++i) {
        auto* ring = engine::GameObject::Create("UpgradeLine")->AddComponent<living::PromoteUpgradeLine>();
        ring->startPromote = true;
        ring->needWait = true;  // keeps counting, as a ring waiting for its walker
        rings.push_back(ring);
    }
    for (auto _ : state)
        for (living::PromoteUpgradeLine* ring : rings) ring->Tick(1.0f / 45);
}
BENCHMARK(BM_PromoteRingCountdown);

// One bonus application of each kind with every fruit's totals in the save (a per-magician entry for each
// magician in both chance lists).
void BM_BonusApplication(benchmark::State& state) {
    Stations s;
    save::AllFruitSkillBonusCount& f = PlayerDataMgr::g_playerData->skillBonusCount;
    f.StudySucRateModifiedValue = f.PromoteSucceedProb = f.MagicianExpProb = 10;
    f.SchoolBenefitProb = f.Studtprob21 = f.AddholyWaterProb = 15;
    f.SignUpFree = 3;
    for (int id = 10001; id <= 10017; ++id) {
        f.MagicianPromProb_Arr.push_back(save::FruitSikllEffect(id, 5));
        f.MagicianPromProb23_Arr.push_back(save::FruitSikllEffect(id, 5));
    }
    living::FruitSkillMgr& bonus = living::FruitSkillMgr::Instance();
    int kind = 0;
    for (auto _ : state) {
        switch (kind++ % 5) {
            case 0:
                benchmark::DoNotOptimize(bonus.GetPromoteProb(10017, 60));
                break;
            case 1:
                benchmark::DoNotOptimize(bonus.GetStudyProb(50, 1, false, 0));
                break;
            case 2:
                benchmark::DoNotOptimize(bonus.GetLiveRoomRevenue(1));
                break;
            case 3:
                benchmark::DoNotOptimize(bonus.GetSignUpRevenue());
                break;
            default: {
                float add = 0;
                benchmark::DoNotOptimize(bonus.GetHolyWaterRevenue(1, add));
            }
        }
    }
}
BENCHMARK(BM_BonusApplication);

}  // namespace

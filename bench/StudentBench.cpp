// Frame cost of the walking students: each on its own mover, dressed in a four-sided figure with clip
// players, walking a loop of the campus routes and queueing its next walk on every arrival.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "save/PlayerDataMgr.h"
#include "world/AILogic.h"
#include "world/SimpleNavigate.h"

namespace {

using glm::vec3;

// The parts of a student figure, as the figure templates lay them out.
const char* const kUpParts[] = {
    "back",           "front",       "fuwen_back",  "Research_back", "Researchzuoli_back",
    "standread_back", "read_back",   "fxlv1_back",  "fxlv2_back",    "fxlv3_back",
    "fxlv1_front",    "fxlv2_front", "fxlv3_front", "eat_front",     "zhangbu"};
const char* const kDownParts[] = {"front",       "back",       "read_front", "fxlv1_front", "fxlv2_front",
                                  "fxlv3_front", "fxlv1_back", "fxlv2_back", "fxlv3_back",  "eat_back"};

std::shared_ptr<engine::AnimationClip> Clip(const char* name) {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = name;
    c->length = 0.8f;
    c->wrapMode = engine::WrapMode::Loop;
    return c;
}

engine::Transform* Figure(engine::Transform* parent) {
    static auto walk = Clip("walk"), idle = Clip("idle");
    engine::GameObject* model = engine::GameObject::Create("Student_10000_1", parent);
    auto half = [&](const char* name, const char* const* parts, int n) {
        engine::GameObject* h = engine::GameObject::Create(name, &model->transform());
        for (int i = 0; i < n; ++i) {
            engine::GameObject* p = engine::GameObject::Create(parts[i], &h->transform());
            p->SetActive(false);
            if (i < 2) {
                auto* a = p->AddComponent<engine::Animation>();
                a->AddClip(walk, "walk");
                a->AddClip(idle, "idle");
            }
        }
    };
    half("UpAndRight", kUpParts, 15);
    half("DownAndLeft", kDownParts, 10);
    return &model->transform();
}

// A loop around a block of the campus, walked again and again.
const world::PointList kLoop{{0, 0, 0}, {20, 0, 0}, {20, 0, 12}, {0, 0, 12}};

void WalkOn(world::AILogic* ai) {
    ai->MoveToTarget(kLoop, WalkOn);
}

void BM_WalkingStudents(benchmark::State& state) {
    engine::log::SetConsole(false);
    save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>();
    save::PlayerDataMgr::g_playerData->curChapterID = 1;
    {
        engine::World world;
        const int n = int(state.range(0));
        for (int i = 0; i < n; ++i) {
            engine::GameObject* o = engine::GameObject::Create("AI_Basic");
            o->transform().SetPosition(vec3(float(i % 20), 0, float(i / 20) * 0.2f));
            o->AddComponent<world::SimpleNavigate>();
            auto* ai = o->AddComponent<world::AILogic>();
            ai->Init(10000, Figure(&o->transform()), world::AiInitMoveTaget::None);
            WalkOn(ai);
        }
        world.Step(1.0 / 45);  // start pass
        for (auto _ : state) world.Step(1.0 / 45);
        state.SetItemsProcessed(state.iterations() * n);
    }
    save::PlayerDataMgr::g_playerData.reset();
}
BENCHMARK(BM_WalkingStudents)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

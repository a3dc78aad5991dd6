// Frame cost of the walking students: each on its own mover, dressed in a four-sided figure with clip
// players and wearing the template's countdown bars. They walk a loop of the campus, join one of the
// queue lines at the end of it (five places, the head served for its countdown, the fifth student's
// patience) and, once served, walk on with a study bar filling above their heads.
// BM_WalkingStudents builds the figures by hand in an empty world; BM_ShippedStudents takes the shipped
// student bodies and figures (with their clips) from the bundles, in the loaded chapter-1 campus.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchGame.h"
#include "engine/anim/Animation.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"
#include "world/QueueLineBase.h"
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

// A countdown bar as the student template lays it out: a back with the filling "Program" in front.
engine::GameObject* Bar(engine::Transform* parent, const char* name) {
    engine::GameObject* bar = engine::GameObject::Create(name, parent);
    engine::GameObject::Create("Program", &bar->transform());
    bar->SetActive(false);
    return bar;
}

// A loop around a block of the campus, walked again and again.
const world::PointList kLoop{{0, 0, 0}, {20, 0, 0}, {20, 0, 12}, {0, 0, 12}};

class BenchLine;
std::vector<BenchLine*> lines;
size_t nextLine = 0;

void WalkOn(world::AILogic* ai);

// A line whose head is served for the base countdown and then walks on studying; a student out of
// patience walks on too.
class BenchLine final : public world::QueueLineBase {
public:
    void CD_QueueOut() override {
        world::AILogic* head = m_aiLogic;
        m_aiLogic = nullptr;
        if (!head || !IsInLine(*head)) return;
        HeadLeaves(*head);
        head->ShowStudyCD(12, nullptr, world::StudyCD_Color::Green);
        WalkOn(head);
    }
    void OnAiTimeOut(world::AILogic& student) override { WalkOn(&student); }
};

// At the end of the loop a student joins the next line, or walks the loop again when that one is full.
void JoinALine(world::AILogic* ai) {
    BenchLine* line = lines[nextLine++ % lines.size()];
    if (!line->JoinQueue(*ai)) WalkOn(ai);
}

void WalkOn(world::AILogic* ai) {
    ai->SetAi_Walk();
    ai->MoveToTarget(kLoop, JoinALine);
}

BenchLine* Line(int index) {
    engine::GameObject* o = engine::GameObject::Create("QueueLine");
    const vec3 at(float(index % 10) * 2.0f, 0, float(index / 10) * 3.0f);
    o->transform().SetPosition(at);
    for (int p = 0; p < 5; ++p)
        engine::GameObject::Create("Place", &o->transform())
            ->transform()
            .SetPosition(at + vec3(0, 0, p * 0.5f));
    engine::GameObject::Create("LineCheck", &o->transform())->transform().SetPosition(at + vec3(0, 0, 3));
    auto* line = o->AddComponent<BenchLine>();
    line->m_isUseQueueLineCD = true;
    line->Init();
    return line;
}

void BM_WalkingStudents(benchmark::State& state) {
    engine::log::SetConsole(false);
    save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>();
    save::PlayerDataMgr::g_playerData->curChapterID = 1;
    {
        AppConst_Data::DataArray.AIPatience = 20;
        engine::World world;
        const int n = int(state.range(0));
        // One line for every twenty students: more come than the heads' countdowns serve, so the lines
        // stay full, their fifth students lose patience and the turned-away walk the loop again.
        lines.clear();
        for (int i = 0; i < n / 20; ++i) lines.push_back(Line(i));
        for (int i = 0; i < n; ++i) {
            engine::GameObject* o = engine::GameObject::Create("AI_Basic");
            // Spread along the way in, so that they reach the lines at different times.
            o->transform().SetPosition(vec3(-float(i % 50), 0, float(i / 50) * 0.2f));
            o->AddComponent<world::SimpleNavigate>();
            auto* ai = o->AddComponent<world::AILogic>();
            engine::GameObject* bars = engine::GameObject::Create("CD", &o->transform());
            ai->greenCdObj = Bar(&bars->transform(), "GreenCd");
            ai->blueCdObj = Bar(&bars->transform(), "BlueCd");
            ai->Init(10000, Figure(&o->transform()), world::AiInitMoveTaget::None);
            WalkOn(ai);
        }
        // Walk for a game minute and a half first, so that the lines have filled and the bars are running.
        for (int f = 0; f < 90 * 45; ++f) world.Step(1.0 / 45);
        int waiting = 0, bars = 0;
        for (BenchLine* line : lines) waiting += line->GetQueueCount();
        for (world::AILogic* ai : engine::FindObjectsOfType<world::AILogic>()) bars += ai->m_startStudyCD;
        for (auto _ : state) world.Step(1.0 / 45);
        state.SetItemsProcessed(state.iterations() * n);
        state.counters["in_line"] = waiting;
        state.counters["bars"] = bars;
        lines.clear();
    }
    save::PlayerDataMgr::g_playerData.reset();
}
BENCHMARK(BM_WalkingStudents)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same walk with the game's own students: bodies "AI_Basic" and figures "Student_10000_1" from the
// pools, as the spawner dresses them, in the chapter-1 campus with its managers running. The chapter's own
// spawner is stopped so that the count stays put; the frame includes the rest of the campus.
void BM_ShippedStudents(benchmark::State& state) {
    bench::BenchGame game(1);
    if (!game.ok()) {
        state.SkipWithError("the chapter-1 campus did not load");
        return;
    }
    if (auto* spawner = world::AIGenerator::Instance()) spawner->m_startGeneratorAI = false;
    AppConst_Data::DataArray.AIPatience = 20;
    const int n = int(state.range(0));
    lines.clear();
    for (int i = 0; i < n / 20; ++i) lines.push_back(Line(i));
    int made = 0;
    for (int i = 0; i < n; ++i) {
        world::AILogic* ai = game.Student(vec3(-float(i % 50), 0, float(i / 50) * 0.2f));
        if (!ai) break;
        WalkOn(ai);
        ++made;
    }
    if (made < n) {
        state.SkipWithError("the student templates could not be taken from the pools");
        return;
    }
    // QM_BENCH_WARMUP shortens the walk-in (game-seconds) for runs under a profiler.
    const char* warm = std::getenv("QM_BENCH_WARMUP");
    game.Run(warm ? std::atof(warm) : 90);
    int waiting = 0, curves = 0;
    for (BenchLine* line : lines) waiting += line->GetQueueCount();
    for (engine::Animation* a : engine::FindObjectsOfType<engine::Animation>())
        for (const auto& s : std::vector<std::string>{"walk", "idle"})
            if (a->IsPlaying(s)) curves += int(a->GetClip(s)->curves.size());
    for (auto _ : state) game.Frame();
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["in_line"] = waiting;
    state.counters["playing_curves"] = curves;
    lines.clear();
}
BENCHMARK(BM_ShippedStudents)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

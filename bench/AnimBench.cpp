// Sampling the shipped student figure's walk clip on 1,000 parts: through the clip player's bound
// channels, and the way it was sampled before (each curve's target found by path and its property set by
// name, an angle going through a quaternion and back per curve). The ratio is what the bindings save.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <tuple>

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/JsonValue.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

engine::AnimationClipPtr ShippedWalk() {
    std::ifstream in(QM_SOURCE_DIR "/content/prefabs/Student_10000_1.json");
    std::stringstream text;
    text << in.rdbuf();
    engine::Value root;
    std::string error;
    if (!engine::assets::ParseJson(text.str(), root, error)) return nullptr;
    std::vector<const engine::Value*> stack{&root};
    while (!stack.empty()) {
        const engine::Value* o = stack.back();
        stack.pop_back();
        if (o->GetString("name") == "front")
            for (const engine::Value& c : (*o)["components"].Items())
                for (const engine::Value& clip : c["fields"]["clips"].Items())
                    if (clip.GetString("name") == "walk") return engine::AnimationClip::FromJson(clip, error);
        for (const engine::Value& child : (*o)["children"].Items()) stack.push_back(&child);
    }
    return nullptr;
}

void BM_SampleShippedWalk(benchmark::State& state) {
    engine::log::SetConsole(false);
    engine::World world;
    auto clip = ShippedWalk();
    if (!clip || clip->curves.empty()) {
        state.SkipWithError("no walk clip in the shipped student figure");
        return;
    }
    const bool bound = state.range(0) == 1;
    struct Part {
        engine::GameObject* object;
        std::unique_ptr<engine::ClipPlayer> player;
    };
    std::vector<Part> parts;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* o = engine::GameObject::Create("front");
        o->transform().SetLocalEulerAngles({0, 225, 0});
        auto player = std::make_unique<engine::ClipPlayer>();
        player->Add(clip);
        player->Play("walk");
        parts.push_back({o, std::move(player)});
    }
    std::vector<const engine::CurveBinding*> curves;
    for (const auto& b : clip->curves) curves.push_back(&b);
    std::sort(curves.begin(), curves.end(), [](auto* a, auto* b) {
        return std::tie(a->path, a->property) < std::tie(b->path, b->property);
    });
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 45;
        for (Part& p : parts) {
            if (bound) {
                p.player->Advance(*p.object, 1.0f / 45);
                continue;
            }
            const float at = engine::WrapTime(t, clip->length, clip->wrapMode);
            for (const engine::CurveBinding* b : curves) {
                engine::Transform* target =
                    b->path.empty() ? &p.object->transform() : p.object->transform().Find(b->path);
                if (target)
                    engine::PropertyBindings::Set(target->gameObject(), b->property, b->curve.Evaluate(at));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["curves"] = double(clip->curves.size());
}
// 0: by name, as before; 1: through the bound channels (with the player's own time and event pass).
BENCHMARK(BM_SampleShippedWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

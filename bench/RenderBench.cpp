// A typical campus frame drawn with OpenGL (llvmpipe here): the buildings of a full chapter, 300 walking
// student figures on screen and a full interface. Run with SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=8.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "BenchGame.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiFactory.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"

using namespace engine;

namespace {

// How position and size are read depends on the kind. Boxes are placed by their centre, while
// cylinders and cones stand on their position and rise by size.y.
ModelPart P(PrimitiveKind k, uint32_t rgb, glm::vec3 pos, glm::vec3 size, int seg = 8) {
    ModelPart p;
    p.kind = k;
    p.color = Color::Hex(rgb);
    p.position = pos;
    p.size = size;
    p.segments = seg;
    return p;
}

// A building of about the gallery classroom's detail: floor, walls, trims, windows, furniture, a roof.
ModelData Building(const std::string& name, float w, float d, uint32_t roof, int desks) {
    ModelData m{name, {}};
    // The floor's centre is at half its height, so it spans 0 to 0.3. The high walls span 0.15 to
    // 2.45, sinking into the floor, and the trims at 2.42 to 2.58 overlap their tops, which leaves
    // no gaps.
    m.parts.push_back(P(PrimitiveKind::Box, 0xc9b8ec, {0, 0.15f, 0}, {w, 0.3f, d}));
    m.parts.push_back(P(PrimitiveKind::Box, 0xe4def0, {0, 1.3f, d / 2}, {w, 2.3f, 0.3f}));
    m.parts.push_back(P(PrimitiveKind::Box, 0xe4def0, {w / 2, 1.3f, 0}, {0.3f, 2.3f, d}));
    // This side gets a wall only 0.7 high and the side at -d / 2 gets none, so the desks are open
    // to view from there.
    m.parts.push_back(P(PrimitiveKind::Box, 0xe4def0, {-w / 2, 0.5f, 0}, {0.3f, 0.7f, d}));
    m.parts.push_back(P(PrimitiveKind::Box, roof, {0, 2.5f, d / 2}, {w, 0.16f, 0.4f}));
    m.parts.push_back(P(PrimitiveKind::Box, roof, {w / 2, 2.5f, 0}, {0.4f, 0.16f, d}));
    // The wall behind is 0.3 thick, so its inner face is at d / 2 - 0.15. The panes span d / 2 -
    // 0.23 to d / 2 - 0.17 and stand just clear of it, so the faces do not coincide.
    for (int i = 0; i < 3; ++i)
        m.parts.push_back(
            P(PrimitiveKind::Box, 0xfff0a8, {-w / 3 + i * w / 3, 1.5f, d / 2 - 0.2f}, {0.6f, 0.9f, 0.06f}));
    // Desks fill rows of three. With six desks and d = 5, the rows are at z = -1.25 and about
    // 0.42. A tenth desk would land at z = 3.75, outside the building.
    for (int i = 0; i < desks; ++i) {
        glm::vec3 at{-w / 3 + (i % 3) * w / 3, 0.3f, -d / 4 + (i / 3) * d / 3};
        m.parts.push_back(P(PrimitiveKind::Box, 0x9b6a43, at + glm::vec3(0, 0.4f, 0), {0.9f, 0.12f, 0.5f}));
        m.parts.push_back(P(PrimitiveKind::Box, 0x9b6a43, at + glm::vec3(0, 0.2f, 0), {0.7f, 0.4f, 0.3f}));
    }
    // The tower's shaft starts on the floor at 0.3 and is 3.6 high, so its cone roof is placed at
    // 3.9.
    m.parts.push_back(
        P(PrimitiveKind::Cylinder, 0xf2ead8, {w / 2 - 0.4f, 0.3f, d / 2 - 0.4f}, {0.9f, 3.6f, -1}));
    m.parts.push_back(P(PrimitiveKind::Cone, roof, {w / 2 - 0.4f, 3.9f, d / 2 - 0.4f}, {1.15f, 2.2f, 0}));
    return m;
}

ModelData Tree() {
    ModelData m{"bench.tree", {}};
    m.parts.push_back(P(PrimitiveKind::Cylinder, 0x8a5a3b, {0, 0, 0}, {0.15f, 0.6f, -1}, 6));
    m.parts.push_back(P(PrimitiveKind::Cone, 0x3e9b4f, {0, 0.5f, 0}, {0.9f, 1.4f, 0}, 7));
    m.parts.push_back(P(PrimitiveKind::Cone, 0x57b45f, {0, 1.2f, 0}, {0.7f, 1.3f, 0}, 7));
    return m;
}

// Moves a figure around a circle of radius 1.5 about origin. The phase is an offset in seconds
// that keeps the figures out of step with each other.
class Walker : public Component {
public:
    glm::vec3 origin{0};
    float phase = 0;

protected:
    void Update() override {
        // Position comes from the world's clock alone, not from the previous frame, so the motion
        // is the same for the same number of steps. At 0.5 radians a second a lap takes about 12.6
        // seconds.
        double t = World::Current()->time() + phase;
        glm::vec3 p = origin + glm::vec3(std::cos(t * 0.5) * 1.5, std::abs(std::sin(t * 6)) * 0.08,
                                         std::sin(t * 0.5) * 1.5);
        transform().SetLocalPosition(p);
        // Half a radian is about 28.6 degrees, so the figure turns at the pace of its circle and
        // keeps its heading relative to the path.
        transform().SetLocalEulerAngles({0, float(-t * 28.6), 0});
    }
};

// Owns the context and the world of one benchmark run. The context is declared first so that it is
// destroyed last, after the destructor body has released the world and the device. When set-up
// stops early, ok stays false and the scene must not be drawn.
struct Campus {
    std::unique_ptr<OffscreenContext> gl;
    std::unique_ptr<World> world;
    bool ok = false;

    Campus() {
        // The context comes before the device, because OpenGL calls need one. The world follows,
        // before the first object is created.
        gl = OffscreenContext::Create(720, 1280);
        if (!gl) return;
        SetDevice(CreateGlDevice());
        if (Device().IsNull()) return;
        SetScreenSizeOverride({720, 1280});
        RegisterUiComponents();
        LoadSystemFonts();
        world = std::make_unique<World>();

        // The chapter: a street of buildings, trees and fences around a central lawn.
        GameObject* ground = GameObject::Create("Ground");
        auto* groundRenderer = ground->AddComponent<ModelRenderer>();
        groundRenderer->SetModel(
            ModelData{"bench.ground", {P(PrimitiveKind::Box, 0x8fd16a, {0, -0.1f, 0}, {120, 0.2f, 120})}});
        groundRenderer->outline = false;  // its edges are never on screen; its shell would cover it all
        const char* kinds[] = {"classroom", "dormitory", "canteen", "shop", "library", "reception"};
        int n = 0;
        // A five by five grid, 11 units apart, with its centre left free gives 24 buildings. The
        // counter n advances only for places that are built on.
        for (int gx = -2; gx <= 2; ++gx)
            for (int gz = -2; gz <= 2; ++gz) {
                if (gx == 0 && gz == 0) continue;
                // The remainder by 12 also fixes the remainders by 2, 3 and 6, so models with
                // equal names have equal shapes. For example, n = 3 and n = 15 both give "shop3",
                // 6 wide with the same roof.
                std::string kind = kinds[n % 6] + std::to_string(n % 12);
                GameObject* b = GameObject::Create(kind);
                b->transform().SetPosition({gx * 11.0f, 0, gz * 11.0f});
                b->AddComponent<ModelRenderer>()->SetModel(
                    Building(kind, 6 + n % 3, 5, n % 2 ? 0x7b5bd6 : 0x4d8fe0, 6));
                ++n;
            }
        ModelData tree = Tree();
        // Steps of 2.4 radians, close to the golden angle, spread the trees around the centre
        // without visible spokes. Their distance runs from 8 to 37, well inside the ground's
        // half-width of 60.
        for (int i = 0; i < 80; ++i) {
            GameObject* t = GameObject::Create("Tree");
            t->transform().SetPosition(
                {std::sin(i * 2.4f) * (8 + i % 30), 0, std::cos(i * 2.4f) * (8 + i % 30)});
            t->AddComponent<ModelRenderer>()->SetModel(tree);
        }
        ModelData post{"bench.post", {P(PrimitiveKind::Box, 0xffffff, {0, 0.3f, 0}, {0.15f, 0.6f, 0.15f})}};
        for (int i = 0; i < 120; ++i) {
            GameObject* f = GameObject::Create("Post");
            f->transform().SetPosition({-30.0f + i * 0.5f, 0, 5.5f});
            f->AddComponent<ModelRenderer>()->SetModel(post);
        }

        // 300 students in view, each a robe, a head and a hat.
        // Low-poly figures: open-bottomed cones, a six-sided head.
        ModelData robe{"bench.robe", {P(PrimitiveKind::Cone, 0xffffff, {0, 0, 0}, {0.32f, 0.9f, 0}, 6)}};
        ModelData head{"bench.head", {P(PrimitiveKind::Sphere, 0xf1c9a5, {0, 0.86f, 0}, {0.2f, 0, 0}, 6)}};
        ModelData hat{"bench.hat",
                      {P(PrimitiveKind::Cone, 0xffffff, {0, 1.02f, 0}, {0.26f, 0.55f, 0}, 6),
                       P(PrimitiveKind::Cone, 0xffffff, {0, 0.96f, 0}, {0.36f, 0.08f, 0}, 6)}};
        head.parts[0].rings = 3;
        // Only the hat's cone loses its cap here; its brim, the second part, is left as it was
        // built.
        robe.parts[0].bottomCap = hat.parts[0].bottomCap = false;
        const Color robes[] = {Color::Hex(0x7b5bd6), Color::Hex(0x4d8fe0), Color::Hex(0xe8843c),
                               Color::Hex(0x3fb07a)};
        for (int i = 0; i < 300; ++i) {
            GameObject* s = GameObject::Create("Student");
            auto* w = s->AddComponent<Walker>();
            // Twenty columns and fifteen rows: x runs from -7 to 7.25 and z from -7 to 6.3 before
            // the walkers' own circles are added.
            w->origin = {-7.0f + (i % 20) * 0.75f, 0, -7.0f + (i / 20) * 0.95f};
            w->phase = float(i) * 0.37f;
            // The three parts are children of the student, so the one Walker moves them all. This
            // makes 900 model renderers for 300 figures.
            for (auto* part : {&robe, &head, &hat}) {
                GameObject* o = GameObject::Create("Part", &s->transform());
                auto* r = o->AddComponent<ModelRenderer>();
                r->SetModel(*part);
                // Robe and hat are modelled in white and get their colour from the tint; the head
                // keeps its skin colour.
                if (part != &head) r->tint = robes[i % 4];
            }
        }
        // BM_CampusFrameParts finds this object by its name, as it does "UIRoot" and
        // "UIRoot/Card", so renaming any of them breaks its variants.
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>()->orthographicSize = 11.5f;
        cam->transform().SetEulerAngles({38, 45, 0});
        // The rotation must be set first, since forward() depends on it. Backing off 60 units
        // along that direction keeps the middle of the lawn in the centre of the view.
        cam->transform().SetPosition(glm::vec3(0) - cam->transform().forward() * 60.0f);

        // The interface: top bar, side buttons, bottom buttons, an open panel and bars over students.
        Canvas* canvas = engine::ui::CreateCanvas("UIRoot");
        Transform* root = &canvas->transform();
        for (int i = 0; i < 3; ++i) {
            Image* pill = engine::ui::CreatePanel("Pill", root, {0.5f, 1}, {-230.0f + 230 * i, -56},
                                                  {210, 62}, Color(0.2f, 0.17f, 0.26f, 0.78f), 31, 0);
            Text* t = engine::ui::CreateText("N", &pill->transform(), i == 1 ? "🪙 48,210" : "⭐ 128", 30,
                                             Color::White());
            t->outlineWidth = 2;
        }
        // The first two buttons go to the left edge and the other two to the right, at heights
        // -150 and -250. For example, i = 3 gives x = -62, y = -250.
        for (int i = 0; i < 4; ++i)
            engine::ui::CreatePanel("Side", root, {i < 2 ? 0.0f : 1.0f, 1},
                                    {i < 2 ? 62.0f : -62.0f, -150.0f - (i % 2) * 100}, {84, 84},
                                    engine::ui::kCream, 20, 3);
        RectTransform* nav = engine::ui::CreateRect("Nav", root, {0.5f, 0}, {0, 60}, {720, 120});
        engine::ui::CreatePanel("NavBack", &nav->transform(), {0.5f, 0.5f}, {0, 0}, {720, 120},
                                engine::ui::kPurple, 0, 0);
        auto* h = nav->gameObject().AddComponent<HorizontalLayoutGroup>();
        h->childAlignment = TextAnchor::MiddleCenter;
        h->spacing = 4;
        const char* tabs[] = {"🏰\nSchool", "🧙\nMagicians", "⚔️\nAdventure", "🌳\nTree",
                              "🛍️\nMarket"};
        // The buttons are all created at the same point; the layout group on their parent spreads
        // them out.
        for (const char* tab : tabs) {
            Button* b = engine::ui::CreateButton("Tab", &nav->transform(), {0.5f, 0.5f}, {0, 0}, {136, 110},
                                                 tab, engine::ui::kPurple, engine::ui::kInk);
            b->gameObject().GetComponentInChildren<Text>()->fontSize = 24;
        }
        Image* card = engine::ui::CreatePanel("Card", root, {0.5f, 0.5f}, {0, -120}, {640, 560},
                                              engine::ui::kCream, 34, 4);
        Transform* c = &card->transform();
        Image* ribbon =
            engine::ui::CreatePanel("Ribbon", c, {0.5f, 1}, {0, -2}, {460, 76}, engine::ui::kPurple, 22, 4);
        engine::ui::CreateText("Title", &ribbon->transform(), "Charms Classroom", 36, Color::White())
            ->fontStyle = FontStyle::Bold;
        for (int i = 0; i < 4; ++i) {
            Image* row = engine::ui::CreatePanel("Row", c, {0.5f, 1}, {0, -140.0f - i * 110}, {600, 100},
                                                 engine::ui::kSand, 20, 0);
            // The label mixes colour markup with Latin, Chinese and Thai text, so the frame covers
            // more of the text path than plain Latin would.
            engine::ui::CreateText("T", &row->transform(), "Level 16 <color=#739F38>+18</color> 魔法 เวทมนตร์",
                                   26, engine::ui::kInk, TextAnchor::MiddleLeft);
            engine::ui::CreateButton("Buy", &row->transform(), {1, 0.5f}, {-100, 0}, {170, 76}, "🪙 2,140");
        }
        // Three rows of ten bars, with fills running from 0.3 to 0.88 so that they differ in drawn
        // width. They have fixed places on the canvas and do not follow the students.
        for (int i = 0; i < 30; ++i) {
            Image* bar = engine::ui::CreatePanel("Bar", root, {0.5f, 0.5f},
                                                 {-300.0f + (i % 10) * 66, 200.0f + (i / 10) * 40}, {56, 12},
                                                 Color::Hex(0xffc93c), 6, 2);
            bar->fillMethod = Image::FillMethod::Horizontal;
            bar->fillAmount = 0.3f + 0.02f * i;
        }
        ok = true;
    }

    // The world goes first, while the device its renderers draw with still exists, and the device
    // goes before the context. The screen override is global and would otherwise carry over into
    // later benchmarks.
    ~Campus() {
        world.reset();
        ResetDevice();
        SetScreenSizeOverride({0, 0});
    }

    // The step is a fixed 1/45 second however long the drawing takes, so slow and fast machines
    // animate the same frames. Finish() brings the drawing work into the measured time instead of
    // leaving it queued.
    void Frame() {
        world->Step(1.0 / 45);
        Renderer::Get().RenderFrame(720, 1280);
        Device().Finish();
    }
};

}  // namespace

static void BM_CampusFrameGl(benchmark::State& state) {
    Campus campus;
    if (!campus.ok) {
        state.SkipWithError("no GL 3.3 context (run with SDL_VIDEODRIVER=offscreen)");
        return;
    }
    for (int i = 0; i < 10; ++i) campus.Frame();  // glyphs, meshes and shaders made
    for (auto _ : state) campus.Frame();
    // These figures describe the last frame drawn, not an average over the run.
    const FrameStats& s = Renderer::Get().LastStats();
    state.counters["triangles"] = double(s.triangles);
    state.counters["scene_tris"] = double(Renderer::Get().Batcher().Triangles());
    state.counters["instances"] = s.meshInstances;
    state.counters["culled"] = Renderer::Get().Batcher().Culled();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["ui_vertices"] = s.uiVertices;
}
BENCHMARK(BM_CampusFrameGl)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Parts of the same frame, to see where the time goes: 1 without outlines, 2 without the interface,
// 3 the interface alone, 4 the interface without its open panel, 5 an empty frame (clear and finish).
static void BM_CampusFrameParts(benchmark::State& state) {
    Campus campus;
    if (!campus.ok) {
        state.SkipWithError("no GL 3.3 context (run with SDL_VIDEODRIVER=offscreen)");
        return;
    }
    int v = int(state.range(0));
    // The conditions overlap on purpose. Variants 3, 4 and 5 all switch the camera off; 4 also
    // hides the card, and 5 also hides the whole interface, so nothing is left to draw.
    if (v == 1) Renderer::Get().Pass().outlinePixels = 0;
    if (v == 2 || v == 5) FindObject("UIRoot")->SetActive(false);
    if (v >= 3) FindObject("Main Camera")->SetActive(false);
    if (v == 4) FindObject("UIRoot/Card")->SetActive(false);
    // The warm-up comes after the switches, so the timed frames start from the reduced scene.
    for (int i = 0; i < 10; ++i) campus.Frame();
    for (auto _ : state) campus.Frame();
    // The outline width belongs to the shared renderer and outlasts this campus, so it has to be
    // put back for the benchmarks that follow. The hidden objects need no such care, as they go
    // with the world.
    Renderer::Get().Pass().outlinePixels = 1.6f;
}
BENCHMARK(BM_CampusFrameParts)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The game's own frame: the loaded chapter-1 campus with its interface, and 300 shipped student figures
// walking small rounds in front of the chapter camera, their clips playing.
namespace {

// Holds the running game and the paths its students walk. The students keep pointers into rounds,
// so that list must stay in place and alive for as long as the game runs.
struct ChapterView {
    std::unique_ptr<OffscreenContext> gl;
    std::unique_ptr<bench::BenchGame> game;
    std::vector<world::PointList> rounds;
    bool ok = false;

    ChapterView() {
        gl = OffscreenContext::Create(720, 1280);
        if (!gl) return;
        SetDevice(CreateGlDevice());
        if (Device().IsNull()) return;
        LoadSystemFonts();
        game = std::make_unique<bench::BenchGame>(1);
        if (!game->ok()) return;
        // With the game's own spawning off, the crowd stays under the control of this benchmark.
        if (auto* spawner = world::AIGenerator::Instance()) spawner->m_startGeneratorAI = false;
        // Where the chapter camera looks on the ground.
        Camera* cam = Camera::main();
        if (!cam) return;
        glm::vec3 eye = cam->transform().position(), dir = cam->transform().forward();
        // Follows the view ray down to y = 0: from a height of 20 with dir.y = -0.5 it goes 40
        // units along. A nearly level view would divide by almost zero, so the point below the
        // camera is used instead.
        glm::vec3 look = std::abs(dir.y) > 1e-3f ? eye + dir * (-eye.y / dir.y) : eye;
        look.y = 0;
        // Without this reservation, push_back could move the list and leave the students already
        // walking with dangling pointers to their rounds.
        rounds.reserve(300);
        for (int i = 0; i < 300; ++i) {
            glm::vec3 at = look + glm::vec3(-6.0f + (i % 20) * 0.6f, 0, -4.5f + (i / 20) * 0.6f);
            // The four corners of a half-unit square. The way back to the first corner is walked
            // when the next round starts.
            rounds.push_back(
                {at, at + glm::vec3(0.5f, 0, 0), at + glm::vec3(0.5f, 0, 0.5f), at + glm::vec3(0, 0, 0.5f)});
            world::AILogic* ai = game->Student(at);
            if (!ai) return;
            Walk(ai, &rounds.back());
        }
        ok = true;
    }
    // On arrival the callback starts the same round again, so the student never stops. Only the
    // pointer is captured; the points stay in the view's list.
    static void Walk(world::AILogic* ai, const world::PointList* round) {
        ai->SetAi_Walk();
        ai->MoveToTarget(round, [round](world::AILogic* a) { Walk(a, round); });
    }
    ~ChapterView() {
        // The game is released by hand because rounds is declared after it and would otherwise be
        // destroyed first, while students still point into it. It also has to go before the
        // device.
        game.reset();
        ResetDevice();
    }
    void Frame() {
        game->Frame();
        Renderer::Get().RenderFrame(720, 1280);
        Device().Finish();
    }
};

}  // namespace

static void BM_ChapterFrameGl(benchmark::State& state) {
    ChapterView view;
    if (!view.ok) {
        state.SkipWithError("no GL 3.3 context or no chapter (run with SDL_VIDEODRIVER=offscreen)");
        return;
    }
    // Untimed frames first, so that the cost of first use stays out of the measurement.
    for (int i = 0; i < 20; ++i) view.Frame();
    for (auto _ : state) view.Frame();
    const FrameStats& s = Renderer::Get().LastStats();
    state.counters["triangles"] = double(s.triangles);
    state.counters["instances"] = s.meshInstances;
    state.counters["culled"] = Renderer::Get().Batcher().Culled();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["ui_vertices"] = s.uiVertices;
}
BENCHMARK(BM_ChapterFrameGl)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The showcase scene: a small campus corner in the game's look under an isometric camera, with a turning star clip,
// a banner waved by a skeletal animation and particle motes, and a card with every widget and a money pop-up clip.
#include "app/Gallery.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/app/App.h"
#include "engine/input/Physics.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiFactory.h"

namespace app {

using namespace engine;
namespace ui = engine::ui;

namespace {

// Builds a demonstration scene entirely in code: a low-poly campus, two looping clips, a skeletal
// banner, particles, an animated sprite sheet and a card of interface widgets. The model functions
// only describe shapes through Part; Place turns a description into an object with a renderer. The
// Gallery constructor calls them in order, campus first, then camera, then canvas, and keeps no
// pointers to what it makes. Movement afterwards comes from the components and clips attached
// there. Positions are local to the parent, so moving a parent carries its children along.
ModelPart Part(PrimitiveKind kind, Color color, glm::vec3 position, glm::vec3 size, int segments = 8) {
    ModelPart p;
    p.kind = kind;
    p.color = color;
    p.position = position;
    p.size = size;
    p.segments = segments;
    return p;
}

ModelData Ground() {
    ModelData m{"gallery.ground", {}};
    // Boxes are centred on their position, so this slab's top lies at -0.1 + 0.1 = 0, the height
    // the rest of the campus stands on.
    m.parts.push_back(Part(PrimitiveKind::Box, Color::Hex(0x8fd16a), {0, -0.1f, 0}, {60, 0.2f, 60}));
    // The two paved areas reach from -0.01 to 0.03. Rising slightly above the grass keeps their
    // top faces from coinciding with it, which would flicker.
    m.parts.push_back(Part(PrimitiveKind::Box, Color::Hex(0xeadcb8), {0, 0.01f, 3.2f}, {26, 0.04f, 2.4f}));
    m.parts.push_back(Part(PrimitiveKind::Box, Color::Hex(0xd9b98a), {6.5f, 0.01f, -3.5f}, {5, 0.04f, 4}));
    return m;
}

// The room stands on a slab whose top is at 0.3, the height that the desks, the carpet and the
// students inside start from. The -x wall is low and the -z side has no wall, which leaves the
// interior open to view.
ModelData Classroom() {
    const Color wall = Color::Hex(0xe4def0), trim = Color::Hex(0x7a5fd0), floor = Color::Hex(0xc9b8ec);
    const Color roof = Color::Hex(0x7b5bd6), window = Color::Hex(0xfff0a8), wood = Color::Hex(0x9b6a43);
    ModelData m{"gallery.classroom", {}};
    m.parts.push_back(Part(PrimitiveKind::Box, floor, {0, 0.15f, 0}, {6, 0.3f, 5}));
    m.parts.push_back(Part(PrimitiveKind::Box, wall, {0, 1.3f, 2.35f}, {6, 2.3f, 0.3f}));   // back
    m.parts.push_back(Part(PrimitiveKind::Box, wall, {2.85f, 1.3f, 0}, {0.3f, 2.3f, 5}));   // side
    m.parts.push_back(Part(PrimitiveKind::Box, wall, {-2.85f, 0.5f, 0}, {0.3f, 0.7f, 5}));  // low front
    m.parts.push_back(Part(PrimitiveKind::Box, trim, {0, 2.5f, 2.35f}, {6.1f, 0.16f, 0.4f}));
    m.parts.push_back(Part(PrimitiveKind::Box, trim, {2.85f, 2.5f, 0}, {0.4f, 0.16f, 5.1f}));
    m.parts.push_back(Part(PrimitiveKind::Box, trim, {-2.85f, 0.9f, 0}, {0.4f, 0.12f, 5.1f}));
    // The back wall's inner face is at 2.35 - 0.15 = 2.2, and the panes reach in to 2.15, so they
    // stand out of the wall instead of being buried in it. The board on the side wall uses the
    // same 0.05 offset.
    for (float x : {-1.6f, 0.0f, 1.6f})
        m.parts.push_back(Part(PrimitiveKind::Box, window, {x, 1.5f, 2.18f}, {0.6f, 0.9f, 0.06f}));
    m.parts.push_back(
        Part(PrimitiveKind::Box, Color::Hex(0x2f5d4a), {2.68f, 1.5f, 0.2f}, {0.06f, 1.0f, 2.0f}));  // board
    m.parts.push_back(
        Part(PrimitiveKind::Box, Color::Hex(0xc0392b), {0.3f, 0.32f, 0.4f}, {3.2f, 0.04f, 2.6f}));  // carpet
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            // Two by two desks: x is -0.6 or 1.2 and z is -0.6 or 1.0, with y at the floor's top.
            // The base reaches 0.4 above the floor and the desk top starts at 0.34, so the two
            // overlap and leave no gap.
            glm::vec3 at{-0.6f + c * 1.8f, 0.3f, -0.6f + r * 1.6f};
            m.parts.push_back(
                Part(PrimitiveKind::Box, wood, at + glm::vec3(0, 0.4f, 0), {0.9f, 0.12f, 0.5f}));
            m.parts.push_back(Part(PrimitiveKind::Box, wood, at + glm::vec3(0, 0.2f, 0), {0.7f, 0.4f, 0.3f}));
        }
    // The tower in the back corner.
    m.parts.push_back(
        Part(PrimitiveKind::Cylinder, Color::Hex(0xf2ead8), {2.6f, 0.3f, 2.1f}, {0.9f, 3.6f, -1}, 8));
    // Cylinders and cones stand on their position instead of being centred on it. The shaft starts
    // at 0.3 and is 3.6 high, so the roof begins at 3.9; change one and the other has to follow.
    m.parts.push_back(Part(PrimitiveKind::Cone, roof, {2.6f, 3.9f, 2.1f}, {1.15f, 2.2f, 0}, 8));
    return m;
}

// The model is returned without a name because the colour is the caller's choice; the caller names
// each variant, and Place falls back to "Model" otherwise. The lower cone spans 0.5 to 1.9 and the
// upper 1.2 to 2.5, so trunk and crowns overlap.
ModelData Tree(Color leaves) {
    ModelData m{"", {}};
    m.parts.push_back(Part(PrimitiveKind::Cylinder, Color::Hex(0x8a5a3b), {0, 0, 0}, {0.15f, 0.6f, -1}, 6));
    m.parts.push_back(Part(PrimitiveKind::Cone, leaves, {0, 0.5f, 0}, {0.9f, 1.4f, 0}, 7));
    m.parts.push_back(Part(PrimitiveKind::Cone, leaves.Scaled(1.08f), {0, 1.2f, 0}, {0.7f, 1.3f, 0}, 7));
    return m;
}

ModelData Fountain() {
    ModelData m{"gallery.fountain", {}};
    ModelPart basin = Part(PrimitiveKind::Lathe, Color::Hex(0xdfe6f2), {0, 0, 0}, {1, 1, 1}, 12);
    // The profile is a list of radius and height pairs turned around the axis: up the outside,
    // over the rim, down the inside to 0.2 and in to the centre, which closes the basin's floor.
    // The water disc's radius of 1.42 is just over the inner floor's 1.4, so it reaches the wall.
    basin.points = {{1.6f, 0}, {1.7f, 0.4f}, {1.45f, 0.45f}, {1.4f, 0.2f}, {0, 0.2f}};
    m.parts.push_back(basin);
    m.parts.push_back(
        Part(PrimitiveKind::Cylinder, Color::Hex(0x5fc3f0), {0, 0.2f, 0}, {1.42f, 0.12f, -1}, 12));
    m.parts.push_back(
        Part(PrimitiveKind::Cylinder, Color::Hex(0xdfe6f2), {0, 0.2f, 0}, {0.25f, 0.9f, -1}, 8));
    // The ball spans 0.95 to 1.55 and so sinks into the column, whose top is at 1.1.
    m.parts.push_back(Part(PrimitiveKind::Sphere, Color::Hex(0x5fc3f0), {0, 1.25f, 0}, {0.3f, 0, 0}, 8));
    return m;
}

// One part of each kind used in the scene, set 1.3 apart along x. The box and the sphere are
// lifted by half their height because they are centred on their position; the others stand at y 0.
ModelData Primitives() {
    ModelData m{"gallery.primitives", {}};
    m.parts.push_back(Part(PrimitiveKind::Box, Color::Hex(0xe9c46a), {0, 0.4f, 0}, {0.8f, 0.8f, 0.8f}));
    m.parts.push_back(
        Part(PrimitiveKind::Cylinder, Color::Hex(0x4da3e0), {1.3f, 0, 0}, {0.4f, 0.9f, -1}, 10));
    m.parts.push_back(Part(PrimitiveKind::Cone, Color::Hex(0xe86fa0), {2.6f, 0, 0}, {0.45f, 1.2f, 0}, 8));
    m.parts.push_back(Part(PrimitiveKind::Sphere, Color::Hex(0x8a63d2), {3.9f, 0.45f, 0}, {0.45f, 0, 0}, 10));
    ModelPart vase = Part(PrimitiveKind::Lathe, Color::Hex(0xe07a4f), {5.2f, 0, 0}, {1, 1, 1}, 10);
    vase.points = {{0.3f, 0}, {0.45f, 0.35f}, {0.2f, 0.75f}, {0.28f, 0.95f}};
    m.parts.push_back(vase);
    ModelPart star = Part(PrimitiveKind::Extrude, Color::Hex(0xffd84a), {6.5f, 0, 0}, {1, 0.3f, 1});
    // Ten corners 36 degrees apart alternate between the outer and inner radius, which gives five
    // points. The extra quarter turn puts the first corner straight up: i = 0 gives (0, 0.5), and
    // i = 1, at 126 degrees, gives about (-0.13, 0.18).
    for (int i = 0; i < 10; ++i) {
        float a = std::numbers::pi_v<float> * 2 * i / 10 + std::numbers::pi_v<float> / 2;
        float r = i % 2 ? 0.22f : 0.5f;
        star.points.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    m.parts.push_back(star);
    return m;
}

// The parts are white so that the tint given to Place decides the robe's colour, and one
// description serves differently coloured students.
ModelData StudentBody() {
    ModelData m{"gallery.student.body", {}};
    // Low poly: the undersides of robe and hat are never seen.
    ModelPart robe = Part(PrimitiveKind::Cone, Color::White(), {0, 0, 0}, {0.32f, 0.9f, 0}, 7);
    robe.bottomCap = false;
    m.parts.push_back(robe);
    ModelPart hat = Part(PrimitiveKind::Cone, Color::White(), {0, 1.02f, 0}, {0.26f, 0.55f, 0}, 7);
    hat.bottomCap = false;
    m.parts.push_back(hat);
    m.parts.push_back(
        Part(PrimitiveKind::Cylinder, Color::White(), {0, 0.98f, 0}, {0.34f, 0.05f, -1}, 8));  // brim
    return m;
}

ModelData StudentHead() {
    ModelData m{"gallery.student.head", {}};
    m.parts.push_back(Part(PrimitiveKind::Sphere, Color::Hex(0xf1c9a5), {0, 0.86f, 0}, {0.2f, 0, 0}, 7));
    return m;
}

// The position and the turn about the vertical axis, in degrees, are relative to the parent when
// one is given. The tint belongs to the renderer, not the model, so the same model can be placed
// again in another colour.
GameObject* Place(const ModelData& model, glm::vec3 at, float yaw = 0, Transform* parent = nullptr,
                  Color tint = Color::White()) {
    GameObject* o = GameObject::Create(model.name.empty() ? "Model" : model.name, parent);
    o->transform().SetLocalPosition(at);
    o->transform().SetLocalEulerAngles({0, yaw, 0});
    auto* r = o->AddComponent<ModelRenderer>();
    r->SetModel(model);
    r->tint = tint;
    return o;
}

// A student walking a small loop with a bob in its step.
class Stroller : public Component {
public:
    // The middle of the loop in the parent's space; its y is the height of the ground walked on.
    glm::vec3 center{0};
    // Speed is in radians per second, so 0.6 makes a full loop in about 10.5 seconds. Phase is
    // added in radians and starts a student further along its circle.
    float radius = 1, speed = 0.6f, phase = 0;

protected:
    void Update() override {
        double t = World::Current()->time() * speed + phase;
        // The absolute value keeps the bob at or above the ground and gives twelve small hops of
        // up to 0.08 in a loop.
        glm::vec3 p =
            center + glm::vec3(std::cos(t) * radius, std::abs(std::sin(t * 6)) * 0.08f, std::sin(t) * radius);
        transform().SetLocalPosition(p);
        // The yaw turns against the angle so that the figure stays aligned with its circle: at t =
        // pi / 2 it stands at the centre plus (0, 0, radius) with a yaw of -90.
        transform().SetLocalEulerAngles({0, float(-t * 180 / std::numbers::pi), 0});
    }
};

// The money pop-up as a clip: rises, grows in and fades over 1.2 s, then waits, in a loop.
AnimationClipPtr MoneyPopClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "moneypop";
    clip->wrapMode = WrapMode::Loop;
    // The last keys are at 1.2, which leaves 0.4 seconds with alpha at 0 before the loop starts
    // again, so the jump back to the start height is not seen.
    clip->length = 1.6f;
    clip->AddCurve("", "anchoredPosition.y", {{0, 300}, {1.2f, 360}});
    clip->AddCurve("", "alpha", {{0, 1}, {0.6f, 0.75f}, {1.2f, 0}});
    clip->AddCurve("", "localScale.x", {{0, 0.8f}, {0.3f, 1}});
    clip->AddCurve("", "localScale.y", {{0, 0.8f}, {0.3f, 1}});
    return clip;
}

// A star over the classroom tower that bobs and turns.
AnimationClipPtr StarClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "idle";
    clip->wrapMode = WrapMode::Loop;
    clip->length = 2;
    // The first key equals the height at which the constructor places the star, and the last
    // equals the first, so neither the start nor the loop makes it jump.
    clip->AddCurve("", "localPosition.y", {{0, 2.2f}, {1, 2.8f}, {2, 2.2f}});
    // Ends at 359 because 360 is the same pose as 0; the wrap then looks like one more small step
    // of the turn.
    clip->AddCurve("", "localEulerAngles.y", {{0, 0}, {2, 359}});
    return clip;
}

// Adds a text of the given box size to the parent. The position is set afterwards because it is
// not among the arguments passed to CreateText. The defaults suit dark, left-aligned text on the
// card; emoji icons are passed white so that the ink colour does not darken them.
Text* Label(Transform* parent, const std::string& text, float size, glm::vec2 pos, glm::vec2 box,
            Color c = ui::kInk, TextAnchor align = TextAnchor::MiddleLeft, bool bold = false) {
    Text* t = ui::CreateText("Text", parent, text, size, c, align, box);
    t->rectTransform()->SetAnchoredPosition(pos);
    if (bold) t->fontStyle = FontStyle::Bold;
    return t;
}

}  // namespace

// Holds nothing, but has to be a complete type here for make_unique and for the destructor.
struct Gallery::State {};

// Builds the whole scene in one pass. The component types are registered and the fonts loaded
// before the first object that uses them, and the app argument is not needed.
Gallery::Gallery(App& app) : state_(std::make_unique<State>()) {
    (void)app;
    RegisterUiComponents();
    RegisterAnimComponents();
    LoadSystemFonts();

    // The campus corner.
    GameObject* world = GameObject::Create("Campus");
    // The ground's edges are never on screen, and its outline shell would cover the whole frame.
    Place(Ground(), {0, 0, 0}, 0, &world->transform())->GetComponent<ModelRenderer>()->outline = false;
    GameObject* room = Place(Classroom(), {-1, 0, -1.5f}, 0, &world->transform());
    room->SetTag("ClassRoom");
    // The collider is a box in the room's own space, from y 0 to 2.6 over the 6 by 5 floor. It
    // covers the walls but not the upper part of the corner tower, which rises to 6.1.
    auto* box = room->AddComponent<BoxCollider>();
    box->center = {0, 1.3f, 0};
    box->size = {6, 2.6f, 5};
    GameObject* fountain = Place(Fountain(), {5.5f, 0, 6.5f}, 0, &world->transform());
    // Water thrown up from the fountain's top, falling back.
    GameObject* spray = GameObject::Create("Spray", &fountain->transform());
    spray->transform().SetLocalPosition({0, 1.4f, 0});
    auto* water = spray->AddComponent<ParticleSystem>();
    water->emissionRate = 60;
    water->startSpeed = {3.2f, 4.2f};
    water->startLifetime = {0.7f, 0.9f};
    water->startSize = {0.16f, 0.26f};
    water->startColor = Color::Hex(0xbfe9ff);
    water->endColor = Color::Hex(0x5fc3f0);
    water->endSize = 0.5f;
    water->gravityModifier = 1;
    water->coneAngle = 14;
    // A fixed seed makes the spray the same in each run.
    water->randomSeed = 3;
    // One second is longer than the longest lifetime of 0.9, so the first frame already shows a
    // full spray, about 42 to 54 drops at 60 a second.
    water->Simulate(1.0f);
    ModelData starModel{"gallery.star", {}};
    {
        ModelPart star = Part(PrimitiveKind::Extrude, Color::Hex(0xffd84a), {0, 0, 0}, {1, 0.25f, 1});
        for (int i = 0; i < 10; ++i) {
            float a = std::numbers::pi_v<float> * 2 * i / 10 + std::numbers::pi_v<float> / 2;
            float r = i % 2 ? 0.3f : 0.7f;
            star.points.push_back({std::cos(a) * r, std::sin(a) * r});
        }
        // The quarter turn is on the part, not the object, which leaves the object's own angles
        // free for the clip that spins it about y.
        star.rotation = {90, 0, 0};
        starModel.parts.push_back(star);
    }
    GameObject* star = Place(starModel, {-5.5f, 2.2f, 3.0f}, 0, &world->transform());
    // A banner on a pole, waved by a skeletal animation of its "cloth" bone, with a skin for its colour.
    GameObject* pole = Place(
        ModelData{"gallery.pole",
                  {Part(PrimitiveKind::Cylinder, Color::Hex(0x8a5a3b), {0, 0, 0}, {0.08f, 3.2f, -1}, 6)}},
        {3.6f, 0, -3.2f}, 45, &world->transform());
    // The object's name has to match the bone "cloth" in the JSON below. The flags are its
    // children, so both follow the bone's rotation and scale.
    GameObject* cloth = GameObject::Create("cloth", &pole->transform());
    cloth->transform().SetLocalPosition({0, 2.7f, 0});
    // Both flags hang in the same place, and the skin decides which is shown. The box is 1.1 wide
    // and centred at 0.55, so its edge lies on the pole and the cloth swings from there.
    for (auto [name, color] : {std::pair{"red", 0xe05a4f}, std::pair{"blue", 0x4d8fe0}}) {
        GameObject* flag = Place(
            ModelData{std::string("gallery.flag.") + name,
                      {Part(PrimitiveKind::Box, Color::Hex(color), {0.55f, 0, 0}, {1.1f, 0.7f, 0.05f})}},
            {0, 0, 0}, 0, &cloth->transform());
        // Replaces the name that Place took from the model with the one the skins list, such as
        // "flag_red".
        flag->SetName(std::string("flag_") + name);
    }
    std::string error;
    // Rotation keys are time and angle, scale keys are time, x and y. The last key at 1.6 repeats
    // the first, so the looped wave has no visible seam.
    auto banner = SkeletonData::FromJson("banner", R"({
        "skins": {"red": ["flag_red"], "blue": ["flag_blue"]}, "defaultSkin": "red",
        "animations": {"wave": {"duration": 1.6, "bones": {"cloth": {
            "rotate": [[0, -8], [0.8, 8], [1.6, -8]], "scale": [[0, 1, 1], [0.8, 0.85, 1.05], [1.6, 1, 1]]}}}}})",
                                         error);
    auto* skeleton = pole->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonData(banner);
    // Chosen explicitly because the data's default skin is red; the data has to be set before a
    // skin or an animation can be picked by name.
    skeleton->SetSkin("blue");
    skeleton->SetAnimation(0, "wave", true);
    // Magic motes rising from the classroom's carpet.
    GameObject* motes = GameObject::Create("Motes", &room->transform());
    // In the room's space this is the middle of the carpet, just above its top at 0.34. The
    // emitter's radius of 1.2 stays within the carpet's shorter half-width of 1.3.
    motes->transform().SetLocalPosition({0.3f, 0.4f, 0.4f});
    auto* glow = motes->AddComponent<ParticleSystem>();
    glow->emissionRate = 40;
    glow->startSpeed = {0.8f, 1.6f};
    glow->startLifetime = {1.2f, 1.8f};
    glow->startSize = {0.12f, 0.22f};
    glow->startColor = Color::Hex(0xfff0a8);
    glow->endColor = Color::Hex(0xd36fe0);
    glow->endSize = 0.4f;
    glow->coneAngle = 30;
    glow->shapeRadius = 1.2f;
    glow->randomSeed = 9;
    glow->Simulate(1.5f);
    star->AddComponent<Animation>()->AddClip(StarClip());
    Place(Primitives(), {-4.5f, 0, 8.2f}, 0, &world->transform());
    ModelData green = Tree(Color::Hex(0x3e9b4f)), light = Tree(Color::Hex(0x57b45f)),
              pink = Tree(Color::Hex(0xf29bc2));
    green.name = "gallery.tree.green";
    light.name = "gallery.tree.light";
    pink.name = "gallery.tree.pink";
    const glm::vec3 trees[] = {{-7, 0, -6}, {-8, 0, 0}, {4, 0, -7}, {9, 0, -2},
                               {10, 0, 5},  {-9, 0, 6}, {1, 0, 11}, {8, 0, 10}};
    // Cycles pink, green, light, so the eight trees are three pink, three green and two light. A
    // further 40 degrees for each tree hides that they share three shapes.
    for (size_t i = 0; i < std::size(trees); ++i)
        Place(i % 3 == 0 ? pink : i % 3 == 1 ? green : light, trees[i], float(i * 40), &world->transform());
    const Color robes[] = {Color::Hex(0x7b5bd6), Color::Hex(0x4d8fe0), Color::Hex(0xe8843c),
                           Color::Hex(0x3fb07a)};
    ModelData body = StudentBody(), head = StudentHead();
    for (int i = 0; i < 8; ++i) {
        GameObject* s = GameObject::Create("Student", &world->transform());
        auto* st = s->AddComponent<Stroller>();
        // The first four walk in the classroom, two by two, at the floor's height of 0.3; i / 2 is
        // an integer division that picks the row. The other four stand one unit apart from x 2.5
        // to 5.5 along the path's middle, where a radius of 0.9 keeps their centres within its
        // half-width of 1.2.
        st->center = i < 4 ? glm::vec3(-0.7f + (i % 2) * 1.6f, 0.3f, -2 + (i / 2) * 1.5f)
                           : glm::vec3(2.5f + i - 4, 0, 3.2f);
        st->radius = i < 4 ? 0.25f : 0.9f;
        // Starting 1.7 radians apart keeps the students from moving in step.
        st->phase = float(i) * 1.7f;
        Place(body, {0, 0, 0}, 0, &s->transform(), robes[i % 4]);
        Place(head, {0, 0, 0}, 0, &s->transform());
    }

    // A sprite sheet beside the classroom: four frames of a bubble, played by the sheet material.
    Bitmap sheet(128, 128);
    const Color bubbles[] = {Color::Hex(0x7fd3ff), Color::Hex(0xa58bff), Color::Hex(0xff9bd2),
                             Color::Hex(0xffe27a)};
    for (int f = 0; f < 4; ++f)
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // The centre is 31.5 because a 64-pixel frame has its middle between pixels 31 and
                // 32. The radius grows through 18, 22, 26 and 30, so even the last bubble stays
                // inside its frame and does not spill into a neighbour. The outer three pixels
                // form the dark rim.
                float d = std::hypot(x - 31.5f, y - 31.5f), r = 18.0f + 4 * f;
                Color c = d < r - 3 ? bubbles[f] : d < r ? ui::kInk : Color::Clear();
                uint32_t px = c.Packed();
                // The frame number gives the cell, f % 2 across and f / 2 down: frame 3 starts at
                // pixel (64, 64). The copy writes the four bytes of one packed pixel.
                std::memcpy(sheet.At((f % 2) * 64 + x, (f / 2) * 64 + y), &px, 4);
            }
    GameObject* bubble = GameObject::Create("Bubble", &world->transform());
    bubble->transform().SetPosition({-5.5f, 2.2f, 0.5f});
    auto* sr = bubble->AddComponent<SpriteRenderer>();
    // The bitmap is moved into the sprite and must not be used after this line.
    sr->sprite = Sprite::FromImage(std::move(sheet), "bubble");
    sr->sprite->pixelsPerUnit = 50;
    auto sheetMaterial = std::make_shared<Material>(Shader::Find("UI/SequenceFrameAnimation"));
    // Rows and columns have to match the two by two layout drawn above, or the material would cut
    // the frames in the wrong places.
    sheetMaterial->SetFloat("_RowCount", 2);
    sheetMaterial->SetFloat("_ColCount", 2);
    sheetMaterial->SetFloat("_Speed", 4);
    sr->SetMaterial(sheetMaterial);

    GameObject* rig = GameObject::Create("Main Camera");
    rig->SetTag("MainCamera");
    auto* cam = rig->AddComponent<Camera>();
    cam->orthographicSize = 13;
    // Set before the position, which is worked out from the camera's own forward and up
    // directions.
    rig->transform().SetEulerAngles({38, 45, 0});
    // The card covers the lower part of the screen: raise the campus into the upper part.
    glm::vec3 look{1.0f, 0, 1.0f};
    // Stepping back 60 does not change the size of things in an orthographic view; it only keeps
    // the scene in front of the camera. Moving down by 6.4 is what lifts the picture.
    rig->transform().SetPosition(look - rig->transform().forward() * 60.0f - rig->transform().up() * 6.4f);
    rig->AddComponent<TouchCamera>()->SetAutoScrollDamp(600);

    // The interface.
    Canvas* canvas = ui::CreateCanvas("UIRoot");
    Transform* root = &canvas->transform();
    const char* icons[] = {"⭐", "🪙", "💎"};
    const char* amounts[] = {"128", "48,210", "65"};
    for (int i = 0; i < 3; ++i) {
        // The pills are 230 apart and 210 wide, centred on the screen's top edge at x -230, 0 and
        // 230, which leaves gaps of 20.
        Image* pill = ui::CreatePanel("Pill", root, {0.5f, 1}, {-230.0f + 230 * i, -56}, {210, 62},
                                      Color(0.2f, 0.17f, 0.26f, 0.78f), 31, 0);
        Label(&pill->transform(), icons[i], 44, {-72, 2}, {64, 64}, Color::White(), TextAnchor::MiddleCenter);
        Text* n = Label(&pill->transform(), amounts[i], 32, {24, 0}, {140, 60}, Color::White(),
                        TextAnchor::MiddleCenter, true);
        n->outlineWidth = 2;
    }
    Image* gear = ui::CreatePanel("Settings", root, {1, 1}, {-62, -150}, {84, 84}, ui::kCream, 20, 3);
    gear->shadowOffset = {0, -5};
    gear->shadowColor = ui::kInk.WithAlpha(0.35f);
    gear->gameObject().AddComponent<Button>();
    Label(&gear->transform(), "⚙️", 48, {0, 0}, {80, 80}, Color::White(), TextAnchor::MiddleCenter);

    // The money pop-up over the classroom.
    RectTransform* pop = ui::CreateRect("MoneyPop", root, {0.5f, 0.5f}, {-150, 110}, {200, 60});
    // The clip's "alpha" curve acts through this group, so the text fades without a curve of its
    // own.
    pop->gameObject().AddComponent<CanvasGroup>();
    Text* popText = Label(&pop->transform(), "🪙+340", 40, {0, 0}, {200, 60}, Color::Hex(0xffd84a),
                          TextAnchor::MiddleCenter, true);
    popText->outlineWidth = 3;
    pop->gameObject().AddComponent<Animation>()->AddClip(MoneyPopClip());

    // The card.
    Image* card = ui::CreatePanel("Card", root, {0.5f, 0}, {0, 400}, {680, 760}, ui::kCream, 34, 4);
    card->shadowOffset = {0, -8};
    card->shadowColor = ui::kInk.WithAlpha(0.3f);
    Transform* c = &card->transform();
    Image* ribbon = ui::CreatePanel("Ribbon", c, {0.5f, 1}, {0, -2}, {470, 78}, ui::kPurple, 22, 4);
    Label(&ribbon->transform(), "Charms Classroom", 38, {0, 0}, {450, 70}, Color::White(),
          TextAnchor::MiddleCenter, true);

    Image* tile =
        ui::CreatePanel("BookTile", c, {0.5f, 1}, {-250, -120}, {110, 110}, Color::Hex(0xdbeaf7), 18, 3);
    Label(&tile->transform(), "📖", 64, {0, 0}, {100, 100}, Color::White(), TextAnchor::MiddleCenter);
    Label(c, "First Sparks", 36, {70, 245}, {460, 50}, ui::kInk, TextAnchor::MiddleLeft, true);
    // Colour tags set the two figures apart inside one text, so they wrap along with the sentence.
    Label(c, "Small lights, and how to put them out. <color=#739F38>+18</color> <color=#ff0300>-3</color>",
          22, {70, 190}, {460, 60}, Color::Hex(0x6e6480));
    // This line and the next show Chinese and Thai, whose glyphs lie outside the Latin set; the
    // Thai one also needs marks placed above its letters.
    Label(c, "魔法学校欢迎你！", 30, {-160, 125}, {320, 50}, ui::kInk, TextAnchor::MiddleCenter, true);
    Label(c, "โรงเรียนเวทมนตร์", 30, {160, 125}, {320, 50}, ui::kInk, TextAnchor::MiddleCenter, true);

    // Level, progress and the upgrade button.
    Label(c, "Level 16", 30, {-210, 70}, {240, 40}, ui::kInk, TextAnchor::MiddleLeft, true);
    Image* barBack =
        ui::CreatePanel("ProgressBack", c, {0.5f, 0.5f}, {-110, 30}, {420, 28}, Color::Hex(0xd9c9a3), 14, 0);
    // The fill has the same size as its background and is cut by fillAmount instead of being
    // resized: 0.62 shows about 260 of the 420 units.
    Image* bar = ui::CreatePanel("ProgressFill", &barBack->transform(), {0.5f, 0.5f}, {0, 0}, {420, 28},
                                 Color::Hex(0xffc93c), 14, 0);
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.62f;
    Button* upgrade =
        ui::CreateButton("Upgrade", c, {0.5f, 0.5f}, {225, 50}, {190, 86}, "Upgrade\n🪙 2,140");
    upgrade->gameObject().GetComponentInChildren<Text>()->fontSize = 26;
    // Golden sparks around the upgrade button, drawn inside the card.
    RectTransform* sparks =
        ui::CreateRect("UpgradeSys", &upgrade->transform(), {0.5f, 0.5f}, {0, 40}, {10, 10});
    auto* sparkle = sparks->gameObject().AddComponent<ParticleSystem>();
    sparkle->emissionRate = 30;
    // Speeds and sizes are in the interface's units here, which is why they are far larger than
    // those of the campus particles.
    sparkle->startSpeed = {30, 70};
    sparkle->startLifetime = {0.5f, 0.8f};
    sparkle->startSize = {8, 14};
    sparkle->startColor = Color::Hex(0xffe27a);
    // The end colour has zero alpha, so the sparks fade out instead of vanishing at the end of
    // their life.
    sparkle->endColor = Color::Hex(0xffb020, 0);
    sparkle->coneAngle = 50;
    sparkle->shapeRadius = 70;
    sparkle->randomSeed = 5;
    sparks->gameObject().AddComponent<UIParticle>();
    Button* locked = ui::CreateButton("AddSeat", c, {0.5f, 0.5f}, {225, -50}, {190, 70}, "🔒 96,000",
                                      ui::kGrey, ui::kGreyDark);
    // Stops the button from reacting; the locked look comes from the grey colours passed above.
    locked->interactable = false;
    locked->gameObject().GetComponentInChildren<Text>()->fontSize = 26;

    // Toggle, drop-down and input field.
    Toggle* toggle = ui::CreateToggle("AutoCollect", c, {0.5f, 0.5f}, {-190, -40}, "Auto collect");
    toggle->SetIsOn(true);
    Dropdown* drop = ui::CreateDropdown("Chapter", c, {0.5f, 0.5f}, {40, -40}, {200, 60});
    drop->AddOptions({"Chapter 1", "Chapter 2", "Chapter 3", "Chapter 4"});
    // Indexes start at 0, so this selects "Chapter 2". The options have to be added first, and no
    // change event is sent.
    drop->SetValueWithoutNotify(1);
    InputField* field =
        ui::CreateInputField("SchoolName", c, {0.5f, 0.5f}, {-120, -120}, {420, 62}, "School name…");
    field->characterLimit = 16;
    // The sample is 12 characters long, within the limit of 16 set above.
    field->SetTextWithoutNotify("Quillmere 魔法");

    // The lesson-time ring: a radial fill of a round shape.
    Image* ringBack =
        ui::CreatePanel("Ring", c, {0.5f, 0.5f}, {225, -140}, {84, 84}, Color::Hex(0xd9c9a3), 42, 0);
    Image* ring = ui::CreatePanel("RingFill", &ringBack->transform(), {0.5f, 0.5f}, {0, 0}, {84, 84},
                                  Color::Hex(0x49a3e0), 42, 0);
    // The corner radius of 42 is half of 84, which makes the square panel a circle; 0.7 of a full
    // turn then shows 252 degrees of it.
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = 2;
    ring->fillAmount = 0.7f;
    // A cream disc over the middle turns the filled circle into a band (84 - 58) / 2 = 13 wide. It
    // is created after the fill and before the hourglass so that it covers the one and not the
    // other.
    ui::CreatePanel("RingHole", &ringBack->transform(), {0.5f, 0.5f}, {0, 0}, {58, 58}, ui::kCream, 29, 0);
    Label(&ringBack->transform(), "⏳", 34, {0, 0}, {60, 60}, Color::White(), TextAnchor::MiddleCenter);

    // A scroll view with a vertical list and its scrollbar.
    ScrollRect* scroll = ui::CreateScrollView("Lessons", c, {0.5f, 0.5f}, {-170, -245}, {300, 110});
    const char* lessons[] = {"🔥 Fire sparks", "❄️ Frost breath", "🌿 Green thumb",
                             "⚡ Quick step",  "🌙 Moon song",         "🍀 Lucky charm"};
    for (const char* l : lessons) {
        // Rows go under the scroll view's content, not the view itself, so that they move when it
        // scrolls. Six rows of 40 need at least 240 units against a view 110 high, so there is
        // something to scroll.
        Image* row = ui::CreatePanel("Row", &scroll->content->transform(), {0.5f, 0.5f}, {0, 0}, {240, 40},
                                     ui::kCream, 10, 0);
        row->gameObject().AddComponent<LayoutElement>()->preferredHeight = 40;
        Label(&row->transform(), l, 22, {0, 0}, {220, 40}, ui::kInk, TextAnchor::MiddleLeft);
    }

    // A grid of item slots, and a horizontal row of skill slots.
    RectTransform* grid = ui::CreateRect("Items", c, {0.5f, 0.5f}, {150, -245}, {280, 110});
    auto* g = grid->gameObject().AddComponent<GridLayoutGroup>();
    // Four cells take 4 * 52 + 3 * 8 = 232 of the 280 units and a fifth would need 292, so the
    // eight items form two rows, which fill the height exactly: 2 * 52 + 6 = 110.
    g->cellSize = {52, 52};
    g->spacing = {8, 6};
    g->childAlignment = TextAnchor::MiddleCenter;
    const char* items[] = {"🧪", "📜", "🪄", "🔮", "🍄", "🪶", "🧹", "🕯️"};
    for (const char* it : items) {
        Image* slot = ui::CreatePanel("Slot", &grid->transform(), {0.5f, 0.5f}, {0, 0}, {52, 52},
                                      Color::Hex(0xe9e2fb), 12, 2);
        Label(&slot->transform(), it, 30, {0, 0}, {50, 50}, Color::White(), TextAnchor::MiddleCenter);
    }
    RectTransform* row = ui::CreateRect("Skills", c, {0.5f, 0}, {0, 42}, {640, 62});
    auto* h = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    // Five slots of 110 with four gaps of 12 take 598 of the row's 640 units.
    h->spacing = 12;
    h->childAlignment = TextAnchor::MiddleCenter;
    h->childForceExpandWidth = true;
    const char* skills[] = {"🔥", "❄️", "🔒", "🔒", "🏺"};
    for (int i = 0; i < 5; ++i) {
        // The icon itself marks a slot as locked. The conversion to std::string makes this compare
        // the text and not two pointers.
        bool open = std::string(skills[i]) != "🔒";
        Image* s = ui::CreatePanel("Skill", &row->transform(), {0.5f, 0.5f}, {0, 0}, {110, 58},
                                   open ? Color::Hex(0xe9e2fb) : Color::Hex(0xe6e0d2), 16, open ? 3 : 0);
        Label(&s->transform(), skills[i], 34, {0, 0}, {100, 56}, Color::White(), TextAnchor::MiddleCenter);
        if (!open) {
            // Locked slots draw through the grey material.
            auto grey = std::make_shared<Material>(Shader::Find("UI/ImageGreyShader"));
            grey->SetInt("_IsGray", -1);
            // The material goes on the graphics found in the slot, so that the lock icon turns
            // grey together with its panel.
            for (Graphic* gr : s->gameObject().GetComponentsInChildren<Graphic>()) gr->SetMaterial(grey);
        }
    }
}

// Defined here, where State is complete, because the unique_ptr needs the full type to delete it.
Gallery::~Gallery() = default;

}  // namespace app

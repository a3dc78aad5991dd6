// Canvas layout, drawing order and conversions.
#include "engine/ui/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
// Holds plain pointers without owning them, in the order the canvases were enabled. OnEnable adds
// and OnDisable and OnDestroy remove, so an entry must never outlast its canvas.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> r;
    return r;
}

// The walk starts at the parent and skips disabled canvases, so a nested canvas counts as a root
// once every canvas above it is disabled.
bool IsRootCanvas(const Canvas& c) {
    for (Transform* t = c.transform().parent(); t; t = t->parent())
        if (auto* p = t->gameObject().GetComponent<Canvas>(); p && p->enabled()) return false;
    return true;
}

// Rectangles are x, y, width, height, and a negative width means "no clip", so the other rectangle
// is returned whole. (0, 0, 100, 100) with (50, 50, 100, 100) gives (50, 50, 50, 50). Rectangles
// that do not meet give a width or height of 0, clamped so that an empty clip is not mistaken for
// no clip.
glm::vec4 Intersect(glm::vec4 a, glm::vec4 b) {
    if (a.z < 0) return b;
    if (b.z < 0) return a;
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

// Blends the two ratios as logarithms, so doubling one axis and halving the other cancel out at a
// match of 0.5. With a 720x1280 reference, a 1440x1280 screen has logs 1 and 0: match 0 gives 2,
// match 1 gives 1, and 0.5 gives about 1.41. A reference side of zero or less cannot be divided by
// and gives 1.
float CanvasScaler::ScaleFor(glm::vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float lw = std::log2(screen.x / referenceResolution.x), lh = std::log2(screen.y / referenceResolution.y);
    return std::pow(2.0f, lw + (lh - lw) * std::clamp(matchWidthOrHeight, 0.0f, 1.0f));
}

void CanvasScaler::ReadFields(const Value& f) {
    referenceResolution = f["referenceResolution"].AsVec2(referenceResolution);
    matchWidthOrHeight = f["matchWidthOrHeight"].AsFloat(matchWidthOrHeight);
}

void CanvasGroup::ReadFields(const Value& f) {
    alpha = f["alpha"].AsFloat(alpha);
    interactable = f["interactable"].AsBool(interactable);
    blocksRaycasts = f["blocksRaycasts"].AsBool(blocksRaycasts);
    ignoreParentGroups = f["ignoreParentGroups"].AsBool(ignoreParentGroups);
}

bool GroupsAllowInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // Tested before ignoreParentGroups: a group that ignores its parents can still block
            // interaction itself.
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

void Canvas::ReadFields(const Value& f) {
    sortingOrder = f["sortingOrder"].AsInt(sortingOrder);
}

// Layout returns early without a RectTransform, so one is added when the object has none.
void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    Registry().push_back(this);
    // One overlay draws every root canvas, lowest sorting order first, into one list.
    static int overlay = Renderer::Get().AddOverlay(1000, [](UiDrawList& list, int w, int h) {
        for (Canvas* c : All()) c->Draw(list, w, h);
    });
    (void)overlay;
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}

// Erasing a canvas that OnDisable has already removed changes nothing, so the two may both run.
void Canvas::OnDestroy() {
    std::erase(Registry(), this);
}

void Canvas::Update() {
    EventSystem::Get().ProcessFrame();
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry())
        if (c->isActiveAndEnabled() && IsRootCanvas(*c)) out.push_back(c);
    // The stable sort keeps canvases of equal sortingOrder in the order they were enabled. Drawing
    // and hit testing both use this list, so what is drawn last is also hit first.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : All()) c->Layout();
}

// Runs from Draw, from each hit test and from ForceUpdateCanvases, so it must give the same result
// when repeated. The scale is stored first, which keeps scaleFactor() current even when there is
// no rect to place.
void Canvas::Layout() {
    glm::vec2 screen = ScreenSize();
    auto* scaler = GetComponent<CanvasScaler>();
    scale_ = scaler && scaler->enabled() ? scaler->ScaleFor(screen) : 1.0f;
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    // An overlay canvas covers the screen: its world space is screen pixels.
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    // The size is in canvas units and the local scale turns it back into pixels: a 1440x2560
    // screen at scale 2 gets a 720x1280 rect that still covers the whole screen.
    rt->sizeDelta = screen / scale_;
    if (transform().localScale() != glm::vec3(scale_, scale_, 1))
        transform().SetLocalScale(glm::vec3(scale_, scale_, 1));
    if (transform().localRotation() != glm::quat(1, 0, 0, 0))
        transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    // The screen, centred on the origin, is the root's parent rect: the pivot goes to the screen centre.
    rt->SetAnchoredPosition(screen * 0.5f);
    rt->Recalculate();
    for (int i = 0; i < transform().childCount(); ++i) layoutNode(transform().GetChild(i)->gameObject());
}

// Places a parent before its children, since their rects derive from its own. Checking activeSelf
// is enough because the walk never descends below an inactive child. An object without a
// RectTransform is not placed, but its children are still visited.
void Canvas::layoutNode(GameObject& object) {
    if (!object.activeSelf()) return;
    RectTransform* rt = object.GetComponent<RectTransform>();
    if (rt) {
        if (auto* fit = object.GetComponent<ContentSizeFitter>(); fit && fit->enabled()) {
            glm::vec2 pref = PreferredSizeOf(object);
            // This is the size the anchors alone give, and sizeDelta adds to it. For a preferred
            // width of 300 under a 400 wide parent, anchors 0 to 1 need a sizeDelta of -100, while
            // anchors that coincide need 300.
            glm::vec2 parent = rt->ParentRect().size * (rt->anchorMax - rt->anchorMin);
            if (fit->horizontalFit == ContentSizeFitter::Fit::PreferredSize)
                rt->sizeDelta.x = pref.x - parent.x;
            if (fit->verticalFit == ContentSizeFitter::Fit::PreferredSize)
                rt->sizeDelta.y = pref.y - parent.y;
        }
        // Must come after the fitter has changed sizeDelta and before the group arranges children
        // inside this rect.
        rt->Recalculate();
        if (auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) group->Apply(*rt);
    }
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) layoutNode(t.GetChild(i)->gameObject());
}

void Canvas::Visit(const std::function<bool(GameObject&, const VisitState&)>& visit) {
    if (!gameObject().activeInHierarchy()) return;
    visitNode(gameObject(), VisitState{}, visit);
}

// The state is passed by value, so what an object adds reaches its own subtree but not its
// siblings. Groups and the mask are applied before the visitor is called, so they affect the
// object itself too.
void Canvas::visitNode(GameObject& object, VisitState state,
                       const std::function<bool(GameObject&, const VisitState&)>& visit) {
    if (!object.activeInHierarchy()) return;
    for (CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        // An ignoring group replaces what was inherited, while others combine with it: alpha 0.5
        // under 0.5 gives 0.25, or 0.5 when ignoring. The clip is not reset by either.
        if (g->ignoreParentGroups) {
            state.alpha = g->alpha;
            state.interactable = g->interactable;
            state.blocksRaycasts = g->blocksRaycasts;
        } else {
            state.alpha *= g->alpha;
            state.interactable = state.interactable && g->interactable;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        }
    }
    if (auto* mask = object.GetComponent<RectMask2D>(); mask && mask->enabled()) {
        if (auto* rt = object.GetComponent<RectTransform>()) {
            glm::vec2 c[4];
            rt->GetWorldCorners(c);
            // The clip is an axis-aligned box around the four corners, so a rotated mask clips to
            // its bounds and not to its tilted edges.
            glm::vec2 mn = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
            glm::vec2 mx = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
            state.clip = Intersect(state.clip, glm::vec4(mn, mx - mn));
        }
    }
    if (!visit(object, state)) return;
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) visitNode(t.GetChild(i)->gameObject(), state, visit);
}

void Canvas::Draw(UiDrawList& list, int width, int height) {
    Layout();
    // One unit per pixel with the origin at the bottom left, the same space in which Layout places
    // the root.
    list.projection = glm::ortho(0.0f, float(width), 0.0f, float(height));
    UiBatch batch(list);
    double time = World::Current() ? World::Current()->time() : 0;
    Visit([&](GameObject& object, const VisitState& state) {
        if (state.alpha <= 0.001f) return false;  // invisible subtree
        glm::ivec4 scissor{0, 0, -1, -1};
        if (state.clip.z >= 0)
            scissor = {int(std::floor(state.clip.x)), int(std::floor(state.clip.y)),
                       int(std::ceil(state.clip.z)), int(std::ceil(state.clip.w))};
        // Set for every visited object, because the batch is shared and would otherwise keep the
        // clip of the object before it.
        batch.SetScissor(scissor);
        for (Graphic* g : object.GetComponents<Graphic>()) {
            if (!g->enabled()) continue;
            UiDrawContext ctx;
            ctx.world = object.transform().localToWorldMatrix();
            ctx.alpha = state.alpha;
            ctx.scaleFactor = scale_;
            ctx.time = time;
            g->Populate(batch, ctx);
        }
        return true;
    });
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen, glm::vec2& local) {
    // The transform's cached inverse is glm::inverse of the same matrix: a label that follows the campus
    // asks this of the same still layer every frame.
    const glm::mat4& inv = rect.transform().worldToLocalMatrix();
    // The point has w = 1 and the direction below has w = 0, so translation moves the point but
    // leaves the direction alone.
    glm::vec4 p = inv * glm::vec4(screen, 0, 1);
    // A rect turned about x or y: intersect the view ray (along z) with its plane.
    glm::vec4 d = inv * glm::vec4(0, 0, 1, 0);
    // The ray runs parallel to the rect's plane, so dividing by d.z is not possible. Only a point
    // already in the plane has an answer; otherwise local is left untouched.
    if (std::abs(d.z) < 1e-6f) {
        if (std::abs(p.z) > 1e-4f) return false;
        local = glm::vec2(p);
        return true;
    }
    // Solves p.z + t * d.z = 0, the place where the ray meets local z = 0. With p.z = 4 and d.z =
    // 2, t is -2.
    float t = -p.z / d.z;
    local = glm::vec2(p + d * t);
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen) {
    glm::vec2 local;
    // The && matters: local has no value unless the conversion succeeded.
    return ScreenPointToLocalPointInRectangle(rect, screen, local) && rect.rect().Contains(local);
}

}  // namespace engine

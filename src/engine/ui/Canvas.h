// The interface canvas (its tree is drawn over the scene, in sorting order), its scaler, canvas groups,
// rectangle masks, and the layout pass that places every rect before drawing and hit tests.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic;

// Scales the canvas so a reference resolution fills the screen, matching width (0), height (1) or a
// blend of both in between.
class CanvasScaler : public Component {
public:
    glm::vec2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0;
    float ScaleFor(glm::vec2 screen) const;
    void ReadFields(const Value& fields) override;
};

// Alpha, interactivity and raycast blocking for a subtree.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    void ReadFields(const Value& fields) override;
};

// Clips its subtree to its own rect (scroll views' viewports).
class RectMask2D : public Component {};

class Canvas : public Component {
public:
    int sortingOrder = 0;

    // Root canvases enabled in the scene, lowest sorting order first.
    static std::vector<Canvas*> All();
    float scaleFactor() const { return scale_; }
    // Lays out every rect of the tree for the current screen.
    void Layout();
    // Lays out every canvas (before a hit test or when code needs fresh rects).
    static void ForceUpdateCanvases();
    void Draw(UiDrawList& list, int width, int height);

    // Walks the active tree in draw order with the alpha, clip rect (pixels; w < 0 none) and raycast
    // flags that apply to each object; return false from `visit` to skip an object's subtree.
    struct VisitState {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        glm::vec4 clip{0, 0, -1, -1};  // x, y, w, h in pixels
    };
    void Visit(const std::function<bool(GameObject&, const VisitState&)>& visit);

    void ReadFields(const Value& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The first canvas to update in a frame runs that frame's pointer events.
    void Update() override;

private:
    void layoutNode(GameObject& object);
    void visitNode(GameObject& object, VisitState state,
                   const std::function<bool(GameObject&, const VisitState&)>& visit);
    float scale_ = 1;
};

// True when the object or an ancestor has an interactable-false canvas group (up to an ignoring one).
bool GroupsAllowInteraction(const GameObject& object);

// Converts a screen point into the local space of a rect (the scene camera argument of other engines
// is not needed for overlay canvases). False when the rect's plane is edge-on.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen, glm::vec2& local);
// Whether a screen point lies inside a rect.
bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen);

}  // namespace engine

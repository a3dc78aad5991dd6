// Layout groups, elements and fitters.
#include "engine/ui/LayoutGroup.h"

#include <cmath>

#include "engine/scene/Value.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
// Measures and places the children of linear and grid layout groups. Measuring runs up from the
// leaves: PreferredSizeOf asks a nested group for its Preferred, which for a linear group asks its
// own children in turn. Apply handles one group: it collects the children that count, works out
// sizes and positions inside the padding, and gives each to Place, which pins it to the parent's
// top-left corner. Alignment splits the anchor's number into row and column, so 5 is row 1, column
// 2 and gives (1, 0.5).
glm::vec2 AlignmentFactor(TextAnchor a) {
    int row = int(a) / 3, col = int(a) % 3;
    return {col * 0.5f, row * 0.5f};  // x: 0 left .. 1 right; y: 0 top .. 1 bottom
}

// Places a child so its rect's top-left corner sits at (x, -y) from the parent's top-left corner.
void Place(RectTransform& child, const UiRect& parent, float x, float y, glm::vec2 size) {
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    // The anchored position refers to the pivot, so the step from the corner to the pivot is
    // added. A 100 by 40 child with a centred pivot, placed at x = 10, y = 20, gets (10, -20) +
    // (50, -20) = (60, -40).
    glm::vec2 topLeftToPivot{size.x * child.pivot.x, -size.y * (1 - child.pivot.y)};
    (void)parent;
    child.SetAnchoredPosition(glm::vec2(x, -y) + topLeftToPivot);
}
}  // namespace

// Each axis is settled on its own, with a negative number meaning no wish: first the
// LayoutElement, then the group or graphic, then the current size. An element asking for width 80
// and height -1 on a graphic that prefers 30 by 20 gives 80 by 20.
glm::vec2 PreferredSizeOf(GameObject& object) {
    glm::vec2 size{-1, -1};
    if (auto* e = object.GetComponent<LayoutElement>(); e && e->enabled())
        size = {e->preferredWidth, e->preferredHeight};
    // With both axes given, the subtree below need not be measured.
    if (size.x >= 0 && size.y >= 0) return size;
    glm::vec2 from{-1, -1};
    // An enabled group takes precedence over a graphic on the same object, so a panel's background
    // picture doesn't affect its size.
    if (auto* g = object.GetComponent<LayoutGroup>(); g && g->enabled()) {
        from = g->Preferred();
    } else if (auto* gr = object.GetComponent<Graphic>(); gr && gr->enabled()) {
        from = gr->PreferredSize();
    }
    RectTransform* rt = object.GetComponent<RectTransform>();
    glm::vec2 current = rt ? rt->ComputedSize() : glm::vec2(0);
    for (int a = 0; a < 2; ++a)
        if (size[a] < 0) size[a] = from[a] >= 0 ? from[a] : current[a];
    return size;
}

void LayoutElement::ReadFields(const Value& f) {
    // The current value is passed as the default, so an absent key leaves its field as it was. The
    // groups and the fitter below read their fields the same way.
    ignoreLayout = f["ignoreLayout"].AsBool(ignoreLayout);
    minWidth = f["minWidth"].AsFloat(minWidth);
    minHeight = f["minHeight"].AsFloat(minHeight);
    preferredWidth = f["preferredWidth"].AsFloat(preferredWidth);
    preferredHeight = f["preferredHeight"].AsFloat(preferredHeight);
    flexibleWidth = f["flexibleWidth"].AsFloat(flexibleWidth);
    flexibleHeight = f["flexibleHeight"].AsFloat(flexibleHeight);
}

// Children come in hierarchy order. Inactive ones, those without a RectTransform and those that
// ignore layout are left out entirely, so they take up no spacing or grid cell either.
std::vector<RectTransform*> LayoutGroup::children() const {
    std::vector<RectTransform*> out;
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& c = t.GetChild(i)->gameObject();
        if (!c.activeSelf()) continue;
        auto* rt = c.GetComponent<RectTransform>();
        if (!rt) continue;
        if (auto* e = c.GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

void LayoutGroup::ReadFields(const Value& f) {
    const Value& p = f["padding"];
    padding.left = p["left"].AsFloat(padding.left);
    padding.right = p["right"].AsFloat(padding.right);
    padding.top = p["top"].AsFloat(padding.top);
    padding.bottom = p["bottom"].AsFloat(padding.bottom);
    childAlignment = TextAnchor(f["childAlignment"].AsInt(int(childAlignment)));
}

void LinearLayoutGroup::ReadFields(const Value& f) {
    LayoutGroup::ReadFields(f);
    spacing = f["spacing"].AsFloat(spacing);
    childControlWidth = f["childControlWidth"].AsBool(childControlWidth);
    childControlHeight = f["childControlHeight"].AsBool(childControlHeight);
    childForceExpandWidth = f["childForceExpandWidth"].AsBool(childForceExpandWidth);
    childForceExpandHeight = f["childForceExpandHeight"].AsBool(childForceExpandHeight);
}

glm::vec2 LinearLayoutGroup::Preferred() {
    glm::vec2 total{0, 0};
    auto kids = children();
    for (RectTransform* c : kids) {
        glm::vec2 p = PreferredSizeOf(c->gameObject());
        // Sizes add up along the group's axis, and the largest counts across it. A horizontal
        // group with children of 50 by 20 and 30 by 40 and a spacing of 10 prefers 90 by 40,
        // before padding.
        total[axis_] += p[axis_];
        total[1 - axis_] = std::max(total[1 - axis_], p[1 - axis_]);
    }
    // The size is unsigned, so without the test an empty group would wrap to a huge number of
    // gaps.
    if (!kids.empty()) total[axis_] += spacing * float(kids.size() - 1);
    return total + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void LinearLayoutGroup::Apply(RectTransform& self) {
    UiRect r = self.rect();
    auto kids = children();
    // Later steps subtract one from the count and divide by it, so they need at least one child.
    if (kids.empty()) return;
    glm::vec2 inner{r.size.x - padding.left - padding.right, r.size.y - padding.top - padding.bottom};
    bool control[2] = {childControlWidth, childControlHeight};
    bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    int main = axis_, cross = 1 - axis_;
    std::vector<glm::vec2> sizes;
    float used = 0;
    for (RectTransform* c : kids) {
        glm::vec2 current = c->ComputedSize();
        // Preferred sizes are worked out only if the group controls an axis; an axis it doesn't
        // control gets the child's current size back below.
        glm::vec2 s = control[main] || control[cross] ? PreferredSizeOf(c->gameObject()) : current;
        if (!control[main]) s[main] = current[main];
        if (!control[cross]) s[cross] = current[cross];
        if (control[cross] && expand[cross]) s[cross] = inner[cross];
        sizes.push_back(s);
        used += s[main];
    }
    float gaps = spacing * float(kids.size() - 1);
    float free = inner[main] - used - gaps;
    float extraEach = 0, extraGap = 0;
    if (expand[main] && free > 0) {
        if (control[main]) {
            // With 320 units inside, three children of 60 and a spacing of 10, free is 320 - 180 -
            // 20 = 120, so each child grows by 40 to 100.
            extraEach = free / float(kids.size());
        } else {
            // Children keep their size; the free room goes between and around them evenly.
            extraGap = free / float(kids.size());
        }
        // The room has been handed out, so the alignment below must not shift the children by it
        // again.
        free = 0;
    }
    glm::vec2 align = AlignmentFactor(childAlignment);
    // Free room is negative when the children don't fit. It then counts as zero, so they start at
    // the padding and run over the far end.
    float pos = (main == 0 ? padding.left : padding.top) + std::max(0.0f, free) * align[main];
    for (size_t i = 0; i < kids.size(); ++i) {
        glm::vec2 s = sizes[i];
        s[main] += extraEach;
        // Not clamped, unlike the main axis: a centred child that is too large sticks out equally
        // on both sides.
        float crossStart =
            (cross == 0 ? padding.left : padding.top) + (inner[cross] - s[cross]) * align[cross];
        // Half of the extra gap goes before the first child and half is left after the last, with
        // a whole one between neighbours.
        float offset = pos + extraGap * 0.5f;
        if (main == 0)
            Place(*kids[i], r, offset, crossStart, s);
        else
            Place(*kids[i], r, crossStart, offset, s);
        pos += s[main] + spacing + extraGap;
    }
}

void GridLayoutGroup::ReadFields(const Value& f) {
    LayoutGroup::ReadFields(f);
    cellSize = f["cellSize"].AsVec2(cellSize);
    spacing = f["spacing"].AsVec2(spacing);
    constraint = Constraint(f["constraint"].AsInt(int(constraint)));
    constraintCount = f["constraintCount"].AsInt(constraintCount);
}

int GridLayoutGroup::columnsFor(float width, int count) const {
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
    if (constraint == Constraint::FixedRowCount)
        return std::max(1, (count + std::max(1, constraintCount) - 1) / std::max(1, constraintCount));
    float inner = width - padding.left - padding.right;
    // n columns need only n - 1 gaps, so one spacing is added before dividing. For 320 units,
    // cells of 100 and a spacing of 10, 330 / 110 gives 3. The small extra keeps an exact fit from
    // being rounded down.
    return std::max(1, int(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
}

glm::vec2 GridLayoutGroup::Preferred() {
    int n = int(children().size());
    RectTransform* self = GetComponent<RectTransform>();
    // A flexible grid wraps at its present width, so its preferred height depends on the width it
    // has when asked.
    int cols = columnsFor(self ? self->rect().size.x : 0, n);
    // Keeps a wide flexible grid from asking for columns it has no children for; fixed counts are
    // left as they are.
    if (constraint == Constraint::Flexible) cols = std::min(cols, std::max(1, n));
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    return {padding.left + padding.right + cols * cellSize.x + std::max(0, cols - 1) * spacing.x,
            padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void GridLayoutGroup::Apply(RectTransform& self) {
    UiRect r = self.rect();
    auto kids = children();
    int n = int(kids.size());
    if (n == 0) return;
    int cols = columnsFor(r.size.x, n);
    int rows = (n + cols - 1) / cols;
    // Alignment uses the occupied columns only, so two children in a four-column grid are centred
    // as a pair.
    int usedCols = std::min(cols, n);
    glm::vec2 block{usedCols * cellSize.x + (usedCols - 1) * spacing.x,
                    rows * cellSize.y + (rows - 1) * spacing.y};
    glm::vec2 inner{r.size.x - padding.left - padding.right, r.size.y - padding.top - padding.bottom};
    glm::vec2 align = AlignmentFactor(childAlignment);
    float x0 = padding.left + (inner.x - block.x) * align.x, y0 = padding.top + (inner.y - block.y) * align.y;
    for (int i = 0; i < n; ++i) {
        // Fills row by row from the top left. A short last row starts at the block's left edge and
        // isn't aligned by itself.
        int c = i % cols, row = i / cols;
        Place(*kids[size_t(i)], r, x0 + c * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y),
              cellSize);
    }
}

void ContentSizeFitter::ReadFields(const Value& f) {
    horizontalFit = Fit(f["horizontalFit"].AsInt(int(horizontalFit)));
    verticalFit = Fit(f["verticalFit"].AsInt(int(verticalFit)));
}

}  // namespace engine

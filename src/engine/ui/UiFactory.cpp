// Widget builders.
#include "engine/ui/UiFactory.h"

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Builds ready-wired widgets from game objects, rects and components, and returns the main
// component of each. CreateRect places a rect, CreatePanel puts a rounded image on it, and the
// larger builders stack panels and texts, then attach the behaviour and point it at those parts.
// Nothing is kept here between calls. Offsets are measured from the anchor to the centre of the
// rect, except where a pivot is changed.
Canvas* CreateCanvas(const std::string& name, float match, int sortingOrder) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<RectTransform>();
    auto* scaler = o->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = match;
    auto* canvas = o->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    // Laid out once the match and sorting order are set, so this first layout already works with
    // them.
    canvas->Layout();
    return canvas;
}

RectTransform* CreateRect(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 position,
                          glm::vec2 size) {
    GameObject* o = GameObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    // With both anchors on one point the parent's size adds nothing, so sizeDelta is the full size
    // of the rect.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return rt;
}

Image* CreatePanel(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size, Color fill, float radius, float border, Color borderColor) {
    RectTransform* rt = CreateRect(name, parent, anchor, position, size);
    auto* img = rt->gameObject().AddComponent<Image>();
    img->type = Image::Type::RoundedRect;
    img->color = fill;
    img->cornerRadius = radius;
    img->borderWidth = border;
    img->borderColor = borderColor;
    return img;
}

Text* CreateText(const std::string& name, Transform* parent, const std::string& text, float fontSize,
                 Color color, TextAnchor alignment, glm::vec2 size) {
    GameObject* o = GameObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    // Only a size of zero in both directions means filling the parent; {0, 40} counts as a given
    // size and makes a rect of no width.
    if (size == glm::vec2(0)) {
        rt->Stretch();
    } else {
        rt->sizeDelta = size;
        rt->SetAnchoredPosition({0, 0});
    }
    auto* t = o->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = alignment;
    // Texts let taps through, so a label does not cover the button or field it lies on.
    t->raycastTarget = false;
    return t;
}

Button* CreateButton(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size, const std::string& label, Color fill, Color shade) {
    Image* img = CreatePanel(name, parent, anchor, position, size, fill, 18, 3, kInk);
    img->shadowOffset = {0, -6};
    img->shadowColor = shade;
    auto* b = img->gameObject().AddComponent<Button>();
    b->targetGraphic = img;
    // The label fills the button, and its font follows the height: a button 80 high gets size 32.
    Text* t = CreateText("Text", &img->transform(), label, size.y * 0.4f, Color::White());
    t->fontStyle = FontStyle::Bold;
    t->outlineWidth = 2;
    t->outlineColor = kInk;
    return b;
}

Toggle* CreateToggle(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 position,
                     const std::string& label) {
    RectTransform* rt = CreateRect(name, parent, anchor, position, {260, 56});
    // The box is centred 28 from the left edge and 48 wide, so it covers 4 to 52 of the 260.
    Image* box = CreatePanel("Background", &rt->transform(), {0, 0.5f}, {28, 0}, {48, 48}, kCream, 12, 3);
    Image* check = CreatePanel("Checkmark", &box->transform(), {0.5f, 0.5f}, {0, 0}, {28, 28}, kGreen, 7, 0);
    check->raycastTarget = false;
    Text* t = CreateText("Label", &rt->transform(), label, 26, kInk, TextAnchor::MiddleLeft, {190, 56});
    t->rectTransform()->anchorMin = t->rectTransform()->anchorMax = {0, 0.5f};
    // The position is that of the centre: 70 is the left edge of the label and 95 half its width
    // of 190, so it runs from 70 to 260, the right edge of the toggle.
    t->rectTransform()->SetAnchoredPosition({70 + 95, 0});
    auto* toggle = rt->gameObject().AddComponent<Toggle>();
    toggle->targetGraphic = box;
    toggle->graphic = check;
    // The toggle is already off, so this changes no state; set still calls showMark, which hides
    // the check mark. The graphic has to be assigned before it.
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

Dropdown* CreateDropdown(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 position,
                         glm::vec2 size) {
    Image* img = CreatePanel(name, parent, anchor, position, size, kCream, 14, 3);
    auto* d = img->gameObject().AddComponent<Dropdown>();
    d->targetGraphic = img;
    Text* caption = CreateText("Label", &img->transform(), "", 26, kInk, TextAnchor::MiddleLeft);
    // On a stretched rect sizeDelta is added to the parent's size. In a drop-down 300 wide the
    // caption is 230 wide and, moved 20 to the left, covers 15 to 245, clear of the arrow at 252
    // to 292.
    caption->rectTransform()->sizeDelta = {-70, 0};
    caption->rectTransform()->SetAnchoredPosition({-20, 0});
    d->captionText = caption;
    Text* arrow =
        CreateText("Arrow", &img->transform(), "▼", 22, kPurple, TextAnchor::MiddleCenter, {40, 40});
    arrow->rectTransform()->anchorMin = arrow->rectTransform()->anchorMax = {1, 0.5f};
    arrow->rectTransform()->SetAnchoredPosition({-28, 0});
    return d;
}

InputField* CreateInputField(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 position,
                             glm::vec2 size, const std::string& placeholder) {
    Image* img = CreatePanel(name, parent, anchor, position, size, Color::White(), 14, 3);
    auto* f = img->gameObject().AddComponent<InputField>();
    f->targetGraphic = img;
    Text* ph =
        CreateText("Placeholder", &img->transform(), placeholder, 26, kGreyDark, TextAnchor::MiddleLeft);
    // Leaves 16 free on the left and right; the typed text below uses the same inset, so both
    // start at the same place.
    ph->rectTransform()->sizeDelta = {-32, 0};
    Text* t = CreateText("Text", &img->transform(), "", 26, kInk, TextAnchor::MiddleLeft);
    t->rectTransform()->sizeDelta = {-32, 0};
    // Typed text stays on one line and runs past the rect instead of breaking.
    t->wrap = false;
    f->textComponent = t;
    f->placeholder = ph;
    return f;
}

ScrollRect* CreateScrollView(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 position,
                             glm::vec2 size) {
    Image* bg = CreatePanel(name, parent, anchor, position, size, kSand, 16, 3);
    auto* scroll = bg->gameObject().AddComponent<ScrollRect>();
    RectTransform* viewport =
        CreateRect("Viewport", &bg->transform(), {0.5f, 0.5f}, {-12, 0}, size - glm::vec2(40, 16));
    viewport->gameObject().AddComponent<RectMask2D>();
    RectTransform* content = CreateRect("Content", &viewport->transform(), {0, 1}, {0, 0}, {0, 0});
    // Stretched along the top edge of the viewport with the pivot on top, so the content keeps its
    // top in place and grows downwards. Size and position are set again because the anchors they
    // refer to have changed.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 0};
    content->SetAnchoredPosition({0, 0});
    auto* layout = content->gameObject().AddComponent<VerticalLayoutGroup>();
    layout->spacing = 8;
    layout->padding = {4, 4, 4, 4};
    layout->childControlWidth = true;
    layout->childForceExpandWidth = true;
    auto* fit = content->gameObject().AddComponent<ContentSizeFitter>();
    // The height comes from the items the layout group stacks, so the zero height given above is
    // only a start.
    fit->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    scroll->content = content;
    scroll->viewport = viewport;
    // The scrollbar on the right.
    Image* track =
        CreatePanel("Scrollbar", &bg->transform(), {1, 0.5f}, {-16, 0}, {14, size.y - 20}, kGrey, 7, 0);
    // The height of 40 is a starting size; the scrollbar gets this rect as its handle.
    Image* handle = CreatePanel("Handle", &track->transform(), {0.5f, 0.5f}, {0, 0}, {14, 40}, kPurple, 7, 0);
    auto* bar = track->gameObject().AddComponent<Scrollbar>();
    bar->handleRect = handle->rectTransform();
    bar->targetGraphic = handle;
    scroll->verticalScrollbar = bar;
    return scroll;
}

}  // namespace engine::ui

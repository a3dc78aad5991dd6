// Drop-down list building and choice.
#include "engine/ui/Dropdown.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {
RectTransform* NewRect(const char* name, Transform* parent) {
    GameObject* o = GameObject::Create(name, parent);
    return o->AddComponent<RectTransform>();
}

// Overwrites the result on the way up, so the outermost canvas wins; null when there is none. A
// list parented there is not clipped by masks between that canvas and the drop-down.
Canvas* RootCanvas(GameObject& o) {
    Canvas* found = nullptr;
    for (Transform* t = &o.transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}
}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

// The value goes back to 0 without onValueChanged being invoked, even if it was different before.
void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // options is public and can shrink without value_ following, so the index is checked here. An
    // index outside the list shows an empty caption and no image.
    const OptionData* o = value_ >= 0 && value_ < int(options.size()) ? &options[size_t(value_)] : nullptr;
    if (captionText) captionText->SetText(o ? o->text : "");
    if (captionImage) {
        captionImage->sprite = o ? o->image : nullptr;
        captionImage->enabled();
        captionImage->SetEnabled(o && o->image);
    }
}

void Dropdown::set(int v, bool notify) {
    // An empty list needs its own case, because std::clamp must not be given an upper bound (-1)
    // below the lower one. With three options, 7 becomes 2 and -1 becomes 0.
    if (options.empty())
        v = 0;
    else
        v = std::clamp(v, 0, int(options.size()) - 1);
    // Setting the same value still refreshes the caption, since the option's text may have
    // changed, but never notifies.
    if (v == value_) {
        RefreshShownValue();
        return;
    }
    // Stored and shown before the listeners run, so they already read the new value.
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    // The list and blocker hang under the root canvas and not under this object, so disabling the
    // drop-down would not hide them by itself.
    Hide();
    Selectable::OnDisable();
}

// Builds the whole list anew on each opening, so it shows the options as they are now; changes
// made while it is open do not appear. The blocker is created before the list, which makes the
// list the later sibling, drawn and hit above it.
void Dropdown::Show() {
    if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable()) return;
    Canvas* canvas = RootCanvas(gameObject());
    RectTransform* self = GetComponent<RectTransform>();
    if (!canvas || !self) return;
    Transform* root = &canvas->transform();
    RectTransform* rootRect = canvas->GetComponent<RectTransform>();

    // The blocker covers the screen under the list; tapping it closes the list.
    RectTransform* blocker = NewRect("Blocker", root);
    blocker->Stretch();
    // Hit tests look only at graphics, so the blocker needs an image even though it is fully
    // transparent.
    auto* bimg = blocker->gameObject().AddComponent<Image>();
    bimg->color = Color::Clear();
    auto* bbtn = blocker->gameObject().AddComponent<Button>();
    bbtn->onClick.AddListener([this] { Hide(); });
    blocker_ = &blocker->gameObject();

    // The list sits under the drop-down, as wide as it.
    glm::vec2 corners[4];
    self->GetWorldCorners(corners);
    glm::vec2 bottomLeft, topRight;
    // Converts pixels to the root's local units, which removes the canvas scale: a drop-down 360
    // pixels wide on a canvas of scale 2 gives a list 180 wide.
    ScreenPointToLocalPointInRectangle(*rootRect, corners[0], bottomLeft);
    ScreenPointToLocalPointInRectangle(*rootRect, corners[2], topRight);
    float width = topRight.x - bottomLeft.x;
    // The extra 12 matches the viewport's inset below. With items of 64, three options give 204,
    // while eight would give 524 and are cut to 400 and scroll.
    float height = std::min(maxListHeight, itemHeight * float(options.size()) + 12);
    RectTransform* list = NewRect("Dropdown List", root);
    list->pivot = {0, 1};
    list->sizeDelta = {width, height};
    // The pivot is the top left corner, so this y is the list's top edge. With the drop-down from
    // -500 to -440, a height of 204 and a root bottom of -640, the list would end at -708. It
    // flips to a top of -232, and its bottom at -436 stays 4 above the drop-down.
    list->SetAnchoredPosition({bottomLeft.x, bottomLeft.y - 4});
    // Flip above when there is no room below.
    if (bottomLeft.y - 4 - height < rootRect->rect().min.y)
        list->SetAnchoredPosition({bottomLeft.x, topRight.y + 4 + height});
    auto* bg = list->gameObject().AddComponent<Image>();
    bg->type = Image::Type::RoundedRect;
    bg->cornerRadius = 14;
    bg->color = listColor;
    bg->borderWidth = 3;
    bg->borderColor = Color::Hex(0x3a2e4a);
    list_ = &list->gameObject();

    RectTransform* viewport = NewRect("Viewport", &list->transform());
    viewport->anchorMin = {0, 0};
    viewport->anchorMax = {1, 1};
    viewport->sizeDelta = {-12, -12};
    viewport->SetAnchoredPosition({0, 0});
    viewport->gameObject().AddComponent<RectMask2D>();
    auto* vimg = viewport->gameObject().AddComponent<Image>();
    vimg->color = Color::Clear();
    RectTransform* content = NewRect("Content", &viewport->transform());
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    // Full height of all rows, hung from the viewport's top edge; a positive anchored y moves it
    // up and brings later rows into view.
    content->sizeDelta = {0, itemHeight * float(options.size())};
    content->SetAnchoredPosition({0, 0});
    auto* scroll = list->gameObject().AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->movementType = ScrollRect::MovementType::Clamped;

    auto* group = content->gameObject().AddComponent<ToggleGroup>();
    group->allowSwitchOff = true;
    for (size_t i = 0; i < options.size(); ++i) {
        RectTransform* item =
            NewRect(("Item " + std::to_string(i) + ": " + options[i].text).c_str(), &content->transform());
        item->anchorMin = {0, 1};
        item->anchorMax = {1, 1};
        item->pivot = {0.5f, 1};
        item->sizeDelta = {0, itemHeight - 4};
        // Rows step down by itemHeight but are 4 shorter, which leaves the gap between them: row 2
        // starts at -128 and is 60 high.
        item->SetAnchoredPosition({0, -float(i) * itemHeight});
        RectTransform* back = NewRect("Item Background", &item->transform());
        back->Stretch();
        auto* bgi = back->gameObject().AddComponent<Image>();
        bgi->type = Image::Type::RoundedRect;
        bgi->cornerRadius = 10;
        bgi->color = itemColor;
        RectTransform* check = NewRect("Item Checkmark", &item->transform());
        check->anchorMin = check->anchorMax = {0, 0.5f};
        check->sizeDelta = {18, 18};
        check->SetAnchoredPosition({20, 0});
        auto* ci = check->gameObject().AddComponent<Image>();
        ci->type = Image::Type::RoundedRect;
        ci->cornerRadius = 9;
        ci->color = checkColor;
        float textLeft = 40;
        if (options[i].image) {
            RectTransform* im = NewRect("Item Image", &item->transform());
            im->anchorMin = im->anchorMax = {0, 0.5f};
            im->sizeDelta = {itemHeight - 16, itemHeight - 16};
            im->SetAnchoredPosition({textLeft + (itemHeight - 16) * 0.5f, 0});
            auto* ii = im->gameObject().AddComponent<Image>();
            ii->sprite = options[i].image;
            ii->preserveAspect = true;
            ii->raycastTarget = false;
            // Image width plus a gap of 8. At itemHeight 64 the image spans 40 to 88 and the text
            // starts at 96.
            textLeft += itemHeight - 8;
        }
        RectTransform* label = NewRect("Item Label", &item->transform());
        label->anchorMin = {0, 0};
        label->anchorMax = {1, 1};
        // Leaves 8 free at the right: in a row 300 wide with textLeft 40, the label is 252 wide
        // and ends at 292.
        label->sizeDelta = {-textLeft - 8, 0};
        label->pivot = {0, 0.5f};
        label->SetAnchoredPosition({textLeft, 0});
        auto* t = label->gameObject().AddComponent<Text>();
        t->SetText(options[i].text);
        t->fontSize = fontSize;
        t->color = textColor;
        t->alignment = TextAnchor::MiddleLeft;
        t->wrap = false;
        t->raycastTarget = false;
        auto* toggle = item->gameObject().AddComponent<Toggle>();
        toggle->targetGraphic = bgi;
        toggle->graphic = ci;
        // Done without notifying and before the listener is added, so building the list cannot
        // choose an option or close it.
        toggle->SetIsOnWithoutNotify(int(i) == value_);
        toggle->SetGroup(group);
        // Copied for the lambda, which runs long after the loop has ended. Picking the current
        // option again passes through set() without a notification, and the list still closes.
        int index = int(i);
        toggle->onValueChanged.AddListener([this, index](bool) {
            SetValue(index);
            Hide();
        });
    }
    // Show the chosen item.
    float room = content->sizeDelta.y - (height - 12);
    if (room > 0)
        content->SetAnchoredPosition(
            {0, std::min(room, std::max(0.0f, float(value_) * itemHeight - (height - 12) * 0.5f))});
}

void Dropdown::Hide() {
    if (GameObject* l = list_.get()) Destroy(l);
    if (GameObject* b = blocker_.get()) Destroy(b);
    // Cleared at once, so IsExpanded() is false straight after this call. Calling Hide on a closed
    // list does nothing.
    list_ = nullptr;
    blocker_ = nullptr;
}

}  // namespace engine

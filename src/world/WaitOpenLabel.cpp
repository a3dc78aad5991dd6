// The build marker's label: a copy of the marker's template in the interface's follow layer, kept over the
// plot after everything has moved each frame and shown only while the marker is.
#include "world/WaitOpenLabel.h"

#include <array>

#include "engine/scene/GameObject.h"
#include "engine/scene/Value.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ScreenToWorldMgr.h"
#include "world/WaitOpen.h"

namespace world {

namespace {

// The rows of the label, one per sign that carries a text.
constexpr std::array<const char*, 3> kRows = {"CanOpen", "CoinShort", "LVShort"};

// Null both when the path does not exist and when the object there has no Text, so callers need a
// single test.
engine::Text* textAt(engine::GameObject& root, const std::string& path) {
    engine::Transform* t = root.transform().Find(path);
    return t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
}

void show(engine::GameObject& root, const char* path, bool on) {
    if (engine::Transform* t = root.transform().Find(path); t && t->gameObject().activeSelf() != on)
        t->gameObject().SetActive(on);
}

}  // namespace

void WaitOpenLabel::ReadFields(const engine::Value& fields) {
    labelHeight = fields.GetFloat("labelHeight", labelHeight);
}

void WaitOpenLabel::Awake() {
    label_.TakeTemplate(transform());
}

void WaitOpenLabel::ShowTexts(const WaitOpen& marker) {
    // Set before the label is made: if that fails now, LateUpdate sees the flag and tries again.
    hasTexts_ = true;
    label_.Retry();
    // build_Text1 wins when both are shown, so a marker that titles itself through build_Text2 has
    // to hide the first.
    title_ = marker.build_Text1.shown   ? marker.build_Text1.text
             : marker.build_Text2.shown ? marker.build_Text2.text
                                        : std::string();
    const MarkerText* value = nullptr;
    switch (marker.shownSign()) {
        case WaitOpen::Sign::MeetTheCondition:
            row_ = 0, value = &marker.UnlockTxt_CanOpen;
            break;
        case WaitOpen::Sign::ShortOfGold:
            row_ = 1, value = &marker.Unlock_CoinShort;
            break;
        case WaitOpen::Sign::ShorOfSchoolStar:
            row_ = 2, value = &marker.Unlock_LVShort;
            break;
        default:
            // The empty shop slot and the last-room sign have no row, so the label shows at most a
            // title for them.
            row_ = -1;
            break;
    }
    if (value && !value->shown) row_ = -1;
    // A row index of 0 or more implies that value was set above, so it is not null here. The text
    // is copied because the marker may change it later.
    value_ = row_ >= 0 ? value->text : std::string();
    if (makeLabel()) apply();
}

bool WaitOpenLabel::makeLabel() {
    return label_.Make("Label") != nullptr;
}

// Works from the stored texts alone, so OnEnable and LateUpdate can repeat it without the marker's
// help.
void WaitOpenLabel::apply() {
    engine::GameObject* label = label_.Label();
    if (!label) return;
    if (engine::Text* title = textAt(*label, "Title")) title->SetText(title_);
    show(*label, "Title", !title_.empty());
    for (int i = 0; i < int(kRows.size()); ++i) {
        show(*label, kRows[i], i == row_);
        if (i == row_)
            if (engine::Text* text = textAt(*label, std::string(kRows[i]) + "/Value")) text->SetText(value_);
    }
    // The marker may compute its status while disabled; the texts are then stored but the label
    // stays hidden.
    const bool shown = isActiveAndEnabled() && (!title_.empty() || row_ >= 0);
    if (label->activeSelf() != shown) label->SetActive(shown);
    // Placed at once, so it does not wait for the next LateUpdate to reach its plot.
    if (shown) follow();
}

void WaitOpenLabel::OnEnable() {
    if (hasTexts_) apply();
}

void WaitOpenLabel::OnDisable() {
    // The label is not a child of the marker, so hiding the marker would not hide it by itself.
    label_.Hide();
}

void WaitOpenLabel::OnDestroy() {
    label_.Destroy();
}

void WaitOpenLabel::LateUpdate() {
    // A new interface root (the old one went with its layers and this label): a fresh copy in its layer.
    if (hasTexts_ && !label_.Label() && makeLabel()) apply();
    follow();
}

void WaitOpenLabel::follow() {
    label_.Follow(transform().position() + glm::vec3(0, labelHeight, 0));
}

std::string WaitOpenLabel::PartText(const char* part) const {
    engine::GameObject* label = label_.Label();
    engine::Transform* t = label && label->activeInHierarchy() ? label->transform().Find(part) : nullptr;
    if (!t || !t->gameObject().activeInHierarchy()) return {};
    engine::Text* text = t->gameObject().GetComponent<engine::Text>();
    // "Title" carries its own Text, while a row such as "CoinShort" keeps it in the child "Value".
    if (!text) text = textAt(t->gameObject(), "Value");
    return text ? text->text() : std::string();
}

}  // namespace world

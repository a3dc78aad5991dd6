// Input field editing.
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/input/Input.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace engine {

// Edits one line of text at its end and shows it through a text component, a placeholder and a
// blinking caret. Both setters pass their text through filter, which drops line breaks and refused
// characters and stops at the limit; typing and Backspace use the notifying one. Input is handled
// only while the field has focus, which ActivateInputField gives and Return, Escape, deselection
// or disabling take away through DeactivateInputField.
std::string InputField::filter(const std::string& in) const {
    std::u32string cps = DecodeUtf8(in), out;
    for (char32_t c : cps) {
        if (c == '\n' || c == '\r') continue;
        bool keep = true;
        switch (contentType) {
            case ContentType::IntegerNumber:
                keep = (c >= '0' && c <= '9') || (c == '-' && out.empty());
                break;
            case ContentType::DecimalNumber:
                // Tests look at what was kept so far, not at the input: "1-2.5.3" becomes "12.53".
                keep = (c >= '0' && c <= '9') || (c == '-' && out.empty()) ||
                       (c == '.' && out.find(U'.') == std::u32string::npos);
                break;
            case ContentType::Alphanumeric:
                // The range test comes first because isalnum is only defined for small values;
                // accented letters are dropped.
                keep = c < 128 && std::isalnum(int(c));
                break;
            default:
                break;
        }
        if (!keep) continue;
        // Counts kept characters, so refused ones don't use up the limit.
        if (characterLimit > 0 && int(out.size()) >= characterLimit) break;
        out.push_back(c);
    }
    return EncodeUtf8(out);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = filter(text);
    refresh();
}

void InputField::SetText(std::string text) {
    std::string next = filter(text);
    // Compared after filtering, so a refused keystroke raises no change event.
    if (next == text_) return;
    text_ = std::move(next);
    refresh();
    onValueChanged.Invoke(text_);
}

void InputField::refresh() {
    if (textComponent) {
        if (contentType == ContentType::Password)
            textComponent->SetText(std::string(DecodeUtf8(text_).size(), '*'));
        else
            textComponent->SetText(text_);
        textComponent->richText = false;
    }
    if (placeholder) placeholder->gameObject().SetActive(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    Input::Get().StartTextInput();
    EventSystem::Get().SetSelectedGameObject(&gameObject());
    blink_ = 0;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the calls below, so if one of them leads back here the guard returns and
    // onEndEdit fires once per edit.
    focused_ = false;
    Input::Get().StopTextInput();
    if (GameObject* c = caret_.get()) c->SetActive(false);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::ProcessInput(Input& input) {
    if (!focused_) return;
    std::string typed = input.TakeText();
    // Queued text goes in before the keys: "ab" and one Backspace in the same update leave "a".
    if (!typed.empty()) SetText(text_ + typed);
    for (Key k : input.TakeKeys()) {
        if (k == Key::Backspace) {
            std::u32string cps = DecodeUtf8(text_);
            if (!cps.empty()) {
                // Removes a whole code point, as cutting one byte could leave broken UTF-8.
                cps.pop_back();
                SetText(EncodeUtf8(cps));
            }
        } else if (k == Key::Return || k == Key::Escape) {
            EventSystem::Get().SetSelectedGameObject(nullptr);
            // Does nothing if the deselection has already ended the edit through OnDeselect.
            DeactivateInputField();
            return;
        }
    }
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    ProcessInput(Input::Get());
    // Focus is tested again because ProcessInput may have just ended the edit, and the caret would
    // reappear.
    if (!focused_ || !textComponent) return;
    // A blinking caret after the last character.
    GameObject* caret = caret_.get();
    // Made on first use; Remap clears the reference, so a cloned field makes its own.
    if (!caret) {
        caret = GameObject::Create("Caret", &textComponent->transform());
        auto* rt = caret->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        auto* img = caret->AddComponent<Image>();
        img->raycastTarget = false;
        img->color = caretColor;
        caret_ = caret;
    }
    blink_ += World::Current() ? World::Current()->unscaledDeltaTime() : 0;
    // Visible for the first half of each second, counted in unscaled time so that slowed game time
    // doesn't slow the blink.
    caret->SetActive(std::fmod(blink_, 1.0) < 0.5);
    const TextLayout& layout = textComponent->CurrentLayout();
    float x = 0, y = 0;
    float h = textComponent->fontSize * 1.2f;
    UiRect r = textComponent->rectTransform() ? textComponent->rectTransform()->rect() : UiRect{};
    if (!layout.quads.empty()) {
        x = layout.quads.back().max.x + 2;
        // Centres the caret on the last glyph: with h = 24 and a quad from y = 10 to 30, y is 20 -
        // 12 = 8.
        y = (layout.quads.back().min.y + layout.quads.back().max.y) * 0.5f - h * 0.5f;
    } else {
        y = r.size.y * 0.5f - h * 0.5f;
    }
    auto* rt = caret->GetComponent<RectTransform>();
    rt->sizeDelta = {2, h};
    rt->SetAnchoredPosition({x, y});
}

void InputField::ReadFields(const Value& f) {
    Selectable::ReadFields(f);
    text_ = f["text"].AsString(text_);
    characterLimit = f["characterLimit"].AsInt(characterLimit);
    contentType = ContentType(f["contentType"].AsInt(int(contentType)));
}

}  // namespace engine

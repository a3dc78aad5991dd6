// The text input field: a tap focuses it and starts the platform's text entry; typed text, backspace and
// return edit it, with a character limit and content types; placeholder shown while empty.
#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Input;

class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;
    int characterLimit = 0;  // in characters; 0: none
    ContentType contentType = ContentType::Standard;
    Color caretColor = Color::Hex(0x32283f);
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);  // applies the limit and content type, notifies on change
    void SetTextWithoutNotify(std::string text);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Consumes queued text and keys (the update does this with the shared input).
    void ProcessInput(Input& input);

    void OnPointerClick(PointerEventData& e) override;
    void Remap(const CloneMap& map) override {
        Selectable::Remap(map);
        textComponent = map.Map(textComponent);
        placeholder = map.Map(placeholder);
        caret_ = nullptr;
    }
    void OnDeselect() override { DeactivateInputField(); }
    void ReadFields(const Value& fields) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::string filter(const std::string& text) const;
    void refresh();
    std::string text_;
    bool focused_ = false;
    Ref<GameObject> caret_;
    double blink_ = 0;
};

}  // namespace engine

// The drop-down: a caption showing the chosen option; a tap opens a list of options (texts with
// optional images) over everything, a tap on one chooses it, a tap outside closes the list.
// The list is built as "Dropdown List/Viewport/Content" with one toggle per option.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };
    std::vector<OptionData> options;
    Text* captionText = nullptr;
    Image* captionImage = nullptr;
    UiEvent<int> onValueChanged;

    // Look of the list.
    float itemHeight = 64;
    float maxListHeight = 400;
    Color listColor = Color::Hex(0xfdf5e2);
    Color itemColor = Color::Hex(0xf3e6c6);
    Color checkColor = Color::Hex(0x6cc04a);
    Color textColor = Color::Hex(0x32283f);
    float fontSize = 26;

    int value() const { return value_; }
    void SetValue(int v) { set(v, true); }
    void SetValueWithoutNotify(int v) { set(v, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return bool(list_); }
    // The open list ("Dropdown List"), null while closed.
    GameObject* List() const { return list_.get(); }

    void OnPointerClick(PointerEventData& e) override;
    void Remap(const CloneMap& map) override {
        Selectable::Remap(map);
        captionText = map.Map(captionText);
        captionImage = map.Map(captionImage);
        list_ = nullptr;
        blocker_ = nullptr;
    }

protected:
    void OnDisable() override;
    void Start() override { RefreshShownValue(); }

private:
    void set(int v, bool notify);
    Ref<GameObject> list_, blocker_;
    int value_ = 0;
};

}  // namespace engine

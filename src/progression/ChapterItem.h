// The card of the chapter being loaded, shown on the transition scene with the loading progress.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

struct ChapterMap_Property;

namespace progression {

class ChapterItem : public engine::Component {
public:
    engine::Image *filled_img = nullptr, *MapBG_img = nullptr, *MapIcon_img = nullptr;
    engine::Text *MapName_Text = nullptr, *MapDesc_Text = nullptr;
    const ChapterMap_Property* mapData = nullptr;

    // Fills the card for ChapterMap row `index` (the target chapter − 1).
    void OnInit(int index);
    // The loading progress, 0 to 1.
    void SetImagFillde(float amount);

    // The card of the loaded transition scene, or null.
    static ChapterItem* Find();

private:
    void bind();
    bool bound_ = false;
};

}  // namespace progression

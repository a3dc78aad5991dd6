// The chapter completion view inside the chapter map: how far every facility kind of a chapter is upgraded,
// as one rate over twelve kinds.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

struct ChapterMap_Property;

namespace progression {

class MapAchievementPanel : public engine::Component {
public:
    const ChapterMap_Property* chapterMap = nullptr;
    std::vector<engine::Button*> MapIconList;  // one per chapter, in chapter order
    engine::Text *MapName_text = nullptr, *Achievement_Text = nullptr, *wisdonText = nullptr,
                 *peporName = nullptr, *achiFilledText = nullptr, *achiStateText = nullptr,
                 *DownDescText = nullptr, *rote_text = nullptr;
    engine::Image* achiFilled_img = nullptr;

    void OnInit(int chapter);
    // The rate of done units over all maxima, also shown by the fill and the percentage text.
    float ComputeRate(int chapterID);
    // "{0}%" of the rate, clamped to 0 … 100 and truncated.
    static std::string RateText(float rate);
    // The done units and the maxima of the twelve kinds, in check order.
    static float Rate(int chapterID);

    // One check per facility kind: the units done, with the kind's maximum set through `max`.
    static int CheckClassRoom(int chapter, int& max);
    static int CheckLiveRoom(int chapter, int& max);
    static int CheckCanTingRoom(int chapter, int& max);
    static int CheckOfficeRoom(int chapter, int& max);
    static int CheckPromoteRoom(int chapter, int& max);
    static int CheckMaTraining(int chapter, int& max);
    static int CheckVendingMachine(int chapter, int& max);
    static int CheckCashCheck(int chapter, int& max);
    static int CheckChangeCloth(int chapter, int& max);
    static int CheckLibraryRoom(int chapter, int& max);
    static int CheckShopRoom(int chapter, int& max);
    static int CheckSpecShopRoom(int chapter, int& max);
    static int CheckReception(int chapter, int& max);

protected:
    void Awake() override;
};

}  // namespace progression

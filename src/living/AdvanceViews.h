// The promotion panel's views: the primary station's magician, an intermediate station's three cards and
// the chance list with its entries. Each finds its widgets by name under its own object when it fills.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}
namespace save {
struct PromoteSave;
}

namespace living {

// The star rule on three lit and three grey stars named <prefix>Star0..2 and <prefix>Gray0..2 under `root`:
// every star takes the tier picture of star level s; `owned` false hides the lit ones.
void ShowMagicianStars(engine::Transform& root, const std::string& prefix, int s, bool owned);

// Loads a magician's skeleton into the view under `t`, plays its loop and notes the skeleton's name.
void PlayMagicianSkeleton(engine::Transform* t, int magicianId, std::vector<std::string>& unloadName);

// The magicians' skeletons show at this scale in both views.
inline constexpr float kMagicianSkeletonScale = 0.55f;

class PrimaryInitAdvance : public engine::Component {
public:
    std::vector<std::string> unloadName;
    void OnStart(const save::PromoteSave& record);
    void OnHide() { unloadName.clear(); }
};

class Intermediate_Item : public engine::Component {
public:
    // Its pictures (face, back and flag) are drawn art, looked up by the names the table gives.
    // Where a card stands its magician: the chapter-3 figures are drawn taller.
    static constexpr glm::vec2 magicianPos_chapter3{0, -117};
    static constexpr glm::vec2 magicianPos_other{0, -145};
    static glm::vec2 SkeletonPosition(int magicianId);
    int index = 1;  // the card's number, 1 to 3, in its widgets' names
    std::vector<std::string> unloadName;
    void ReadFields(const engine::Value& fields) override;
    void OnStart(int magicianId, float promProb);
    void OnHide() { unloadName.clear(); }
    // The flag picture of a card background: "cardflagbg_" and the background name's second piece.
    static std::string FlagSprite(const std::string& background);
};

class IntermediateAdvance : public engine::Component {
public:
    void OnStart(const save::PromoteSave& record);
    void OnHide();
    std::vector<Intermediate_Item*> advan_Item() const;
};

class RrobItem : public engine::Component {
public:
    // Fills the entry with the magician row at `index`; false when the chapter does not show it.
    bool OnStart(int index);
};

class MagicianProbPanel : public engine::Component {
public:
    void OnStart();
};

}  // namespace living

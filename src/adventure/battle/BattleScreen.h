// The battle's own screen: it takes a card's battle view onto a full-page stage and shows both sides, their
// health, the skills as they land and the settlement; closing it hands the view back to its card.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace adventure {

class BattleingPanel;

// The portrait of a monster by its skeleton's name ("monster_<map>_<group>" or "boss_<map>_<group>");
// empty when it names none.
std::string MonsterPortrait(const std::string& skeletonName);

class BattleScreen : public engine::Component {
public:
    static constexpr int kMates = 3;
    static constexpr int kLogLines = 4;

    // Parts, found by name on first use.
    engine::Transform* stage = nullptr;
    std::array<engine::Image*, kMates> mates{};
    engine::Image* teamBar = nullptr;
    engine::Text* teamHpText = nullptr;
    engine::Image* monsterImage = nullptr;
    engine::Image* monsterBar = nullptr;
    engine::Text* monsterHpText = nullptr;
    engine::Text* countText = nullptr;
    engine::Text* titleText = nullptr;
    std::array<engine::Text*, kLogLines> logTexts{};

    // What the screen shows, kept for tests and drawn into the parts each frame.
    std::string teamHp, monsterHp, count, monsterIcon;
    std::array<std::string, kLogLines> log;  // newest first
    float teamFill = 0, monsterFill = 0;

    BattleingPanel* Shown() const { return shown_; }
    // Moves the view onto the stage (a view shown before goes back to its card first).
    void Show(BattleingPanel* view);
    // Hands the shown view back to its card and closes; nothing happens for a view not shown.
    void Return(BattleingPanel* view);
    void Close() { Return(shown_); }
    // Reads the shown battle into the texts and bars.
    void Refresh();

protected:
    void Update() override;

private:
    void findParts();
    void draw();
    BattleingPanel* shown_ = nullptr;
    engine::Transform* home_ = nullptr;
    int homeIndex_ = 0;
    std::int32_t seenHits_ = 0;
    bool found_ = false;
};

}  // namespace adventure

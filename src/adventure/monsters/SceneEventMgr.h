// The six monster events of the current campus: their objects, the countdowns served one a frame, the
// appearance on the campus, the defeat that arms the partner, and the reaction to combat-power changes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "core/Singleton.h"
#include "save/PlayerData.h"

namespace engine {
class GameObject;
}

namespace adventure {

class GetZeriviziID;

struct EventMonsterPos {
    glm::vec3 pos{0};
    bool isCan = true;
};

// The strength and reward row of monster `monsterID` (1 to 6) in a chapter's `Zerivizi` table.
struct ZeriviziRow {
    std::int32_t NeedCombatLowe = 0, UpFloating = 0, DownFloating = 0, RewardGold = 0;
    float RewardCount = 0;
};
std::vector<ZeriviziRow> ZeriviziRows(std::int32_t monsterID, std::int32_t chapter);
// The last row whose lower bound the power reaches; -1 when there is none.
int ZeriviziRowFor(const std::vector<ZeriviziRow>& rows, std::int32_t power);

class SceneEventMgr : public core::Singleton<SceneEventMgr> {
public:
    std::vector<EventMonsterPos> monsterCreatePos_1;
    std::array<engine::GameObject*, 6> Zerivizi{};
    std::vector<GetZeriviziID*> ZeriviziIDList;
    save::List<save::SceneMonsterEvent>* eventSave = nullptr;
    bool isPause = true;
    std::size_t index = 0;
    std::vector<int> randIndex;

    static constexpr int Partner(int monsterID) { return monsterID % 2 == 1 ? monsterID + 1 : monsterID - 1; }

    void Init();
    void StartEvent(save::SceneMonsterEvent& e);
    void CreateZerivizi(save::SceneMonsterEvent& e);
    void EventOver(int deathID);
    int ComputeEventID(save::SceneMonsterEvent& e);
    int RandPosIndex();
    void ChangeScene();
    void PauseEvent(bool pause) { isPause = pause; }
    void RecZeriviziRender();
    void RefreshZeriviziHeadUI();
    void RecZeriviziCambatPower();
    void LoadZeriviziModels();

    void Awake() override;
    void Update() override;

private:
    void resetSlots();
    static bool newestChapter();
};

// Marks a defeat on the record and unlocks the avatars that count it.
void IsDeath(save::SceneMonsterEvent& e);

}  // namespace adventure

// The school statistics on the reception panel's data tab: the tuition and business incomes, four figures
// refreshed every 2 s, and one row per open classroom with the praise and complaint badges.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/BigInt.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace save {
struct ClassRoomSave;
}

namespace progression {

struct DataPanelData {};

class DataPanel : public engine::Component {
public:
    float timeInterval = 2;
    float timeScale = 0;
    float TimeIntervalOnStart = 1;

    static core::BigInteger CalculatingBusinessBenefits();
    static core::BigInteger CalculatingCanTingBenefits();
    static int CalculateAllDormityCapacity();
    static int CalculateAllClassRoomCapacity();
    // The value texts of the four figures, in order.
    std::vector<std::string> FigureValues();
    void RushHeadUI();
    void RushDataInfoBarList();
    void RushClassRoomList();
    void RushBadges();
    // The rows built, by classroom id.
    const std::map<int, engine::Ref<engine::GameObject>>& Rows() const { return rows_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Transform* find(const char* name) const;
    void setText(const char* name, const std::string& text) const;
    std::vector<std::pair<int, const save::ClassRoomSave*>> rooms_;  // (slot, record) of the open classrooms
    std::map<int, engine::Ref<engine::GameObject>> rows_;
};

}  // namespace progression

// What the player sees of a campus monster: its head display with the strength, the chapter-1 event
// objects' behaviour, and the chapter-2 to chapter-4 models that attack now and then and die when beaten.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class BoxCollider;
class GameObject;
class Text;
}  // namespace engine

namespace adventure {

class GetZeriviziID : public engine::Component {
public:
    std::int32_t monsterID = 0;
    engine::Text* cambat_text = nullptr;
    engine::GameObject* headUI = nullptr;
    std::int64_t cambatPower = 0;
    static constexpr const char* greenColor = "#4adf27";
    static constexpr const char* redColor = "#ff3f3f";
    static constexpr const char* orgColor = "#ef8b32";

    virtual void SetMonsterID(std::int32_t id) { monsterID = id; }
    virtual std::int32_t GetMonsterID() const { return monsterID; }
    void SetCambatPower(std::int64_t strength) { cambatPower = strength; }
    // Writes the coloured strength text.
    void SetCambatPower();
    // Shows the head exactly while the school's combat power reaches the strength.
    void RenderHeadUI();
    void SetCanvasActive(bool active);
    // The colour of a strength against a power: green when reached, red beyond 1000 more, else orange.
    static const char* ColorFor(std::int64_t strength, std::int64_t power);

    void Awake() override;
};

class ZeriviziAction : public engine::Component {
public:
    bool m_isInit = false;
    int m_arrivedActionCount = 0;
    std::deque<std::function<void(ZeriviziAction&)>> arrivedActionList;
    engine::GameObject* dirDownObj = nullptr;
    engine::GameObject* Icon1 = nullptr;
    engine::GameObject* Icon4 = nullptr;

    virtual void Init();
    virtual void SetIcon(bool isZerivizi);
    void TeleporToTarget(const glm::vec3& position);
    void EnqueueArrivedAction(std::function<void(ZeriviziAction&)> action);
    void DequeueArrivedAction();
    static engine::GameObject* FindChildAndInit(engine::GameObject& parent, const std::string& name);
    static void HideObjIfNotNull(engine::GameObject* object);
};

// The chapter-1 flower events: they stand still.
class FlowerAction : public ZeriviziAction {
public:
    void Init() override {}
    void SetIcon(bool isZerivizi) override;
};

class Specialrole_2 : public engine::Component {
public:
    float AutoRefreshTime = 25;
    engine::Animator* animator = nullptr;
    engine::BoxCollider* boxCollider = nullptr;
    bool isChangeAnimat = true;
    bool isHaveAnimatorEvent = false;
    float deathTime = 1;
    GetZeriviziID* zerivizi = nullptr;
    float curTime = 0;

    void PlayDie();

    void ReadFields(const engine::Value& fields) override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine SpecialroleDie();
    void vanish();
};

}  // namespace adventure

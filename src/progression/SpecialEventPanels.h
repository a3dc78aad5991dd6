// The panels of an offered special event: the shared base (row, description, the cycle's pause, the reward
// paths) and the news choice, the monster clearing and the college exchange.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/BigInt.h"
#include "platform/PlayAdMgr.h"
#include "save/PlayerData.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

struct EventType1_PropertyBase;
struct EventType2_PropertyBase;
struct EventType3_PropertyBase;

namespace progression {

class SpecialEventPanel : public ui::UIBase {
public:
    save::SpecialEventType specialEventType = save::SpecialEventType::ST_DailyPaper;
    save::SpecialEventSave* eventSave = nullptr;
    const EventType1_PropertyBase* eventType1 = nullptr;
    const EventType2_PropertyBase* eventType2 = nullptr;
    const EventType3_PropertyBase* eventType3 = nullptr;
    float reward[2] = {0, 0};

    void ReadFields(const engine::Value& fields) override;
    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    virtual void InitText();
    virtual void PlayAdIsFail() {}
    virtual void ChoseBtnEvent_Gold(const core::BigInteger& gold, bool isPlayAd);
    void ChoseBtnEvent(bool isPlayAd, const std::vector<int32_t>& pair);
    void ChoseBtnEvent(const std::vector<float>& pair, bool isPlayAd);
    void ReceiveAward(bool watchAd);
    void ReceiveAward_Gold(bool isPlayAd);

    // "mm:ss" of a settlement countdown as the kind panels show it.
    static std::string SettleText(float t);

protected:
    engine::Text* T(std::string_view name) const;
    void SetText(std::string_view name, const std::string& text) const;
    void Show(std::string_view name, bool active) const;
    bool Settling() const;
    // Per frame while the event settles: the countdown, and the reward panel once it ends.
    void TickSettlement(float t);
    virtual void HideSelf() = 0;
    platform::E_AdsNameEnum placement() const;
};

class SpecialEvent_Type1_Panel : public SpecialEventPanel {
public:
    SpecialEvent_Type1_Panel() { specialEventType = save::SpecialEventType::ST_DailyPaper; }
    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void InitText() override;

protected:
    void HideSelf() override;
};

class SpecialEvent_Type2_Panel : public SpecialEventPanel {
public:
    SpecialEvent_Type2_Panel() { specialEventType = save::SpecialEventType::ST_ClearMonster; }
    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void InitText() override;
    // The magicians' power with the course-skill bonuses, and without them.
    static std::int32_t TeamPower();
    static std::int32_t CombatPower();
    // The grade of a fight with power C against the band [L, U].
    static save::RewardGrade GradeOf(std::int32_t C, std::int32_t L, std::int32_t U);
    void FightWithAd();
    void FightWithPower();

protected:
    void Update() override;
    void HideSelf() override;
};

class SpecialEvent_Type3_Panel : public SpecialEventPanel {
public:
    SpecialEvent_Type3_Panel() { specialEventType = save::SpecialEventType::ST_CollageEchange; }
    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    void InitText() override;
    void JudgeGoldIsSufficient();
    void Join();
    // The exchange reward factor of stars S against the band [L, U], before the random factor.
    static float RewardShare(std::int32_t S, std::int32_t L, std::int32_t U);

protected:
    void Update() override;
    void HideSelf() override;

private:
    int goldListener_ = 0;
};

}  // namespace progression

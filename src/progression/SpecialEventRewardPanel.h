// The settlement of a monster clearing (grade and gold) or a college exchange (rank, its change, the gold and
// the advert that doubles it); collecting pays and ends the event.
#pragma once

#include <cstdint>

#include "core/BigInt.h"
#include "save/PlayerData.h"
#include "ui/UIBase.h"

namespace progression {

class SpecialEventRewardPanel : public ui::UIBase {
public:
    save::SpecialEventSave* eventSave = nullptr;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    void InitText();
    void EndSpecialEvent(bool watchAd);
    void PlayerAd();
    void PlayAdIsFail() {}

    // The share of the monster reward a fight earns, from the record as it stands.
    static float MonsterFactor(const save::SpecialEventSave& e, std::int32_t combatPower,
                               float watchAdsGold27);
    // The exchange rank of stars S against the band [L, U]: 1 (best) to 200.
    static int RankOf(std::int32_t S, std::int32_t L, std::int32_t U);

private:
    void monsterFace();
    void exchangeFace();
    void setText(const char* name, const std::string& text) const;
};

}  // namespace progression

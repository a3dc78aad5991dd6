// Saved records of offline revenue, touch adverts, special events, the daily divination, the black market
// and achievements.
#pragma once

#include "save/SaveTypes.h"

namespace save {

// The last offline moment as a point in time; the length of an absence has to be computed from it.
struct OfflineRevenueSave {
    static constexpr ClassName kSerialClass{"Veltrum.OfflineRevenueSave", kLibrary};
    DateTime LastOfflineTime;

    bool operator==(const OfflineRevenueSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("LastOfflineTime", LastOfflineTime);
    }
};

// One touch-advert kind of a chapter.
struct TouchAdSave {
    static constexpr ClassName kSerialClass{"Veltrum.TouchAdSave", kLibrary};
    TouchAdType touchAdType = TouchAdType::T_UpSpeed;
    // New relies on this default: it doesn't set the state itself, so changing the value here
    // changes every record it makes.
    TouchAdState touchAdState = TouchAdState::Over;
    std::int32_t surplusConsumersCount = 0;
    float upSpeedDownTime = 0;
    float OverDownTime = 0;
    DateTime StartTime;
    DateTime OverTime;
    std::int64_t RevenuePerMin = 0;
    // Starts at -1 while the 64-bit twin starts at 0, so a fresh record can be told from a revenue
    // of zero. Test for -1 before using it in a sum.
    BigInteger RevenuePerMin_new = -1;
    bool isPause = false;
    float AddRevenue_f = 0;

    // A new record of one kind: over, both clocks at `now`.
    static TouchAdSave New(TouchAdType type, DateTime now) {
        TouchAdSave s;
        s.touchAdType = type;
        // Both clocks get the one `now` passed in, so the span between them is exactly zero;
        // reading a clock twice could leave a gap.
        s.StartTime = now;
        s.OverTime = now;
        return s;
    }
    bool operator==(const TouchAdSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("touchAdType", touchAdType);
        v("touchAdState", touchAdState);
        v("surplusConsumersCount", surplusConsumersCount);
        v("upSpeedDownTime", upSpeedDownTime);
        v("OverDownTime", OverDownTime);
        v("StartTime", StartTime);
        v("OverTime", OverTime);
        v("RevenuePerMin", RevenuePerMin);
        v("RevenuePerMin_new", RevenuePerMin_new);
        v("isPause", isPause);
        v("AddRevenue_f", AddRevenue_f);
    }
};

// The chapter's special-event cycle. A new record is over, with the per-event values cleared.
struct SpecialEventSave {
    static constexpr ClassName kSerialClass{"Veltrum.SpecialEventSave", kLibrary};
    EventState eventState = EventState::ES_Over;
    // Init doesn't reset the rank, so the value of the previous event survives until other code
    // replaces it.
    std::int32_t Ranked = -1;
    SpecialEventType eventType = SpecialEventType::ST_Start;
    std::int32_t eventIndex = 0;
    float DisposeDownTime = 0;
    float waitDisposeTime = 0;
    float startDownTime = 0;
    // For all four bounds -1 means no value set, so check for it before comparing a player's
    // figure with them.
    std::int32_t NeedCombatLowe = -1;
    std::int32_t NeedCombatUpper = -1;
    std::int32_t NeedStarLowe = -1;
    std::int32_t NeedStarUpper = -1;
    // Init clears RewardRand_new but not this 64-bit field; joinFree and joinFree_new differ in
    // the same way.
    std::int64_t RewardRand = 0;
    BigInteger RewardRand_new = -1;
    std::int64_t joinFree = 0;
    BigInteger joinFree_new = -1;
    RewardGrade rewardGrade = RewardGrade::C;

    // Clears the values of one event; state, kind, row, timers and rank stay.
    void Init() {
        // These values match the member defaults, so calling Init on a new record changes nothing.
        // Keep both places alike when a default changes.
        NeedStarLowe = NeedStarUpper = NeedCombatLowe = NeedCombatUpper = -1;
        // Cleared to -1 and not 0, which leaves 0 free as a real amount.
        RewardRand_new = -1;
        joinFree_new = -1;
        rewardGrade = RewardGrade::C;
    }
    bool operator==(const SpecialEventSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("eventState", eventState);
        v("Ranked", Ranked);
        v("eventType", eventType);
        v("eventIndex", eventIndex);
        v("DisposeDownTime", DisposeDownTime);
        v("waitDisposeTime", waitDisposeTime);
        v("startDownTime", startDownTime);
        v("NeedCombatLowe", NeedCombatLowe);
        v("NeedCombatUpper", NeedCombatUpper);
        v("NeedStarLowe", NeedStarLowe);
        v("NeedStarUpper", NeedStarUpper);
        v("RewardRand", RewardRand);
        v("RewardRand_new", RewardRand_new);
        v("joinFree", joinFree);
        v("joinFree_new", joinFree_new);
        v("rewardGrade", rewardGrade);
    }
};

// Today's daily divination, one for the whole player.
struct DivinationSave {
    static constexpr ClassName kSerialClass{"Veltrum.DivinationSave", kLibrary};
    std::int32_t awardID = 0;
    bool first = false;
    DateTime LastTime;
    float buffProb = 0;
    float BuffDownTime = 0;
    // ZB_none stands until a divination sets a kind, so test the kind before using buffProb or
    // BuffDownTime.
    DivinationType diviType = DivinationType::ZB_none;
    std::int32_t Divination_Send = 0;
    bool doubleReve = false;

    bool operator==(const DivinationSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("awardID", awardID);
        v("first", first);
        v("LastTime", LastTime);
        v("buffProb", buffProb);
        v("BuffDownTime", BuffDownTime);
        v("diviType", diviType);
        v("Divination_Send", Divination_Send);
        v("doubleReve", doubleReve);
    }
};

// One good of the black market; amounts and prices per chapter at index chapter - 1.
struct IllicitGoods {
    static constexpr ClassName kSerialClass{"Veltrum.IllicitGoods", kLibrary};
    std::int32_t id = 0;
    std::int32_t propID = 0;
    // Five entries cover chapters 1 to 5: chapter 3 reads index 2, and chapter 6 would be past the
    // end. -1 marks an amount not yet set.
    Array<BigInteger> propCount = Array<BigInteger>(5, BigInteger(-1));
    // One flag for the good as a whole, while amounts and prices differ by chapter: once set, it
    // holds for all five.
    bool isBuy = false;
    std::int32_t ExpendType = 0;
    Array<BigInteger> ExpendCount = Array<BigInteger>(5, BigInteger(-1));

    bool operator==(const IllicitGoods&) const = default;
    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("propID", propID);
        v("propCount", propCount);
        v("isBuy", isBuy);
        v("ExpendType", ExpendType);
        v("ExpendCount", ExpendCount);
    }
};

// The black market's stock and its refresh moment. The goods are stored by value with their bought
// flags inside, so replacing the list drops those flags too.
struct IllicitMarket {
    static constexpr ClassName kSerialClass{"Veltrum.IllicitMarket", kLibrary};
    bool Refresh = false;
    DateTime refTime;
    List<IllicitGoods> Goods;
    std::int32_t playAdsCount_extend = 0;

    bool operator==(const IllicitMarket&) const = default;
    template <class V>
    void Visit(V& v) {
        v("Refresh", Refresh);
        v("refTime", refTime);
        v("Goods", Goods);
        v("playAdsCount_extend", playAdsCount_extend);
    }
};

// Progress of one achievement row; a count of -1 marks a claimed reward.
struct AchievementSave {
    static constexpr ClassName kSerialClass{"Veltrum.AchievementSave", kLibrary};
    std::int32_t index = 0;
    std::int32_t achId = 0;
    // Test for -1 before counting up: adding 1 to a claimed row would give 0 and make it look like
    // a fresh one.
    std::int32_t count = 0;
    // Starts at 0 like count, so a bare count >= maxCount test already holds on a record whose
    // goal hasn't been filled in.
    std::int32_t maxCount = 0;
    std::int32_t propId = 0;
    // Either list may be null, so check it before walking through it.
    Nullable<Array<std::int32_t>> classRoomId;
    Nullable<Array<std::int32_t>> shopRoomID;

    bool operator==(const AchievementSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("index", index);
        v("achId", achId);
        v("count", count);
        v("maxCount", maxCount);
        v("propId", propId);
        v("classRoomId", classRoomId);
        v("shopRoomID", shopRoomID);
    }
};

}  // namespace save

// Saved records of the tutorial, the legacy task list, the avatars and the store-review counters.
#pragma once

#include "save/SaveTypes.h"

namespace save {

// Tutorial progress and the done-flags of the side guides; shared by all chapters.
struct NoviceGuideSave {
    static constexpr ClassName kSerialClass{"Veltrum.NoviceGuideSave", kLibrary};
    // The main guide's step stands apart from the flags below: each side guide has its own
    // boolean, so setting one leaves the step and the other flags as they are.
    GuideStep GuideProgres = GuideStep::start;
    bool buideClassRoom = false;
    bool RecruitStudent = false;
    bool TechTree = false;
    bool Promote = false;
    bool vending = false;
    bool office = false;
    bool Chaper2_BeginGame = false;
    bool Chaper2_BuildShop = false;
    bool Chaper3_GameStart = false;
    bool Chaper4_Teacher = false;

    // Compares each data member, so a new field joins the comparison without an edit here;
    // kSerialClass is static and takes no part.
    bool operator==(const NoviceGuideSave&) const = default;
    // Hands over the members themselves and not copies, so a visitor can read or overwrite them. A
    // new field reaches the visitors once it gets its own line here.
    template <class V>
    void Visit(V& v) {
        // The key is a literal of its own: renaming the member leaves the key alone, while editing
        // the literal changes the name that visitors see.
        v("GuideProgres", GuideProgres);
        v("buideClassRoom", buideClassRoom);
        v("RecruitStudent", RecruitStudent);
        v("TechTree", TechTree);
        v("Promote", Promote);
        v("vending", vending);
        v("office", office);
        v("Chaper2_BeginGame", Chaper2_BeginGame);
        v("Chaper2_BuildShop", Chaper2_BuildShop);
        v("Chaper3_GameStart", Chaper3_GameStart);
        v("Chaper4_Teacher", Chaper4_Teacher);
    }
};

// A task of the older saved task list; written without a namespace.
struct GameTask {
    static constexpr ClassName kSerialClass{"GameTask", kLibrary};
    std::int32_t TaskId = 0;
    std::int32_t ConditionId = 0;
    std::int64_t RewardGold = 0;
    std::int64_t RewardDiamond = 0;
    // May be null as well as empty, so test it before indexing; the same holds for TaskDesc.
    Nullable<Array<std::int32_t>> ConditionValueArr;
    Nullable<Array<std::int32_t>> TaskDesc;
    E_TaskStatue taskStatue = E_TaskStatue::E_UnReceived;

    bool operator==(const GameTask&) const = default;
    template <class V>
    void Visit(V& v) {
        v("TaskId", TaskId);
        v("ConditionId", ConditionId);
        v("RewardGold", RewardGold);
        v("RewardDiamond", RewardDiamond);
        v("ConditionValueArr", ConditionValueArr);
        v("TaskDesc", TaskDesc);
        v("taskStatue", taskStatue);
    }
};

// One avatar's record. Building it from an id sets the id alone: the avatar starts locked, with a
// zero count and not marked new.
struct ChooseAvatarSave {
    static constexpr ClassName kSerialClass{"Veltrum.ChooseAvatarSave", kLibrary};
    std::int32_t avatarID = 0;
    bool isUnlock = false;
    std::int32_t attackMonsterCount = 0;
    bool isNew = false;

    ChooseAvatarSave() = default;
    explicit ChooseAvatarSave(std::int32_t id) : avatarID(id) {}
    bool operator==(const ChooseAvatarSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("avatarID", avatarID);
        v("isUnlock", isUnlock);
        v("attackMonsterCount", attackMonsterCount);
        v("isNew", isNew);
    }
};

// LoginTime is a 32-bit whole number and not a DateTime, and PlayTime is 64 bits wide.
struct ReviewSaveData {
    static constexpr ClassName kSerialClass{"Veltrum.ReviewSaveData", kLibrary};
    bool IsReview = false;
    std::int64_t PlayTime = 0;
    std::int32_t LoginTime = 0;

    bool operator==(const ReviewSaveData&) const = default;
    template <class V>
    void Visit(V& v) {
        v("IsReview", IsReview);
        v("PlayTime", PlayTime);
        v("LoginTime", LoginTime);
    }
};

}  // namespace save

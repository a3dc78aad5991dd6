// The skill kinds of tech-tree fruits and of teachers, as the level tables name them by number.
#pragma once

#include <cstdint>

namespace save {

// Fruit skills 1 to 28; the suffix tells how the total is kept (_f float, _i whole number, _fam / _Arr one
// entry per magician or source).
enum class E_TreeFruitSkill : std::int32_t {
    Skl_StudProb_f = 1,
    Skl_PromoteSucceedProb_f = 2,
    Skl_MagicianExp_f = 3,
    Skl_MagicianPromProb_fam = 4,
    Skl_StudentMoveSpeed_f = 5,
    Skl_LineUpPatience_f = 6,
    Skl_GetWeaponProb_f = 7,
    Skl_GetFruitProb_fam = 8,
    Skl_SignUpFree_i = 9,
    Skl_LifeMagic_f = 10,
    Skl_AttackMagic_f = 11,
    Skl_BuffMagic_f = 12,
    Skl_DefenseMagic_f = 13,
    Skl_CursedMagic_f = 14,
    Skl_MagicValue_f = 15,
    Skl_AddWaterProb_f = 16,
    Skl_SchoolBenefit_f = 17,
    Skl_UpStudyTime_i = 18,
    Skl_NewStudentCount_f = 19,
    Skl_DoubleTime_i = 20,
    Skl_Studtprob21_f = 21,
    Skl_PromoteProb22_f = 22,
    Skl_MagicianPromProb23_Arr = 23,
    Skl_WishHouse24_f = 24,
    Skl_OfflineTime25_i = 25,
    Skl_CashCheckRevene26_f = 26,
    Skl_WatchAdsGold27_f = 27,
    Skl_OfflineWatchAdsGold28_f = 28,
};

// Teacher skills 1 to 13; the kinds ending in _ar keep one entry per classroom or station.
enum class TeacherSkill : std::int32_t {
    studtProb_ar = 1,
    classFreeProb_ar = 2,
    classRoomStudyTimeProb_ar = 3,
    promoteTime_ar = 4,
    shopingGoldProb_f = 5,
    canTingGoldProb_f = 6,
    promoteGoldProb_f = 7,
    classFreeGold_ar = 8,
    shopindGold_i = 9,
    canTingGold_i = 10,
    promoteGold_i = 11,
    learningSuccProbMoney_ar = 12,
    ReducesNegCommentProb_f = 13,
};

}  // namespace save

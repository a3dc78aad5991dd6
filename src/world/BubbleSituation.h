// The reaction situations a facility passes to a student's speech bubble, and the colours of a study bar.
#pragma once

#include <cstdint>

namespace world {

// The value is also the row id (ReasonID) of the chapter's evaluation table.
enum class E_BubbleSituation : std::int32_t {
    E_CashCheck_TimeOut = 1,
    E_CashCheck_Full = 2,
    E_Locker_TimeOut = 3,
    E_Locker_Full = 4,
    E_Class_Fail = 5,
    E_Class_TimeOut = 6,
    E_Class_Full = 7,
    E_Class_Unlock = 8,
    E_Dorm_Full = 9,
    E_CanTing_TimeOut = 10,
    E_CanTing_Full = 11,
    E_Shop_Lock = 12,
    E_Shop_MaxCapacity = 13,
    E_Shop_Full = 14,
    E_Stage_TimeOut = 15,
    E_Stage_Full = 16,
    E_Class_StudySuc = 17,
    E_Stage_PromoteSuc = 18,
    E_Stage_Fail = 19,
    E_Sleep_Finish = 20,
    E_CanTing_EatComplete = 21,
    E_Shopping_Complete = 22,
    E_CanTing_Lock = 23,
    E_Exam_CurseSucceed = 24,
    E_Exam_FlighitSucceed = 25,
    E_Exam_promoteSucceed = 26,
    E_Exam_CurseFail = 27,
    E_Exam_FlighitFail = 28,
    E_Exam_promoteFail = 29,
    E_Library_Complete = 30,
    E_Library_Full = 31,
    E_Library_TimeOut = 32,
    E_SpcShop_Complete = 33,
    E_SpcShop_Full = 34,
    E_SpcShop_TimeOut = 35,
    E_SpcShop_Lock = 36,
};

// Turned away or out of patience: the school lost this student.
constexpr bool IsLossSituation(E_BubbleSituation s) {
    switch (s) {
        case E_BubbleSituation::E_CashCheck_TimeOut:
        case E_BubbleSituation::E_CashCheck_Full:
        case E_BubbleSituation::E_Locker_TimeOut:
        case E_BubbleSituation::E_Locker_Full:
        case E_BubbleSituation::E_Class_TimeOut:
        case E_BubbleSituation::E_Class_Full:
        case E_BubbleSituation::E_Dorm_Full:
        case E_BubbleSituation::E_CanTing_TimeOut:
        case E_BubbleSituation::E_CanTing_Full:
        case E_BubbleSituation::E_Shop_MaxCapacity:
        case E_BubbleSituation::E_Shop_Full:
        case E_BubbleSituation::E_Stage_TimeOut:
        case E_BubbleSituation::E_Stage_Full:
        case E_BubbleSituation::E_Library_Full:
        case E_BubbleSituation::E_Library_TimeOut:
        case E_BubbleSituation::E_SpcShop_Full:
        case E_BubbleSituation::E_SpcShop_TimeOut:
            return true;
        default:
            return false;
    }
}

// A finished visit that leaves a praising evaluation.
constexpr bool IsPraiseSituation(E_BubbleSituation s) {
    switch (s) {
        case E_BubbleSituation::E_Class_StudySuc:
        case E_BubbleSituation::E_Stage_PromoteSuc:
        case E_BubbleSituation::E_Sleep_Finish:
        case E_BubbleSituation::E_CanTing_EatComplete:
        case E_BubbleSituation::E_Shopping_Complete:
        case E_BubbleSituation::E_Exam_CurseSucceed:
        case E_BubbleSituation::E_Exam_FlighitSucceed:
        case E_BubbleSituation::E_Exam_promoteSucceed:
        case E_BubbleSituation::E_Library_Complete:
        case E_BubbleSituation::E_SpcShop_Complete:
            return true;
        default:
            return false;
    }
}

// The bar a study countdown fills; None keeps the bar already in use.
enum class StudyCD_Color { None = 0, Green = 1, Blue = 2, Yellow = 3, Rainbow = 4 };

}  // namespace world

// The training ground's upgrade panel: the exam rates recomputed at every show, the time level (shorter
// exams, more desks) and the income level; new desks show on the scene when the panel closes.
#pragma once

#include "services/ServicePanel.h"

namespace save {
struct TrainingSave;
}
struct AdcancerUpMsg_PropertyBase;

namespace living {

struct ExamRoomPanelData : ui::UIDataBase {
    int buildIndex = 1;
};

class ExamRoomPanel : public services::ServicePanel {
public:
    int buildIndex = 1;

    void OnShow(const ui::UIDataPtr& data) override;
    void Refresh() override;
    void Close() override;

    // The chance of passing both exams shown at the head: c·f·(c + f)/2 over percents, in percent, to two
    // decimals.
    static double HeadRate(float seatRate, float flightRate);
    // Seat and flight rates from the open course skills (the wizard kinds 1 and 2), stored in the record.
    static float GetCurseExamRate(save::TrainingSave& record);
    static float GetFlighitExamRate(save::TrainingSave& record);
    static save::BigInteger TimePrice(int timeLevel);
    static save::BigInteger IncomePrice(int incomeLevel);

    // The three exams' time together, in seconds; the reward of one promoted student.
    static std::string ExamTime(const save::TrainingSave& record);
    static std::string Reward(const save::TrainingSave& record);

private:
    // The head rate, each exam's rate and what the two upgrades give.
    void ShowHead(const save::TrainingSave& record, const AdcancerUpMsg_PropertyBase& up);
    // The three magicians the circles promote to: their heads and advance chances.
    void ShowMagicians(const save::TrainingSave& record);
};

}  // namespace living

// The school statistics on the reception panel's data tab, on the chapter-1 campus: the head, the four
// figures refreshed every 2 s, a row per open classroom, and nothing left behind once the tab closes.
#include <gtest/gtest.h>

#include "classrooms/EvaluationPanel.h"
#include "classrooms/PanelCampus.h"
#include "classrooms/ReceptionPanel.h"
#include "core/GlobeFunction.h"
#include "core/TimeHelp.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/DataPanel.h"
#include "save/PlayerDataMgr.h"
#include "ui/UIMgr.h"
#include "world/RaycastMgr.h"
#include "world/TagType.h"

namespace {

using classrooms::ReceptionPanel;
using progression::DataPanel;
using save::PlayerDataMgr;

class Statistics : public paneltest::PanelCampus {
protected:
    ReceptionPanel* OpenDataTab() {
        engine::GameObject* any = engine::GameObject::Create("Tapped");
        world::RaycastMgr::TagActions()[static_cast<std::size_t>(world::TagType::Reception)](*any);
        run->Run(0.5);
        auto* panel = ui::UIMgr::GetUI<ReceptionPanel>();
        if (!panel) return nullptr;
        panel->transform()
            .FindDeep("Data_Btn")
            ->gameObject()
            .GetComponent<engine::Button>()
            ->onClick.Invoke();
        run->Run(0.2);
        return panel;
    }
    static std::string TextOf(engine::Transform* root, const char* name) {
        engine::Transform* t = root ? root->FindDeep(name) : nullptr;
        auto* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string("<missing>");
    }
    static int OpenClassrooms() {
        int n = 0;
        for (const auto& [slot, room] : PlayerDataMgr::GetChapter(-1)->classRoomSaveDic)
            n += room.roomState == save::RoomState::Open;
        return n;
    }
};

TEST_F(Statistics, DataTabShowsHeadFiguresAndOneRowPerOpenClassroom) {
    ReceptionPanel* panel = OpenDataTab();
    ASSERT_NE(panel, nullptr);
    engine::GameObject* tab = panel->PanelArray[1];
    ASSERT_TRUE(tab && tab->activeSelf());
    auto* stats = tab->GetComponent<DataPanel>();
    ASSERT_NE(stats, nullptr);
    engine::Transform* bar = tab->transform().FindDeep("DataInfoBar_Trans");
    ASSERT_EQ(bar->childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(bar->GetChild(i)->gameObject().activeSelf());
        EXPECT_NE(TextOf(bar->GetChild(i), "InfoItemValue_Value"), "0") << "figure " << i;
    }
    EXPECT_NE(TextOf(&tab->transform(), "TuitionValue_Text"), "0");
    ASSERT_GT(OpenClassrooms(), 0);
    EXPECT_EQ(tab->transform().FindDeep("ClassDataList_Trans")->childCount(), OpenClassrooms());
    EXPECT_EQ(stats->Rows().size(), std::size_t(OpenClassrooms()));

    // The lost-student figure divides by at least one minute.
    auto* f = core::GlobeFunction::Instance();
    f->StartTime = core::TimeHelp::GetNowTime();
    f->ALLossStudent = 7;
    EXPECT_EQ(stats->FigureValues()[2].substr(0, 2), "7/");

    // The expected inflow is what arrives or, when less, what desk 1 can take in: a desk with no line takes
    // none, however many come.
    ASSERT_GT(f->CalculateStudentsPerMinute(), 1.0f);
    auto* lines = PlayerDataMgr::GetCashCheckDataList(1, -1);
    const auto kept = *lines;
    lines->clear();
    EXPECT_EQ(stats->FigureValues()[0].substr(0, 2), "0/");
    *lines = kept;
    EXPECT_NE(stats->FigureValues()[0].substr(0, 2), "0/");

    // The most praised classroom shows its badge at the next refresh.
    auto& rooms = PlayerDataMgr::GetChapter(-1)->classRoomSaveDic;
    save::ClassRoomSave* first = nullptr;
    for (auto& [slot, room] : rooms)
        if (room.roomState == save::RoomState::Open && !first) first = &room;
    first->PraiseNum = 5;
    run->Run(2.5);
    engine::GameObject* row = stats->Rows().at(first->classRoomID).get();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->transform().FindDeep("Praise_Img")->gameObject().activeSelf());
    EXPECT_FALSE(row->transform().FindDeep("Complaint_Img")->gameObject().activeSelf());

    panel->Close();
    run->Run(1);
    EXPECT_EQ(bar->childCount(), 0) << "the generated items go with the tab";
}

// The evaluations tab shows each comment beside its student's drawn portrait: a magician's own, and for the
// students without a magician's row (the two who changed clothes) a portrait of their own.
TEST_F(Statistics, EvaluationsShowEveryStudentsDrawnPortrait) {
    auto* list = PlayerDataMgr::GetPriseShowList(-1);
    ASSERT_NE(list, nullptr);
    list->clear();
    for (int id : {10003, 10021, 10031, 10999})
        list->push_back(save::Array<std::int32_t>{id, 1, 56, 0, 12, 3});
    ReceptionPanel* panel = OpenDataTab();
    ASSERT_NE(panel, nullptr);
    panel->transform()
        .FindDeep("Evaluate_Btn")
        ->gameObject()
        .GetComponent<engine::Button>()
        ->onClick.Invoke();
    run->Run(0.2);
    engine::GameObject* tab = panel->PanelArray[3];
    ASSERT_TRUE(tab && tab->activeSelf());
    auto* evaluations = tab->GetComponent<classrooms::EvaluationPanel>();
    ASSERT_NE(evaluations, nullptr);
    for (int id : {10003, 10021, 10031})
        EXPECT_NE(evaluations->evalItemSprite[id], nullptr) << id << " shows no portrait";
    EXPECT_EQ(evaluations->evalItemSprite[10999], nullptr) << "nobody's model: no picture";
}

}  // namespace

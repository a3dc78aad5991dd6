// The reception desk panel: what the desk earns, its throughput and one row per line with its level,
// service time and price, plus the row that opens the next line of desk 1.
#pragma once

#include "services/ServicePanel.h"

namespace services {

struct CashCheckPanelData : ui::UIDataBase {
    int CashCheckID = 1;
};

class CashCheckPanel : public ServicePanel {
public:
    int ChapterID = 1;
    int CashCheckID = 1;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    void Refresh() override;
    void Close() override;
    // The desk's picture in bundle "cashcheck" for that chapter; empty when the desk shows none.
    static std::string SignIcon(int chapter, int deskID);
    // A line's upgrade price at level L with the chapter's grade coefficient; none for a missing row.
    static std::optional<save::BigInteger> UpgradeCost(int deskID, int lineIndex, int level);
    // The tutorial's calls: one service-time level of a line without payment, and what its hand points at
    // (1 the first row's upgrade button, 2 the close button).
    void GuideUpGrade(int lineIndex);
    engine::Transform* GetGuideHandPos(int index) const;
};

}  // namespace services

// The evaluations tab of the reception panel: the students' latest comments with their portraits, the
// share of praise, and the switch of the students' speech bubbles.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "classrooms/PanelWidgets.h"
#include "engine/assets/TextureSprite.h"

namespace classrooms {

// 100 × praises / all, rounded to a whole number with halves to even.
int PraiseShare(int praises, int all);

class EvaluationItem : public PanelWidgets {
public:
    void SetIcon(const engine::assets::SpritePtr& sprite);
    void SetDesc(const std::string& text);
    void SetEval(bool isBad);
};

class EvaluationPanel : public PanelWidgets {
public:
    bool isOn = true;
    std::vector<EvaluationItem*> evalItemList;
    std::map<int, engine::assets::SpritePtr> evalItemSprite;

    // Shows the stored switch value and stores it; the next press stores its opposite.
    void RushDialogueBtnStatue();
    void RushHeadMoudle();
    void RushEvaluaItemList();

protected:
    void OnEnable() override;

private:
    engine::assets::SpritePtr portrait(int wizardID);
};

}  // namespace classrooms

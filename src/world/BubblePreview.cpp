// The bubble preview: 4 s into the chapter every student on campus shows the text bubble of one situation
// each, through the same road as a real reaction.
#include "world/BubblePreview.h"

#include <memory>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "tables/TableFamilies.h"
#include "world/AILogic.h"

namespace world {

void BubblePreview::Request(engine::SceneManager& scenes) {
    auto done = std::make_shared<bool>(false);
    scenes.OnSceneLoaded([done](engine::Scene& scene) {
        if (*done || scene.name().rfind("Capter_", 0) != 0) return;
        *done = true;
        engine::tween::DelayedCall(4.0, [] {
            const E_BubbleSituation kinds[] = {E_BubbleSituation::E_Class_StudySuc,
                                               E_BubbleSituation::E_CashCheck_TimeOut};
            int shown = 0;
            for (AILogic* ai : engine::FindObjectsOfType<AILogic>()) {
                const E_BubbleSituation s = kinds[shown % 2];
                ai->bubbleData = EvaluationSystem_DataBase::GetPropertyByID(static_cast<int>(s));
                if (!ai->bubbleData || ai->isShowwing) continue;
                ai->emojIndex = ai->bubbleData->RelevantEmoj;
                ai->ShowBubbleContent(s, 1);
                ++shown;
            }
            engine::log::Info("bubble preview at {:.2f} s: {} students speak", engine::Time::time(), shown);
        });
    });
}

}  // namespace world

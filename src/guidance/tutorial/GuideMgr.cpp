// The step registry: registration, start and the move to step 1.
#include "guidance/tutorial/GuideMgr.h"

#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"

namespace guidance {

GuideMgr& GuideMgr::Instance() {
    static GuideMgr mgr;
    return mgr;
}

void GuideMgr::RegiestGuides(save::GuideStep step, std::function<void()> action) {
    // emplace leaves an existing entry untouched and returns false, which triggers the log.
    if (!GuideStepDic.emplace(step, std::move(action)).second)
        engine::log::Info("该引导已经注册过：{}", int(step));
}

void GuideMgr::StartGuide(save::GuideStep step) {
    auto it = GuideStepDic.find(step);
    if (it == GuideStepDic.end()) {
        engine::log::Info("该引导没用注册：{}", int(step));
        return;
    }
    // Progress is written before the action runs, so an action that reads it sees its own step.
    save::PlayerDataMgr::SetNowGuidePro(step);
    // A step may be registered with an empty function; calling that would throw, so it only sets
    // the progress.
    if (it->second) it->second();
}

void GuideMgr::MoveToNextGuide() {
    if (save::PlayerDataMgr::GetNowGuidePro() == save::GuideStep::start) {
        engine::log::Info("需要确定一个起始引导事件！");
        return;
    }
    StartGuide(save::GuideStep::Guide_GameBegin);
}

}  // namespace guidance

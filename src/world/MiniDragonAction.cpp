// The mini dragon's four direction models.
#include "world/MiniDragonAction.h"

namespace world {

namespace {

// Shows the dragon's facing by keeping one of four direction models active and fading its clips to
// "idle". Init resolves the models and animations by path and has to run before any turn.
// ChangeDir then filters out repeats and SetPlayDir does the switch; a model missing from the
// scene stays null and is skipped.
engine::GameObject* part(engine::Transform& root, const char* path) {
    engine::Transform* t = root.Find(path);
    return t ? &t->gameObject() : nullptr;
}

engine::Animation* clips(engine::GameObject* o) {
    return o ? o->GetComponent<engine::Animation>() : nullptr;
}

}  // namespace

void MiniDragonAction::Init() {
    m_aiDir = AiDir::None;
    dirUpObj = part(transform(), "UpAndRight/back");
    dirRightObj = part(transform(), "UpAndRight/front");
    dirDownObj = part(transform(), "DownAndLeft/front");
    dirLeftObj = part(transform(), "DownAndLeft/back");
    walkUpAnim = clips(dirUpObj.get());
    walkRightAnim = clips(dirRightObj.get());
    walkDownAnim = clips(dirDownObj.get());
    walkLeftAnim = clips(dirLeftObj.get());
}

// Repeating the current facing returns early, so the idle fade is not restarted; SetPlayDir called
// directly does restart it.
void MiniDragonAction::ChangeDir(AiDir aiDir) {
    if (aiDir == m_aiDir) return;
    SetPlayDir(aiDir);
}

void MiniDragonAction::SetPlayDir(AiDir aiDir) {
    engine::GameObject* objs[4] = {dirUpObj.get(), dirDownObj.get(), dirLeftObj.get(), dirRightObj.get()};
    engine::Animation* anims[4] = {walkUpAnim.get(), walkDownAnim.get(), walkLeftAnim.get(),
                                   walkRightAnim.get()};
    // Only the four facings have a model; any other value is stored and changes nothing shown.
    if (aiDir >= AiDir::Up && aiDir <= AiDir::Right) {
        // Both arrays run up, down, left, right to match AiDir counted from 1, so Up gives entry 0
        // and Right entry 3.
        int shown = int(aiDir) - 1;
        for (int i = 0; i < 4; ++i)
            if (objs[i]) objs[i]->SetActive(i == shown);
        if (anims[shown]) anims[shown]->CrossFade("idle");
    }
    m_aiDir = aiDir;
}

}  // namespace world

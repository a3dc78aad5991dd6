// An animal of chapter 1's classroom 10: idles, and now and then plays its special clip (or walks).
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Animation;
}

namespace classrooms {

class Class10_Animal : public engine::Component {
public:
    engine::Animation* animation = nullptr;
    int m_animalID = 0;
    std::string idleName, walkName, specName;
    bool hasIdle = false, hasWalk = false, hasSpec = false;
    float firstSpecTime = 0, secondSpecTime = 0, playIdleTime = 0;
    bool start = false;
    bool m_playFirstTime = true;
    bool m_playSecondTime = false;
    bool m_playIdle = false;

    void Init(int animalID);
    void PlayIdelAnimation();
    void PlaySpecAnimation();
    // One frame of the countdowns; Update passes the frame time.
    void Tick(float dt);

protected:
    void Update() override;
};

}  // namespace classrooms

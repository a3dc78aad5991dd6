// Idle clips of classroom props and rooms, and the campus reporter taking photos, on timers drawn anew
// each round.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Animation;
}

namespace ui {

class SecqueAnimation;

// A classroom prop that plays "idle" now and then (every round 8 to 16 s), in the chapters that have them.
class SpecWeaponAnima : public engine::Component {
public:
    int m_classRoomID = 0;
    bool m_startAnimation = false;
    bool m_playIdleAnim = false;
    float m_nextPlayTime = 0;
    engine::Animation* animation = nullptr;
    int m_chapterID = 0;

    void Init(int classRoomID);

protected:
    void Awake() override;
    void Update() override;
};

// Classroom 2's sheet prop: plays 1 to 3 s, pauses 4 to 8 s, in turn.
class SpecWeaponSeqAnima : public engine::Component {
public:
    bool m_startAnimation = false;
    bool m_playIdleAnim = false;
    float m_idleTime = 0;
    bool m_playStopAnim = false;
    float m_stopTime = 0;
    SecqueAnimation* secqueAnimation = nullptr;

    void Init(int classRoomID);

protected:
    void Awake() override;
    void Update() override;

private:
    void playFor();
    void pauseFor();
};

// A room's idle clip with an attack clip every 4 to 8 s.
class PlayAnimationOneTime : public engine::Component {
public:
    engine::Animation* animation = nullptr;
    std::string idleClipName;
    std::string attckClipName;
    bool m_startAnimation = false;
    bool m_playIdleAnim = false;
    float m_idleTime = 0;
    float m_attackTime = 0;
    float m_recordAttckTime = 0;
    float playAttckTime = 0;
    bool m_playAttckAnim = false;
    bool m_init = false;

    void Init(const std::string& idleName, const std::string& attackName);
    void StopAnimation();

protected:
    void Awake() override;
    void Update() override;
};

// The campus reporter: "idle" for 10 s, then "s_idle" (taking photos) for 6.666 s, in turn.
class ReporterAction : public engine::Component {
public:
    std::vector<std::string> animationNameArray{"idle", "s_idle"};
    bool m_startIdle = false;
    bool m_startTakePhoto = false;
    engine::Animation* animation = nullptr;
    float takePhotoTime = 0;
    float recordTakePhotoTime = 6.666f;
    float interRang = 0;
    float recordInterRang = 10;

    void Init();
    void PlayAnima(const std::string& name);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace ui

// Timed idle clips: each round's wait is drawn anew from the game's random numbers.
#include "ui/PropAnimations.h"

#include "core/Random.h"
#include "engine/anim/Animation.h"
#include "engine/time/Time.h"
#include "save/PlayerDataMgr.h"
#include "ui/SpriteAnimations.h"

namespace ui {

namespace {

// Switches props and characters between clips by countdowns that lose one frame's time per Update.
// Each component finds its animation in Awake, then Init sets the first state and the timers.
// Update swaps the state when a timer runs out and reloads the timer for the next one. The weapon
// and attack components draw random waits, whereas ReporterAction reloads two fixed lengths.
float frameTime() {
    return float(engine::Time::deltaTime());
}

void setWrap(engine::Animation* animation, const std::string& clip, engine::WrapMode mode) {
    if (animation)
        if (engine::AnimationState* state = (*animation)[clip]) state->wrapMode = mode;
}

}  // namespace

void SpecWeaponAnima::Awake() {
    if (!animation) animation = GetComponent<engine::Animation>();
}

void SpecWeaponAnima::Init(int classRoomID) {
    m_classRoomID = classRoomID;
    m_chapterID = save::PlayerDataMgr::GetGameChaperId();
    // Cleared first, so that each early return below leaves Update idle, even when an earlier Init
    // had started the timer.
    m_startAnimation = false;
    if (!animation) return;
    switch (m_chapterID) {
        case 1:
        case 2:
            // In chapters 1 and 2 only class rooms 4 and 7 have the timed clip; chapter 3 has it
            // in every room.
            if (classRoomID != 4 && classRoomID != 7) return;
            break;
        case 3:
            break;
        case 4:
            // Chapter 4 loops the clip endlessly and needs no timer, so m_startAnimation stays
            // false.
            setWrap(animation, "idle", engine::WrapMode::Loop);
            animation->Play("idle");
            return;
        default:
            return;
    }
    // Played once per round, the clip leaves a pause until the timer starts it again.
    setWrap(animation, "idle", engine::WrapMode::Once);
    m_nextPlayTime = core::Rand().Range(8.0f, 16.0f);
    m_startAnimation = true;
    // The draw decides whether the clip also plays right away or first after the opening wait of 8
    // to 16 seconds.
    if (core::Rand().Range(0, 2) == 1) animation->Play("idle");
}

void SpecWeaponAnima::Update() {
    if (!m_startAnimation) return;
    m_nextPlayTime -= frameTime();
    if (m_nextPlayTime >= 0) return;
    if (animation) animation->Play("idle");
    // The wait is counted from the start of the clip, not from its end.
    m_nextPlayTime = core::Rand().Range(8.0f, 16.0f);
}

void SpecWeaponSeqAnima::Awake() {
    if (!secqueAnimation) secqueAnimation = GetComponent<SecqueAnimation>();
}

void SpecWeaponSeqAnima::Init(int classRoomID) {
    m_startAnimation = false;
    if (classRoomID != 2) return;
    m_startAnimation = true;
    // A random first state keeps several such objects from running in step.
    if (core::Rand().Range(0, 2) == 0)
        pauseFor();
    else
        playFor();
}

// Exactly one of the two state flags is set after playFor or pauseFor, and each reloads only its
// own timer: 1 to 3 seconds of motion, 4 to 8 of rest.
void SpecWeaponSeqAnima::playFor() {
    m_playStopAnim = false;
    m_playIdleAnim = true;
    m_idleTime = core::Rand().Range(1.0f, 3.0f);
    if (secqueAnimation) secqueAnimation->ResumeAnimation();
}

void SpecWeaponSeqAnima::pauseFor() {
    m_playIdleAnim = false;
    m_playStopAnim = true;
    m_stopTime = core::Rand().Range(4.0f, 8.0f);
    if (secqueAnimation) secqueAnimation->PauseAnimation();
}

void SpecWeaponSeqAnima::Update() {
    if (!m_startAnimation) return;
    if (m_playIdleAnim) {
        m_idleTime -= frameTime();
        if (m_idleTime < 0) pauseFor();
    } else if (m_playStopAnim) {
        m_stopTime -= frameTime();
        if (m_stopTime < 0) playFor();
    }
}

void PlayAnimationOneTime::Awake() {
    if (!animation) animation = GetComponent<engine::Animation>();
}

void PlayAnimationOneTime::Init(const std::string& idleName, const std::string& attackName) {
    idleClipName = idleName;
    attckClipName = attackName;
    // Set up once only. A call without an animation or an attack name returns before m_init is
    // set, so a later call can still succeed.
    if (m_init) return;
    if (!animation || attckClipName.empty()) return;
    m_init = true;
    setWrap(animation, idleClipName, engine::WrapMode::Loop);
    // The attack clip loops as well; it is the timer in Update that ends it, not the clip.
    setWrap(animation, attckClipName, engine::WrapMode::Loop);
    m_idleTime = core::Rand().Range(4.0f, 8.0f);
    if (animation->GetClip(idleClipName)) animation->Play(idleClipName);
    engine::AnimationState* attack = (*animation)[attckClipName];
    // The attack lasts one clip length. With 1.2 seconds and frames of 0.5, the timer goes 0.7,
    // 0.2, -0.3 and idle returns on the third frame. A missing clip gives 0, so the attack state
    // ends at the next frame that takes any time.
    m_recordAttckTime = attack ? attack->length() : 0;
    m_attackTime = m_recordAttckTime;
    m_playIdleAnim = true;
    m_startAnimation = true;
}

void PlayAnimationOneTime::Update() {
    if (!m_startAnimation || !animation) return;
    if (m_playIdleAnim) {
        m_idleTime -= frameTime();
        if (m_idleTime < 0) {
            m_playIdleAnim = false;
            m_playAttckAnim = true;
            animation->Play(attckClipName);
        }
        // The frame that starts the attack ends here, so the attack timer first counts down on the
        // following frame.
        return;
    }
    if (m_playAttckAnim) {
        m_attackTime -= frameTime();
        if (m_attackTime < 0) {
            m_playAttckAnim = false;
            m_playIdleAnim = true;
            m_idleTime = core::Rand().Range(4.0f, 8.0f);
            // Reloaded from the stored length, since the countdown has used m_attackTime up.
            m_attackTime = m_recordAttckTime;
            if (animation->GetClip(idleClipName)) animation->Play(idleClipName);
        }
    }
}

void PlayAnimationOneTime::StopAnimation() {
    if (animation) animation->Stop();
}

void ReporterAction::Awake() {
    if (!animation) animation = GetComponent<engine::Animation>();
}

// Restarts the cycle from idle with full timers, whatever state it was in; clip 0 is the idle one
// and clip 1 the photo.
void ReporterAction::Init() {
    takePhotoTime = recordTakePhotoTime;
    interRang = recordInterRang;
    m_startIdle = true;
    m_startTakePhoto = false;
    PlayAnima(animationNameArray[0]);
}

void ReporterAction::PlayAnima(const std::string& name) {
    // Blends from the running clip instead of cutting to the new one.
    if (animation) animation->CrossFade(name);
}

void ReporterAction::Update() {
    if (m_startIdle) {
        interRang -= frameTime();
        // A timer at exactly zero already switches here, unlike the other components, which wait
        // until it is negative.
        if (interRang > 0) return;
        m_startIdle = false;
        m_startTakePhoto = true;
        takePhotoTime = recordTakePhotoTime;
        PlayAnima(animationNameArray[1]);
    } else if (m_startTakePhoto) {
        takePhotoTime -= frameTime();
        if (takePhotoTime > 0) return;
        m_startTakePhoto = false;
        m_startIdle = true;
        // The idle wait is refilled on entering idle, just as the photo time is refilled on
        // entering the photo state.
        interRang = recordInterRang;
        PlayAnima(animationNameArray[0]);
    }
}

}  // namespace ui

// Classroom 10's animals: a first special clip after 5 to 11 s, then one every 8 to 14 s, idle between.
#include "classrooms/Class10_Animal.h"

#include "engine/anim/Animation.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace classrooms {

namespace {

// A whole number of seconds from lo to hi, both included.
float wholeSeconds(int lo, int hi) {
    return static_cast<float>(engine::Random::Range(lo, hi + 1));
}

}  // namespace

// Sets up the clip names and starts the cycle; calling it again starts the cycle afresh. Until it
// has run, Tick does nothing.
void Class10_Animal::Init(int animalID) {
    animation = gameObject().GetComponentInChildren<engine::Animation>(true);
    m_animalID = animalID;
    const std::string n = std::to_string(animalID);
    idleName = "dongwu" + n + "_idle";
    walkName = "dongwu" + n + "_walk";
    specName = "dongwu" + n + "_special_idle";
    // A clip the model lacks is noted here once, so that the play methods can fall back or do
    // nothing.
    hasIdle = animation && (*animation)[idleName];
    hasWalk = animation && (*animation)[walkName];
    hasSpec = animation && (*animation)[specName];
    PlayIdelAnimation();
    firstSpecTime = wholeSeconds(5, 11);
    m_playFirstTime = true;
    m_playSecondTime = false;
    m_playIdle = false;
    start = true;
}

void Class10_Animal::Update() {
    Tick(static_cast<float>(engine::Time::deltaTime()));
}

void Class10_Animal::Tick(float dt) {
    if (!start) return;
    // The two countdowns take turns: when one runs out it plays the clip, sets the other and hands
    // over.
    if (m_playFirstTime) {
        firstSpecTime -= dt;
        if (firstSpecTime < 0) {
            PlaySpecAnimation();
            // The wait starts together with the clip, so 8 to 14 s is counted from one special
            // clip's start to the next, not from its end.
            secondSpecTime = wholeSeconds(8, 14);
            m_playFirstTime = false;
            m_playSecondTime = true;
        }
    } else if (m_playSecondTime) {
        secondSpecTime -= dt;
        if (secondSpecTime < 0) {
            PlaySpecAnimation();
            firstSpecTime = wholeSeconds(8, 14);
            m_playSecondTime = false;
            m_playFirstTime = true;
        }
    }
    // Runs in the same Tick that started the clip, so a clip time of 0 falls below zero at once
    // and the animal goes straight back to idle.
    if (m_playIdle) {
        playIdleTime -= dt;
        if (playIdleTime < 0) {
            PlayIdelAnimation();
            m_playIdle = false;
        }
    }
}

// Uses the walk clip when there is no special one. With neither, nothing plays and the idle time
// is 0.
void Class10_Animal::PlaySpecAnimation() {
    const std::string& clip = hasSpec ? specName : walkName;
    if (animation && (hasSpec || hasWalk)) {
        animation->Play(clip);
        const engine::AnimationState* s = (*animation)[clip];
        playIdleTime = s ? s->length() : 0;
    } else {
        playIdleTime = 0;
    }
    m_playIdle = true;
}

void Class10_Animal::PlayIdelAnimation() {
    if (animation && hasIdle) animation->Play(idleName);
}

}  // namespace classrooms

// Registration of the animation, particle and sound components.
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

// Gives the ComponentRegistry seven component types, each under a string that matches its class
// name. The string is a separate literal, so renaming a class leaves its key unchanged, while
// editing the literal changes the name the type is registered under.
void RegisterAnimComponents() {
    ComponentRegistry::Register<Animation>("Animation");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    ComponentRegistry::Register<SkeletonGraphic>("SkeletonGraphic");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<UIParticle>("UIParticle");
    ComponentRegistry::Register<AudioSource>("AudioSource");
}

}  // namespace engine

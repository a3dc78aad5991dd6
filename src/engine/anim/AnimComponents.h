// Registration of the animation, particle and sound components, so that prefabs and scenes can carry them.
#pragma once

namespace engine {

// Animation, Animator, SkeletonAnimation, SkeletonGraphic, ParticleSystem, UIParticle, AudioSource.
void RegisterAnimComponents();

}  // namespace engine

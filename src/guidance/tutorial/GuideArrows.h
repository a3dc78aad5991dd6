// The arrow over an opening's first guide student, which removes itself after a while; and the task
// marker's animation, which hides the marker a moment after it shows.
#pragma once

#include "engine/scene/Component.h"

namespace guidance {

class GuideArrows : public engine::Component {
public:
    static constexpr double kLifetime = 10;

protected:
    void Start() override;
};

class GuideTagAnim : public engine::Component {
public:
    static constexpr float kShownFor = 2;

protected:
    void OnEnable() override;
};

}  // namespace guidance

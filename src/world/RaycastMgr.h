// Turns a short, nearly still first touch into a ray into the campus and hands the object hit to the
// action of its tag.
#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "world/TagType.h"

namespace world {

class RaycastMgr : public core::Singleton<RaycastMgr> {
public:
    static constexpr float kRayLength = 100.0f;  // world units

    // What a tap on an object of a tag does; the hit object is given.
    using TagAction = std::function<void(engine::GameObject& hit)>;

    engine::Ray ray;
    engine::RaycastHit raycastHit;
    bool mouseMoved = false;  // the current touch can no longer be a tap
    float mouseMoveDistance = 0.02f;
    glm::vec2 enterVec2{0};  // pixels
    float enterTime = 0;     // game seconds
    float fingerMoveDistance = 20;
    float clickTime = 1.5f;

    // The touch rule for this frame: `touches` is the input's first touch, `overUi` whether its finger is
    // over an interface widget, `now` the game time. Update calls it with the live input.
    void ShootRay_Touch(const engine::Touch& touch, bool overUi, float now);
    // Casts through a screen point and dispatches the hit.
    void ShootPointRay(glm::vec2 inputMousePostion);
    // Runs the action of the tag of the object in `raycastHit`.
    void HandleCompareTag();

    // Subsystems that own a tag's panel or component install its action here (the build markers
    // install WaitOpen). A tag without one logs that its panel is not there yet.
    static void SetTagAction(TagType tag, TagAction action);
    static void ClearTagActions();
    // Every tag's action at once, for code that swaps them for a while (tests) and puts them back.
    using TagActionTable = std::array<TagAction, kTagTypeCount>;
    static TagActionTable TagActions();
    static void SetTagActions(TagActionTable table);
    // The information-level line a tap on an object of this tag logs; empty for none.
    static std::string TapLog(TagType tag, engine::GameObject& hit);

protected:
    void Update() override;
};

}  // namespace world

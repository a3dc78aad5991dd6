// The touch-camera controller component on the camera rig: pan, pinch and wheel zoom of the camera on
// the same object, a lock flag, zoom size get and set, and the glide damping.
#pragma once

#include "engine/input/PanZoom.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

class TouchCamera : public Component {
public:
    // True lets the player move the camera.
    bool canMove() const { return pz_.canMove; }
    void SetCanMove(bool can) { pz_.canMove = can; }
    float zoomSize() const;
    void SetZoomSize(float size);
    float autoScrollDamp() const { return pz_.autoScrollDamp; }
    void SetAutoScrollDamp(float damp) { pz_.autoScrollDamp = damp; }
    PanZoom& settings() { return pz_; }

    void ReadFields(const Value& fields) override;

protected:
    void LateUpdate() override;

private:
    PanZoom pz_;
};

}  // namespace engine

// The scrolling background behind a battle and the level choice.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace adventure {

class RunMap : public engine::Component {
public:
    // The width of one background image; the strip holds three side by side.
    static constexpr float kTileWidth = 628.0f;
    float speed = 0.8f;
    bool isAttack = false;
    float tragetX = 1256.0f, tragetY = 0.0f;
    float posX = 1256.0f;
    std::vector<engine::Image*> MapBg;  // the three background images
    std::vector<std::string> shown;     // the sprite names they show

    void OnInit(bool isRand);
    void LoopMoveBG();
    void SetAttack(bool attack) { isAttack = attack; }
    void SetBgSpeite(const std::string& name);
    void SetBgSpeite(const std::vector<std::string>& names);
    void MoveTo(float x);

private:
    bool initialised_ = false;
};

}  // namespace adventure

// Frame animations: sprite lists shown one after another on a scene sprite or an interface image, and
// sprite sheets animated by the sequence-frame material.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/AssetMgr.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace ui {

// On a scene sprite: starts at frame 0 each time its object is shown.
class UISpriteAnimation : public engine::Component {
public:
    std::vector<core::SpritePtr> SpriteArray;
    float m_sep = 0.05f;
    std::string abName;
    engine::SpriteRenderer* m_spriteRender = nullptr;
    float m_delta = 0;
    int m_curFrame = 0;
    bool isStatr = false;
    bool isLoop = false;
    std::function<void()> CallBackAction;

    void PlayAnitiom(int frame);
    // Fields: "m_sep", "abName", "isLoop".
    void ReadFields(const engine::Value& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void show(int frame);
};

// On an interface image; started by PlayAnitiom only (an asset's event may call it).
class UIAnimation : public engine::Component {
public:
    std::vector<core::SpritePtr> SpriteArray;
    float m_sep = 0.05f;
    engine::Image* m_Image = nullptr;
    float m_delta = 0;
    int m_curFrame = 0;
    bool isStatr = false;
    bool isLoop = false;
    std::function<void()> CallBackAction;

    void PlayAnitiom(int frame);
    void ReadFields(const engine::Value& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void show(int frame);
};

// A square sprite sheet played by the sequence-frame material.
class SecqueAnimation : public engine::Component {
public:
    int rol = 0;
    int col = 0;
    int speed = 10;
    engine::SpriteRenderer* spriteRenderer = nullptr;

    void PauseAnimation();
    void ResumeAnimation();
    // Fields: "rol", "col", "speed".
    void ReadFields(const engine::Value& fields) override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace ui

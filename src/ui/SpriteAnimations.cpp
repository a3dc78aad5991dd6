// Frame animations over sprite lists, and the sprite-sheet prop.
#include "ui/SpriteAnimations.h"

#include "engine/assets/TextureSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Value.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "ui/ShaderHelp.h"

namespace ui {

namespace {

// Advances a frame animation by one frame's time; true while it keeps running.
template <class Anim>
bool step(Anim& a) {
    // Time must exceed m_sep, not just reach it. With 0.05 and updates of 0.02 the third one, at
    // 0.06, moves on and the spare 0.01 is dropped, so a long stall advances one frame and never
    // skips any.
    a.m_delta += float(engine::Time::deltaTime());
    if (a.m_delta <= a.m_sep) return true;
    a.m_delta = 0;
    a.m_curFrame += 1;
    // When looping, m_curFrame may leave here equal to the list size; the calling Update wraps it
    // before showing.
    return a.isLoop || a.m_curFrame < int(a.SpriteArray.size());
}

template <class Anim>
void finish(Anim& a) {
    // The callback runs while the object is still active, and it stays set for later runs.
    a.isStatr = false;
    if (a.CallBackAction) a.CallBackAction();
    a.gameObject().SetActive(false);
}

}  // namespace

void UISpriteAnimation::ReadFields(const engine::Value& f) {
    m_sep = f.GetFloat("m_sep", m_sep);
    abName = f.GetString("abName", abName);
    isLoop = f.GetBool("isLoop", isLoop);
}

void UISpriteAnimation::Awake() {
    if (!m_spriteRender) m_spriteRender = GetComponent<engine::SpriteRenderer>();
}

void UISpriteAnimation::OnEnable() {
    PlayAnitiom(0);
}

// Textures are loaded only while the list is empty, so sprites assigned beforehand win over abName
// and later plays reuse the loaded ones. A frame past the end restarts at 0.
void UISpriteAnimation::PlayAnitiom(int frame) {
    if (SpriteArray.empty() && !abName.empty())
        if (auto assets =
                core::AssetMgr::Instance().LoadAllAssets(abName, engine::assets::AssetType::Texture))
            for (const auto& asset : *assets)
                if (auto sprite = engine::assets::WholeTextureSprite(asset)) SpriteArray.push_back(sprite);
    if (frame >= int(SpriteArray.size())) {
        frame = 0;
        m_curFrame = 0;
    }
    m_curFrame = frame;
    m_delta = 0;
    show(frame);
    isStatr = true;
}

// Out-of-range frames and a missing renderer are ignored, which lets an empty list play without
// drawing anything.
void UISpriteAnimation::show(int frame) {
    if (m_spriteRender && frame >= 0 && frame < int(SpriteArray.size()))
        m_spriteRender->sprite = SpriteArray[size_t(frame)];
}

void UISpriteAnimation::Update() {
    if (!isStatr) return;
    const int before = m_curFrame;
    if (!step(*this)) return finish(*this);
    // Compared before wrapping, so a single-sprite loop, going 0 to 1 and back to 0, still counts
    // as a change.
    if (m_curFrame == before) return;
    if (m_curFrame >= int(SpriteArray.size())) m_curFrame = 0;  // looping
    show(m_curFrame);
}

void UIAnimation::ReadFields(const engine::Value& f) {
    m_sep = f.GetFloat("m_sep", m_sep);
    isLoop = f.GetBool("isLoop", isLoop);
}

void UIAnimation::Awake() {
    if (!m_Image) m_Image = GetComponent<engine::Image>();
}

// Nothing is loaded here: SpriteArray must be filled by the caller. Time restarts at zero, so the
// chosen frame gets its full share.
void UIAnimation::PlayAnitiom(int frame) {
    if (frame >= int(SpriteArray.size())) frame = 0;
    m_curFrame = frame;
    m_delta = 0;
    show(frame);
    isStatr = true;
}

void UIAnimation::show(int frame) {
    if (m_Image && frame >= 0 && frame < int(SpriteArray.size()))
        m_Image->overrideSprite = SpriteArray[size_t(frame)];
}

// Same course as the scene-sprite version: wait, finish after the last frame unless looping,
// otherwise wrap and show.
void UIAnimation::Update() {
    if (!isStatr) return;
    const int before = m_curFrame;
    if (!step(*this)) return finish(*this);
    if (m_curFrame == before) return;
    if (m_curFrame >= int(SpriteArray.size())) m_curFrame = 0;
    show(m_curFrame);
}

// A field that is absent keeps its present value, such as the default speed of 10.
void SecqueAnimation::ReadFields(const engine::Value& f) {
    rol = f.GetInt("rol", rol);
    col = f.GetInt("col", col);
    speed = f.GetInt("speed", speed);
}

void SecqueAnimation::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void SecqueAnimation::Start() {
    ShaderHelp::PlayUIAnimation(spriteRenderer, rol, rol, float(speed));
}

// No paused state is kept in this component; the helper is handed just the renderer.
void SecqueAnimation::PauseAnimation() {
    ShaderHelp::PauseUIAnimation(spriteRenderer);
}

void SecqueAnimation::ResumeAnimation() {
    ShaderHelp::ResumeUIAnimation(spriteRenderer);
}

}  // namespace ui

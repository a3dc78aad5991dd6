// Grey and sprite-sheet materials: made once per element when it uses another shader, then driven by
// their parameters.
#include "ui/ShaderHelp.h"

#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace ui {

namespace {

// The cache is passed by reference so the static field itself is filled. A failed search leaves it
// null, and the next call tries again.
engine::Shader* findShader(engine::Shader*& cache, const char* name) {
    if (!cache) cache = engine::Shader::Find(name);
    return cache;
}

}  // namespace

void ShaderHelp::setGray(engine::Graphic* image, int value) {
    if (!image) {
        engine::log::Error("图片丢失！");
        return;
    }
    engine::Shader* shader = findShader(grayShader, "UI/ImageGreyShader");
    if (!shader) {
        engine::log::Error("找不到置灰材质");
        return;
    }
    // Any other material on the image is replaced by a fresh one, so the parameter set below
    // belongs to this image alone.
    if (!image->GetMaterial() || image->GetMaterial()->GetShader() != shader)
        image->SetMaterial(std::make_shared<engine::Material>(shader));
    engine::Material& material = *image->GetMaterial();
    // Returns early when the value is already in place, which spares the masking update on
    // repeated calls.
    if (material.HasProperty("_IsGray") && material.GetInt("_IsGray") == value) return;
    material.SetInt("_IsGray", value);
    image->RecalculateMasking();
}

void ShaderHelp::SetSpriteGray(engine::Graphic* image) {
    setGray(image, -1);
}

// Keeps the grey shader's material and only changes its parameter; an image without that material
// receives one. SetNullMaterial() is the way to take it off.
void ShaderHelp::SetSpriteNormal(engine::Graphic* image) {
    setGray(image, 1);
}

void ShaderHelp::SetNullMaterial(engine::Graphic* image) {
    if (!image) {
        engine::log::Error("图片丢失！");
        return;
    }
    if (image->GetMaterial()) image->SetMaterial(nullptr);
}

// The renderer holds the material; the returned pointer is only for immediate use, since a later
// SetMaterial() may release it.
engine::Material* ShaderHelp::sheetMaterial(engine::SpriteRenderer* renderer) {
    if (!renderer) return nullptr;
    engine::Shader* shader = findShader(uiAnimationShader, "UI/SequenceFrameAnimation");
    if (!shader) {
        engine::log::Error("找不到UI动画材质");
        return nullptr;
    }
    if (!renderer->GetMaterial() || renderer->GetMaterial()->GetShader() != shader)
        renderer->SetMaterial(std::make_shared<engine::Material>(shader));
    return renderer->GetMaterial().get();
}

engine::Material* ShaderHelp::sheetMaterial(engine::Graphic* image) {
    if (!image) return nullptr;
    engine::Shader* shader = findShader(uiAnimationShader, "UI/SequenceFrameAnimation");
    if (!shader) {
        engine::log::Error("找不到UI动画材质");
        return nullptr;
    }
    if (!image->GetMaterial() || image->GetMaterial()->GetShader() != shader)
        image->SetMaterial(std::make_shared<engine::Material>(shader));
    return image->GetMaterial().get();
}

// Expects a material that is not null, which the callers check. _Pause and _Stop are not touched,
// so starting a sheet does not clear them.
void ShaderHelp::setSheet(engine::Material* material, int rowCount, float speed) {
    material->SetFloat("_RowCount", float(rowCount));
    material->SetFloat("_ColCount", float(rowCount));
    material->SetFloat("_Speed", speed);
}

void ShaderHelp::PlayUIAnimation(engine::SpriteRenderer* renderer, int rowCount, int, float speed) {
    if (engine::Material* m = sheetMaterial(renderer)) setSheet(m, rowCount, speed);
}

void ShaderHelp::PlayUIAnimation(engine::Graphic* image, int rowCount, int, float speed) {
    if (engine::Material* m = sheetMaterial(image)) setSheet(m, rowCount, speed);
}

void ShaderHelp::PlayUIAnimation(engine::Material* material, int rowCount, float speed) {
    // The shader is looked up only to confirm that it exists. The material passed in keeps
    // whatever shader it has.
    if (!findShader(uiAnimationShader, "UI/SequenceFrameAnimation")) {
        engine::log::Error("找不到UI动画材质");
        return;
    }
    if (material) setSheet(material, rowCount, speed);
}

void ShaderHelp::PauseUIAnimation(engine::SpriteRenderer* renderer) {
    // Going through sheetMaterial() means that a renderer with another shader gets the sheet
    // material even when it is only being paused.
    if (engine::Material* m = sheetMaterial(renderer)) m->SetFloat("_Pause", 1);
}

void ShaderHelp::PauseUIAnimation(engine::Material* material) {
    if (material) material->SetFloat("_Pause", 1);
}

void ShaderHelp::ResumeUIAnimation(engine::SpriteRenderer* renderer) {
    if (engine::Material* m = sheetMaterial(renderer)) m->SetFloat("_Pause", 0);
}

void ShaderHelp::ResumeUIAnimation(engine::Material* material) {
    if (!material) return;
    // Clears both flags, because the material form of StopUIAnimation() sets both; clearing only
    // _Pause would leave _Stop at 1.
    material->SetFloat("_Stop", 0);
    material->SetFloat("_Pause", 0);
}

void ShaderHelp::StopUIAnimation(engine::SpriteRenderer* renderer) {
    if (engine::Material* m = sheetMaterial(renderer)) m->SetFloat("_Stop", 1);
}

void ShaderHelp::StopUIAnimation(engine::Material* material) {
    if (!material) return;
    material->SetFloat("_Pause", 1);
    material->SetFloat("_Stop", 1);
}

}  // namespace ui

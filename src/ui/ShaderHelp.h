// Material looks of interface images and sprites: grey for locked or unaffordable items, and sprite
// sheets animated by the sequence-frame shader.
#pragma once

#include <memory>

namespace engine {
class Graphic;
class Material;
class Shader;
class SpriteRenderer;
}  // namespace engine

namespace ui {

class ShaderHelp {
public:
    static inline engine::Shader* grayShader = nullptr;
    static inline engine::Shader* uiAnimationShader = nullptr;

    static void SetSpriteGray(engine::Graphic* image);
    static void SetSpriteNormal(engine::Graphic* image);
    static void SetNullMaterial(engine::Graphic* image);

    // Sheets are square: the row count is also the column count.
    static void PlayUIAnimation(engine::SpriteRenderer* renderer, int rowCount, int colCount, float speed);
    static void PlayUIAnimation(engine::Graphic* image, int rowCount, int colCount, float speed);
    static void PlayUIAnimation(engine::Material* material, int rowCount, float speed);
    static void PauseUIAnimation(engine::SpriteRenderer* renderer);
    static void PauseUIAnimation(engine::Material* material);
    static void ResumeUIAnimation(engine::SpriteRenderer* renderer);
    static void ResumeUIAnimation(engine::Material* material);
    static void StopUIAnimation(engine::SpriteRenderer* renderer);
    static void StopUIAnimation(engine::Material* material);

private:
    static void setGray(engine::Graphic* image, int value);
    // The renderer's material, made with the sheet shader when it uses another; null without the shader.
    static engine::Material* sheetMaterial(engine::SpriteRenderer* renderer);
    static engine::Material* sheetMaterial(engine::Graphic* image);
    static void setSheet(engine::Material* material, int rowCount, float speed);
};

}  // namespace ui

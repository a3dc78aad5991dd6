// Shaders and materials by name. A shader is a named built-in program kind; a material is a shader with
// its named float, integer, colour and texture properties, which the renderers read when drawing.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Color.h"

namespace engine {

class Texture;

enum class ShaderKind {
    Lit,          // flat-shaded meshes with outlines
    UiDefault,    // texture × colour
    UiGrey,       // "_IsGray" -1 draws grey, 1 normal
    SpriteSheet,  // "_RowCount", "_ColCount", "_Speed", "_Pause", "_Stop": frames of a sheet in turn
};

class Shader {
public:
    Shader(std::string name, ShaderKind kind) : name_(std::move(name)), kind_(kind) {}
    const std::string& Name() const { return name_; }
    ShaderKind Kind() const { return kind_; }

    // The built-in shaders: "Quillmere/Lit", "UI/Default", "UI/ImageGreyShader",
    // "UI/SequenceFrameAnimation", and any name registered since; null (no log) when unknown.
    static Shader* Find(std::string_view name);
    // Makes `name` another name of a built-in kind (content may name its shaders its own way).
    static Shader* Register(std::string_view name, ShaderKind kind);

private:
    std::string name_;
    ShaderKind kind_;
};

class Material {
public:
    explicit Material(Shader* shader, std::string name = {}) : shader_(shader), name_(std::move(name)) {}

    Shader* GetShader() const { return shader_; }
    void SetShader(Shader* shader) { shader_ = shader; }
    const std::string& Name() const { return name_; }

    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetInt(std::string_view name, int value) { ints_[std::string(name)] = value; }
    int GetInt(std::string_view name, int fallback = 0) const;
    void SetColor(std::string_view name, Color value) { colors_[std::string(name)] = value; }
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
        textures_[std::string(name)] = std::move(t);
    }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    // Sprite sheets: the frame to show at `time` seconds (row-major from the top left). Pausing holds the
    // frame shown when the pause began; stopping shows frame 0.
    int SheetFrame(double time) const;
    bool IsGrey() const {
        return shader_ && shader_->Kind() == ShaderKind::UiGrey && GetInt("_IsGray", 1) < 0;
    }

private:
    Shader* shader_;
    std::string name_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    mutable int heldFrame_ = 0;
};

// Materials the content registers by name ("materials" bundle); null when unknown.
void RegisterMaterial(std::string_view name, std::shared_ptr<Material> material);
std::shared_ptr<Material> FindMaterial(std::string_view name);

}  // namespace engine

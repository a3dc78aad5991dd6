// Shader registry, material properties and sprite-sheet frame choice.
#include "engine/render/Material.h"

#include <cmath>
#include <deque>

namespace engine {
namespace {

// Keeps one process-wide table of shaders and named materials, filled with the stock shaders on
// first use, and answers typed property lookups on a material. Shaders are only appended, so the
// raw pointers that lookups hand out stay valid as more names arrive. Registering a material name
// again replaces the entry, while earlier holders keep the object they have. Sprite-sheet timing
// also lives here and remembers its last frame between calls.
struct Registry {
    std::deque<Shader> shaders;  // stable addresses
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
    Registry() {
        shaders.emplace_back("Quillmere/Lit", ShaderKind::Lit);
        shaders.emplace_back("UI/Default", ShaderKind::UiDefault);
        shaders.emplace_back("UI/ImageGreyShader", ShaderKind::UiGrey);
        shaders.emplace_back("UI/SequenceFrameAnimation", ShaderKind::SpriteSheet);
    }
};

Registry& Reg() {
    static Registry r;
    return r;
}

}  // namespace

Shader* Shader::Find(std::string_view name) {
    for (Shader& s : Reg().shaders)
        if (s.Name() == name) return &s;
    return nullptr;
}

// A name already present returns its existing shader, and `kind` is then ignored.
Shader* Shader::Register(std::string_view name, ShaderKind kind) {
    if (Shader* s = Find(name)) return s;
    return &Reg().shaders.emplace_back(std::string(name), kind);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

int Material::GetInt(std::string_view name, int fallback) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? fallback : it->second;
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

bool Material::HasProperty(std::string_view name) const {
    return floats_.count(name) || ints_.count(name) || colors_.count(name) || textures_.count(name);
}

int Material::SheetFrame(double time) const {
    int rows = std::max(1, int(GetFloat("_RowCount", 1)));
    int cols = std::max(1, int(GetFloat("_ColCount", 1)));
    // Stop is tested before pause, and clearing the held frame makes a pause that follows directly
    // hold frame 0.
    if (GetFloat("_Stop") >= 0.5f) {
        heldFrame_ = 0;
        return 0;
    }
    if (GetFloat("_Pause") >= 0.5f) return heldFrame_;
    double speed = GetFloat("_Speed", 1);
    long long frame = (long long)std::floor(time * speed);
    int count = rows * cols;
    // The remainder keeps the sign of `frame`, so `count` is added to bring it into range: with 2
    // rows, 4 columns, speed -2 and time 1.5, frame is -3 and the result is 5.
    heldFrame_ = int(((frame % count) + count) % count);
    return heldFrame_;
}

void RegisterMaterial(std::string_view name, std::shared_ptr<Material> material) {
    Reg().materials[std::string(name)] = std::move(material);
}

std::shared_ptr<Material> FindMaterial(std::string_view name) {
    auto it = Reg().materials.find(name);
    return it == Reg().materials.end() ? nullptr : it->second;
}

}  // namespace engine

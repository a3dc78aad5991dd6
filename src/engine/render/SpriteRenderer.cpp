// Scene sprites as screen-facing quads.
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <vector>

#include "engine/render/ModelRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiBatch.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// Keeps the enabled sprite renderers in one shared list and draws them all from a single overlay
// callback, added when the first of them is enabled. On each run the callback gathers the active
// ones, sorts them by depth, asks Source for the texture and ScreenRect for the pixel rectangle,
// and hands both to a UiBatch. The list holds raw pointers, so each OnEnable needs its OnDisable
// before the renderer is freed.
struct Registry {
    std::vector<SpriteRenderer*> sprites;
    int overlay = 0;
};
Registry& Reg() {
    static Registry r;
    return r;
}
}  // namespace

Material* SpriteRenderer::material() {
    if (!material_) return nullptr;
    // A copied renderer also copies materialOwner_, which then still names the original; the
    // mismatch makes the copy duplicate the material on first use.
    if (materialOwner_ != this) {
        material_ = std::make_shared<Material>(*material_);
        materialOwner_ = this;
    }
    return material_.get();
}

bool SpriteRenderer::Source(std::shared_ptr<Texture>& texture, glm::vec4& uv, glm::vec2& size) const {
    if (sprite) {
        texture = sprite->texture;
        // Top left, then bottom right: the corner order UiBatch::Rect expects.
        glm::vec2 a = sprite->Uv({0, 1}), b = sprite->Uv({1, 0});
        uv = {a.x, a.y, b.x, b.y};
        size = sprite->Size() / sprite->pixelsPerUnit;
        return true;
    }
    texture = material_ ? material_->GetTexture("_MainTex") : nullptr;
    uv = {0, 0, 1, 1};
    size = {1, 1};
    return texture != nullptr;
}

bool SpriteRenderer::ScreenRect(glm::vec2& mn, glm::vec2& mx) const {
    Camera* cam = Camera::main();
    std::shared_ptr<Texture> texture;
    glm::vec4 uv;
    glm::vec2 units;
    if (!cam || !Source(texture, uv, units)) return false;
    CameraView view = cam->View();
    glm::vec3 at = view.WorldToScreenPoint(transform().position());
    // The view is twice orthographicSize units high: with 1080 pixels and a size of 5, one unit
    // covers 108 pixels.
    float pixelsPerUnit = float(view.viewportHeight) / (2 * view.orthographicSize);
    glm::vec3 scale = transform().lossyScale();
    glm::vec2 size = units * pixelsPerUnit * glm::vec2(scale.x, scale.y);
    mn = glm::vec2(at) - size * (sprite ? sprite->pivot : glm::vec2(0.5f));
    mx = mn + size;
    return at.z >= view.nearClip && at.z <= view.farClip;
}

void SpriteRenderer::OnEnable() {
    Registry& r = Reg();
    r.sprites.push_back(this);
    // The overlay outlives an empty list, so enabling again must not add a second one.
    if (r.overlay) return;
    r.overlay = Renderer::Get().AddOverlay(500, [](UiDrawList& list, int w, int h) {
        Camera* cam = Camera::main();
        if (!cam) return;
        list.projection = glm::ortho(0.0f, float(w), 0.0f, float(h));
        CameraView view = cam->View();
        // Far ones first, so nearer sprites cover them.
        std::vector<std::pair<float, SpriteRenderer*>> order;
        for (SpriteRenderer* s : Reg().sprites) {
            if (!s->isActiveAndEnabled()) continue;
            // Each sortingOrder step counts as 0.001 of depth: order 5 at depth 10 sorts as 9.995
            // and covers order 0 at 9.999, but not at 9.9.
            order.push_back(
                {view.WorldToScreenPoint(s->transform().position()).z - s->sortingOrder * 1e-3f, s});
        }
        std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first > b.first; });
        UiBatch batch(list);
        double time = World::Current() ? World::Current()->time() : 0;
        for (auto& [depth, s] : order) {
            glm::vec2 mn, mx, units;
            std::shared_ptr<Texture> texture;
            glm::vec4 uv;
            if (!s->Source(texture, uv, units) || !s->ScreenRect(mn, mx)) continue;
            const auto& m = s->material_;
            if (m && m->GetShader() && m->GetShader()->Kind() == ShaderKind::SpriteSheet) {
                // At least 1, since both counts are divisors below.
                int rows = std::max(1, int(m->GetFloat("_RowCount", 1))),
                    cols = std::max(1, int(m->GetFloat("_ColCount", 1)));
                int f = m->SheetFrame(time);
                // With 4 columns, 2 rows and the full texture, frame 5 is column 1, row 1: u 0.25
                // to 0.5, v 0.5 to 1.
                float cw = (uv.z - uv.x) / float(cols), ch = (uv.w - uv.y) / float(rows);
                float u0 = uv.x + cw * float(f % cols), v0 = uv.y + ch * float(f / cols);
                uv = {u0, v0, u0 + cw, v0 + ch};
            }
            // Swapped after the cell is chosen; earlier, it would also reverse the order of the
            // columns.
            if (s->flipX) std::swap(uv.x, uv.z);
            batch.Rect(texture.get(), mn, mx, uv, s->color, m && m->IsGrey());
        }
    });
}

void SpriteRenderer::OnDisable() {
    std::erase(Reg().sprites, this);
}

// A colour or sprite that does not resolve keeps its current value. The shader is read after the
// material, so one that is found replaces it.
void SpriteRenderer::ReadFields(const Value& f) {
    if (auto c = Color::Parse(f["color"].AsString())) color = *c;
    if (auto sp = ResolveSprite(f["sprite"].AsString())) sprite = sp;
    flipX = f["flipX"].AsBool(flipX);
    sortingOrder = f["sortingOrder"].AsInt(sortingOrder);
    std::string m = f["material"].AsString();
    if (!m.empty()) SetMaterial(FindMaterial(m));
    // A material of its own with a built-in shader, for content that names no shared material.
    std::string shader = f["shader"].AsString();
    if (!shader.empty())
        if (Shader* sh = Shader::Find(shader)) SetMaterial(std::make_shared<Material>(sh));
}

}  // namespace engine

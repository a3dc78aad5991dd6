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
struct Registry {
    std::vector<SpriteRenderer*> sprites;
    int overlay = 0;
};
Registry& Reg() {
    static Registry r;
    return r;
}
}  // namespace

bool SpriteRenderer::ScreenRect(glm::vec2& mn, glm::vec2& mx) const {
    Camera* cam = Camera::main();
    if (!cam || !sprite) return false;
    CameraView view = cam->View();
    glm::vec3 at = view.WorldToScreenPoint(transform().position());
    float pixelsPerUnit = float(view.viewportHeight) / (2 * view.orthographicSize);
    glm::vec3 scale = transform().lossyScale();
    glm::vec2 size = sprite->Size() / sprite->pixelsPerUnit * pixelsPerUnit * glm::vec2(scale.x, scale.y);
    mn = glm::vec2(at) - size * sprite->pivot;
    mx = mn + size;
    return at.z >= view.nearClip && at.z <= view.farClip;
}

void SpriteRenderer::OnEnable() {
    Registry& r = Reg();
    r.sprites.push_back(this);
    if (r.overlay) return;
    r.overlay = Renderer::Get().AddOverlay(500, [](UiDrawList& list, int w, int h) {
        Camera* cam = Camera::main();
        if (!cam) return;
        list.projection = glm::ortho(0.0f, float(w), 0.0f, float(h));
        CameraView view = cam->View();
        // Far ones first, so nearer sprites cover them.
        std::vector<std::pair<float, SpriteRenderer*>> order;
        for (SpriteRenderer* s : Reg().sprites) {
            if (!s->isActiveAndEnabled() || !s->sprite) continue;
            order.push_back(
                {view.WorldToScreenPoint(s->transform().position()).z - s->sortingOrder * 1e-3f, s});
        }
        std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first > b.first; });
        UiBatch batch(list);
        double time = World::Current() ? World::Current()->time() : 0;
        for (auto& [depth, s] : order) {
            glm::vec2 mn, mx;
            if (!s->ScreenRect(mn, mx)) continue;
            glm::vec2 a = s->sprite->Uv({0, 1}), b = s->sprite->Uv({1, 0});
            glm::vec4 uv{a.x, a.y, b.x, b.y};
            const auto& m = s->material_;
            if (m && m->GetShader() && m->GetShader()->Kind() == ShaderKind::SpriteSheet) {
                int rows = std::max(1, int(m->GetFloat("_RowCount", 1))),
                    cols = std::max(1, int(m->GetFloat("_ColCount", 1)));
                int f = m->SheetFrame(time);
                float cw = (uv.z - uv.x) / float(cols), ch = (uv.w - uv.y) / float(rows);
                float u0 = uv.x + cw * float(f % cols), v0 = uv.y + ch * float(f / cols);
                uv = {u0, v0, u0 + cw, v0 + ch};
            }
            if (s->flipX) std::swap(uv.x, uv.z);
            batch.Rect(s->sprite->texture.get(), mn, mx, uv, s->color, m && m->IsGrey());
        }
    });
}

void SpriteRenderer::OnDisable() {
    std::erase(Reg().sprites, this);
}

void SpriteRenderer::ReadFields(const Value& f) {
    if (auto c = Color::Parse(f["color"].AsString())) color = *c;
    if (auto sp = ResolveSprite(f["sprite"].AsString())) sprite = sp;
    flipX = f["flipX"].AsBool(flipX);
    sortingOrder = f["sortingOrder"].AsInt(sortingOrder);
    std::string m = f["material"].AsString();
    if (!m.empty()) material_ = FindMaterial(m);
}

}  // namespace engine

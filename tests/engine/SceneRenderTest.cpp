// Drawing components without GL: shared model meshes, the main camera, culling through the renderer, and
// scene sprites on the screen.
#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {
ModelData Box(const char* name) {
    ModelPart p;
    p.size = {1, 1, 1};
    return ModelData{name, {p}};
}
}  // namespace

TEST_F(UiTest, ModelsShareMeshesAndTheTaggedCameraIsMain) {
    ModelCache::Get().Clear();
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* ra = a->AddComponent<ModelRenderer>();
    auto* rb = b->AddComponent<ModelRenderer>();
    ra->SetModel(Box("crate"));
    rb->SetModel(Box("crate"));
    EXPECT_EQ(ra->mesh(), rb->mesh());
    ModelCache::Get().AddModel(Box("desk"));
    EXPECT_TRUE(rb->SetModel("desk"));
    EXPECT_NE(ra->mesh(), rb->mesh());
    EXPECT_FALSE(rb->SetModel("no such model"));
    EXPECT_EQ(rb->mesh(), nullptr);

    GameObject* other = GameObject::Create("Minimap");
    other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), other->GetComponent<Camera>());  // no tagged one yet: the first
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* main = cam->AddComponent<Camera>();
    main->orthographicSize = 5;
    cam->transform().SetEulerAngles({90, 0, 0});
    cam->transform().SetPosition({0, 20, 0});
    EXPECT_EQ(Camera::main(), main);

    // One frame on the null device: the box under the camera is drawn, a far one culled.
    ra->SetModel(Box("crate"));
    b->transform().SetPosition({100, 0, 0});
    rb->SetModel(Box("crate"));
    Renderer::Get().RenderFrame(720, 1280);
    EXPECT_EQ(Renderer::Get().Batcher().Culled(), 1);
    EXPECT_EQ(Renderer::Get().LastStats().meshInstances, 1);
    a->SetActive(false);
    Renderer::Get().RenderFrame(720, 1280);
    EXPECT_EQ(Renderer::Get().LastStats().meshInstances, 0);
}

// A main camera looking straight down at the origin: 64 pixels a unit on a 1280-pixel screen.
static void TopDownCamera() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->orthographicSize = 10;
    cam->transform().SetEulerAngles({90, 0, 0});
    cam->transform().SetPosition({0, 20, 0});
}

TEST_F(UiTest, SceneSpritesSitOnTheScreenAtTheirObject) {
    TopDownCamera();
    GameObject* s = GameObject::Create("Bubble");
    s->transform().SetPosition({1, 0, 0});
    auto* sr = s->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::FromImage(Bitmap(50, 100), "bubble");
    sr->sprite->pixelsPerUnit = 100;
    glm::vec2 mn, mx;
    ASSERT_TRUE(sr->ScreenRect(mn, mx));
    EXPECT_NEAR((mn.x + mx.x) / 2, 360 + 64, 1e-3);
    EXPECT_NEAR(mx.x - mn.x, 32, 1e-3);
    EXPECT_NEAR(mx.y - mn.y, 64, 1e-3);
}

TEST_F(UiTest, SpritelessRenderersDrawTheirOwnMaterialsTextureOnAUnitSquare) {
    TopDownCamera();
    GameObject* plane = GameObject::Create("Plane");
    plane->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    auto* r = plane->AddComponent<SpriteRenderer>();
    r->SetMaterial(std::make_shared<Material>(Shader::Find("UI/SequenceFrameAnimation")));
    glm::vec2 mn, mx;
    EXPECT_FALSE(r->ScreenRect(mn, mx));  // nothing to draw yet

    // A copy starts on the same material; asking for its own leaves the original's alone.
    SpriteRenderer* copy = Instantiate(*r);
    EXPECT_EQ(copy->GetMaterial(), r->GetMaterial());
    Material* own = copy->material();
    EXPECT_NE(copy->GetMaterial(), r->GetMaterial());
    EXPECT_EQ(copy->material(), own);  // made once
    own->SetTexture("_MainTex", std::make_shared<Texture>(Bitmap(384, 384)));
    EXPECT_FALSE(r->GetMaterial()->GetTexture("_MainTex"));
    EXPECT_EQ(own->GetShader()->Name(), "UI/SequenceFrameAnimation");

    ASSERT_TRUE(copy->ScreenRect(mn, mx));
    EXPECT_NEAR((mn.x + mx.x) / 2, 360, 1e-3);
    EXPECT_NEAR(mx.x - mn.x, 96, 1e-3);  // one unit, times the scale, whatever the texture's size
    EXPECT_NEAR(mx.y - mn.y, 96, 1e-3);
}

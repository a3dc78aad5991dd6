// The interface utilities: grey and sheet materials, the text gradient, the two hold-to-repeat buttons and
// the follow layers' zoom scale.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "PanelFixture.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/ButtonClick.h"
#include "ui/Gradient_text.h"
#include "ui/ScreenToWorldMgr.h"
#include "ui/ShaderHelp.h"

namespace {

using engine::Color32;
using engine::UIVertex;

// Time passes in these tests through Step, which advances the world n times by a fixed number of
// seconds. The hold-to-repeat tests can therefore place each check at a known moment.
class UtilitiesTest : public PanelFixture {
protected:
    void Step(double seconds, int n = 1) {
        for (int i = 0; i < n; ++i) world->Step(seconds);
    }
    engine::Button* MakeButton(const char* name, int* clicks) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::RectTransform>();
        auto* button = object->AddComponent<engine::Button>();
        // The listener keeps the pointer, so the caller's counter has to outlive every click the
        // button can still receive.
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
};

TEST_F(UtilitiesTest, GreyingTwiceKeepsOneMaterialAndPushesOneChange) {
    auto* image = engine::GameObject::Create("Item")->AddComponent<engine::Image>();
    ui::ShaderHelp::SetSpriteGray(image);
    auto material = image->GetMaterial();
    ASSERT_TRUE(material);
    EXPECT_TRUE(material->IsGrey());
    ui::ShaderHelp::SetSpriteGray(image);
    EXPECT_EQ(image->GetMaterial(), material);
    // Still 1 after the second greying, and 2 once the image goes back to normal: a rebuild
    // follows a change of state and not each call.
    EXPECT_EQ(image->maskingRebuilds(), 1);
    ui::ShaderHelp::SetSpriteNormal(image);
    EXPECT_EQ(image->GetMaterial(), material);
    EXPECT_FALSE(material->IsGrey());
    EXPECT_EQ(image->maskingRebuilds(), 2);
    // Going back to normal left the material on the image with grey switched off. This is the call
    // that takes it away.
    ui::ShaderHelp::SetNullMaterial(image);
    EXPECT_FALSE(image->GetMaterial());

    testutil::LogCapture log;
    ui::ShaderHelp::SetSpriteGray(nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"图片丢失！"});
}

TEST_F(UtilitiesTest, SheetAnimationsSetSquareSheetsAndTheirPauseAndStop) {
    auto* renderer = engine::GameObject::Create("Prop")->AddComponent<engine::SpriteRenderer>();
    // The 4 is used for rows and columns alike, giving a 4 by 4 sheet, and the 10 becomes the
    // speed. The 2 appears in neither count.
    ui::ShaderHelp::PlayUIAnimation(renderer, 4, 2, 10);
    engine::Material* m = renderer->GetMaterial().get();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetShader()->Kind(), engine::ShaderKind::SpriteSheet);
    EXPECT_EQ(m->GetFloat("_RowCount"), 4);
    EXPECT_EQ(m->GetFloat("_ColCount"), 4);
    EXPECT_EQ(m->GetFloat("_Speed"), 10);
    ui::ShaderHelp::PauseUIAnimation(renderer);
    EXPECT_EQ(m->GetFloat("_Pause"), 1);
    ui::ShaderHelp::ResumeUIAnimation(renderer);
    EXPECT_EQ(m->GetFloat("_Pause"), 0);
    // Stopping sets _Pause as well as _Stop. Both this call and the resume below take the material
    // directly, where the earlier ones went through the renderer.
    ui::ShaderHelp::StopUIAnimation(m);
    EXPECT_EQ(m->GetFloat("_Pause"), 1);
    EXPECT_EQ(m->GetFloat("_Stop"), 1);
    ui::ShaderHelp::ResumeUIAnimation(m);
    EXPECT_EQ(m->GetFloat("_Stop"), 0);
    EXPECT_EQ(renderer->GetMaterial().get(), m);  // made once
}

// One glyph from y 10 (bottom) to 30 (top), x 0 to 8, in the stream order of a text.
std::vector<UIVertex> Glyph(Color32 text = {}) {
    auto v = [&](float x, float y, float u, float vv) {
        UIVertex out;
        out.position = {x, y, 0};
        out.uv0 = {u, vv};
        out.color = text;
        return out;
    };
    // Two triangles share the diagonal from top left to bottom right, so indices 0 and 5 are the
    // top left corner and 2 and 3 the bottom right. Texture v runs downwards, from 0 at the top to
    // 1 at the bottom, against the direction of y.
    UIVertex tl = v(0, 30, 0, 0), tr = v(8, 30, 1, 0), br = v(8, 10, 1, 1), bl = v(0, 10, 0, 1);
    return {tl, tr, br, br, bl, tl};
}

TEST(GradientText, BandEdgesTakeTheirColoursTopToBottom) {
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    ui::Gradient_text gradient;
    // Two colours bound a single band, so the glyph keeps its 6 vertices. Each further colour adds
    // a band: three colours give two bands and 12 vertices.
    gradient.colors = {red, blue};
    std::vector<UIVertex> stream = Glyph();
    gradient.ModifyMesh(stream);
    ASSERT_EQ(stream.size(), 6u);
    EXPECT_EQ(stream[0].color, red);   // top left
    EXPECT_EQ(stream[1].color, red);   // top right
    EXPECT_EQ(stream[2].color, blue);  // bottom right
    EXPECT_EQ(stream[4].color, blue);  // bottom left

    gradient.colors = {red, green, blue};
    stream = Glyph();
    gradient.ModifyMesh(stream);
    ASSERT_EQ(stream.size(), 12u);
    const UIVertex& middleRight = stream[2];
    EXPECT_EQ(middleRight.color, green);
    // The edge between the bands lies halfway down the glyph, at (30 + 10) / 2 = 20, and its
    // texture v is halfway too, at 0.5.
    EXPECT_FLOAT_EQ(middleRight.position.y, 20);
    EXPECT_FLOAT_EQ(middleRight.position.x, 8);
    EXPECT_FLOAT_EQ(middleRight.uv0.y, 0.5f);
    EXPECT_EQ(stream[6].color, green);  // the lower band starts at the same edge
    // The lower band begins at index 6 and keeps the glyph's vertex order, so index 10 is its
    // bottom left corner.
    EXPECT_FLOAT_EQ(stream[10].position.y, 10);

    // The text's own colour multiplies in, 8-bit channel by channel.
    gradient.colors = {Color32{200, 100, 255, 255}, Color32{255, 255, 255, 255}};
    gradient.MultiplyTextColor = true;
    stream = Glyph(Color32{128, 128, 128, 255});
    gradient.ModifyMesh(stream);
    // The expected values match a product divided by 256 and rounded down: 200 * 128 / 256 = 100,
    // 100 * 128 / 256 = 50 and 255 * 128 / 256 = 127. Even full alpha loses one step, as 255 * 255
    // / 256 gives 254.
    EXPECT_EQ(stream[0].color, (Color32{100, 50, 127, 254}));
    EXPECT_EQ(stream[2].color, (Color32{127, 127, 127, 254}));

    // One colour, or a stream without a whole glyph: nothing is drawn.
    gradient.colors = {red};
    stream = Glyph();
    gradient.ModifyMesh(stream);
    EXPECT_TRUE(stream.empty());
}

TEST_F(UtilitiesTest, HoldingRepeatsAfterPointFourSecondsThenEveryTenthAndStopsOnRelease) {
    int clicks = 0;
    engine::Button* button = MakeButton("Plus", &clicks);
    auto* hold = button->gameObject().AddComponent<ui::ButtonClick>();
    Step(0.05);
    engine::PointerEventData press;
    hold->OnPointerDown(press);
    EXPECT_FLOAT_EQ(hold->transform().localScale().x, 0.85f);
    // The counts are read at 0.35, 0.45 and 0.65 s, each 0.05 s away from the nearest due time of
    // 0.4, 0.5, 0.6 or 0.7 s. Rounding in the summed steps therefore cannot change them.
    Step(0.05, 7);  // 0.35 s
    EXPECT_EQ(clicks, 0);
    Step(0.05, 2);  // 0.45 s: the first repeat
    EXPECT_EQ(clicks, 1);
    Step(0.05, 4);  // 0.65 s: two more, 0.1 s apart
    EXPECT_EQ(clicks, 3);
    hold->OnPointerUp(press);
    EXPECT_FLOAT_EQ(hold->transform().localScale().x, 1);
    // Half a second is longer than the first delay, so a hold that had not ended would show up as
    // extra clicks.
    Step(0.05, 10);
    EXPECT_EQ(clicks, 3);

    // Locked while held: the repeats stop and the button rests.
    hold->OnPointerDown(press);
    // 0.45 s after the new press gives one click and not several: the 0.4 s delay starts again
    // with each press.
    Step(0.05, 9);
    EXPECT_EQ(clicks, 4);
    button->interactable = false;
    // No release is sent. One step is enough for the component to see that the button is locked
    // and end the hold itself.
    Step(0.05);
    EXPECT_FALSE(hold->isPressed);
    EXPECT_FLOAT_EQ(hold->transform().localScale().x, 1);
    Step(0.05, 10);
    EXPECT_EQ(clicks, 4);
    hold->OnPointerDown(press);  // a locked button does not take the press
    EXPECT_FALSE(hold->isPressed);
}

TEST_F(UtilitiesTest, APressAnimationRepeatsEverFasterUntilTheFingerLeaves) {
    int clicks = 0;
    engine::Button* button = MakeButton("Upgrade", &clicks);
    auto* hold = button->gameObject().AddComponent<ui::BtnClickAnim>();
    Step(0.01);
    std::vector<double> at;
    button->onClick.AddListener([&] { at.push_back(world->time()); });
    const double start = world->time();
    hold->PointerDown();
    // Twelve clicks take about 1.59 s at the expected pace, and the cap of 600 steps allows 3 s,
    // so a button that never repeats fails the size check and does not hang the test.
    for (int i = 0; i < 600 && at.size() < 12; ++i) Step(0.005);
    ASSERT_EQ(at.size(), 12u);
    // Clicks can only land on a step, so each time may be late by up to 0.005 s. The tolerance of
    // 0.011 covers two steps and is still below the 0.015 by which the intervals shrink.
    EXPECT_NEAR(at[0] - start, 0.2, 0.011);
    EXPECT_NEAR(at[1] - at[0], 0.2, 0.011);
    EXPECT_NEAR(at[2] - at[1], 0.185, 0.011);
    // Each interval is 0.015 shorter than the last: 0.2, 0.185, 0.17 and so on, reaching 0.065 at
    // the tenth. The eleventh, measured here, would be 0.05 if there were no floor.
    EXPECT_NEAR(at[11] - at[10], 0.065, 0.011);  // down to the floor
    hold->PointerExit();
    EXPECT_TRUE(ui::BtnClickAnim::ClickOver);
    const size_t before = at.size();
    Step(0.05, 10);
    EXPECT_EQ(at.size(), before);
    EXPECT_NEAR(hold->transform().localScale().x, 1, 1e-4);
}

TEST_F(UtilitiesTest, FollowLayersShrinkAsTheCameraZoomsOut) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 11.5f;
    engine::GameObject* root = engine::GameObject::Create("ScreenToWorld");
    root->AddComponent<engine::RectTransform>();
    // Both layers exist before the component is added. The test never assigns FollowParentTrans or
    // FollowParentTrans_2, so the component has to find them itself.
    engine::GameObject::Create("FollowParent", &root->transform())->AddComponent<engine::RectTransform>();
    engine::GameObject::Create("FollowParent_2", &root->transform())->AddComponent<engine::RectTransform>();
    auto* follow = root->AddComponent<ui::ScreenToWorldMgr>();
    Step(0.02);
    EXPECT_FLOAT_EQ(follow->FollowParentTrans->localScale().x, 1.5f);
    camera->orthographicSize = 17;
    Step(0.02);
    // The scale is inversely proportional to the camera size: 1.5 at 11.5, so 17.25 / 17, or about
    // 1.015, at 17.
    EXPECT_FLOAT_EQ(follow->cameraRate, 11.5f * 1.5f / 17);
    EXPECT_FLOAT_EQ(follow->FollowParentTrans->localScale().x, 11.5f * 1.5f / 17);
    EXPECT_FLOAT_EQ(follow->FollowParentTrans_2->localScale().y, 11.5f * 1.5f / 17);

    engine::GameObject* bar = engine::GameObject::Create("StudyBar");
    bar->AddComponent<engine::RectTransform>();
    bar->transform().SetLocalScale(glm::vec3(3));
    follow->AddChild(&bar->transform(), false);
    // Passing false puts the child under the second layer. Its own scale of 3 is set back to 1,
    // which leaves the layer's scale to size it.
    EXPECT_EQ(bar->transform().parent(), follow->FollowParentTrans_2);
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 1);
}

}  // namespace

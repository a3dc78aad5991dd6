// Widget behaviour driven by touches through whole frames: buttons, groups, toggles, drop-downs,
// input fields, scroll views, event triggers, and taps that the interface keeps from the scene.
#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/app/FramesDrawn.h"
#include "engine/input/Physics.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/LayoutGroup.h"

using namespace engine;

TEST_F(UiTest, ButtonsClickOnlyWhenPressedAndReleasedOnThemWhileInteractable) {
    Button* b = ui::CreateButton("Buy", root, {0.5f, 0.5f}, {0, 0}, {200, 80}, "Buy");
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    Tap({360, 640});
    EXPECT_EQ(clicks, 1);
    Tap({360, 800});  // beside it
    EXPECT_EQ(clicks, 1);
    // Pressed on it, released away: no click.
    Input::Get().FingerDown(0, {360, 640});
    Frame();
    Input::Get().FingerMove(0, {360, 900});
    Frame();
    Input::Get().FingerUp(0, {360, 900});
    Frame();
    EXPECT_EQ(clicks, 1);
    b->interactable = false;
    Tap({360, 640});
    b->Press();
    EXPECT_EQ(clicks, 1);
    b->interactable = true;
    b->Press();  // a click from code
    EXPECT_EQ(clicks, 2);
    // A canvas group that is not interactable stops it too; one that does not block lets taps through.
    auto* group = root->gameObject().AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({360, 640});
    EXPECT_EQ(clicks, 2);
    group->interactable = true;
    group->blocksRaycasts = false;
    Tap({360, 640});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(EventSystem::Get().RaycastAll({360, 640}), nullptr);
}

TEST_F(UiTest, AButtonShowsItsStateTintInTheFirstDrawnFrameAfterUndrawnOnes) {
    // Undrawn, a button leaves the update pass; the frame that is drawn again must show its tint.
    Button* b = ui::CreateButton("Buy", root, {0.5f, 0.5f}, {0, 0}, {200, 80}, "Buy");
    Graphic* g = b->GetComponent<Graphic>();
    ASSERT_NE(g, nullptr);
    b->disabledColor = Color{0.25f, 0.25f, 0.25f, 1};
    engine::SetFramesDrawn(false);
    Frame();
    Frame();
    b->interactable = false;
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(g->stateTint, Color::White());  // nothing is drawn: left as it was
    engine::SetFramesDrawn(true);
    Frame();
    EXPECT_EQ(g->stateTint, b->disabledColor);
    b->interactable = true;
    Frame();
    EXPECT_EQ(g->stateTint, b->normalColor);
}

TEST_F(UiTest, TheTopmostWidgetTakesTheTapAndItNeverReachesTheScene) {
    // The scene: a camera looking down at a tagged box under the middle of the screen.
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->AddComponent<Camera>()->orthographicSize = 10;
    camObj->transform().SetEulerAngles({90, 0, 0});
    camObj->transform().SetPosition({0, 50, 0});
    GameObject* building = GameObject::Create("Building");
    building->SetTag("ClassRoom");
    building->AddComponent<BoxCollider>()->size = {4, 2, 4};

    Button* under = ui::CreateButton("Under", root, {0.5f, 0.5f}, {0, 0}, {300, 300}, "");
    Button* over = ui::CreateButton("Over", root, {0.5f, 0.5f}, {0, 0}, {100, 100}, "");
    int underClicks = 0, overClicks = 0, sceneHits = 0;
    under->onClick.AddListener([&] { ++underClicks; });
    over->onClick.AddListener([&] { ++overClicks; });
    // The game's picker: a touch that began over the interface is not cast into the scene.
    auto pick = [&](glm::vec2 p) {
        Input::Get().FingerDown(0, p);
        Frame();
        bool overUi = EventSystem::Get().IsPointerOverGameObject(0);
        EXPECT_EQ(overUi, EventSystem::Get().PressStartedOverUi(0));
        Input::Get().FingerUp(0, p);
        Frame();
        Frame();
        RaycastHit hit;
        if (!overUi && Physics::Raycast(Camera::main()->ScreenPointToRay(p), hit, 100, "ClassRoom"))
            ++sceneHits;
    };
    pick({360, 640});
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(underClicks, 0);
    EXPECT_EQ(sceneHits, 0);
    pick({360 + 120, 640});
    EXPECT_EQ(underClicks, 1);
    EXPECT_EQ(sceneHits, 0);
    // Outside the widgets but over the building (2 units = 128 pixels from the centre at this zoom).
    under->gameObject().SetActive(false);
    over->gameObject().SetActive(false);
    pick({360 + 100, 640});
    EXPECT_EQ(sceneHits, 1);
    pick({360 + 200, 640});
    EXPECT_EQ(sceneHits, 1);
}

TEST_F(UiTest, RaycastsPickTheNearestTaggedColliderWithinTheDistance) {
    auto box = [](const char* tag, glm::vec3 at) {
        GameObject* o = GameObject::Create(tag);
        o->SetTag(tag);
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider>()->size = {2, 2, 2};
        return o;
    };
    GameObject* low = box("Fountain", {0, 0, 0});
    GameObject* high = box("Fountain", {0, 5, 0});
    GameObject* roof = box("Roof", {0, 9, 0});
    Ray down{{0, 20, 0}, {0, -1, 0}};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(down, hit));
    EXPECT_EQ(hit.gameObject(), roof);
    ASSERT_TRUE(Physics::Raycast(down, hit, 100, "Fountain"));
    EXPECT_EQ(hit.gameObject(), high);
    EXPECT_NEAR(hit.distance, 14, 1e-4);
    EXPECT_NEAR(hit.point.y, 6, 1e-4);
    EXPECT_FALSE(Physics::Raycast(down, hit, 13.9f, "Fountain"));
    high->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(down, hit, 100, "Fountain"));
    EXPECT_EQ(hit.gameObject(), low);
    low->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(down, hit, 100, "Fountain"));
}

TEST_F(UiTest, DropDownOpensItsListChoosesAndClosesOnATapOutside) {
    Dropdown* d = ui::CreateDropdown("Level", root, {0.5f, 0.5f}, {0, 200}, {300, 60});
    d->AddOptions({"One", "Two", "Three"});
    std::vector<int> changes;
    d->onValueChanged.AddListener([&](int v) { changes.push_back(v); });
    EXPECT_EQ(d->captionText->text(), "One");
    Tap({360, 840});
    ASSERT_TRUE(d->IsExpanded());
    Transform* content = d->List()->transform().Find("Viewport/Content");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->childCount(), 3);
    std::vector<Toggle*> toggles = content->gameObject().GetComponentsInChildren<Toggle>();
    ASSERT_EQ(toggles.size(), 3u);
    EXPECT_TRUE(toggles[0]->isOn());
    // The third item: below the drop-down, one item height per option.
    glm::vec2 third = CenterOf(toggles[2]->GetComponent<RectTransform>());
    EXPECT_LT(third.y, 800);
    Tap(third);
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_EQ(d->captionText->text(), "Three");
    EXPECT_FALSE(d->IsExpanded());
    Frame();  // the list is gone at the end of the frame
    EXPECT_EQ(root->Find("Dropdown List"), nullptr);
    // Open again and tap far away: closes, nothing chosen, and the tap does not reach what is below.
    Button* below = ui::CreateButton("Below", root, {0.5f, 0.5f}, {0, -400}, {200, 80}, "");
    int belowClicks = 0;
    below->onClick.AddListener([&] { ++belowClicks; });
    Tap({360, 840});
    ASSERT_TRUE(d->IsExpanded());
    Tap({360, 240});
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(belowClicks, 0);
    EXPECT_EQ(changes.size(), 1u);
    d->SetValueWithoutNotify(0);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(d->captionText->text(), "One");
}

TEST_F(UiTest, InputFieldEditsWhileFocusedAndReportsTheEnd) {
    InputField* f = ui::CreateInputField("Name", root, {0.5f, 0.5f}, {0, 0}, {400, 60}, "Your name");
    f->characterLimit = 5;
    std::vector<std::string> changed, ended;
    f->onValueChanged.AddListener([&](const std::string& s) { changed.push_back(s); });
    f->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    Input::Get().TypeText("ignored");  // not focused: no text entry
    Frame();
    EXPECT_EQ(f->text(), "");
    EXPECT_TRUE(f->placeholder->gameObject().activeSelf());
    Tap({360, 640});
    ASSERT_TRUE(f->isFocused());
    EXPECT_TRUE(Input::Get().TextInputActive());
    Input::Get().TypeText("魔法ab");
    Frame();
    EXPECT_EQ(f->text(), "魔法ab");
    EXPECT_EQ(f->textComponent->text(), "魔法ab");
    EXPECT_FALSE(f->placeholder->gameObject().activeSelf());
    Input::Get().TypeText("cdef");  // the limit keeps five characters
    Frame();
    EXPECT_EQ(f->text(), "魔法abc");
    Input::Get().PressKey(Key::Backspace);
    Input::Get().PressKey(Key::Backspace);
    Frame();
    EXPECT_EQ(f->text(), "魔法a");
    Input::Get().PressKey(Key::Return);
    Frame();
    EXPECT_FALSE(f->isFocused());
    EXPECT_FALSE(Input::Get().TextInputActive());
    EXPECT_EQ(ended, std::vector<std::string>{"魔法a"});
    EXPECT_EQ(changed.back(), "魔法a");
    // Numbers only; a tap elsewhere ends the edit.
    f->contentType = InputField::ContentType::IntegerNumber;
    f->SetText("");
    Tap({360, 640});
    Input::Get().TypeText("-1x2.3");
    Frame();
    EXPECT_EQ(f->text(), "-123");
    Tap({100, 100});
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ended.back(), "-123");
}

TEST_F(UiTest, TogglesInAGroupKeepOneOn) {
    auto* group = root->gameObject().AddComponent<ToggleGroup>();
    Toggle* a = ui::CreateToggle("A", root, {0.5f, 0.5f}, {0, 100}, "A");
    Toggle* b = ui::CreateToggle("B", root, {0.5f, 0.5f}, {0, -100}, "B");
    a->SetGroup(group);
    b->SetGroup(group);
    a->SetIsOn(true);
    std::vector<bool> bChanges;
    b->onValueChanged.AddListener([&](bool on) { bChanges.push_back(on); });
    glm::vec2 bBox = CenterOf(b->targetGraphic->rectTransform());
    Tap(bBox);
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(a->graphic->gameObject().activeSelf());
    Tap(bBox);  // the last one on stays on
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(bChanges, std::vector<bool>{true});
}

TEST_F(UiTest, ScrollViewFollowsTheDragAndStaysInsideItsContent) {
    ScrollRect* s = ui::CreateScrollView("List", root, {0.5f, 0.5f}, {0, 0}, {300, 200});
    s->movementType = ScrollRect::MovementType::Clamped;
    for (int i = 0; i < 10; ++i) {
        RectTransform* r = ui::CreateRect("Row", &s->content->transform(), {0.5f, 0.5f}, {0, 0}, {100, 50});
        r->gameObject().AddComponent<LayoutElement>()->preferredHeight = 50;
    }
    Frame();
    EXPECT_NEAR(s->verticalNormalizedPosition(), 1, 1e-3);  // at the top
    float start = s->content->anchoredPosition().y;
    Input::Get().FingerDown(0, {360, 600});
    Frame();
    for (int y = 620; y <= 700; y += 20) {
        Input::Get().FingerMove(0, {360, float(y)});
        Frame();
    }
    // Once the drag has started the content follows the finger all the way.
    EXPECT_NEAR(s->content->anchoredPosition().y - start, 100, 1.0);
    Input::Get().FingerUp(0, {360, 700});
    Frame();
    // Far past the end: clamped at the bottom of the content.
    Input::Get().FingerDown(0, {360, 560});
    Frame();
    for (int y = 600; y <= 1200; y += 100) {
        Input::Get().FingerMove(0, {360, float(y)});
        Frame();
    }
    Input::Get().FingerUp(0, {360, 1200});
    Frame();
    EXPECT_NEAR(s->verticalNormalizedPosition(), 0, 1e-3);
    EXPECT_NEAR(s->verticalScrollbar->value(), 0, 1e-3);
    s->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(s->content->anchoredPosition().y, start, 1e-3);
}

// A panel that opens by growing from nothing: while its scale is zero the list has no size on screen, and
// it must come out of the animation where it was, at its top.
TEST_F(UiTest, AScrollViewGrowingFromNothingStaysAtItsTop) {
    RectTransform* card = ui::CreateRect("Card", root, {0.5f, 0.5f}, {0, 0}, {400, 400});
    ScrollRect* s = ui::CreateScrollView("List", &card->transform(), {0.5f, 0.5f}, {0, 0}, {300, 200});
    s->movementType = ScrollRect::MovementType::Clamped;
    for (int i = 0; i < 10; ++i) {
        RectTransform* r = ui::CreateRect("Row", &s->content->transform(), {0.5f, 0.5f}, {0, 0}, {100, 50});
        r->gameObject().AddComponent<LayoutElement>()->preferredHeight = 50;
    }
    Frame();
    const float top = s->content->anchoredPosition().y;
    for (float scale : {0.0f, 0.0f, 0.3f, 0.7f, 1.0f}) {
        card->transform().SetLocalScale(glm::vec3(scale));
        Frame();
    }
    EXPECT_NEAR(s->content->anchoredPosition().y, top, 1e-3);
    EXPECT_NEAR(s->verticalNormalizedPosition(), 1, 1e-3);
    // A drag or a wheel turn while it has no size moves nothing, on either axis: the rows stay on the screen.
    const glm::vec2 before = s->content->anchoredPosition();
    card->transform().SetLocalScale(glm::vec3(0));
    PointerEventData drag;
    drag.delta = {40, 40};
    s->OnDrag(drag);
    PointerEventData wheel;
    wheel.scrollDelta = 1;
    s->OnScroll(wheel);
    card->transform().SetLocalScale(glm::vec3(1));
    Frame();
    EXPECT_NEAR(s->content->anchoredPosition().x, before.x, 1e-3);
    EXPECT_NEAR(s->content->anchoredPosition().y, before.y, 1e-3);
}

TEST_F(UiTest, EventTriggersSeeDownDragExitAndUp) {
    Image* img = ui::CreatePanel("Hold", root, {0.5f, 0.5f}, {0, 0}, {200, 200}, ui::kGreen);
    auto* trigger = img->gameObject().AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    for (auto [type, name] : {std::pair{EventTriggerType::PointerDown, "down"},
                              {EventTriggerType::PointerUp, "up"},
                              {EventTriggerType::PointerExit, "exit"},
                              {EventTriggerType::Drag, "drag"}})
        trigger->AddListener(type, [&seen, n = std::string(name)](PointerEventData&) {
            if (seen.empty() || seen.back() != n) seen.push_back(n);
        });
    Input::Get().FingerDown(0, {360, 640});
    Frame();
    Input::Get().FingerMove(0, {380, 660});
    Frame();
    Input::Get().FingerMove(0, {600, 660});  // off the image
    Frame();
    Input::Get().FingerUp(0, {600, 660});
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "drag", "exit", "drag", "up"}));
}

TEST_F(UiTest, FilledImagesCutTheirGeometry) {
    Image* bar = ui::CreatePanel("Bar", root, {0.5f, 0.5f}, {0, 0}, {400, 40}, ui::kGreen, 20, 0);
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.25f;
    auto extent = [&] {
        UiDrawList list;
        canvas->Draw(list, 720, 1280);
        glm::vec2 mn(1e9f), mx(-1e9f);
        for (auto& v : list.vertices) mn = glm::min(mn, v.position), mx = glm::max(mx, v.position);
        return std::pair{mn, mx};
    };
    auto [mn, mx] = extent();
    EXPECT_NEAR(mn.x, 160, 1e-3);
    EXPECT_NEAR(mx.x, 260, 1e-3);
    bar->fillOrigin = 1;  // from the right
    std::tie(mn, mx) = extent();
    EXPECT_NEAR(mn.x, 460, 1e-3);
    bar->fillMethod = Image::FillMethod::Radial360;
    bar->fillOrigin = 2;  // from the top, clockwise: a quarter covers the top right
    std::tie(mn, mx) = extent();
    EXPECT_NEAR(mn.x, 360, 1e-3);
    EXPECT_NEAR(mn.y, 640, 1e-3);
    EXPECT_NEAR(mx.x, 560, 1e-3);
    bar->fillAmount = 0;
    UiDrawList list;
    canvas->Draw(list, 720, 1280);
    EXPECT_TRUE(list.vertices.empty());
}

TEST_F(UiTest, HigherSortingOrdersDrawAndTakeTapsOnTop) {
    Canvas* top = ui::CreateCanvas("Tips", 0, 5);
    Button* high = ui::CreateButton("High", &top->transform(), {0.5f, 0.5f}, {0, 0}, {200, 200}, "");
    Button* low = ui::CreateButton("Low", root, {0.5f, 0.5f}, {0, 0}, {200, 200}, "");
    int highClicks = 0, lowClicks = 0;
    high->onClick.AddListener([&] { ++highClicks; });
    low->onClick.AddListener([&] { ++lowClicks; });
    Tap({360, 640});
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);
    // Drawn in the same order: the top canvas's vertices come last.
    ASSERT_EQ(Canvas::All().front(), canvas);
    ASSERT_EQ(Canvas::All().back(), top);
    top->sortingOrder = -1;
    Tap({360, 640});
    EXPECT_EQ(lowClicks, 1);
}

// A headless world with one 720 x 1280 canvas, and touch helpers that run whole frames.
#pragma once

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiFactory.h"

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        engine::SetScreenSizeOverride({720, 1280});
        engine::Input::Get().Reset();
        engine::EventSystem::Get().Reset();
        world = std::make_unique<engine::World>();
        canvas = engine::ui::CreateCanvas("UIRoot");
        root = &canvas->transform();
    }
    void TearDown() override {
        engine::Input::Get().StopTextInput();
        world.reset();
        engine::SetScreenSizeOverride({0, 0});
    }
    // One frame: input phases, then the world's components (the canvas runs the pointer events).
    void Frame() {
        engine::Input::Get().BeginFrame();
        world->Step(1.0 / 45);
        engine::Canvas::ForceUpdateCanvases();
    }
    void Tap(glm::vec2 p, int finger = 0) {
        engine::Input::Get().FingerDown(finger, p);
        Frame();
        engine::Input::Get().FingerUp(finger, p);
        Frame();
        Frame();
    }
    // Screen centre of a rect.
    static glm::vec2 CenterOf(engine::RectTransform* rt) {
        glm::vec2 c[4];
        rt->GetWorldCorners(c);
        return (c[0] + c[2]) * 0.5f;
    }
    std::unique_ptr<engine::World> world;
    engine::Canvas* canvas = nullptr;
    engine::Transform* root = nullptr;
};

// Helpers that build common widgets in code (tests, tools, the gallery): a canvas, rects, rounded
// cards, texts, buttons, toggles, drop-downs, input fields and scroll views in the game's look.
#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

// Palette of the interface.
inline constexpr Color kCream = Color::Hex(0xfdf5e2);
inline constexpr Color kSand = Color::Hex(0xf3e6c6);
inline constexpr Color kPurple = Color::Hex(0x6b4fbb);
inline constexpr Color kInk = Color::Hex(0x3a2e4a);
inline constexpr Color kGreen = Color::Hex(0x6cc04a);
inline constexpr Color kGreenDark = Color::Hex(0x4e9a35);
inline constexpr Color kGrey = Color::Hex(0xb9b4c4);
inline constexpr Color kGreyDark = Color::Hex(0x8e889c);

// A screen canvas scaled from 720 x 1280 (match 0 width, 1 height).
Canvas* CreateCanvas(const std::string& name, float match = 0, int sortingOrder = 0);
// A rect under `parent` with fixed anchors at `anchor` (0..1 of the parent), centred pivot.
RectTransform* CreateRect(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 position,
                          glm::vec2 size);
// A rounded rectangle (cards, ribbons, pills).
Image* CreatePanel(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size, Color fill, float radius = 24, float border = 3, Color borderColor = kInk);
// A text filling its parent, or sized when size is given.
Text* CreateText(const std::string& name, Transform* parent, const std::string& text, float fontSize,
                 Color color = kInk, TextAnchor alignment = TextAnchor::MiddleCenter,
                 glm::vec2 size = glm::vec2(0));
// A rounded button with a label and the darker lower band of the look.
Button* CreateButton(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size, const std::string& label, Color fill = kGreen, Color shade = kGreenDark);
Toggle* CreateToggle(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 position,
                     const std::string& label);
Dropdown* CreateDropdown(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 position,
                         glm::vec2 size);
InputField* CreateInputField(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 position,
                             glm::vec2 size, const std::string& placeholder);
// A vertical scroll view; add items under its `content`.
ScrollRect* CreateScrollView(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 position,
                             glm::vec2 size);

}  // namespace engine::ui

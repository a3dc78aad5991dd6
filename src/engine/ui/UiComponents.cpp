// Component registration of the interface, drawing and input facilities.
#include "engine/ui/UiComponents.h"

#include "engine/anim/AnimComponents.h"
#include "engine/input/Physics.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Fills the component registry with pairs of a C++ type and the name that data uses for it, from
// layout and widgets to cameras and colliders. It has no guard or state of its own, so a repeated
// call runs every registration again.
void RegisterUiComponents() {
    // Each string has to match the name used in scene and prefab data. Renaming the C++ class
    // leaves that data valid as long as the string stays, while changing the string cuts off data
    // that still holds the old one.
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
    ComponentRegistry::Register<Dropdown>("Dropdown");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<Scrollbar>("Scrollbar");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentRegistry::Register<EventTrigger>("EventTrigger");
    ComponentRegistry::Register<ModelRenderer>("ModelRenderer");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<TouchCamera>("TouchCamera");
    // Brings in the animation components too, so callers need only this one call for both sets.
    RegisterAnimComponents();
}

}  // namespace engine

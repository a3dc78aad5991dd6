// The base of every panel: its layer, show mode, show and hide tweens, and the hooks a panel fills itself in.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

namespace ui {

enum class UILevel : int {
    WorldToScreen = 0,
    Bottom = 1,
    View = 2,
    Dialog = 3,
    Front = 4,
    Guide = 5,
    Tips = 6
};
inline constexpr int kUILevelCount = 7;

enum class UIShowMode : int { DoNothing = 0, HideAll = 1, HideAllExceptTop = 2 };

enum class UIAnimType : int {
    DoNothing = 0,
    DoScale = 1,
    DoHoriz = 2,
    DoVertl = 3,
    DoFade = 4,
    DoScaleAndFade = 5
};

// Marker of a panel's argument record; a panel casts it to its own record type.
struct UIDataBase {
    virtual ~UIDataBase() = default;
};
using UIDataPtr = std::shared_ptr<UIDataBase>;

class UIBase : public engine::Component {
public:
    UIBase();
    UIBase(const UIBase& other);

    UIShowMode showMode = UIShowMode::DoNothing;
    UILevel uiLevel = UILevel::View;
    UIAnimType animType = UIAnimType::DoNothing;
    engine::Transform* DoAnimContent = nullptr;
    engine::Transform* UIBackGround = nullptr;
    engine::Sequence showSeq;
    engine::Sequence hideSeq;
    int IncreX = 0;
    int IncreY = 0;
    glm::vec3 FormHorPos{0}, ToHorPos{0}, FromVerPos{0}, ToVerPos{0};
    float AnimPlayTime = 0.2f;
    std::function<void()> HideCompleteCallBack;

    // Called by the panel manager only.
    void Show(const UIDataPtr& data);
    void SpeacShow(const UIDataPtr& data);
    void Hide(std::function<void()> action);
    void PreLoad();

    virtual void OnInit() {}
    virtual void OnShow(const UIDataPtr& data) {}
    virtual void OnSpeacShow(const UIDataPtr& data) {}
    virtual void OnHide() {}
    virtual void OnPreLoad() {}

    // Asset settings: "showMode", "uiLevel", "animType", "AnimPlayTime", and the child names of
    // "DoAnimContent" and "UIBackGround".
    void ReadFields(const engine::Value& fields) override;

protected:
    // The creation hook: slide positions, the animated content and the background's canvas group.
    void Awake() override;

    // The widget named `name` anywhere under the panel (also inactive), or null with an error log.
    engine::Transform* Child(std::string_view name) const;
    template <typename T>
    T* Widget(std::string_view name) const {
        engine::Transform* t = Child(name);
        return t ? t->gameObject().template GetComponent<T>() : nullptr;
    }
    // The object of a named child, or null.
    engine::GameObject* Obj(std::string_view name) const {
        engine::Transform* t = Child(name);
        return t ? &t->gameObject() : nullptr;
    }

private:
    void startShow(const UIDataPtr& data, bool special);
    engine::CanvasGroup* contentGroup();
    std::string animContentName_, backgroundName_;
};

// Shows or hides an object that may be missing.
inline void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace ui

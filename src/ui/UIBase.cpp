// The show and hide sequences every panel runs, and the creation hook that prepares them.
#include "ui/UIBase.h"

#include "engine/log/Log.h"
#include "engine/scene/Value.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace ui {

namespace tween = engine::tween;

// Gives every panel its opening and closing motion, chosen by animType, along with an optional
// background fade. The constructor takes the screen size, ReadFields the settings, and Awake turns
// both into slide positions and found transforms. Show and Hide then build a tween sequence from
// these and call the panel's own hooks. Showing activates the object right away, whereas hiding
// deactivates it only once its sequence has completed.
UIBase::UIBase() {
    glm::vec2 screen = engine::ScreenSize();
    IncreX = int(screen.x);
    IncreY = int(screen.y);
}

// A copy (an instance of the panel's template) keeps the settings; its widgets are found again when it wakes.
UIBase::UIBase(const UIBase& other)
    : Component(other),
      showMode(other.showMode),
      uiLevel(other.uiLevel),
      animType(other.animType),
      AnimPlayTime(other.AnimPlayTime),
      animContentName_(other.animContentName_),
      backgroundName_(other.backgroundName_) {
    // The size is read anew, so an instance slides by the screen as it is when copied, not as it
    // was for the template.
    glm::vec2 screen = engine::ScreenSize();
    IncreX = int(screen.x);
    IncreY = int(screen.y);
}

// Missing fields keep their present values. The two names are only stored here and looked up in
// Awake, so they must be set before the panel wakes.
void UIBase::ReadFields(const engine::Value& f) {
    showMode = UIShowMode(f.GetInt("showMode", int(showMode)));
    uiLevel = UILevel(f.GetInt("uiLevel", int(uiLevel)));
    animType = UIAnimType(f.GetInt("animType", int(animType)));
    AnimPlayTime = f.GetFloat("AnimPlayTime", AnimPlayTime);
    animContentName_ = f.GetString("DoAnimContent", animContentName_);
    backgroundName_ = f.GetString("UIBackGround", backgroundName_);
}

// Searches at any depth. A missing child is logged and returned as null, which callers have to
// check.
engine::Transform* UIBase::Child(std::string_view name) const {
    engine::Transform* t = transform().FindDeep(name);
    if (!t) engine::log::Error("{}: no child {}", gameObject().name(), name);
    return t;
}

void UIBase::Awake() {
    // On a screen 1080 wide, a horizontal panel enters from x -1080 and leaves towards +1080; a
    // vertical one enters from below and leaves upwards.
    FormHorPos = {-float(IncreX), 0, 0};
    ToHorPos = {float(IncreX), 0, 0};
    FromVerPos = {0, -float(IncreY), 0};
    ToVerPos = {0, float(IncreY), 0};
    if (!DoAnimContent && !animContentName_.empty()) DoAnimContent = transform().FindDeep(animContentName_);
    // With no content named or found, the whole panel is what moves.
    if (!DoAnimContent) DoAnimContent = &transform();
    if (!UIBackGround && !backgroundName_.empty()) UIBackGround = transform().FindDeep(backgroundName_);
    // Show and Hide fade the background only if it has a CanvasGroup, so one is ensured here.
    if (UIBackGround && !UIBackGround->gameObject().GetComponent<engine::CanvasGroup>())
        UIBackGround->gameObject().AddComponent<engine::CanvasGroup>();
}

// Needs DoAnimContent to be set; both callers see to that before they come here.
engine::CanvasGroup* UIBase::contentGroup() {
    engine::GameObject& o = DoAnimContent->gameObject();
    auto* group = o.GetComponent<engine::CanvasGroup>();
    return group ? group : o.AddComponent<engine::CanvasGroup>();
}

namespace {
// The start value is read from the group, so a fade picks up from the current alpha rather than
// jumping.
engine::Tween Fade(engine::CanvasGroup* group, float to, double duration) {
    return tween::To<float>([group] { return group->alpha; }, [group](const float& a) { group->alpha = a; },
                            to, duration)
        .SetTarget(&group->gameObject());
}
}  // namespace

void UIBase::Show(const UIDataPtr& data) {
    startShow(data, false);
}

void UIBase::SpeacShow(const UIDataPtr& data) {
    startShow(data, true);
}

void UIBase::startShow(const UIDataPtr& data, bool special) {
    // A panel that has not woken yet has no content transform, so this falls back to its own.
    if (!DoAnimContent) DoAnimContent = &transform();
    // A hide still running would deactivate the panel we are opening again: stop it where it is.
    if (hideSeq.IsActive()) hideSeq.Kill();
    showSeq = tween::NewSequence();
    if (UIBackGround)
        if (auto* bg = UIBackGround->gameObject().GetComponent<engine::CanvasGroup>())
            showSeq.Join(Fade(bg, 1, AnimPlayTime));
    engine::Transform& content = *DoAnimContent;
    // The starting pose is applied at once, before the object is activated, so the panel does not
    // appear in its final place first. DoNothing and DoScaleAndFade leave the content as it is.
    switch (animType) {
        case UIAnimType::DoScale:
            content.SetLocalScale(glm::vec3(0));
            showSeq.Join(tween::Scale(content, 1.0f, AnimPlayTime));
            break;
        case UIAnimType::DoHoriz:
            content.SetLocalPosition(FormHorPos);
            showSeq.Join(tween::LocalMove(content, glm::vec3(0), AnimPlayTime));
            break;
        case UIAnimType::DoVertl:
            content.SetLocalPosition(FromVerPos);
            showSeq.Join(tween::LocalMove(content, glm::vec3(0), AnimPlayTime));
            break;
        case UIAnimType::DoFade: {
            engine::CanvasGroup* group = contentGroup();
            group->alpha = 0;
            showSeq.Join(Fade(group, 1, AnimPlayTime));
            break;
        }
        case UIAnimType::DoNothing:
        case UIAnimType::DoScaleAndFade:
            break;
    }
    // A special show leaves a panel that is already visible alone.
    if (!special || !gameObject().activeInHierarchy()) gameObject().SetActive(true);
    showSeq.SetAutoKill(!special);
    showSeq.OnComplete([] {});
    // The hook comes after activation, so a panel's OnShow can count on Awake having run when its
    // parents are active too.
    if (special)
        OnSpeacShow(data);
    else
        OnShow(data);
}

void UIBase::Hide(std::function<void()> action) {
    if (!DoAnimContent) DoAnimContent = &transform();
    hideSeq = tween::NewSequence();
    if (UIBackGround)
        if (auto* bg = UIBackGround->gameObject().GetComponent<engine::CanvasGroup>())
            hideSeq.Join(Fade(bg, 0, AnimPlayTime).SetUpdate(true));
    engine::Transform& content = *DoAnimContent;
    switch (animType) {
        case UIAnimType::DoScale:
            hideSeq.Join(tween::Scale(content, 0.0f, AnimPlayTime));
            break;
        case UIAnimType::DoHoriz:
            hideSeq.Join(tween::LocalMove(content, ToHorPos, AnimPlayTime));
            break;
        case UIAnimType::DoVertl:
            hideSeq.Join(tween::LocalMove(content, ToVerPos, AnimPlayTime));
            break;
        case UIAnimType::DoFade:
            hideSeq.Join(Fade(contentGroup(), 0, AnimPlayTime));
            break;
        case UIAnimType::DoNothing:
        case UIAnimType::DoScaleAndFade:
            break;
    }
    // OnHide is called as the closing starts, while the panel is still visible.
    OnHide();
    engine::Ref<engine::GameObject> self(&gameObject());
    hideSeq.SetUpdate(true);
    hideSeq.OnComplete([this, self, action = std::move(action)] {
        // The panel may be destroyed before the sequence ends; the reference is tested first
        // because everything below touches its members.
        if (!self) return;
        gameObject().SetActive(false);
        if (action) action();
        if (HideCompleteCallBack) {
            // Taken out and cleared before the call, so the callback serves one hide only. It
            // follows the action passed to Hide, and both find the panel already inactive.
            auto callback = std::move(HideCompleteCallBack);
            HideCompleteCallBack = nullptr;
            callback();
        }
        HideCompleteCallBack = nullptr;
    });
}

// The object is switched off first, so OnPreLoad prepares a panel that is not on screen.
void UIBase::PreLoad() {
    gameObject().SetActive(false);
    OnPreLoad();
}

}  // namespace ui

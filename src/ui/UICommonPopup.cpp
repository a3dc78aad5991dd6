// The message popup: shown through the facade, faded out after 2 s.
#include "ui/UICommonPopup.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"

namespace ui {

// Opens one popup panel through UIMgr, fills it in and lets Update time its fade and hide it. The
// static entry point records and logs the message before opening, so both happen even when no
// panel results. Opening a popup that is already up just finds the existing one again, so a second
// message replaces the text and restarts the timer at full opacity.
void UICommonPopup::Show(const std::string& content) {
    last_ = content;
    ++count_;
    engine::log::Info("UICommonPopup: {}", content);
    UICommonPopup* popup = UIMgr::OpenUIAndReturnThis<UICommonPopup>();
    if (!popup) return;
    if (!popup->CommonPopupCanvasGroup) {
        popup->CommonPopupCanvasGroup = popup->GetComponent<engine::CanvasGroup>();
        if (!popup->CommonPopupCanvasGroup)
            popup->CommonPopupCanvasGroup = popup->gameObject().AddComponent<engine::CanvasGroup>();
    }
    popup->isShow = true;
    if (popup->PopContent_Text) popup->PopContent_Text->SetText(content);
    popup->CommonPopupCanvasGroup->alpha = 1;
    popup->delayTime = 0;
}

void UICommonPopup::Awake() {
    UIBase::Awake();
    PopContent_Text = Widget<engine::Text>("PopContent_Text");
    CloseBtn = Widget<engine::Button>("CloseBtn");
}

void UICommonPopup::OnInit() {
    if (CloseBtn)
        CloseBtn->onClick.AddListener([] {
            MusicMgr::Play("return");
            UIMgr::HideUI<UICommonPopup>();
        });
}

void UICommonPopup::OnShow(const UIDataPtr& data) {
    // Null when the data is null or of another record type; the text on screen is set by the
    // static Show, not from this record.
    mPanelData = std::dynamic_pointer_cast<UICommonPopupData>(data);
    transform().SetAsLastSibling();
}

void UICommonPopup::Update() {
    if (!isShow || !CommonPopupCanvasGroup) return;
    float dt = float(engine::Time::deltaTime());
    delayTime += dt;
    // From 2 s on, alpha falls by the frame time, so going from 1 to 0 takes about one more second
    // and the popup is hidden roughly 3 s after the message.
    if (delayTime >= 2) CommonPopupCanvasGroup->alpha -= dt;
    if (CommonPopupCanvasGroup->alpha <= 0) {
        isShow = false;
        delayTime = 0;
        UIMgr::HideUI<UICommonPopup>();
    }
}

}  // namespace ui

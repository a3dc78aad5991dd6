// The common message popup: a text with a close button that fades out after 2 s.
#pragma once

#include <string>

#include "ui/UIBase.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace ui {

struct UICommonPopupData : UIDataBase {
    std::string showContent;
};

class UICommonPopup : public UIBase {
public:
    std::shared_ptr<UICommonPopupData> mPanelData;
    engine::Text* PopContent_Text = nullptr;
    bool isShow = false;
    engine::CanvasGroup* CommonPopupCanvasGroup = nullptr;
    engine::Button* CloseBtn = nullptr;
    float delayTime = 0;

    // Opens the popup with the text at full opacity; it fades out by itself. The message is also logged,
    // and kept for checks, so it is seen where no panel can show (a failed start-up).
    static void Show(const std::string& content);

    static const std::string& LastShown() { return last_; }
    static int ShownCount() { return count_; }
    static void ResetForTests() {
        last_.clear();
        count_ = 0;
    }

    void OnInit() override;
    void OnShow(const UIDataPtr& data) override;

protected:
    void Awake() override;
    void Update() override;

private:
    static inline std::string last_;
    static inline int count_ = 0;
};

}  // namespace ui

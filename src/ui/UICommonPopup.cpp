// The common popup's stand-in: the message goes to the log.
#include "ui/UICommonPopup.h"

#include "engine/log/Log.h"

namespace ui {

void UICommonPopup::Show(const std::string& content) {
    last_ = content;
    ++count_;
    engine::log::Info("UICommonPopup: {}", content);
}

}  // namespace ui

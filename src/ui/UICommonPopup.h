// The common message popup. Until the panel framework arrives it logs the message and keeps the latest
// one, so the start-up's messages are visible in the log and testable.
#pragma once

#include <string>

namespace ui {

class UICommonPopup {
public:
    // Opens the popup with the text at full opacity; it fades out by itself.
    static void Show(const std::string& content);

    static const std::string& LastShown() { return last_; }
    static int ShownCount() { return count_; }
    static void ResetForTests() {
        last_.clear();
        count_ = 0;
    }

private:
    static inline std::string last_;
    static inline int count_ = 0;
};

}  // namespace ui

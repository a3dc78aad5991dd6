// The analytics entry as the frameworks see it: events by name and the vendor hooks beside them. The
// platform fills these in when it registers; until then nothing is reported.
#pragma once

#include <functional>
#include <string_view>

namespace core {

struct Analytics {
    using Call = std::function<void(std::string_view, std::string_view, std::string_view)>;
    static inline Call SendEvent;       // event name, key, value
    static inline Call LogActionEvent;  // action, label, value
    static inline Call VendorEvent;     // event, key, value of the second vendor
    static inline std::function<void()> LogRetention;

    static void Send(std::string_view event, std::string_view key, std::string_view value) {
        if (SendEvent) SendEvent(event, key, value);
    }
    static void Action(std::string_view action, std::string_view label, std::string_view value) {
        if (LogActionEvent) LogActionEvent(action, label, value);
    }
};

}  // namespace core

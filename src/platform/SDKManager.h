// The analytics entry and the advert service's start. No receiver is attached to the analytics event, so
// nothing leaves the device; events sent before Init are lost.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class SDKManager {
public:
    // Creates the analytics event, the main-thread dispatcher and the advert bridge (once per process).
    static void Init();
    // The single analytics entry: logs the event and raises it with the name, key and value.
    static void SendEvent(std::string_view name, std::string_view key, std::string_view value);

    static bool Initialised() { return initialised_; }
    // A listener on the analytics event (tests); none is attached in the game.
    static inline std::function<void(std::string_view, std::string_view, std::string_view)> OnEvent;
    static void ResetForTests() { initialised_ = false; }

private:
    static inline bool initialised_ = false;
};

}  // namespace platform

// Component names of the platform panels and developer tools, and the developer start.
#include "platform/PlatformRegistry.h"

#include "core/Analytics.h"
#include "engine/assets/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "platform/AnalyticsHooks.h"
#include "platform/DebugMgr.h"
#include "platform/DebugTools.h"
#include "platform/ReviewPanel.h"
#include "platform/SDKManager.h"
#include "platform/ServiceStubs.h"

namespace platform {

// Connects the core analytics hooks to the platform services, registers component types by name,
// and builds the developer tools. RegisterComponents does the wiring first and then the
// registration; LoadDebugTools is a separate step that creates its objects directly. The hooks
// capture nothing, so wiring again only assigns the same functions.
void WireAnalytics() {
    using core::Analytics;
    // The event arrives as text, so the by-name overload of SendEvent runs: a name it does not
    // know ends as an error line and reaches no subscriber.
    Analytics::SendEvent = [](std::string_view event, std::string_view key, std::string_view value) {
        SDKManager::SendEvent(event, key, value);
    };
    Analytics::LogActionEvent = [](std::string_view action, std::string_view label, std::string_view value) {
        FaceBookManager::LogActionEvent(action, label, value);
    };
    Analytics::VendorEvent = [](std::string_view event, std::string_view key, std::string_view value) {
        FireBaseSDKManager::SendEvent(event, key, value);
    };
    Analytics::LogRetention = [] { FaceBookManager::LogRetention(); };
}

void RegisterComponents() {
    WireAnalytics();
    engine::ComponentRegistry::Register<ReviewPanel>("ReviewPanel");
    engine::ComponentRegistry::Register<DebugTools>("DebugTools");
    engine::ComponentRegistry::Register<DebugMgr>("DebugMgr");
    engine::ComponentRegistry::Register<Test>("Test");
    engine::ComponentRegistry::Register<TestUpdate>("TestUpdate");
    engine::ComponentRegistry::Register<UpdateMgr>("UpdateMgr");
    engine::ComponentRegistry::Register<Await>("Await");
    engine::ComponentRegistry::Register<IOS_GameCenter>("IOS_GameCenter");
    engine::ComponentRegistry::Register<NotificationIOS>("NotificationIOS");
}

void LoadDebugTools() {
    // Leaving here also skips DebugMgr and the test components below, not just the canvas.
    if (!engine::assets::Resources::Exists("DeBugCanvas")) return;
    engine::GameObject* canvas = engine::assets::Resources::Instantiate("DeBugCanvas");
    if (!canvas) return;
    canvas->transform().SetAsLastSibling();
    // A template without a DebugTools component is still kept across scenes; only its Init is
    // skipped.
    if (auto* tools = canvas->GetComponent<DebugTools>()) tools->Init();
    engine::DontDestroyOnLoad(canvas);

    DebugMgr::Instance()->Init();
    // The test components share one object of their own, so they do not depend on the canvas
    // template's contents.
    engine::GameObject* tests = engine::GameObject::Create("DebugTestComponents");
    tests->AddComponent<Test>();
    tests->AddComponent<TestUpdate>();
    tests->AddComponent<UpdateMgr>();
    tests->AddComponent<Await>();
    engine::DontDestroyOnLoad(tests);
}

}  // namespace platform

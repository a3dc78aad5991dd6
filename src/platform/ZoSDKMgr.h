// The store account facade: the login state that the loading screen waits on, and the exit dialog.
#pragma once

#include <memory>

#include "engine/time/Cancel.h"
#include "platform/ZoAccountInfo.h"

namespace platform {

class ZoSDKMgr {
public:
    // The latest login answer carried code 0. Written and read on the main thread only.
    static inline bool HasLogin = false;
    // Cancelled by the first successful login and never reset.
    static engine::CancelSource& CancellationToken();

    static void Init();
    static void Privacy();
    // Makes sure the main-thread dispatcher exists, then asks the store to log in.
    static void Login();
    static void Exit();

    // Back to the state of a new process (tests only).
    static void ResetForTests();
};

// Receives the login answer on the store's thread and hands the rest to the main thread.
class OnLoginListener : public IZoSDKLoginCallback {
public:
    void FinishLoginProcess(int code, std::unique_ptr<ZoAccountInfo> account) override;
};

class OnExitListener : public IZoSDKExitCallback {
public:
    void OnExit(int code) override;
};

}  // namespace platform

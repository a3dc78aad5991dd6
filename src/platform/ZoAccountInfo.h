// The store account of one login answer, and the game-side callbacks that receive the store's answers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/LocalGameCenter.h"

namespace platform {

struct ZoAccountInfo {
    std::int64_t uid = 0;
    std::string sessionId;  // a credential: never written to a log
    std::string nikename;

    // An empty account object gives none.
    static std::unique_ptr<ZoAccountInfo> parse(const GameCenterAccount* object);
};

class IZoSDKLoginCallback {
public:
    virtual ~IZoSDKLoginCallback() = default;
    virtual void FinishLoginProcess(int code, std::unique_ptr<ZoAccountInfo> account) = 0;
};

class IZoSDKExitCallback {
public:
    virtual ~IZoSDKExitCallback() = default;
    virtual void OnExit(int code) = 0;
};

}  // namespace platform

// The once-per-process switches of the loading scene: each is true until the step it guards runs.
#pragma once

#include "core/Singleton.h"

namespace core {

class SceneLoadingFlag : public Singleton<SceneLoadingFlag> {
public:
    bool LoadedUIRoot = true;       // creating "UIRoot"; set again by the reload
    bool LoadedGameMgr = true;      // creating "Manager" and the whole start-up
    bool IsQuenFirstInit = true;    // starting the store login and its 5-second wait
    bool IsSDKMgrFirstInit = true;  // starting the advert service
};

}  // namespace core

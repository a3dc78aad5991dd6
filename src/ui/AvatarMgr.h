// Unlocking head avatars when a magician is gained, a teacher unlocked or a campus monster beaten often
// enough.
#pragma once

#include "core/Singleton.h"
#include "save/PlayerDataHooks.h"

namespace ui {

using save::AvatarType;

class AvatarMgr : public core::CSingleton<AvatarMgr> {
public:
    bool isUnlock = false;

    void UnlockAvatar(AvatarType type, int id, int count);
    bool UnlockWizardIdAvatar(int magicianId);
    bool UnlockTeacherAvatar(int teacherId);
    bool UnlockMonsterAvatar(int monsterId, int count);

    // The save holds chapter 2 with its second classroom open: avatars are announced from then on.
    static bool AvatarsAnnounced();

private:
    void unlock(int avatarId);
};

}  // namespace ui

// The toast and the tips popup: opened, kept and reused by one scene manager.
#pragma once

#include <memory>
#include <string>

#include "core/Singleton.h"
#include "ui/UIBase.h"

namespace ui {

enum class TipsType : int {
    WishHouseCDing = 0,
    Fountain = 1,
    magicTree = 2,
    CommonTips = 3,
    buildComplete = 4,
    Avatar = 5
};

struct TipsPanelData : UIDataBase {
    TipsType tipsType = TipsType::CommonTips;
    std::string tipString;
};

class TipsPanel;
class MagicTreeTipsPanel;

class TipsMgr : public core::Singleton<TipsMgr> {
public:
    std::shared_ptr<TipsPanelData> tipsPanelData = std::make_shared<TipsPanelData>();
    bool TipsUiIsOpen = false;
    bool MagicTreeTipsUiIsOpen = false;
    TipsPanel* TipsPanelUI = nullptr;
    MagicTreeTipsPanel* magicTreeTipsPanelUI = nullptr;

    void OpenTipsUI(TipsType type, const std::string& tip);
    void OpenAvatarTipsUI(TipsType type, int id);
    void OpenMagicTreeTipsUI(TipsType type, double seconds);
    void OpenMagicTreeTipsUI(TipsType type, const std::string& desc);
    void HildTipsUI();
};

// "hh:mm:ss" of a countdown, "00:00:00" for 0 or less.
std::string TipsCountdownText(double seconds);

}  // namespace ui

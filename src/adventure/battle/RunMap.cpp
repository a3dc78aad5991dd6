// The scrolling background: it loops back to its resting place and shows sprites of bundle
// "MagicianTower".
#include "adventure/battle/RunMap.h"

#include <cmath>

#include "adventure/battle/BattleingPanel.h"
#include "adventure/battle/CombatFighters.h"
#include "core/AssetMgr.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace adventure {

void RunMap::MoveTo(float x) {
    posX = x;
    // The three images show one strip that tiles sideways, so a shift by whole strip widths looks the
    // same: the strip is drawn at its position within one width, where its copies always fill the view.
    const float shown = kTileWidth > 0 ? x - kTileWidth * std::floor(x / kTileWidth) : x;
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({shown, tragetY});
}

void RunMap::OnInit(bool isRand) {
    if (!initialised_) {
        initialised_ = true;
        isAttack = false;
        if (auto* rect = GetComponent<engine::RectTransform>()) {
            tragetX = rect->anchoredPosition().x;
            tragetY = rect->anchoredPosition().y;
        }
        posX = tragetX;
        // The background's offset is presentation only: it takes no draw from a battle's generator.
        if (isRand) MoveTo(tragetX * 0.5f * float(std::rand() % 1000) / 1000.0f);
    } else if (!isRand) {
        MoveTo(tragetX);
    }
}

void RunMap::LoopMoveBG() {
    if (isAttack) return;
    float x =
        posX - speed * Combat_Monster::kCanvasUnitsPerWorld * static_cast<float>(engine::Time::deltaTime());
    if (x <= 0) x = tragetX;
    MoveTo(x);
}

void RunMap::SetBgSpeite(const std::string& name) {
    shown.assign(3, name);
    for (engine::Image* image : MapBg)
        if (image) image->sprite = core::AssetMgr::Instance().LoadTexture("MagicianTower", name);
}

void RunMap::SetBgSpeite(const std::vector<std::string>& names) {
    shown = names;
    for (std::size_t i = 0; i < MapBg.size() && i < names.size(); ++i)
        if (MapBg[i]) MapBg[i]->sprite = core::AssetMgr::Instance().LoadTexture("MagicianTower", names[i]);
}

}  // namespace adventure

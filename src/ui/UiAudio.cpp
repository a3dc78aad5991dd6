// Sound effects of the panels.
#include "ui/UiAudio.h"

#include "save/PlayerDataMgr.h"

namespace ui {

void UiAudio::Play(std::string_view clip) {
    if (PlayEffect) {
        PlayEffect(clip);
        return;
    }
    if (auto& hook = save::PlayerDataMgr::Hooks().PlayMusicEff) hook(clip);
}

}  // namespace ui

// Positional effects: a campus place's entry in the scene's list of sound sources.
#include "ui/MusicSup.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "ui/MusicMgr.h"

namespace ui {

// Maps a campus place to an index and plays an effect on the source stored there. Awake fills
// SceneASList in child order unless it was already set, so the order of the scene's children must
// match the numbers returned here. MusicMgr does the playing, and its effect switch applies here
// too.
int MusicSup::EntryOf(E_GuidePoint point) {
    using P = E_GuidePoint;
    const int p = int(point);
    switch (point) {
        case P::E_CASHCHECK_1:
            return 0;
        case P::E_CASHCHECK_2:
            return 1;
        case P::E_LOCKEROOM:
            return 2;
        case P::E_LIVEROOM_1:
        case P::E_LIVEROOM_2:
        case P::E_LIVEROOM_3:
            // Offsets rely on consecutive enum values: the third live room gives 13 + 2 = 15, just
            // below E_CANTING at 16.
            return 13 + (p - int(P::E_LIVEROOM_1));
        case P::E_CANTING:
            return 16;
        case P::E_OFFICE:
            return 17;
        case P::E_SHOP_1:
        case P::E_SHOP_2:
        case P::E_SHOP_3:
            return 18 + (p - int(P::E_SHOP_1));
        case P::E_SHOP_4:
            return 21;
        case P::E_SHOP_5:
            return 22;
        case P::E_ADVANCED_1:
            return 23;
        case P::E_ADVANCED_2:
            return 24;
        default:
            break;
    }
    // Classrooms fill the gap between 2 and 13: the first gives 3, and the tenth 12 if their
    // values are consecutive.
    if (p >= int(P::E_CLASSROOM_1) && p <= int(P::E_CLASSROOM_10)) return 3 + p - int(P::E_CLASSROOM_1);
    return -1;
}

void MusicSup::Awake() {
    if (!SceneASList.empty()) return;
    for (int i = 0; i < transform().childCount(); ++i)
        SceneASList.emplace_back(transform().GetChild(i)->gameObject().GetComponent<engine::AudioSource>());
}

void MusicSup::Play3DEffect(E_GuidePoint point, std::string_view name) {
    const int entry = EntryOf(point);
    // Covers both places without a sound (-1) and scenes with fewer children than the table
    // expects.
    if (entry < 0 || entry >= int(SceneASList.size())) return;
    engine::AudioSource* source = SceneASList[size_t(entry)].get();
    if (!source) return;
    if (MusicMgr* music = MusicMgr::Instance()) music->PlayMusicEff(name, source, false, 1);
}

}  // namespace ui

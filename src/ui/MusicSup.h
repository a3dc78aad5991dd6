// The chapter scene's sound points: effects that come from the building where they happen.
#pragma once

#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/scene/Object.h"
#include "ui/E_GuidePoint.h"

namespace engine {
class AudioSource;
}

namespace ui {

class MusicSup : public core::Singleton<MusicSup> {
public:
    std::vector<engine::Ref<engine::AudioSource>> SceneASList;

    void Play3DEffect(E_GuidePoint point, std::string_view name);

    // The entry of SceneASList that sounds for a place, -1 for places without one.
    static int EntryOf(E_GuidePoint point);

protected:
    // An empty list takes the sources of the object's children, one entry per child in order (a child
    // without a source keeps its entry silent).
    void Awake() override;
};

}  // namespace ui

// Font assets as the text system's font chains.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/text/Font.h"

namespace engine::assets {

// The chain led by face `faceIndex` of the font asset (face 0 when the asset has no such face), followed
// by the default chain for the characters it lacks. Built once per asset and face and kept with the
// asset, so the pointer stays valid while the asset lives. Null when the asset is not a readable font.
const FontChain* FontChainOf(const AssetPtr& asset, int faceIndex = 0);

}  // namespace engine::assets

// SVG pictures drawn into bitmaps with librsvg and cairo, for the packer's atlases.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace art {

// Draws the document at `scale` pixels per SVG unit into a bitmap of its own size (width and height in
// SVG units, rounded up); straight, not premultiplied, alpha. False with a reason when the document does not
// read or has no size.
bool RasteriseSvg(std::string_view svg, float scale, engine::Bitmap& out, std::string& error);

}  // namespace art

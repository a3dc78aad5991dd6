// A sheet of drawn skeletons over the campus, each looping one clip, for looking at the art in a window.
#pragma once

#include <string>

namespace ui {

// "Skeletons.ui" or "Skeletons.adventure": lays out that sheet on the tips layer. False for other names.
bool PreviewSkeletonSheet(const std::string& name);

}  // namespace ui

// The process-wide switch of drawn frames.
#include "engine/app/FramesDrawn.h"

namespace engine {
namespace {
bool g_drawn = true;
}  // namespace

void SetFramesDrawn(bool drawn) {
    g_drawn = drawn;
}

bool FramesDrawn() {
    return g_drawn;
}

}  // namespace engine

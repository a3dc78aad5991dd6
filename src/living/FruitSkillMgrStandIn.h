// The bonus calculator's negative-comment skill, which the bonus calculator replaces.
#pragma once

namespace living::standin {

struct FruitSkillMgr {
    // Percent (0 to 100) by which negative bubbles are suppressed; no skill suppresses any yet.
    static float GetNegativeCommentProb() { return 0; }
};

}  // namespace living::standin

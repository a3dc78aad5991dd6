// What a student says in its bubble: the text picked from the evaluation row, the room's name put into it,
// the classroom's praise and complaint counters and the evaluation left in the save.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Random.h"
#include "save/SaveTypes.h"
#include "tables/NumberArray.h"
#include "world/BubbleSituation.h"

struct EvaluationSystem_PropertyBase;

namespace world {

using TextKey = std::vector<std::int32_t>;

// A key whose sheet is 0 names no text.
bool IsEmptyTextKey(const std::optional<TextKey>& key);
bool IsEmptyTextKey(const tables::NumberArray<std::int32_t>& key);

// The content key of a row's Content1 to Content3: one of three when all are set, one of the first two
// when two are, the first when one is, none when the row has no text.
std::optional<TextKey> PickBubbleContent(const EvaluationSystem_PropertyBase& row, core::IRandom& random);

struct BubbleText {
    std::string text;
    save::Nullable<save::Array<std::int32_t>> textKey;  // the picked content
    save::Nullable<save::Array<std::int32_t>> nameKey;  // the room's name, when the text names one
};

// The bubble's text for situation s in room `roomIndex` (-1: no room), with the room's name in its
// placeholder; also raises the classroom's complaint or praise counter for the classroom situations.
BubbleText ComposeBubbleText(E_BubbleSituation s, int roomIndex, const EvaluationSystem_PropertyBase* row,
                             core::IRandom& random = core::Rand());

// Stores the evaluation of one text bubble in the current chapter's lists.
void RecordBubbleEvaluation(E_BubbleSituation s, int roomIndex, int modelId, const BubbleText& text);

}  // namespace world

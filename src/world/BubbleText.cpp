// Bubble texts and evaluations.
#include "world/BubbleText.h"

#include "core/Saturating.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"

namespace world {

namespace {

// E_Class_Unlock is not counted here, so it gets no room name and moves no counter.
bool isClassroomSituation(E_BubbleSituation s) {
    return s == E_BubbleSituation::E_Class_Fail || s == E_BubbleSituation::E_Class_TimeOut ||
           s == E_BubbleSituation::E_Class_Full || s == E_BubbleSituation::E_Class_StudySuc;
}

// E_Shop_Lock and the E_SpcShop values are left out, so their texts are composed with an empty
// name.
bool isShopSituation(E_BubbleSituation s) {
    return s == E_BubbleSituation::E_Shop_MaxCapacity || s == E_BubbleSituation::E_Shop_Full ||
           s == E_BubbleSituation::E_Shopping_Complete;
}

template <class Key>
save::Array<std::int32_t> toArray(const Key& key) {
    return save::Array<std::int32_t>(key.begin(), key.end());
}

}  // namespace

bool IsEmptyTextKey(const std::optional<TextKey>& key) {
    return !key || key->empty() || (*key)[0] == 0;
}

// The null and length tests must come before key[0], which may be read only when there is an
// element.
bool IsEmptyTextKey(const tables::NumberArray<std::int32_t>& key) {
    return !key || key.empty() || key[0] == 0;
}

// Counts the filled contents first, then draws an index below that count. With one or none filled,
// nothing is drawn, so the random sequence does not advance.
std::optional<TextKey> PickBubbleContent(const EvaluationSystem_PropertyBase& row, core::IRandom& random) {
    const tables::NumberArray<std::int32_t>* contents[3] = {&row.Content1, &row.Content2, &row.Content3};
    int count = 0;
    for (const auto* c : contents) count += IsEmptyTextKey(*c) ? 0 : 1;
    switch (count) {
        case 3:
            return contents[random.Range(0, 3)]->ToOptional();
        case 2:
            return contents[random.Range(0, 2)]->ToOptional();
        case 1:
            return contents[0]->ToOptional();
        default:
            return std::nullopt;
    }
}

// A null row or an empty key still goes through the room part, so a classroom's counter moves even
// when the bubble has no words.
BubbleText ComposeBubbleText(E_BubbleSituation s, int roomIndex, const EvaluationSystem_PropertyBase* row,
                             core::IRandom& random) {
    BubbleText out;
    std::optional<TextKey> key = row ? PickBubbleContent(*row, random) : std::nullopt;
    if (key && !key->empty()) out.textKey = toArray(*key);
    // Leaves before the room lookups, so no counter changes and nameKey stays null.
    if (roomIndex == -1) {
        out.text = IsEmptyTextKey(key) ? std::string() : LanguageMgr::GetTranstion(*key);
        return out;
    }
    std::string name;
    if (isClassroomSituation(s)) {
        if (save::ClassRoomSave* room = save::PlayerDataMgr::GetClassRoomData(roomIndex)) {
            // A missing table row or an empty name key only leaves the name empty; the counter
            // below still rises.
            if (const ClassRoomBasic_PropertyBase* basic =
                    ClassRoomBasic_DataBase::GetPropertyByID(room->classRoomID);
                basic && !IsEmptyTextKey(basic->ClassNameID)) {
                out.nameKey = toArray(*basic->ClassNameID);
                name = LanguageMgr::GetTranstion(*basic->ClassNameID);
            }
            // Of the four classroom situations only E_Class_StudySuc is praise; the other three
            // count as complaints.
            if (s == E_BubbleSituation::E_Class_StudySuc)
                room->PraiseNum = core::IncSat(room->PraiseNum);
            else
                room->ComplaintNum = core::IncSat(room->ComplaintNum);
        }
    } else if (isShopSituation(s)) {
        const int chapter = save::PlayerDataMgr::GetGameChaperId();
        if (auto* shops = save::PlayerDataMgr::GetShopRoomDataList(chapter, 0)) {
            auto it = shops->find(roomIndex);
            // A slot whose shopRoomID is 0 is passed over like a missing one, before the table is
            // asked.
            if (it != shops->end() && it->second.shopRoomID != 0) {
                if (const Shops_PropertyBase* shop = Shops_DataBase::GetPropertyByID(it->second.shopRoomID);
                    shop && !IsEmptyTextKey(shop->ShopName)) {
                    out.nameKey = toArray(*shop->ShopName);
                    name = LanguageMgr::GetTranstion(*shop->ShopName);
                }
            }
        }
    }
    out.text = IsEmptyTextKey(key) ? std::string() : LanguageMgr::GetTranstion(*key, name);
    return out;
}

// Saves the keys, not the translated words, so `text` should come from ComposeBubbleText for the
// same situation and room. isPrise is false for every situation outside the praise list, not only
// for losses.
void RecordBubbleEvaluation(E_BubbleSituation s, int roomIndex, int modelId, const BubbleText& text) {
    save::EvaluationSystem evaluation;
    evaluation.localID = roomIndex;
    evaluation.isPrise = IsPraiseSituation(s);
    evaluation.wizardID = modelId;
    evaluation.EvaluationTuple = std::make_tuple(text.textKey, text.nameKey);
    save::PlayerDataMgr::SetEvaluaTionList(evaluation);
}

}  // namespace world

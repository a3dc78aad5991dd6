// The start-up repair of saved values, chapter by chapter, then the shared records.
#include "save/CheckPlayerDate.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <map>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "core/Saturating.h"
#include "engine/log/Log.h"
#include "save/LoadChecks.h"
#include "save/records/SkillKinds.h"

namespace save {
namespace {

template <class T>
void clampTo(T& value, T max) {
    if (value > max) value = max;
}

template <class T>
void clampTo(T& value, const std::optional<T>& max) {
    if (max && value > *max) value = *max;
}

void trimClassrooms(Dict<std::int32_t, ClassRoomSave>& rooms, std::int32_t chapter,
                    const SaveTables& tables) {
    auto maxCount = tables.ClassRoomMaxCount(chapter - 1);
    if (!maxCount || static_cast<std::int64_t>(rooms.size()) <= *maxCount) return;
    const std::int32_t max = *maxCount;
    engine::log::Error("教室数量越界，章节：{0};count:{1}", chapter, rooms.size());
    if (rooms.erase(max + 1) || rooms.erase(0)) return;
    for (;;) {
        auto it = std::find_if(rooms.begin(), rooms.end(),
                               [&](auto& kv) { return kv.first < 0 || kv.first > max; });
        if (it == rooms.end()) break;
        rooms.erase(it);
    }
}

// Furniture or foods: item key i + 1 is the prop at position i of the room row's `PropsId`.
template <class Item, class MaxLevel>
void clampProps(Dict<std::int32_t, Item>& items, const std::optional<SeatsAndPropsRow>& row,
                const MaxLevel& maxLevel) {
    const std::size_t count = items.size();
    for (std::size_t i = 0; i < count && row && i < row->PropsId.size(); ++i) {
        auto max = maxLevel(row->PropsId[i]);
        auto it = items.find(static_cast<std::int32_t>(i) + 1);
        if (max && it != items.end()) clampTo(it->second.itemLevel, *max);
    }
}

template <class Shop, class Service, class PropMax>
void clampShop(Shop& shop, const Service& service, const PropMax& propMax) {
    if (shop.roomState != RoomState::Open) return;
    if (auto row = service(shop.shopRoomID)) {
        clampTo(shop.ClerkLv, row->MaxClerkLv);
        clampTo(shop.serviceLv, row->MaxServiceLevel);
    }
    for (auto& [id, prop] : shop.propDic)
        if (prop.ID >= 1) clampTo(prop.level, propMax(prop.ID));
}

// Skill ids past their kind's last value become none (0), which the bonus totals skip; one log line a list.
void dropUnknownSkills(Array<std::int32_t>& ids, std::int32_t last, const char* what, std::int32_t owner) {
    std::size_t dropped = 0;
    for (auto& id : ids)
        if (id < 0 || id > last) {
            id = 0;
            ++dropped;
        }
    if (dropped) engine::log::Error("技能加成未知:{0}:{1}，{2}处已去掉", what, owner, dropped);
}

template <class T>
void notBelow(T& value, T min) {
    if (value < min) value = min;
}

// Lists past anything play makes are cut back, so that no save can make the game take hundreds of MB.
template <class List>
void trimList(List& list, const char* what) {
    if (list.size() <= kMaxSavedListItems) return;
    engine::log::Error("存档列表过长:{0} {1}，保留{2}", what, list.size(), kMaxSavedListItems);
    list.resize(kMaxSavedListItems);
}

// The last known value of each saved enum (each runs from 0 without gaps) and what an unknown value becomes:
// the zero value, except a tutorial step, which becomes none so that no opening plays again.
template <class E>
struct KnownEnum {
    E last;
    E fallback{};
};
constexpr std::tuple kKnownEnums{
    KnownEnum<RoomState>{RoomState::Destroyed},
    KnownEnum<GuideStep>{GuideStep::Guide_Null, GuideStep::Guide_Null},
    KnownEnum<TouchAdType>{TouchAdType::T_Down},
    KnownEnum<TouchAdState>{TouchAdState::down},
    KnownEnum<SpecialEventType>{SpecialEventType::ST_Down},
    KnownEnum<EventState>{EventState::ES_Over},
    KnownEnum<RewardGrade>{RewardGrade::SS},
    KnownEnum<DivinationType>{DivinationType::ZB_Promote},
    KnownEnum<AdvanceLevel>{AdvanceLevel::AL_Intermediate},
    KnownEnum<E_TaskStatue>{E_TaskStatue::E_HasFinish},
    KnownEnum<PlayerBattaleState>{PlayerBattaleState::over},
    KnownEnum<AwardType>{AwardType::weapon},
    KnownEnum<RankingSpecAwardType>{RankingSpecAwardType::none},
};

template <class E>
bool isKnown(E e) {
    using U = std::underlying_type_t<E>;
    const auto value = static_cast<U>(e);
    return value >= 0 && value <= static_cast<U>(std::get<KnownEnum<E>>(kKnownEnums).last);
}

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Unknown enum values become their kind's fallback, and map entries under an unknown enum key are dropped
// (a key cannot take the fallback without clashing); one log line per kind.
void clampEnums(PlayerData& p) {
    std::map<std::string_view, std::size_t> changed;
    ForEachField(p, Overloaded{
                        [&]<engine::serial::SavedEnum E>(E& e) {
                            if (isKnown(e)) return;
                            e = std::get<KnownEnum<E>>(kKnownEnums).fallback;
                            ++changed[SerialClassOf(e).name];
                        },
                        [&]<engine::serial::SavedEnum E, class V>(std::map<E, V>& m) {
                            changed[SerialClassOf(E{}).name] +=
                                std::erase_if(m, [](const auto& kv) { return !isKnown(kv.first); });
                        },
                    });
    for (const auto& [kind, count] : changed)
        if (count) engine::log::Error("存档枚举值未知:{0}，{1}处已改为默认值", kind, count);
}

// The stage table holds ten rows a classroom, in order: stage s of classroom id is row (id - 1) * 10 + s - 1.
std::optional<std::int32_t> topStage(const SaveTables& t, std::int32_t chapter, std::int32_t classRoomId) {
    constexpr std::int32_t kStages = 10;
    if (classRoomId < 1 || classRoomId > 1000) return {};
    for (std::int32_t s = kStages; s >= 1; --s)
        if (t.ClassRoomStage(chapter, (classRoomId - 1) * kStages + s - 1)) return s;
    return {};
}

void repairChapter(Chapter& ch, std::int32_t c, const SaveTables& t) {
    // No play spends below nothing.
    notBelow(ch.gold, std::int64_t(0));
    notBelow(ch.new_gold, BigInteger(0));
    notBelow(ch.taskGold, std::int64_t(0));
    notBelow(ch.new_taskGold, BigInteger(0));
    notBelow(ch.schoolStar, 0);
    trimClassrooms(ch.classRoomSaveDic, c, t);
    for (auto& [key, room] : ch.classRoomSaveDic) {
        // A kind the chapter does not teach becomes the kind of its plot: every lookup by kind would
        // otherwise miss, frame after frame.
        if (!t.ClassRoomStudyTimeMaxLev(c, room.classRoomID) && t.ClassRoomStudyTimeMaxLev(c, key)) {
            engine::log::Error("教室种类未知:{0}:{1}，改为{2}", c, room.classRoomID, key);
            room.classRoomID = key;
        }
        if (room.classRoomLev >= 101) room.classRoomLev = 100;
        clampTo(room.unLockSitCount, t.ClassRoomSeatMax(c, core::SubSat(room.classRoomID, 1)));
        notBelow(room.classRoomStage, 1);
        clampTo(room.classRoomStage, topStage(t, c, room.classRoomID));
        // Past its top a lesson stops shortening; below 1 it would run longer than the table's base.
        notBelow(room.classRoomServerTimeLev, 1);
        clampTo(room.classRoomServerTimeLev, t.ClassRoomStudyTimeMaxLev(c, room.classRoomID));
    }

    if (c >= 1 && c <= 3) {
        for (auto& [d, dorm] : ch.liveRoomSaveDic) {
            if (dorm.roomState != RoomState::Open) continue;
            if (dorm.liveRoomLevel >= 11) dorm.liveRoomLevel = 10;
            if (auto row = t.LiveRoomBase(c, core::SubSat(d, 1)))
                clampTo(dorm.unlockSitCount, row->MaxSeatCount);
        }
        for (auto& [d, dorm] : ch.liveRoomSaveDic)
            clampProps(dorm.liveRoomItemDic, t.LiveRoomBase(c, core::SubSat(d, 1)),
                       [&](int id) { return t.LiveRoomDressMaxLevel(c, id); });

        if (auto first = ch.cantingRoomSaveDic.find(1); first != ch.cantingRoomSaveDic.end()) {
            CanTingRoomSave& canteen = first->second;
            if (canteen.canTingLevel >= 11) canteen.canTingLevel = 10;
            if (auto row = t.CanTingBase(c, 0)) clampTo(canteen.unlockSitCount, row->MaxSeatCount);
            for (auto& [k, room] : ch.cantingRoomSaveDic)
                if (room.foodRoomItemDic)
                    clampProps(*room.foodRoomItemDic, t.CanTingBase(c, core::SubSat(k, 1)),
                               [&](int id) { return t.CanTingPropsMaxLevel(c, id); });
        }
    }

    if (auto office = ch.officeRoomSaveDic.find(1); office != ch.officeRoomSaveDic.end())
        for (auto& [id, teacher] : office->second.teacherDic) {
            clampTo(teacher.level, t.TeacherMaxLevel(c, core::SubSat(id, 1)));
            dropUnknownSkills(teacher.skillId_Arr,
                              static_cast<std::int32_t>(TeacherSkill::ReducesNegCommentProb_f), "teacher",
                              id);
        }

    if (c == 2) {
        if (auto train = ch.trainRoomSaveDic.find(1); train != ch.trainRoomSaveDic.end()) {
            if (auto row = t.AdcancerUpMsg(c, 0)) {
                clampTo(train->second.IncomeLevel, row->MaxFeeLv);
                clampTo(train->second.TimeLevel, row->MaxTimeLv);
            }
        }
    } else {
        const auto count = static_cast<std::int32_t>(ch.promoteSaveDic.size());
        for (std::int32_t key = 1; key <= count; ++key) {
            auto row = t.AdcancerUpMsg(c, key - 1);
            auto station = ch.promoteSaveDic.find(key);
            if (!row || station == ch.promoteSaveDic.end()) break;
            clampTo(station->second.Recruit_lv, row->ClerkMaxLv);
            clampTo(station->second.Fee_lv, row->MaxFeeLv);
            clampTo(station->second.Service_lv, row->MaxTimeLv);
        }
    }

    for (auto& [id, prop] : ch.VendingMachineSave.propDic)
        clampTo(prop.level, t.VendingPropMaxLevel(c, prop.ID));

    const auto desks = static_cast<std::int32_t>(ch.cashCheckSaveDic.size());
    for (std::int32_t key = 1; key <= desks; ++key) {
        auto desk = ch.cashCheckSaveDic.find(key);
        if (desk == ch.cashCheckSaveDic.end() || desk->second.cashCheckItemList.empty()) continue;
        if (auto max = t.CashCheckMaxLev(c, key - 1))
            for (auto& line : desk->second.cashCheckItemList) clampTo(line.serverTimeLev, *max);
    }

    if (c >= 1 && c <= 3) {
        auto room = ch.changeClothSaveDic.find(1);
        if (room != ch.changeClothSaveDic.end() && !room->second.changeClothItemSaveList.empty())
            if (auto max = t.ChangeClothMaxLev(c, 0))
                for (auto& line : room->second.changeClothItemSaveList) clampTo(line.serverTimeLev, *max);
    }

    if (c == 2) {
        if (auto lib = ch.libraryRoomSaveDic.find(1); lib != ch.libraryRoomSaveDic.end()) {
            LibraryRoomSave& l = lib->second;
            clampTo(l.ServiceTimeLevel, l.ServiceTimeMaxLev);
            if (l.level >= 101) l.level = 100;
            clampTo(l.unlockSeatCount, t.LibrarySeatMax(0));
        }
    }

    // A shop of a kind the chapter does not sell is dropped: its plot stands empty rather than every
    // lookup by kind missing, frame after frame.
    // Only chapters 2 to 4 have a shop table; asking another chapter logs a miss.
    if (const int kinds = c >= 2 && c <= 4 ? t.ShopsCount(c) : 0; kinds > 0)
        std::erase_if(ch.shopRoomSaveDic, [&](const auto& kv) {
            const std::int32_t kind = kv.second.shopRoomID;
            if (kind >= 0 && kind <= kinds) return false;
            engine::log::Error("商铺种类未知:{0}:{1}:{2}，已去掉", c, kv.first, kind);
            return true;
        });
    if (c == 2 || c == 4)
        for (auto& [slot, shop] : ch.shopRoomSaveDic)
            clampShop(
                shop, [&](int id) { return t.ShopService(c, id); },
                [&](int id) { return t.ShopPropMaxLevel(c, id); });
    if (c == 2 || c == 3)
        for (auto& [slot, shop] : ch.specShopRoomSaveDic)
            clampShop(
                shop, [&](int id) { return t.SpecShopService(c, id); },
                [&](int id) { return t.SpecShopPropMaxLevel(c, id); });

    clampTo(ch.recruitInfo.SchoolConceptGrade, t.InstituteOfPhilosophyCount(c));
    AddMissingAchievements(ch, t);
}

}  // namespace

void CheckPlayerDate_gem(PlayerData& p, const SaveTables& t) {
    trimList(p.gemSaveList, "gemSaveList");
    trimList(p.weaponSaveList, "weaponSaveList");
    trimList(p.LotteryHasRewardList, "LotteryHasRewardList");
    for (auto& gem : p.gemSaveList) clampTo(gem.level, t.GemMaxLevel(gem.ID));
    for (auto& weapon : p.weaponSaveList) clampTo(weapon.level, t.WeaponMaxLevel(weapon.ID));
    // A star level without a table row falls to the highest the magician has; one with no rows at all is
    // dropped. Every experience gain would otherwise miss the table.
    constexpr std::int32_t kMaxStar = 20;
    for (auto it = p.haveWizardGuideDic.begin(); it != p.haveWizardGuideDic.end();) {
        auto& [id, m] = *it;
        std::int32_t star = kMaxStar;
        while (star >= 1 && !t.HasMagicianRow(id, star)) --star;
        if (t.HasMagicianRow(id, m.StarLevel)) {
            ++it;
            continue;
        }
        engine::log::Error("巫师星级无数据:{0}:{1}，{2}", id, m.StarLevel, star >= 1 ? "已降级" : "已去掉");
        if (star < 1) {
            it = p.haveWizardGuideDic.erase(it);
            continue;
        }
        m.StarLevel = star;
        ++it;
    }
    // A magician pointing past its list wears nothing; every stat reading would otherwise index past it.
    auto outside = [](std::int32_t index, std::size_t size) {
        return index != -1 && (index < 0 || index >= static_cast<std::int64_t>(size));
    };
    for (auto& [id, m] : p.haveWizardGuideDic) {
        if (outside(m.GemIndex, p.gemSaveList.size())) {
            engine::log::Error("巫师佩戴的宝石不存在:{0}:{1}", id, m.GemIndex);
            m.GemIndex = -1;
        }
        if (outside(m.weaponIndex, p.weaponSaveList.size())) {
            engine::log::Error("巫师佩戴的武器不存在:{0}:{1}", id, m.weaponIndex);
            m.weaponIndex = -1;
        }
    }
}

void CheckPlayerDate(PlayerData& p, const SaveTables& t, const PlayerDataHooks& hooks) {
    // A float that is not a number passes every range check below (no comparison with it holds), and the
    // skill code later turns such floats into ids: they become 0 before anything reads them.
    std::size_t notNumbers = 0;
    ForEachField(p, [&notNumbers]<std::floating_point X>(X& x) {
        if (!std::isfinite(x)) {
            x = 0;
            ++notNumbers;
        }
    });
    if (notNumbers) engine::log::Error("存档中的非数值已归零:{0}处", notNumbers);
    // First, so that the room checks below read known states.
    clampEnums(p);
    for (auto& [c, chapter] : p.chapterDic) repairChapter(chapter, c, t);
    notBelow(p.magicStone, std::int64_t(0));
    notBelow(p.holyWater, 0);
    notBelow(p.MagicFruit, 0);
    notBelow(p.WizardChip, 0);
    notBelow(p.TrainUserJewel, std::int64_t(0));
    // The tech tree grows in three stages; the tower stops one past its table's last floor (all climbed).
    p.TechTreeLevel = std::clamp(p.TechTreeLevel, 1, 3);
    notBelow(p.TowerLayer, 1);
    if (auto floors = t.TowerFloors()) clampTo(p.TowerLayer, *floors + 1);

    CheckPlayerDate_gem(p, t);
    clampTo(p.magicTreeSave.level, t.MagicTreeCount());
    clampTo(p.fountainSave.level, t.FountainCount());
    for (const TechTreeFruitRow& row : t.TechTreeFruits()) {
        auto fruit = p.TechTreeFruitDic.find(row.ID);
        if (fruit != p.TechTreeFruitDic.end()) clampTo(fruit->second.TruitLevl, row.MaxLevel);
    }
    for (auto& [id, fruit] : p.TechTreeFruitDic)
        dropUnknownSkills(fruit.skillId_Arr,
                          static_cast<std::int32_t>(E_TreeFruitSkill::Skl_OfflineWatchAdsGold28_f), "fruit",
                          id);
    if (hooks.ResyncFruit)
        for (auto& [id, fruit] : p.TechTreeFruitDic) hooks.ResyncFruit(fruit);
    if (hooks.ResAvatar) hooks.ResAvatar();
}

}  // namespace save

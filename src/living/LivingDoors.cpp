// The dormitory's and the promotion stations' doors: a student's way out of a station, fetching its bag
// and leaving the dormitory with it, by chapter.
#include "living/LivingDoors.h"

#include "adventure/tower/RankingAward.h"
#include "core/GlobeFunction.h"
#include "core/Random.h"
#include "living/FountainMgr.h"
#include "living/FruitSkillMgr.h"
#include "living/LibraryRoomMgr.h"
#include "living/LiveRoomMgr.h"
#include "living/PromoteMgr.h"
#include "living/TrainingMgr.h"
#include "save/PlayerDataMgr.h"
#include "services/CanTingMgr.h"
#include "services/ServiceHooks.h"
#include "services/ShopWalk.h"
#include "services/SpecShopMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "world/AILogic.h"
#include "world/CampusHooks.h"
#include "world/RoadPathMgr.h"
#include "world/RouteWalks.h"
#include "world/StudentDoors.h"

namespace living {

using save::PlayerDataMgr;
using world::AILogic;
using world::AiMoveTaget;
using world::Door;
using world::EnterDoor;
using world::PercentRoll;
using world::PointList;
using world::RoadPathMgr;
using world::Walk;
using world::WalkToPoint;

namespace {

// ---- leaving a promotion station ---------------------------------------------------------------------

void leavePromote(AILogic* self, int id) {
    // The way out depends on both station and chapter, and each handled pair returns. What reaches
    // the end of the function, such as station 2 in chapter 4, is reported as stranded.
    const int chapter = PlayerDataMgr::GetGameChaperId();
    if (id == 2) {
        if (chapter == 1 || chapter == 2) {
            if (self->m_liveRoomBag) return self->GoToTakeBag_Chapter_1_2(self, false);
            return self->MoveToDestroyPos_3();
        }
        if (chapter == 3) {
            // The bag flag is read before the walk and captured by value, so the choice at the far
            // end rests on the state the student had when leaving the station.
            const bool bag = self->m_liveRoomBag;
            return Walk(self, "Promote_In_Chpater3_Back", [bag](AILogic* ai) {
                if (bag) return ai->GoToTakeBag_Chapter_3(ai);
                ai->MoveToDestroyPos_3();
            });
        }
    } else if (id == 1) {
        if (chapter >= 1 && chapter <= 3) return self->MoveToDestroyPos_2();
        if (chapter == 4) {
            const PointList* left = RoadPathMgr::Instance()->GetRoute("PromoteOutLeft_Chapter4");
            // The route may be missing or empty, so it is checked before its first point is used;
            // in that case the student stays where it stands and the spawn effect still plays.
            if (left && !left->empty()) self->TeleporToTarget(left->front());
            self->PlaySpawnEffect(nullptr, glm::vec3(0.0f));
            // The side is stored on the student as well as used here. It also decides which stairs
            // are taken and which number, 1 for left or 2 for right, is passed to the shops' door.
            self->m_moveLeftOrRighe = core::Rand().Range(0, 2) == 1;
            if (self->m_moveLeftOrRighe)
                return Walk(self, "PromoteOutLeft_Chapter4", [](AILogic* ai) {
                    Walk(ai, "ShopRoom_Stair_Down_1",
                         [](AILogic* a) { EnterDoor(Door::ShopsChapter4, a, 1); });
                });
            return Walk(self, "PromoteOutRight_Chapter4", [](AILogic* ai) {
                Walk(ai, "ShopRoom_Stair_Down_2", [](AILogic* a) { EnterDoor(Door::ShopsChapter4, a, 2); });
            });
        }
    }
    self->LeaveStranded("no way out of the promotion station");
}

// ---- fetching the bag --------------------------------------------------------------------------------

void fetchBag(AILogic* ai, bool canTingAllowed) {
    // The roll is made once, before the walk, and captured by the steps below. A student that has
    // already had dinner, or a caller that does not allow the detour, rules the canteen out
    // whatever the roll gives.
    const bool canTingFirst =
        PercentRoll(static_cast<float>(AppConst_Data::DataArray.MoveToCanTingBeforTakeBagRate)) &&
        !ai->isHaveDinner && canTingAllowed;
    const int d = ai->m_targetLiveRoomID;
    auto toCanTing = [](AILogic* a) {
        a->m_AiMoveTaget = AiMoveTaget::Despwan;
        a->m_moveTargeID = 0;
        EnterDoor(Door::Canteen, a, 1);
    };
    // Rooms 1 to 3 share the canteen's approach, so both outcomes walk the same two routes and
    // part only at the end. Whether the canteen is in the scene is therefore asked on arrival.
    if (d < 4) {
        return Walk(ai, "Live-CanTing-MoveFromClass", [=](AILogic* a) {
            Walk(a, "Live-CanTing-MoveIn", [=](AILogic* s) {
                s->m_AiMoveTaget = AiMoveTaget::Despwan;
                s->m_moveTargeID = 0;
                if (canTingFirst && services::CanTingMgr::IsCanTingShowInScene())
                    EnterDoor(Door::Canteen, s, 1);
                else
                    EnterDoor(Door::TakeBag, s, d);
            });
        });
    }
    // For rooms from 4 up the canteen lies on a different route from the bag, so its presence has
    // to be known before the first step.
    if (canTingFirst && services::CanTingMgr::IsCanTingShowInScene())
        return Walk(ai, "Live-CanTing-MoveFromClass",
                    [=](AILogic* a) { Walk(a, "Live-CanTing-MoveIn", toCanTing); });
    Walk(ai, "ClassToShop-5-8", [d](AILogic* a) {
        // The room number is captured when the walk begins, so the door gets that room even if the
        // student's target field changes on the way.
        WalkToPoint(a, "Live-MoveIn-4", 0, [d](AILogic* s) { EnterDoor(Door::TakeBag, s, d); });
    });
}

void fetchBagChapter3(AILogic* ai) {
    const int d = ai->m_targetLiveRoomID;
    // Chapter 3 has no canteen choice at this point: every room uses the same two routes, and the
    // target is set to Despwan before the bag is taken.
    Walk(ai, "Live-CanTing-MoveFromClass", [d](AILogic* a) {
        Walk(a, "Live-CanTing-MoveIn", [d](AILogic* s) {
            s->m_AiMoveTaget = AiMoveTaget::Despwan;
            s->m_moveTargeID = 0;
            EnterDoor(Door::TakeBag, s, d);
        });
    });
}

// ---- leaving the dormitory with the bag --------------------------------------------------------------

void leaveDormitory(AILogic* self) {
    auto toVending = [](AILogic* a) {
        a->MoveToTarget(RoadPathMgr::Instance()->GetAutoSellStandPos(),
                        [](AILogic* s) { s->OnStandAutoSell(); });
    };
    const int d = self->m_targetLiveRoomID;
    switch (PlayerDataMgr::GetGameChaperId()) {
        case 1: {
            // Both conditions are settled before the room is looked at, and the canteen is asked
            // only if the student has an eating animation.
            const bool eats = self->IsHaveEatAnmation() && services::CanTingMgr::MoveToCanTingAfterTakeBag();
            if (d < 4) {
                if (eats) {
                    self->m_AiMoveTaget = AiMoveTaget::Despwan;
                    // Rooms 1 to 3 go through the canteen door without a walk first, while the
                    // higher rooms need three routes to get there.
                    return EnterDoor(Door::Canteen, self, 1);
                }
                return Walk(self, "Live-CanTing-MoveOut", [toVending](AILogic* ai) {
                    // The vending machine is decided after the walk out, not when the student sets
                    // off. Without it the student leaves past the cash desk to the destroy point.
                    if (ai->MoveToAutoSell()) return Walk(ai, "Live-MoveToShop", toVending);
                    Walk(ai, "CashCheck2-MoveOut", [](AILogic* a) { a->MoveToDestroyPos_2(); });
                });
            }
            if (eats) {
                self->m_AiMoveTaget = AiMoveTaget::Despwan;
                // The point index counts from room 4, so room 4 uses point 0 of Shop-Out and room
                // 6 point 2. The branch for rooms 1 to 3 has returned by now, which keeps the
                // index from going negative.
                return WalkToPoint(self, "Shop-Out", d - 4, [](AILogic* ai) {
                    Walk(ai, "ShopToClass-5-8", [](AILogic* a) {
                        Walk(a, "Live-CanTing-MoveIn", [](AILogic* s) { EnterDoor(Door::Canteen, s, 1); });
                    });
                });
            }
            return WalkToPoint(self, "Shop-Out", d - 4,
                               [toVending](AILogic* ai) { Walk(ai, "Live-AuotSell-Right", toVending); });
        }
        case 2:
            return Walk(self, "LiveRoom_Stair_Down_2", toVending);
        case 3: {
            // This is asked before the student sets off, but whether canteen room 1 is open is
            // asked again at the end of the three routes, since that can change during the walk.
            if (services::CanTingMgr::MoveToCanTingAfterTakeBag()) {
                return Walk(self, "Live-CanTing-MoveOut", [](AILogic* ai) {
                    Walk(ai, "Live-MoveToShop", [](AILogic* a) {
                        WalkToPoint(a, "Shop-Out", 0, [](AILogic* s) {
                            if (PlayerDataMgr::CanTingRoomOpen(1)) {
                                s->m_moveTargeID = 0;
                                // A student that has had dinner is done after the canteen; one
                                // that has not gets the shop as its next target.
                                s->m_AiMoveTaget = s->isHaveDinner ? AiMoveTaget::Despwan : AiMoveTaget::Shop;
                                return EnterDoor(Door::Canteen, s, 1);
                            }
                            // From here on the canteen room is closed. Only a student bound for
                            // the shop goes on to the special shop check; any other is passed on
                            // through CanteenOnward with its target unchanged.
                            if (s->m_AiMoveTaget != AiMoveTaget::Shop)
                                return EnterDoor(Door::CanteenOnward, s);
                            s->trainged = true;
                            s->m_moveTargeID = 0;
                            // The special shop may be absent from the scene. The target then
                            // becomes Despwan, so the student moves on without looking for a shop
                            // that is not there.
                            if (services::SpecShopMgr::m_isSpecShopShowInScene) {
                                s->m_AiMoveTaget = AiMoveTaget::ClassRoom;
                                return EnterDoor(Door::SpecShop, s);
                            }
                            s->m_AiMoveTaget = AiMoveTaget::Despwan;
                            EnterDoor(Door::CanteenOnward, s);
                        });
                    });
                });
            }
            // This shared way out serves students that are finished and also those bound for a
            // special shop that is not in the scene.
            auto out = [](AILogic* ai) {
                Walk(ai, "Live-CanTing-MoveOut", [](AILogic* a) {
                    Walk(a, "CashCheck2-MoveOut", [](AILogic* s) { s->MoveToDestroyPos_2(); });
                });
            };
            if (self->m_AiMoveTaget == AiMoveTaget::Despwan) return out(self);
            if (self->m_AiMoveTaget == AiMoveTaget::Shop) {
                if (!services::SpecShopMgr::m_isSpecShopShowInScene) return out(self);
                return Walk(self, "Live-CanTing-MoveOut", [](AILogic* ai) {
                    Walk(ai, "ClassToShop-5-8", [](AILogic* a) {
                        WalkToPoint(a, "Shop-Out", 1, [](AILogic* s) {
                            s->trainged = true;
                            s->SetAiMoveTarget(AiMoveTaget::ClassRoom, 0);
                            EnterDoor(Door::SpecShop, s);
                        });
                    });
                });
            }
            // Any other target in chapter 3, such as ClassRoom, has no route from here and ends in
            // the stranded call below.
            break;
        }
        default:
            break;
    }
    self->LeaveStranded("no way out of the dormitory");
}

// The training step a student left for the special shop, taken up again.
void backToTraining(AILogic* ai, int step) {
    using services::WalkThen;
    switch (step) {
        case 1:
            return WalkThen(ai, TrainingMgr::ReTrainStep_1(),
                            [](AILogic* a) { TrainingMgr::MoveToStep_1(a); });
        case 2:
            // Step 2 lies behind step 1, so its way back chains both return routes before
            // entering. Step 3 enters directly with no walk of its own.
            return WalkThen(ai, TrainingMgr::ReTrainStep_1(), [](AILogic* a) {
                WalkThen(a, TrainingMgr::ReTrainStep_2(), [](AILogic* b) { TrainingMgr::MoveIn(b, 2); });
            });
        case 3:
            return TrainingMgr::MoveIn(ai, 3);
        default:
            return ai->LeaveStranded("a training step outside 0 to 3");
    }
}

// ---- the countdowns: the training ground's three steps and a reading in the library ----------------------

class TrainingHost final : public world::CountdownHost {
public:
    void Ended(AILogic& s, world::Countdown kind) override {
        // One host serves all three training countdowns, and the kind tells them apart. Step 2
        // also passes on whether the student succeeded, which is read when the countdown ends.
        if (kind == world::Countdown::TrainStep1) TrainingMgr::OnStep_1_Finished(&s);
        if (kind == world::Countdown::TrainStep2) TrainingMgr::OnStep_2_Finished(&s, s.m_trainStep_2_Succes);
        if (kind == world::Countdown::TrainStep3) TrainingMgr::OnStep_3_Finished(&s);
    }
    void Cast(AILogic& s) override { TrainingMgr::PlayStep_1_Eff(s.traingSeatIndex); }
};

class LibraryHost final : public world::CountdownHost {
public:
    // One reading's income, raised by the celebration advert and the ranking's all-buildings award.
    void Ended(AILogic& s, world::Countdown) override {
        // Without a library record the income stays zero, yet the student is still moved out
        // below, so its seat does not depend on the save data.
        save::BigInteger income = 0;
        if (const save::LibraryRoomSave* library = PlayerDataMgr::GetLibraryRoomData())
            income = library->Income_new;
        float c = 0, r = 0;
        if (const save::Chapter* chapter = PlayerDataMgr::GetChapter(-1)) {
            auto it = chapter->touchAdSave.find(save::TouchAdType::T_SchoolCelebration);
            // The advert counts only while it is in progress; otherwise its share stays 0.
            if (it != chapter->touchAdSave.end() && it->second.touchAdState == save::TouchAdState::inProgress)
                c = it->second.AddRevenue_f;
        }
        r = adventure::ranking::SpecAwardIncomeTerm(save::RankingSpecAwardType::all);
        // The two bonuses are percentages that add up rather than compound: 50 and 20 give a
        // factor of 1.7, not 1.8.
        const save::BigInteger amount = core::GlobeFunction::Multiplication(income, 1 + c / 100 + r / 100);
        // The gold effect starts at the study bar when there is one. The bar is fetched before
        // MoveOut, which ends the student's stay.
        engine::GameObject* bar = s.curStudyCD_Obj.get();
        if (ui::EffectMgr* effects = ui::EffectMgr::Instance())
            effects->PlayStudyGoldEff(bar ? &bar->transform() : nullptr, amount);
        LibraryRoomMgr::MoveOut(&s);
    }
};

TrainingHost trainingHost;
LibraryHost libraryHost;

}  // namespace

void OpenLivingDoors() {
    // The hosts are registered by address, which is sound because both are namespace-scope objects
    // that live until the program ends.
    world::SetCountdownHost(world::Countdown::TrainStep1, &trainingHost);
    world::SetCountdownHost(world::Countdown::TrainStep2, &trainingHost);
    world::SetCountdownHost(world::Countdown::TrainStep3, &trainingHost);
    world::SetCountdownHost(world::Countdown::Reading, &libraryHost);
    // Doors pass the student first and the number second, while LiveRoomMgr takes the room first,
    // so the lambdas here swap the two.
    world::OpenDoor(Door::TakeBag, [](AILogic* s, int room) { LiveRoomMgr::TakeBag(room, s); });
    world::OpenDoor(Door::LostBag, [](AILogic* s, int room) { LiveRoomMgr::FixAiLostBag(room, s); });
    // Both promotion doors lead to the same call; the last argument, true here and false from the
    // canteen, is the only difference.
    world::OpenDoor(Door::Promote,
                    [](AILogic* s, int station) { PromoteMgr::MoveToPromote(station, s, true); });
    world::OpenDoor(Door::PromoteFromCanteen,
                    [](AILogic* s, int station) { PromoteMgr::MoveToPromote(station, s, false); });
    world::OpenDoor(Door::Training, [](AILogic* s, int step) { TrainingMgr::MoveIn(s, step); });
    world::OpenDoor(Door::BackToTraining, backToTraining);
    world::OpenDoor(Door::LiveRoom, [](AILogic* s, int room) { LiveRoomMgr::MoveInLiveRoom(room, s); });
    world::OpenDoor(Door::LeavePromote, leavePromote);
    // A door carries a single int, so the canteen permission travels as a number and any non-zero
    // value allows it.
    world::OpenDoor(Door::FetchBag, [](AILogic* s, int canTing) { fetchBag(s, canTing != 0); });
    world::OpenDoor(Door::FetchBagChapter3, [](AILogic* s, int) { fetchBagChapter3(s); });
    world::OpenDoor(Door::LeaveDormitory, [](AILogic* s, int) { leaveDormitory(s); });

    // The reception's view of the dormitories, and the bonuses on the services' incomes.
    services::ServiceHooks& desk = services::Hooks();
    desk.freeRoomChapter1 = [](int desk) { return LiveRoomMgr::GetEmptyLiveRoomID_Chapter_1(desk); };
    desk.freeRoomChapter2 = [] { return LiveRoomMgr::GetEmptyLiveRoomID_Chapter_2(); };
    desk.roomHolds = [](int room, AILogic* s) {
        LiveRoom* live = LiveRoomMgr::GetLiveRoom(room);
        // An unknown room gives null here, which is answered as not holding the student;
        // reserveBed does nothing in the same case.
        return live && live->Holds(s);
    };
    desk.reserveBed = [](int room, AILogic* s) {
        if (LiveRoom* live = LiveRoomMgr::GetLiveRoom(room)) live->AddAiToLiveRoom(s);
    };
    desk.bedsAndGuests = [](int desk) { return LiveRoomMgr::GetCashCheckLiveRoomGuestNum(desk); };
    desk.initRooms = [] {
        // The income hooks are connected before the rooms are set up, so they are already in place
        // if LiveRoomMgr::Init asks for an income.
        FruitSkillMgr::ConnectServiceIncomeHooks();
        LiveRoomMgr::Init();
    };
    desk.signUpRevenue = [] { return FruitSkillMgr::Instance().GetSignUpRevenue(); };
    desk.liveRoomRevenue = [](int room) { return FruitSkillMgr::Instance().GetLiveRoomRevenue(room); };
    desk.shopRevenue = [](int shop) { return FruitSkillMgr::Instance().GetShopRoomSavedRevenue(shop); };

    world::CampusHooks& hooks = world::Hooks();
    hooks.fakeCrowd[int(world::FakeCrowd::LiveRooms)] = [](int chapter) { LiveRoomMgr::AddFakeAI(chapter); };
    hooks.blocksUnlocked = [](int classRooms) { FountainMgr::CheckTechTree_Fountain_WishHouse(classRooms); };
    hooks.negativeCommentOdds = [] { return FruitSkillMgr::Instance().GetNegativeCommentProb(); };
    hooks.buildOnPlot[world::TagType::LibrayRoom] = [](int, int) {
        // Entry is closed before the library is unlocked, so the unlocking starts with no students
        // being let in.
        LibraryRoomMgr::SetCanMoveIn(false);
        LibraryRoomMgr::UnlockLibraryRoom();
    };
}

}  // namespace living

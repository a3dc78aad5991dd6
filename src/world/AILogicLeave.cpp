// The walking student's ways off the campus by chapter, the transfer advert's outcome, the vending stop
// and the rolls that decide the detours.
#include <string>

#include "classrooms/ClassRoomMgr.h"
#include "core/GlobeFunction.h"
#include "core/Random.h"
#include "engine/log/Log.h"
#include "living/LiveRoomMgr.h"
#include "living/PromoteMgr.h"
#include "save/PlayerDataMgr.h"
#include "services/CanTingMgr.h"
#include "services/ShopRoomMgr.h"
#include "services/SpecShopMgr.h"
#include "tables/TableFamilies.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"
#include "world/RoadPathMgr.h"

namespace world {

using save::PlayerDataMgr;

namespace {

int chapterNow() {
    return PlayerDataMgr::GetGameChaperId();
}

bool coin() {
    return core::Rand().Range(0, 2) == 1;
}

// A percent roll: succeeds when the table value is at least a draw from 1 to 100.
bool percentRoll(float value) {
    return value >= static_cast<float>(core::Rand().Range(1, 101));
}

// Walks route `name`, then `next`. A scene without the route skips the walk rather than leave the student
// standing with its errand unfinished.
void walk(AILogic* ai, const char* name, AiAction next) {
    const PointList* route = RoadPathMgr::Instance()->GetRoute(name);
    if (!route || route->empty()) {
        engine::log::Error("{}: no route {}", ai->name(), name);
        if (next) next(ai);
        return;
    }
    ai->MoveToTarget(route, std::move(next));
}

// Walks to point n of route `name` (its last point for n = -1), then `next`.
void walkToPoint(AILogic* ai, const char* name, int n, AiAction next) {
    const PointList* route = RoadPathMgr::Instance()->GetRoute(name);
    if (!route || route->empty() || n >= static_cast<int>(route->size())) {
        engine::log::Error("{}: no point {} of route {}", ai->name(), n, name);
        if (next) next(ai);
        return;
    }
    ai->MoveToTarget(n < 0 ? route->back() : (*route)[n], std::move(next));
}

engine::Routine waitThen(AILogic* self, double seconds, AiAction next) {
    co_await engine::WaitForSeconds(seconds);
    self->SetAi_Walk();
    next(self);
}

int promoteRecordCount() {
    const auto* list = PlayerDataMgr::GetPromoteDataList();
    return list ? static_cast<int>(list->size()) : 0;
}

}  // namespace

// ---- final exits -------------------------------------------------------------------------------------

void AILogic::MoveToDestroyPos_1() {
    auto toDespawnPoint = [](AILogic* ai) {
        AIGenerator* spawner = AIGenerator::Instance();
        const glm::vec3 at = spawner ? spawner->GetDispawnPoint() : ai->transform().position();
        ai->MoveToTarget(at, [](AILogic* a) {
            a->Despawn();
            if (chapterNow() == 4)
                if (AIGenerator* s = AIGenerator::Instance())
                    a->PlaySpawnEffect(&s->transform(), s->GetDispawnPoint() - s->transform().position() +
                                                            glm::vec3(0, 0.7f, 0));
        });
    };
    if (chapterNow() == 4) {
        const bool left = coin();
        walk(this, "Despawn-Out-1", [left, toDespawnPoint](AILogic* ai) {
            walk(ai, left ? "Despawn-Out-1-Left_Chapter4" : "Despawn-Out-1-Right-Cgaoter4", toDespawnPoint);
        });
        return;
    }
    walk(this, "Despawn-Out-1", toDespawnPoint);
}

void AILogic::MoveToDestroyPos_2() {
    walk(this, "Despawn-Out-2", [](AILogic* ai) { ai->MoveToDestroyPos_1(); });
}

void AILogic::MoveToDestroyPos_3() {
    walk(this, coin() ? "Promote-MoveLeft-2" : "Promote-MoveRight-Out-2",
         [](AILogic* ai) { ai->MoveToDestroyPos_2(); });
}

void AILogic::LeaveStranded(const char* why) {
    engine::log::Info("{}: {}, leaves the campus", name(), why);
    if (m_liveRoomBag) {
        living::LiveRoomMgr::FixAiLostBag(m_targetLiveRoomID, this);
        m_liveRoomBag = false;
    }
    m_isStudying = false;
    isInShop = false;
    SetAi_Walk();
    MoveToDestroyPos_1();
}

// ---- the transfer student ----------------------------------------------------------------------------

void AILogic::TranferFail() {
    MoveToDestroyPos_1();
}

void AILogic::TranferSucess() {
    switch (chapterNow()) {
        case 1:
            walk(this, "Manager_Round_In", [](AILogic* ai) {
                walk(ai, "TransferStudent", [](AILogic* a) {
                    const int stations = promoteRecordCount();
                    if (stations == 2) {
                        walk(a, "Promote-MoveRight-In-2",
                             [](AILogic* s) { living::PromoteMgr::MoveToPromote(2, s, true); });
                    } else if (stations == 1) {
                        a->m_studyClassIndex = 4;
                        living::PromoteMgr::MoveToPromote(1, a, true);
                    } else {
                        a->LeaveStranded("no promotion station for the transfer student");
                    }
                });
            });
            return;
        case 3:
            if (PlayerDataMgr::GetPromoteData(1)) {
                walk(this, "Manager_Round_In", [](AILogic* ai) {
                    walk(ai, "TransferStudent", [](AILogic* a) {
                        a->m_studyClassIndex = 4;
                        living::PromoteMgr::MoveToPromote(1, a, true);
                    });
                });
            } else {
                MoveToDestroyPos_1();
            }
            return;
        default:
            MoveToDestroyPos_1();
            return;
    }
}

// ---- leaving a classroom -----------------------------------------------------------------------------

void AILogic::MoveBackToDestroyPosFromClass(AILogic* ai, int b) {
    const int chapter = chapterNow();
    switch (chapter) {
        case 1:
            if (b >= 1 && b <= 4) return ai->MoveToDestroyPos_2();
            if (b >= 5 && b <= 8) {
                if (ai->m_liveRoomBag) return ai->GoToTakeBag_Chapter_1_2(ai, true);
                return ai->MoveToDestroyPos_3();
            }
            break;
        case 2:
            if (ai->m_liveRoomBag) {
                const int d = ai->m_targetLiveRoomID;
                auto takeBag = [d](AILogic* a) { living::LiveRoomMgr::TakeBag(d, a); };
                auto two = [takeBag](const char* first, const char* second) {
                    return [=](AILogic* a) { walk(a, first, [=](AILogic* s) { walk(s, second, takeBag); }); };
                };
                if (b == 1) return two("Class_1_To_LiveRoom", "LiveRoom_Stair_Up_2")(ai);
                if (b == 2 && d < 3) return two("Class_2_To_LiveRoom", "LiveRoom_Stair_Up_2")(ai);
                if (b == 2) return two("Class_4_5_Stair_Up", "Class_4_To_LiveRoom")(ai);
                if (b == 3 && d >= 2 && PlayerDataMgr::IsClassRoomOpened(3))
                    return two("Class_4_5_Stair_Up", "Class_4_To_LiveRoom")(ai);
                if (b == 3) return two("Class_2_To_LiveRoom", "LiveRoom_Stair_Up_2")(ai);
                if (b == 4 || b == 5) return walk(ai, "Class_4_To_LiveRoom", takeBag);
                break;
            }
            {
                const bool roll =
                    percentRoll(static_cast<float>(AppConst_Data::DataArray.MoveToShop_StudentType2_Rate));
                if (roll && ai->studyType == StudyType::Mugua_2 && !ai->isShoppinged) {
                    ai->m_AiMoveTaget = AiMoveTaget::Despwan;
                    auto shop = [](AILogic* a) {
                        walk(a, "ShopRoom_Stair_Up_1",
                             [](AILogic* s) { services::ShopRoomMgr::MoveToShop(s); });
                    };
                    if (b < 4) return walkToPoint(ai, "ShopRoom_Stair_Down_1", -1, shop);
                    return walk(ai, "Class_4_5_Stair_Down",
                                [shop](AILogic* a) { walkToPoint(a, "ShopRoom_Stair_Down_1", -1, shop); });
                }
                if (b < 4) return ai->MoveToDestroyPos_2();
                return walk(ai, "Class_4_5_Stair_Down", [](AILogic* a) { a->MoveToDestroyPos_2(); });
            }
        case 3:
            if (b >= 1 && b <= 4) return ai->MoveToDestroyPos_2();
            if (b >= 5 && b <= 7) {
                if (ai->m_liveRoomBag) return ai->GoToTakeBag_Chapter_3(ai);
                return ai->MoveToDestroyPos_3();
            }
            break;
        case 4: {
            auto out = [](const char* route) {
                return [route](AILogic* a) { walk(a, route, [](AILogic* s) { s->MoveToDestroyPos_1(); }); };
            };
            auto stairsThenOut = [out](const char* stairs, const char* route) {
                return [=](AILogic* a) { walk(a, stairs, out(route)); };
            };
            switch (b) {
                case 1:
                case 3:
                    return out("Class1_Out_Chapter4_Left")(ai);
                case 2:
                    return out("Class1_Out_Chapter4_Right")(ai);
                case 4:
                    return stairsThenOut("ShopRoom_Stair_Down_2", "Class1_Out_Chapter4_Right")(ai);
                case 5:
                    if (ai->isInClassLeftSide)
                        return stairsThenOut("ShopRoom_Stair_Down_1", "Class1_Out_Chapter4_Left")(ai);
                    return stairsThenOut("ShopRoom_Stair_Down_2", "Class1_Out_Chapter4_Right")(ai);
                case 6:
                    if (ai->isInClassLeftSide)
                        return ai->MoveToTarget(
                            glm::vec3(15.5f, 1.722f, -27.22f),
                            stairsThenOut("ShopRoom_Stair_Down_1", "Class1_Out_Chapter4_Left"));
                    return ai->MoveToTarget(
                        glm::vec3(-8.82f, 1.722f, -27.22f),
                        stairsThenOut("ShopRoom_Stair_Down_2", "Class1_Out_Chapter4_Right"));
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
    ai->LeaveStranded("no way out of the classroom");
}

// ---- leaving a promotion station ---------------------------------------------------------------------

void AILogic::MoveBackToDestroyPosFromPromote(int id) {
    const int chapter = chapterNow();
    if (id == 2) {
        if (chapter == 1 || chapter == 2) {
            if (m_liveRoomBag) return GoToTakeBag_Chapter_1_2(this, false);
            return MoveToDestroyPos_3();
        }
        if (chapter == 3) {
            const bool bag = m_liveRoomBag;
            return walk(this, "Promote_In_Chpater3_Back", [bag](AILogic* ai) {
                if (bag) return ai->GoToTakeBag_Chapter_3(ai);
                ai->MoveToDestroyPos_3();
            });
        }
    } else if (id == 1) {
        if (chapter >= 1 && chapter <= 3) return MoveToDestroyPos_2();
        if (chapter == 4) {
            const PointList* left = RoadPathMgr::Instance()->GetRoute("PromoteOutLeft_Chapter4");
            if (left && !left->empty()) TeleporToTarget(left->front());
            PlaySpawnEffect(nullptr, glm::vec3(0.0f));
            m_moveLeftOrRighe = coin();
            if (m_moveLeftOrRighe)
                return walk(this, "PromoteOutLeft_Chapter4", [](AILogic* ai) {
                    walk(ai, "ShopRoom_Stair_Down_1",
                         [](AILogic* a) { services::ShopRoomMgr::MoveToShop_Chapter4(a, 1); });
                });
            return walk(this, "PromoteOutRight_Chapter4", [](AILogic* ai) {
                walk(ai, "ShopRoom_Stair_Down_2",
                     [](AILogic* a) { services::ShopRoomMgr::MoveToShop_Chapter4(a, 2); });
            });
        }
    }
    LeaveStranded("no way out of the promotion station");
}

// ---- fetching the bag --------------------------------------------------------------------------------

void AILogic::GoToTakeBag_Chapter_1_2(AILogic* ai, bool canTingAllowed) {
    const bool canTingFirst =
        percentRoll(static_cast<float>(AppConst_Data::DataArray.MoveToCanTingBeforTakeBagRate)) &&
        !ai->isHaveDinner && canTingAllowed;
    const int d = ai->m_targetLiveRoomID;
    auto toCanTing = [](AILogic* a) {
        a->m_AiMoveTaget = AiMoveTaget::Despwan;
        a->m_moveTargeID = 0;
        services::CanTingMgr::MoveInCanTing(1, a);
    };
    if (d < 4) {
        return walk(ai, "Live-CanTing-MoveFromClass", [=](AILogic* a) {
            walk(a, "Live-CanTing-MoveIn", [=](AILogic* s) {
                s->m_AiMoveTaget = AiMoveTaget::Despwan;
                s->m_moveTargeID = 0;
                if (canTingFirst && services::CanTingMgr::IsCanTingShowInScene())
                    services::CanTingMgr::MoveInCanTing(1, s);
                else
                    living::LiveRoomMgr::TakeBag(d, s);
            });
        });
    }
    if (canTingFirst && services::CanTingMgr::IsCanTingShowInScene())
        return walk(ai, "Live-CanTing-MoveFromClass",
                    [=](AILogic* a) { walk(a, "Live-CanTing-MoveIn", toCanTing); });
    walk(ai, "ClassToShop-5-8", [d](AILogic* a) {
        walkToPoint(a, "Live-MoveIn-4", 0, [d](AILogic* s) { living::LiveRoomMgr::TakeBag(d, s); });
    });
}

void AILogic::GoToTakeBag_Chapter_3(AILogic* ai) {
    const int d = ai->m_targetLiveRoomID;
    walk(ai, "Live-CanTing-MoveFromClass", [d](AILogic* a) {
        walk(a, "Live-CanTing-MoveIn", [d](AILogic* s) {
            s->m_AiMoveTaget = AiMoveTaget::Despwan;
            s->m_moveTargeID = 0;
            living::LiveRoomMgr::TakeBag(d, s);
        });
    });
}

// ---- leaving the dormitory with the bag --------------------------------------------------------------

void AILogic::MoveOutFromLiveRoom() {
    auto toVending = [](AILogic* a) {
        a->MoveToTarget(RoadPathMgr::Instance()->GetAutoSellStandPos(),
                        [](AILogic* s) { s->OnStandAutoSell(); });
    };
    const int d = m_targetLiveRoomID;
    switch (chapterNow()) {
        case 1: {
            const bool eats = IsHaveEatAnmation() && services::CanTingMgr::MoveToCanTingAfterTakeBag();
            if (d < 4) {
                if (eats) {
                    m_AiMoveTaget = AiMoveTaget::Despwan;
                    return services::CanTingMgr::MoveInCanTing(1, this);
                }
                return walk(this, "Live-CanTing-MoveOut", [toVending](AILogic* ai) {
                    if (ai->MoveToAutoSell()) return walk(ai, "Live-MoveToShop", toVending);
                    walk(ai, "CashCheck2-MoveOut", [](AILogic* a) { a->MoveToDestroyPos_2(); });
                });
            }
            if (eats) {
                m_AiMoveTaget = AiMoveTaget::Despwan;
                return walkToPoint(this, "Shop-Out", d - 4, [](AILogic* ai) {
                    walk(ai, "ShopToClass-5-8", [](AILogic* a) {
                        walk(a, "Live-CanTing-MoveIn",
                             [](AILogic* s) { services::CanTingMgr::MoveInCanTing(1, s); });
                    });
                });
            }
            return walkToPoint(this, "Shop-Out", d - 4,
                               [toVending](AILogic* ai) { walk(ai, "Live-AuotSell-Right", toVending); });
        }
        case 2:
            return walk(this, "LiveRoom_Stair_Down_2", toVending);
        case 3: {
            if (services::CanTingMgr::MoveToCanTingAfterTakeBag()) {
                return walk(this, "Live-CanTing-MoveOut", [](AILogic* ai) {
                    walk(ai, "Live-MoveToShop", [](AILogic* a) {
                        walkToPoint(a, "Shop-Out", 0, [](AILogic* s) {
                            if (PlayerDataMgr::CanTingRoomOpen(1)) {
                                s->m_moveTargeID = 0;
                                s->m_AiMoveTaget = s->isHaveDinner ? AiMoveTaget::Despwan : AiMoveTaget::Shop;
                                return services::CanTingMgr::MoveInCanTing(1, s);
                            }
                            if (s->m_AiMoveTaget != AiMoveTaget::Shop)
                                return services::CanTingMgr::MoveToClassOrPromote(s);
                            s->trainged = true;
                            s->m_moveTargeID = 0;
                            if (services::SpecShopMgr::m_isSpecShopShowInScene) {
                                s->m_AiMoveTaget = AiMoveTaget::ClassRoom;
                                return services::SpecShopMgr::MoveIn(s);
                            }
                            s->m_AiMoveTaget = AiMoveTaget::Despwan;
                            services::CanTingMgr::MoveToClassOrPromote(s);
                        });
                    });
                });
            }
            auto out = [](AILogic* ai) {
                walk(ai, "Live-CanTing-MoveOut", [](AILogic* a) {
                    walk(a, "CashCheck2-MoveOut", [](AILogic* s) { s->MoveToDestroyPos_2(); });
                });
            };
            if (m_AiMoveTaget == AiMoveTaget::Despwan) return out(this);
            if (m_AiMoveTaget == AiMoveTaget::Shop) {
                if (!services::SpecShopMgr::m_isSpecShopShowInScene) return out(this);
                return walk(this, "Live-CanTing-MoveOut", [](AILogic* ai) {
                    walk(ai, "ClassToShop-5-8", [](AILogic* a) {
                        walkToPoint(a, "Shop-Out", 1, [](AILogic* s) {
                            s->trainged = true;
                            s->SetAiMoveTarget(AiMoveTaget::ClassRoom, 0);
                            services::SpecShopMgr::MoveIn(s);
                        });
                    });
                });
            }
            break;
        }
        default:
            break;
    }
    LeaveStranded("no way out of the dormitory");
}

// ---- the vending machine and the detour rolls ---------------------------------------------------------

bool AILogic::MoveToAutoSell() {
    switch (chapterNow()) {
        case 1:
        case 3: {
            const bool roll = percentRoll(AppConst_Data::DataArray.MoveToAutoSellRate);
            const auto* rooms = PlayerDataMgr::GetClassRoomDataList();
            return roll && rooms && rooms->size() > 5;
        }
        case 2:
            return true;
        default:
            return false;
    }
}

void AILogic::OnStandAutoSell() {
    const int chapter = chapterNow();
    if (chapter < 1 || chapter > 3) return;
    SetAi_Idle(AiDir::Up);
    // The shared 1.5-second wait at the machine; a disabled student stops waiting with its other routines.
    auto afterWait = [](AILogic* ai) {
        if (chapterNow() == 2)
            return walk(ai, "ShopRoom_Stair_Up_1", [](AILogic* a) { services::ShopRoomMgr::MoveToShop(a); });
        walk(ai, "ShopToClass-1-4", [](AILogic* a) { a->MoveToDestroyPos_2(); });
    };
    if (!gameObject().activeInHierarchy()) return;
    StartCoroutine(waitThen(this, 1.5, afterWait));
}

bool AILogic::IsMoveToShop(BackReason reason) {
    const auto& t = AppConst_Data::DataArray;
    switch (reason) {
        case BackReason::NoClassRoom:
            return percentRoll(static_cast<float>(t.MoveToShop_NoClassRoom_Rate));
        case BackReason::PromoteFail:
            return percentRoll(static_cast<float>(t.MoveToShop_PromoteFail_Rate));
        case BackReason::QueueFull:
            return percentRoll(static_cast<float>(t.MoveToShop_QueueFull_Rate));
        case BackReason::StudyFail:
            return percentRoll(static_cast<float>(t.MoveToShop_StudyFail_Rate));
        default:
            return false;
    }
}

bool AILogic::MoveToShopByStudentType2_Chapter2() {
    return percentRoll(static_cast<float>(AppConst_Data::DataArray.MoveToShop_StudentType2_Rate)) &&
           studyType == StudyType::Mugua_2 && !isShoppinged;
}

bool AILogic::IsHaveEatAnmation() const {
    return chapterNow() == 1 && (m_modelID == 10003 || m_modelID == 10004 || m_modelID == 10005);
}

}  // namespace world

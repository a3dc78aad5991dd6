// The student spawner.
#include "world/AIGenerator.h"

#include <algorithm>

#include "world/CampusAssets.h"

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/PoolMgr.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/Value.h"
#include "engine/time/Time.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "world/CampusHooks.h"
#include "world/RoadPathMgr.h"

namespace world {

namespace {

// The guide's progress as a plain number, so that Init and TickSpawner can compare it with step
// thresholds.
int guideProgress() {
    return static_cast<int>(save::PlayerDataMgr::GetNowGuidePro());
}

// This value lies above the step thresholds, so a test such as p > 5 alone would let it through.
// That is why the guide checks below exclude it separately.
constexpr int kGuideNull = 21;

// Without the global state the rate is 0, and the chapter 4 waves are then worked out from 0.
float studentsPerMinute() {
    core::GlobeFunction* g = core::GlobeFunction::Instance();
    return g ? g->CalculateStudentsPerMinute() : 0.0f;
}

// Plays the particle system on the node's first child, not one on the node itself. A null node, a
// node without children or a first child without a system is passed over.
void playParticles(engine::Transform* node) {
    if (!node || node->childCount() == 0) return;
    if (auto* ps = node->GetChild(0)->gameObject().GetComponent<engine::ParticleSystem>()) ps->Play(true);
}

}  // namespace

// The turn of -45 degrees about the vertical axis is given to every model placed under a student
// body, in GeneraOneAI and in GeneraPromoteAi.
AIGenerator::AIGenerator() : aiModelQuaternion(engine::EulerToQuat({0, -45, 0})) {}

// A copied spawner is a new scene's: it finds its own points when it wakes.
AIGenerator::AIGenerator(const AIGenerator& o)
    : Component(o),
      m_generaAI_Time(o.m_generaAI_Time),
      m_recordGeneraAI_Time(o.m_recordGeneraAI_Time),
      m_chapterID(o.m_chapterID),
      aiModelQuaternion(o.aiModelQuaternion) {}

// Each field falls back to its present value, so a scene that leaves one out keeps the default.
// Init later takes the chapter from the save and the interval from the global state, so of these
// settings only a shorter first countdown can outlast it.
void AIGenerator::ReadFields(const engine::Value& f) {
    m_generaAI_Time = f.GetFloat("m_generaAI_Time", m_generaAI_Time);
    m_recordGeneraAI_Time = f.GetFloat("m_recordGeneraAI_Time", m_recordGeneraAI_Time);
    m_chapterID = f.GetInt("m_chapterID", m_chapterID);
}

// The last spawner to wake becomes the one that Instance() returns.
void AIGenerator::Awake() {
    instance_ = this;
    findPoints();
}

// A missing child leaves its point null, and the code that places students checks for that before
// using it. The two particle objects are assigned only when found.
void AIGenerator::findPoints() {
    engine::Transform& t = transform();
    SpawnPointTrans = t.Find("SpawnPointTrans");
    SpawnPointTrans_Chapter4_Right = t.Find("SpawnPointTrans_Chapter4_Right");
    DispawnPointTrans = t.Find("DispawnPointTrans");
    ShopingPointTrans = t.Find("ShopingPointTrans");
    if (engine::Transform* p = t.Find("LeftSpawnPartic")) LeftSpawnParticObj = &p->gameObject();
    if (engine::Transform* p = t.Find("RightSpawnPartic")) RightSpawnParticObj = &p->gameObject();
}

// Init waits a tenth of a second. Until it has run, m_startGeneratorAI keeps its default of false
// and TickSpawner returns at once, so no countdown moves early.
void AIGenerator::Start() {
    StartCoroutine(initLater());
}

engine::Routine AIGenerator::initLater() {
    co_await engine::WaitForSeconds(0.1);
    Init();
}

// Sets the countdown from the current interval, opens the flow and, if the chapter's flow has
// already begun, fills the campus with pre-placed students. The chapter must be read before the
// chapter 4 test, and the interval stored before SetChapter4_GenCount replaces it.
void AIGenerator::Init() {
    core::GlobeFunction* g = core::GlobeFunction::Instance();
    const double interval = g ? g->GetStudentConmeInterval() : 0.0;
    isInit = true;
    m_chapterID = save::PlayerDataMgr::GetGameChaperId();
    // The running countdown is only ever shortened here: with an interval of 3, a countdown of 5
    // drops to 3 while one of 1 stays. The full interval is stored either way for the next round.
    if (interval < m_generaAI_Time) m_generaAI_Time = static_cast<float>(interval);
    m_recordGeneraAI_Time = static_cast<float>(interval);
    if (m_chapterID == 4) SetChapter4_GenCount();
    m_startGeneratorAI = true;

    bool fill = false;
    const save::NoviceGuideSave* guide = save::PlayerDataMgr::GetNowGuideSave();
    switch (m_chapterID) {
        case 1:
            // For whole steps this is the same condition as p > 5 in TickSpawner, so the campus is
            // filled exactly when the steady flow would be running.
            fill = guideProgress() != kGuideNull && guideProgress() >= 6;
            break;
        case 2:
            fill = guide && guide->Chaper2_BeginGame;
            break;
        case 3:
            fill = guide && guide->Chaper3_GameStart;
            break;
        case 4:
            fill = true;
            break;
        default:
            break;
    }
    if (fill) GeneraFakeAi(m_chapterID);
}

// Asks the hooks to seat students by kind of place; a kind whose hook is unset is skipped.
// Chapters 1 and 3 fill live rooms, changing rooms, class rooms and cash checks, chapter 2 adds
// the shops, and chapter 4 has only class rooms, cash checks and shops.
void AIGenerator::GeneraFakeAi(int chapter) {
    auto seat = [chapter](FakeCrowd crowd) {
        if (const auto& fill = Hooks().fakeCrowd[static_cast<int>(crowd)]) fill(chapter);
    };
    if (chapter != 4) {
        seat(FakeCrowd::LiveRooms);
        seat(FakeCrowd::ChangeCloth);
    }
    seat(FakeCrowd::ClassRooms);
    seat(FakeCrowd::CashCheck);
    if (chapter == 2 || chapter == 4) seat(FakeCrowd::Shops);
}

void AIGenerator::Update() {
    TickSpawner(static_cast<float>(engine::Time::deltaTime()));
}

// Runs the countdown that fits the chapter, or none while the chapter's start condition is unmet.
// A closed condition freezes the countdown and does not reset it, so the flow resumes from the
// time that was left.
void AIGenerator::TickSpawner(float dt) {
    if (!m_startGeneratorAI) return;
    const int chapter = save::PlayerDataMgr::GetGameChaperId();
    const int p = guideProgress();
    const save::NoviceGuideSave* guide = save::PlayerDataMgr::GetNowGuideSave();
    switch (chapter) {
        case 1:
            if (p > 5 && p != kGuideNull) singleCountdown(dt, false);
            break;
        case 2:
            // Chapter 2 needs both its start flag and a step past 5, while chapter 3 goes by its
            // flag without a step threshold.
            if (p != kGuideNull && guide && guide->Chaper2_BeginGame && p > 5) singleCountdown(dt, true);
            break;
        case 3:
            if (p != kGuideNull && guide && guide->Chaper3_GameStart) singleCountdown(dt, false);
            break;
        case 4:
            waveCountdown(dt);
            break;
        default:
            break;
    }
}

void AIGenerator::singleCountdown(float dt, bool drawStudyType) {
    // Without a flow the countdown waits where it is; a later interval lets it run again.
    if (IsNoFlowInterval(m_recordGeneraAI_Time)) return;
    m_generaAI_Time -= dt;
    // The test is strict: a countdown that lands exactly on 0 lets the student in one frame later.
    if (m_generaAI_Time < 0) {
        StudyType type = StudyType::None;
        // Flowrate_C2 is the share of Mugua_1: at 0.3, a draw of 0.25 gives Mugua_1 and a draw of
        // 0.6 gives Mugua_2. The other chapters pass None.
        if (drawStudyType)
            type = core::Rand().Range(0.0f, 1.0f) <= AppConst_Data::DataArray.Flowrate_C2
                       ? StudyType::Mugua_1
                       : StudyType::Mugua_2;
        GeneratorAI(m_chapterID, type);
        m_generaAI_Time = nextCountdown();
    }
}

// With an interval of 2, a countdown at -0.1 restarts at 1.9. If a frame overran by more than a
// whole interval, say to -2.5, the sum of -0.5 is raised to 0 and the next student comes on the
// following frame.
float AIGenerator::nextCountdown() const {
    // The time the countdown ran past zero counts toward the next one, so a frame of any length lets the
    // same students in: reset to the full interval, a coarse frame would lengthen each by up to a frame.
    return std::max(0.0f, m_generaAI_Time + m_recordGeneraAI_Time);
}

// The rate is cut to a whole number, so 12.7 a minute counts as 12. The wave interval replaces
// both the countdown and the stored interval, which overrides what Init or SetAiGeneraTime has
// just put there.
void AIGenerator::SetChapter4_GenCount() {
    curInterRev_Chapter4 = static_cast<int>(studentsPerMinute());
    const Chapter4Waves waves = Chapter4WaveSetUp(curInterRev_Chapter4);
    m_genNum = waves.wavesPerMinute;
    m_generaAI_Time = waves.interval;
    m_recordGeneraAI_Time = waves.interval;
}

// The world:: prefix is needed: without it the name would find this method again and the call
// would never end.
int AIGenerator::GetGenCount_Chapter4(int r, int waves) {
    return world::GetGenCount_Chapter4(r, waves);
}

// Each wave has two moments. Just under half a second before it is due, its size is drawn, the
// side changes and that side's effect appears; when the countdown passes zero, the students start
// to come in.
void AIGenerator::waveCountdown(float dt) {
    // The first tick after Init replaces the computed interval with 1.1 seconds, so the first wave
    // does not wait a full round: its effect shows after about 0.6 seconds and its students follow
    // half a second later.
    if (isInit) {
        m_generaAI_Time = 1.1f;
        isInit = false;
    }
    m_generaAI_Time -= dt;
    // chapter4_showEff works as a latch. Without it, every frame in the last half second would
    // draw a new size and flip the side again.
    if (m_generaAI_Time < 0.5f && chapter4_showEff) {
        chapter4_genCount = GetGenCount_Chapter4(curInterRev_Chapter4, m_genNum);
        // An empty wave keeps the side as it was and shows no effect, so the sides alternate
        // between waves that bring students.
        if (chapter4_genCount >= 1) {
            LeftOfRight_Chapter4 = !LeftOfRight_Chapter4;
            engine::GameObject* shown = LeftOfRight_Chapter4 ? LeftSpawnParticObj : RightSpawnParticObj;
            if (shown) shown->SetActive(true);
        }
        chapter4_showEff = false;
    }
    if (m_generaAI_Time < 0) {
        // The size goes in by value, so drawing the next wave cannot change how many students a
        // running routine lets in.
        if (chapter4_genCount >= 1) StartCoroutine(waveRoutine(chapter4_genCount));
        chapter4_showEff = true;
        m_generaAI_Time = nextCountdown();
    }
}

// Lets the first student in at once and the others genWaitForSeconds apart. At the default 0.5, a
// wave of 3 comes at 0, 0.5 and 1 second.
engine::Routine AIGenerator::waveRoutine(int size) {
    for (int i = 0; i < size; ++i) {
        GeneratorAI(4, StudyType::None);
        co_await engine::WaitForSeconds(genWaitForSeconds);
    }
    engine::GameObject* shown = LeftOfRight_Chapter4 ? LeftSpawnParticObj : RightSpawnParticObj;
    if (shown) shown->SetActive(false);
    chapter4_showEff = true;
}

// Follows the rule of Init: a shorter interval cuts the running countdown now, a longer one counts
// from the next round. In chapter 4 the given seconds do not last, because the waves are worked
// out anew from the students per minute.
void AIGenerator::SetAiGeneraTime(double seconds) {
    if (seconds < m_generaAI_Time) m_generaAI_Time = static_cast<float>(seconds);
    m_recordGeneraAI_Time = static_cast<float>(seconds);
    if (m_chapterID == 4) SetChapter4_GenCount();
}

// Lets in one student of the steady flow and puts it at the entrance. A waiting high-level index
// may turn it into a high-level student bound for a class room; otherwise the chapter decides the
// errand and the model rule.
void AIGenerator::GeneratorAI(int chapter, StudyType type) {
    generaHighLevStudent = false;
    if (save::List<std::int32_t>* waiting = save::PlayerDataMgr::GetHighLevStudyIndexList();
        waiting && !waiting->empty()) {
        // The draw is made only while an index is waiting. With an empty list the flag stays false
        // and the chapter's ordinary student comes.
        generaHighLevStudent = core::Rand().Range(1, 101) <= AppConst_Data::DataArray.HighLevAiRate;
        m_studyIndex = waiting->front();
        waiting->erase(waiting->begin());
    }
    AILogic* student = nullptr;
    if (generaHighLevStudent) {
        student = GeneraOneAI(AiInitMoveTaget::HighLevAI, m_studyIndex, FakeAi_ModelID::FakeData_ClassRoom);
    } else if (chapter == 2) {
        // In chapter 2 the argument has to agree with the study type, 1 for Mugua_1 and 2
        // otherwise. GeneraOneAI does not know the type, so it is written to the student
        // afterwards.
        student = GeneraOneAI(AiInitMoveTaget::FirstCashCheck, type == StudyType::Mugua_1 ? 1 : 2,
                              FakeAi_ModelID::FakeData_CashCheck);
        if (student) student->studyType = type;
    } else if (chapter >= 1 && chapter <= 4) {
        student = GeneraOneAI(AiInitMoveTaget::FirstCashCheck, 1, FakeAi_ModelID::FakeData_CashCheck);
    }
    // No student means that the rule had none or that a body or model could not be loaded. This
    // turn is skipped, and the countdown goes on as usual.
    if (!student) return;
    engine::log::Info("{}: comes in, model {} for classroom {}", student->name(), student->m_modelID,
                      student->m_studyClassIndex);
    if (chapter == 4) {
        // The same flag chose the effect in waveCountdown: true is the left effect and
        // SpawnPointTrans, false the right effect and the right-hand point.
        engine::Transform* at = LeftOfRight_Chapter4 ? SpawnPointTrans : SpawnPointTrans_Chapter4_Right;
        if (at) student->transform().SetPosition(at->position());
        student->PlaySpawnEffect(nullptr, glm::vec3(0.0f));
    } else if (SpawnPointTrans) {
        student->transform().SetPosition(SpawnPointTrans->position());
    }
}

// Gathers what the choice depends on and hands it to the free function of the same name, which may
// write studyIndex. Ownership and the chapter 4 magician are passed as functions, so the save is
// asked only if the rule calls them.
int AIGenerator::GetFakeAiModelID(FakeAi_ModelID rule, int arg, int& studyIndex) {
    ModelChoiceContext c;
    c.chapter = save::PlayerDataMgr::GetGameChaperId();
    c.openClassRooms = save::PlayerDataMgr::GetClassRoomUnlockCount();
    c.owned = [](int id) { return save::PlayerDataMgr::GetHaveWizardGuide(id) != nullptr; };
    c.chapter4Magician = [] { return core::GlobeFunction::GetWizardID_Chapter4(); };
    c.flyHorseMoveToClassRate = AppConst_Data::DataArray.FlyHorseMoveToClassRate;
    return world::GetFakeAiModelID(rule, arg, studyIndex, c);
}

// Builds a student from two pooled parts, a common body with the AILogic and a model that the rule
// chooses. The result is null when the rule has no student or a part is missing. Placing the
// student is left to the caller.
AILogic* AIGenerator::GeneraOneAI(AiInitMoveTaget firstErrand, int arg, FakeAi_ModelID rule) {
    // Class room 1 is used unless the rule writes another index.
    int study = 1;
    const int modelId = GetFakeAiModelID(rule, arg, study);
    if (modelId == 0) return nullptr;  // the rule has no student for this case
    engine::Transform* body = core::AssetMgr::Instance().LoadGameobjFromPool(
        std::string(assets::kStudentBody), core::PoolPolicy::None);
    if (!body) return nullptr;
    AILogic* student = body->gameObject().GetComponent<AILogic>();
    const int chapter = save::PlayerDataMgr::GetGameChaperId();
    // Chapter 3's changed students wear a robe no magician row describes: their model goes by its own name.
    const bool changed = chapter == 3 && modelId == 10031;
    const WizardGuide_Property* row = changed ? nullptr : WizardGuide_DataBase::GetPropertyByID(modelId);
    std::string modelName;
    // An index past the end falls back to the first name: nameAt(4) on a list of three gives
    // names[0]. Without a row or any names it is empty, which loads no model and so ends in the
    // null return below.
    auto nameAt = [&](size_t i) -> std::string {
        if (!row || !row->ModelName || row->ModelName->empty()) return {};
        const auto& names = *row->ModelName;
        return i < names.size() ? names[i] : names[0];
    };
    if (chapter == 2 && modelId == 10000)
        modelName = nameAt(4);
    else if (chapter == 3 && modelId == 10000)
        modelName = nameAt(2);
    else if (changed)
        modelName = std::string(assets::kStudent10031);
    else
        modelName = nameAt(0);
    engine::Transform* model = student && !modelName.empty() ? core::AssetMgr::Instance().LoadGameobjFromPool(
                                                                   modelName, core::PoolPolicy::None)
                                                             : nullptr;
    if (!student || !model) {
        // A body without a student or a model goes straight back to its pool.
        core::PoolMgr::Instance()->DespawnOne(body);
        return nullptr;
    }
    model->SetParent(&student->transform(), false);
    model->SetLocalPosition(glm::vec3(0.0f));
    model->SetLocalRotation(aiModelQuaternion);
    // The side is set ahead of Init, so that it is already right for anything done there.
    if (chapter == 4) student->spawnSide = LeftOfRight_Chapter4;
    student->Init(modelId, model, firstErrand);
    // Written after Init, so the index from the rule is the one that stands.
    student->m_studyClassIndex = study;
    return student;
}

// Brings in one student on request, without the countdown or the high-level list. Chapter 2 always
// gets Mugua_2 with its matching argument 2, and chapter 4 gets null.
AILogic* AIGenerator::GeneratorAI_ToGuide() {
    const int chapter = save::PlayerDataMgr::GetGameChaperId();
    AILogic* student = nullptr;
    if (chapter == 1 || chapter == 3) {
        student = GeneraOneAI(AiInitMoveTaget::FirstCashCheck, 1, FakeAi_ModelID::FakeData_CashCheck);
    } else if (chapter == 2) {
        student = GeneraOneAI(AiInitMoveTaget::FirstCashCheck, 2, FakeAi_ModelID::FakeData_CashCheck);
        if (student) student->studyType = StudyType::Mugua_2;
    }
    if (student && SpawnPointTrans) student->transform().SetPosition(SpawnPointTrans->position());
    return student;
}

// The parameter is not used: the ShoppingEven rule picks the model. The student becomes a child of
// the shopping point and stands on its origin.
AILogic* AIGenerator::GeneraShopAi(int) {
    AILogic* student = GeneraOneAI(AiInitMoveTaget::ShoppingEven, 0, FakeAi_ModelID::ShoppingEven);
    if (!student) return nullptr;
    if (ShopingPointTrans) {
        student->transform().SetParent(ShopingPointTrans, false);
        student->transform().SetLocalPosition(glm::vec3(0.0f));
    }
    student->PlaySpawnEffect(nullptr, glm::vec3(0.0f));
    return student;
}

// Body and model are both fixed here, so no rule is asked and the parameter is not used. Both
// parts are loaded with the Little pool policy, where GeneraOneAI uses None.
AILogic* AIGenerator::GeneraPromoteAi(int) {
    engine::Transform* body = core::AssetMgr::Instance().LoadGameobjFromPool(
        std::string(assets::kStudentBody), core::PoolPolicy::Little);
    if (!body) return nullptr;
    AILogic* student = body->gameObject().GetComponent<AILogic>();
    engine::Transform* model = student ? core::AssetMgr::Instance().LoadGameobjFromPool(
                                             std::string(assets::kPromotedTrainee), core::PoolPolicy::Little)
                                       : nullptr;
    // As in GeneraOneAI, a body that cannot be completed is given back to the pool, or it would
    // stay in the scene unused.
    if (!student || !model) {
        core::PoolMgr::Instance()->DespawnOne(body);
        return nullptr;
    }
    model->SetParent(&student->transform(), false);
    model->SetLocalPosition(glm::vec3(0.0f));
    model->SetLocalRotation(aiModelQuaternion);
    engine::Transform* parent =
        save::PlayerDataMgr::GetGameChaperId() == 4 ? ShopingPointTrans : SpawnPointTrans;
    if (parent) {
        student->transform().SetParent(parent, false);
        student->transform().SetLocalPosition(glm::vec3(0.0f));
    }
    student->PlaySpawnEffect(nullptr, glm::vec3(0.0f));
    student->Init(10003, model, AiInitMoveTaget::TransferStudentEven);
    // One open shop is enough, so the search stops at the first. With no open shop, or no shop
    // list, targetShopID is left as it was.
    if (auto* shops = save::PlayerDataMgr::GetShopRoomDataList(save::PlayerDataMgr::GetGameChaperId(), 0)) {
        for (const auto& [index, shop] : *shops)
            if (shop.roomState == save::RoomState::Open) {
                student->targetShopID = 1;
                break;
            }
    }
    return student;
}

// A set hook takes over completely and needs no spawner. Otherwise the routine runs on the scene's
// spawner, and without one the call does nothing.
void AIGenerator::StartGeneraFlyHorseAi(engine::Component* flyHorse) {
    if (generaFlyHorseAiHook) return generaFlyHorseAiHook(flyHorse);
    if (AIGenerator* spawner = Instance()) spawner->StartCoroutine(spawner->GeneraFlyHorseAi(flyHorse));
}

// Releases the recruits still owed in the save, one after each wait. With 3 left and the default
// 1.5 seconds they appear at 1.5, 3 and 4.5 seconds, and then flyHorseOver is called.
engine::Routine AIGenerator::GeneraFlyHorseAi(engine::Component*) {
    save::Chapter* chapter = save::PlayerDataMgr::GetChapter(-1);
    if (!chapter) co_return;
    auto it = chapter->touchAdSave.find(save::TouchAdType::T_recruitStuden);
    if (it == chapter->touchAdSave.end()) co_return;
    int count = it->second.surplusConsumersCount;
    if (count <= 0) co_return;
    for (;;) {
        co_await engine::WaitForSeconds(LateShowFlyHorseStudentWFS);
        AILogic* student = GeneraOneAI(AiInitMoveTaget::FlyHorseEven, 0, FakeAi_ModelID::FlyHorseEven);
        // Stopping before the subtraction leaves the undelivered recruits counted in the save.
        if (!student) co_return;
        // Counted as delivered only once the student stands on the campus.
        count -= 1;
        // The chapter and its record are looked up again after the wait, since pointers and
        // iterators taken before it may no longer hold. The local count ends the loop; the saved
        // one remembers what is owed.
        if (save::Chapter* c = save::PlayerDataMgr::GetChapter(-1)) {
            auto record = c->touchAdSave.find(save::TouchAdType::T_recruitStuden);
            if (record != c->touchAdSave.end()) record->second.surplusConsumersCount -= 1;
        }
        // Students land on the first point of the route, or at the world origin if the route is
        // missing or empty. The effect is optional, and the student is placed even when it cannot
        // be loaded.
        const PointList* route = RoadPathMgr::Instance()->GetRoute("FlyHorseEvenMoveIn");
        const glm::vec3 landing = route && !route->empty() ? route->front() : glm::vec3(0.0f);
        if (engine::Transform* eff = core::AssetMgr::Instance().LoadGameobjFromPool("ClassRoomPromote_Eff",
                                                                                    core::PoolPolicy::None)) {
            eff->SetPosition(landing);
            playParticles(eff);
        }
        student->transform().SetPosition(landing);
        if (count <= 0) {
            if (const auto& over = Hooks().flyHorseOver) over();
            co_return;
        }
    }
}

// A scene without the point gives the world origin, which a caller cannot tell from a real point
// placed there.
glm::vec3 AIGenerator::GetDispawnPoint() const {
    return DispawnPointTrans ? DispawnPointTrans->position() : glm::vec3(0.0f);
}

}  // namespace world

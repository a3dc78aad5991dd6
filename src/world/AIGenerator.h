// The student spawner of a chapter scene: the steady flow (chapter 4 in waves from two sides), the students
// pre-placed at load and the special arrivals.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <functional>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "world/AILogic.h"
#include "world/SpawnRules.h"

namespace world {

class AIGenerator : public engine::Component {
public:
    // Scene settings: the points are children of the spawner's object of the same names.
    engine::Transform* SpawnPointTrans = nullptr;
    engine::Transform* SpawnPointTrans_Chapter4_Right = nullptr;
    engine::Transform* DispawnPointTrans = nullptr;
    engine::Transform* ShopingPointTrans = nullptr;
    float m_generaAI_Time = 0;
    float m_recordGeneraAI_Time = 0;
    int m_chapterID = 1;
    bool m_startGeneratorAI = false;
    engine::GameObject* LeftSpawnParticObj = nullptr;
    engine::GameObject* RightSpawnParticObj = nullptr;
    bool isInit = true;
    bool chapter4_showEff = true;
    int chapter4_genCount = 0;
    double genWaitForSeconds = 0.5;
    int m_genNum = 0;
    int curInterRev_Chapter4 = 0;
    glm::quat aiModelQuaternion;
    bool generaHighLevStudent = false;
    int m_studyIndex = 1;
    bool LeftOfRight_Chapter4 = false;
    double LateShowFlyHorseStudentWFS = 1.5;

    // The spawner of the current scene.
    static AIGenerator* Instance() { return instance_.get(); }

    AIGenerator();
    AIGenerator(const AIGenerator& other);

    void ReadFields(const engine::Value& fields) override;

    void Init();
    void SetAiGeneraTime(double seconds);
    void SetDonGenAi() { m_startGeneratorAI = false; }
    void GeneratorAI(int chapter, StudyType type);
    AILogic* GeneraOneAI(AiInitMoveTaget firstErrand, int roomIndexOrId, FakeAi_ModelID rule);
    int GetFakeAiModelID(FakeAi_ModelID rule, int arg, int& studyIndex);
    void GeneraFakeAi(int chapter);
    AILogic* GeneratorAI_ToGuide();
    AILogic* GeneraShopAi(int modelId = 0);
    AILogic* GeneraPromoteAi(int modelId = 0);
    engine::Routine GeneraFlyHorseAi(engine::Component* flyHorse = nullptr);
    // The landed flying horse starts the release of its recruits on the scene's spawner.
    static void StartGeneraFlyHorseAi(engine::Component* flyHorse);
    // Set by tests to take the landed horse themselves.
    static inline std::function<void(engine::Component*)> generaFlyHorseAiHook;
    glm::vec3 GetDispawnPoint() const;
    void SetChapter4_GenCount();
    int GetGenCount_Chapter4(int studentsPerMinute, int waves);

    // The spawn countdowns of one frame (also what Update runs).
    void TickSpawner(float deltaTime);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine initLater();
    engine::Routine waveRoutine(int size);
    // Chapter 2 draws each new student's study type.
    void singleCountdown(float deltaTime, bool drawStudyType);
    void waveCountdown(float deltaTime);
    float nextCountdown() const;
    void findPoints();

    static inline engine::Ref<AIGenerator> instance_;
};

}  // namespace world

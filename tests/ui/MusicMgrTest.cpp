// The sound player under the settings' switches: effects by name, the chapter's music, the scene's sound
// points, the stored switches at start-up and the disk driver receiving what was played.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "LogCapture.h"
#include "SoundFixture.h"
#include "composition/GameMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/serial/Serial.h"
#include "engine/ui/Selectable.h"
#include "save/SaveFileByThread.h"
#include "ui/GameSettingPanel.h"
#include "ui/MusicSup.h"

namespace {

using Names = std::vector<std::string>;

// The tests work the player directly and read the result from Played(), which lists what was
// started since the history was last cleared, in order, with " (music)" after the name of a track.
class MusicMgrTest : public SoundFixture {};

TEST_F(MusicMgrTest, EverySoundTheGamePlaysIsFoundByName) {
    testutil::LogCapture log;
    for (const char* name :
         {"click",         "return",     "upgradebtn",  "newbuild",   "goldanim", "getgold",
          "getchip",       "schoolstor", "getwater",    "getfruit",   "getgem",   "gemup",
          "decomposition", "wishhouse",  "getnewskill", "divination", "openbox",  "lottertitem",
          "getprop",       "combat",     "combatwin",   "combatlose", "battle"}) {
        // Cleared for each name, so the comparison below also fails if one call starts a second
        // sound.
        engine::Audio::ClearHistory();
        music->PlayMusicEff(name);
        EXPECT_EQ(Played(), Names{name});
    }
    for (int chapter = 1; chapter <= 4; ++chapter) {
        save::PlayerDataMgr::g_playerData->curChapterID = chapter;
        engine::Audio::ClearHistory();
        // Passing false starts the track of the current chapter, so the chapter has to be set
        // before this call.
        music->SetIsPauseBG(false);
        EXPECT_EQ(Played(), Names{std::string(ui::MusicMgr::ChapterTrack(chapter)) + " (music)"});
        EXPECT_TRUE(engine::Audio::MusicClip()->name().starts_with("background"));
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MusicMgrTest, AMissingClipLogsAndPlaysNothing) {
    testutil::LogCapture log;
    music->PlayMusicEff("no_such_sound");
    music->PlayMusicBG("no_such_track", true);
    EXPECT_TRUE(Played().empty());
    // The whole list is compared, so each missing clip must be logged exactly once and in the
    // order of the calls.
    EXPECT_EQ(log.Errors(), (Names{"找不到：no_such_sound", "找不到：no_such_track"}));
}

TEST_F(MusicMgrTest, EffectsOffSilencesEverySourceAndOnDoesNotReplayWhatWasMissed) {
    engine::GameObject* desk = engine::GameObject::Create("CashCheck_1");
    auto* source = desk->AddComponent<engine::AudioSource>();
    ui::MusicSup* points = desk->AddComponent<ui::MusicSup>();
    // The first entry of the list belongs to the first reception desk. With nothing after it, the
    // second desk has no source to play from.
    points->SceneASList.emplace_back(source);

    music->PauseEffect();
    music->PlayMusicEff("click");
    points->Play3DEffect(ui::E_GuidePoint::E_CASHCHECK_1, "getgold");
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(engine::Audio::GroupMuted(engine::AudioGroup::Effects));

    music->ResumEffect();
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(engine::Audio::GroupMuted(engine::AudioGroup::Effects));
    points->Play3DEffect(ui::E_GuidePoint::E_CASHCHECK_1, "getgold");
    points->Play3DEffect(ui::E_GuidePoint::E_CASHCHECK_2, "getgold");  // no entry 1: silent
    points->Play3DEffect(ui::E_GuidePoint::E_RECEPTION, "getgold");    // never has a source
    // The history has not been cleared since the test began, so this one name also proves that the
    // sounds asked for while effects were off were never started later.
    EXPECT_EQ(Played(), Names{"getgold"});
    EXPECT_TRUE(source->isPlaying());
    // The scene's source is remembered, so the next switch-off pauses it too.
    music->PauseEffect();
    EXPECT_FALSE(source->isPlaying());
    music->ResumEffect();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(MusicMgrTest, TwoClicksInOneFrameBothSound) {
    music->PlayMusicEff("click");
    music->PlayMusicEff("click");
    EXPECT_EQ(Played(), (Names{"click", "click"}));
    // The second click gets a voice of its own and does not cut off or replace the first.
    EXPECT_EQ(engine::Audio::ActiveVoices(), 2);
}

TEST_F(MusicMgrTest, MusicOffAndOnRestartsTheChapterTrackFromItsStart) {
    save::PlayerDataMgr::g_playerData->curChapterID = 2;
    music->SetIsPauseBG(false);
    music->PauseBG();
    EXPECT_TRUE(music->IsPauseBG());
    EXPECT_FALSE(engine::Audio::IsMusicPlaying());
    music->ResumBG();
    // The first entry comes from SetIsPauseBG and the second from ResumBG: switching on again is a
    // fresh start of the track and not a continuation.
    EXPECT_EQ(Played(), (Names{"background_2 (music)", "background_2 (music)"}));
    EXPECT_TRUE(engine::Audio::IsMusicPlaying());
    // Chapters without a track play nothing.
    save::PlayerDataMgr::g_playerData->curChapterID = 7;
    engine::Audio::ClearHistory();
    music->SetIsPauseBG(false);
    EXPECT_TRUE(Played().empty());
}

TEST_F(MusicMgrTest, RestartMusicForgetsTheRememberedSources) {
    EXPECT_EQ(music->allEffectAudioSourceList.size(), 1u);  // the default effect source
    auto* source = engine::GameObject::Create("Canteen")->AddComponent<engine::AudioSource>();
    music->PlayMusicEff("getgold", source);
    // The same source a second time adds nothing to the list: the default source and this one make
    // 2.
    music->PlayMusicEff("getgold", source);
    EXPECT_EQ(music->allEffectAudioSourceList.size(), 2u);
    music->RestartMusic();
    // Restarting clears the default effect source as well, so the list is empty and does not fall
    // back to the 1 it began with.
    EXPECT_TRUE(music->allEffectAudioSourceList.empty());
}

TEST(MusicSupEntries, PlacesMapToTheirSoundPoints) {
    using P = ui::E_GuidePoint;
    // The entries form consecutive blocks: desks 0 and 1, lockers 2, classrooms 3 to 12, dorms 13
    // to 15, canteen 16, office 17, shops 18 to 22 and advanced rooms 23 and 24. Classroom 10 is
    // thus 3 + 9 = 12. A place outside the blocks gives -1, such as the fourth dorm.
    const std::pair<P, int> cases[] = {
        {P::E_CASHCHECK_1, 0},   {P::E_CASHCHECK_2, 1}, {P::E_LOCKEROOM, 2},   {P::E_CLASSROOM_1, 3},
        {P::E_CLASSROOM_10, 12}, {P::E_LIVEROOM_1, 13}, {P::E_LIVEROOM_3, 15}, {P::E_LIVEROOM_4, -1},
        {P::E_CANTING, 16},      {P::E_OFFICE, 17},     {P::E_SHOP_1, 18},     {P::E_SHOP_3, 20},
        {P::E_SHOP_4, 21},       {P::E_SHOP_5, 22},     {P::E_ADVANCED_1, 23}, {P::E_ADVANCED_2, 24},
        {P::E_ADVANCED_3, -1},   {P::E_ADMISSION, -1},  {P::E_CantingC2, -1},  {P::E_LOCKEROOM3, -1}};
    for (auto [point, entry] : cases) EXPECT_EQ(ui::MusicSup::EntryOf(point), entry) << int(point);
}

// Every chapter scene carries its sound points: one entry per place, a source wherever the campus has the
// building, and the money sound of a desk comes from the desk.
TEST_F(MusicMgrTest, TheChapterScenesCarryTheirSoundPoints) {
    // The component types and the source of the scenes are set up before the first LoadScene,
    // which builds its objects from them.
    core::AssetMgr::RegisterComponents();
    core::GameMgr::RegisterComponents();
    core::AssetMgr::UseBundleScenes(world->scenes());
    // The numbers are buildings on each campus and may exceed the sound points: chapter 1 has 6
    // dorms but only entries 13 to 15 to fill, while its 8 classrooms fill 3 to 10 and leave 11
    // and 12 empty.
    const struct {
        int chapter;
        int classrooms, dorms, shops;
        bool canteen;
    } campuses[] = {{1, 8, 6, 0, true}, {2, 5, 3, 4, true}, {3, 7, 5, 4, true}, {4, 6, 0, 2, false}};
    for (const auto& c : campuses) {
        save::PlayerDataMgr::g_playerData->curChapterID = c.chapter;
        // The subscript is used for its side effect: on a map it makes a default record for the
        // chapter if there is none yet.
        save::PlayerDataMgr::g_playerData->chapterDic[c.chapter];
        ASSERT_TRUE(world->scenes().LoadScene("Capter_" + std::to_string(c.chapter)));
        Frames(1);
        ui::MusicSup* points = ui::MusicSup::Instance();
        ASSERT_NE(points, nullptr);
        // Fatal, because the checks below index the list up to entry 22. The length is 25 on each
        // campus, and places without a building hold an empty source.
        ASSERT_EQ(points->SceneASList.size(), 25u) << c.chapter;
        auto sounds = [&](int entry) { return points->SceneASList[size_t(entry)].get() != nullptr; };
        EXPECT_TRUE(sounds(0)) << c.chapter;
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(sounds(3 + i), i < c.classrooms) << c.chapter << " class " << i;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(sounds(13 + i), i < c.dorms) << c.chapter << " dorm " << i;
        EXPECT_EQ(sounds(16), c.canteen) << c.chapter;
        EXPECT_TRUE(sounds(17)) << c.chapter;  // every campus has its office
        for (int i = 0; i < 5; ++i) EXPECT_EQ(sounds(18 + i), i < c.shops) << c.chapter << " shop " << i;
        engine::Audio::ClearHistory();
        points->Play3DEffect(ui::E_GuidePoint::E_CASHCHECK_1, "getgold");
        EXPECT_EQ(Played(), Names{"getgold"});
        EXPECT_TRUE(points->SceneASList[0]->isPlaying());
    }
}

// The settings panel drives the player; the switches are in the save it writes.
class SettingsSoundTest : public SoundFixture {
protected:
    ui::GameSettingPanel* Open() {
        ui::UIMgr::ShowPanel<ui::GameSettingPanel>();
        return ui::UIMgr::GetUI<ui::GameSettingPanel>();
    }
};

TEST_F(SettingsSoundTest, SwitchesMuteTheGroupsClickInOrderAndAreSaved) {
    save::PlayerDataMgr::g_playerData->curChapterID = 1;
    ui::GameSettingPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->MusicIsOn_Btn->Press();  // off: no click
    panel->SoundIsOn_Btn->Press();  // off: the click, then the pause
    EXPECT_TRUE(music->IsPauseBG());
    EXPECT_TRUE(music->isPauseEffect);
    EXPECT_TRUE(engine::Audio::GroupMuted(engine::AudioGroup::Music));
    EXPECT_TRUE(engine::Audio::GroupMuted(engine::AudioGroup::Effects));
    panel->SoundIsOn_Btn->Press();  // on: no click
    // Effects are already on again here, so the click is heard. If music were switched on first,
    // its click would be dropped by the effects pause.
    panel->MusicIsOn_Btn->Press();  // on: the click, then the track from its start
    EXPECT_EQ(Played(), (Names{"click", "click", "background (music)"}));
    EXPECT_FALSE(engine::Audio::GroupMuted(engine::AudioGroup::Music));
    EXPECT_FALSE(engine::Audio::GroupMuted(engine::AudioGroup::Effects));

    // Switched off again and saved: the stored save holds both switches off.
    panel->MusicIsOn_Btn->Press();
    panel->SoundIsOn_Btn->Press();
    save::PlayerDataMgr::SaveData();
    // The save is written through a separate file writer, so the file is read only after the
    // pending write has been flushed.
    save::SaveFileByThread::Flush();
    std::ifstream in(saves.path() / "PlayerData.data", std::ios::binary);
    // The extra parentheses around the first argument are needed: without them C++ could read the
    // line as the declaration of a function.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    save::PlayerData stored;
    ASSERT_TRUE(engine::serial::Deserialize(bytes, stored).ok());
    // The first switch in the tuple is the music and the second the effects.
    EXPECT_FALSE(std::get<0>(stored.GameSetting));
    EXPECT_FALSE(std::get<1>(stored.GameSetting));
}

TEST_F(SettingsSoundTest, ASaveWithSoundOffStartsSilent) {
    std::get<0>(save::PlayerDataMgr::g_playerData->GameSetting) = false;
    std::get<1>(save::PlayerDataMgr::g_playerData->GameSetting) = false;
    save::PlayerDataMgr::g_playerData->curChapterID = 1;
    // The fixture's player was set up before the switches were changed. It is destroyed so that
    // Instance has to provide a new one, and music is assigned again because the old pointer is
    // dead.
    engine::DestroyImmediate(&music->gameObject());
    music = ui::MusicMgr::Instance();
    music->Init();
    // What the loading scene's hook does with the stored music switch.
    music->SetIsPauseBG(!std::get<0>(save::PlayerDataMgr::GetGameSetting()));
    ui::MusicMgr::Play("click");
    save::PlayerDataMgr::SetSchoolStar(save::PlayerDataMgr::GetSchoolStar() + 1);  // plays "schoolstor"
    // Nothing in this test pauses the effects by hand, so the new player must have taken the
    // stored switch by itself.
    EXPECT_TRUE(music->isPauseEffect);
    EXPECT_TRUE(music->IsPauseBG());
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(engine::Audio::IsMusicPlaying());
}

// With the disk driver, a sound played by name reaches the mixer and its samples the driver's file.
TEST_F(MusicMgrTest, DiskDriverReceivesAnEffectPlayedByName) {
    testutil::TempDir dir;
    const std::string file = (dir.path() / "mixed.raw").string();
    // The SDL variables are set before sound is switched on, since SDL reads them when the audio
    // device is opened. The last argument, 1, overwrites a value that is already there.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    // The delay is in milliseconds between writes. A small one lets the driver take the samples
    // faster than they would be heard.
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    engine::Audio::SetSilent(false);
    music->PlayMusicEff("click");
    ASSERT_TRUE(engine::Audio::DeviceOpen());
    ASSERT_EQ(engine::Audio::History().size(), 1u);
    EXPECT_TRUE(engine::Audio::History()[0].mixed);
    // Waits until the click has been mixed to its end, for at most 400 * 5 ms = 2 s. Running out
    // of time is no failure here; the checks on the file decide.
    for (int i = 0; i < 400 && engine::Audio::ActiveVoices() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The device is closed before the file is read, so that what it wrote is complete.
    engine::Audio::Shutdown();
    // The environment belongs to the whole process, so later tests would otherwise open the disk
    // driver too.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 4000u);
    const size_t nonZero = size_t(std::count_if(bytes.begin(), bytes.end(), [](char c) { return c != 0; }));
    // A file of pure silence could pass the size check. More than one byte in twenty must be
    // non-zero: over 400 in a file of 8000.
    EXPECT_GT(nonZero, bytes.size() / 20);
}

}  // namespace

// The chapter's music in a whole game: it starts with the first loading scene, follows a chapter jump,
// and stays off when the save says so.
#include <gtest/gtest.h>

#include "GameRun.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

namespace {

using testutil::GameRun;

// Boots whole games through GameRun and asks the audio engine which track is playing after each
// scene change. The audio state is static and outlives a game, so it is shut down before and after
// every test, and the history is cleared before it. Silent mode holds only for the length of a
// test. Both tests share one scratch folder per fixture, which is how a second game can find the
// first one's save.
class GameMusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Audio::Shutdown();
        engine::Audio::SetSilent(true);
        engine::Audio::ClearHistory();
    }
    void TearDown() override {
        engine::Audio::Shutdown();
        engine::Audio::SetSilent(false);
    }
    // A missing clip and a clip that is not playing both give the empty string, so "" means
    // silence.
    static std::string Track() {
        engine::AudioClipPtr clip = engine::Audio::MusicClip();
        return clip && engine::Audio::IsMusicPlaying() ? clip->name() : std::string();
    }
    testutil::TempDir dir;
};

TEST_F(GameMusicTest, TheFirstStartPlaysTheChapterTrackAndAJumpChangesIt) {
    GameRun run(dir);
    EXPECT_EQ(Track(), "background");
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    EXPECT_EQ(Track(), "background");
    core::GameMgr* game = core::GameMgr::Instance();
    game->AddNewChapter(2);
    game->LoadJumpScene(2);
    ASSERT_TRUE(run.RunUntilScene("Capter_2"));
    EXPECT_EQ(Track(), "background_2");
    // The message of a successful save arrives at error level, so it is the one error text
    // tolerated here.
    for (const std::string& error : run.log().Errors()) EXPECT_EQ(error, "保存Veltrum.PlayerData数据成功");
}

TEST_F(GameMusicTest, ASaveWithMusicOffStartsSilent) {
    {
        GameRun run(dir);
        ASSERT_TRUE(run.RunUntilScene("Capter_1"));
        // The next boot resets PlayerDataMgr, so this setting reaches the second game only through
        // the saved file. Leaving the block destroys the first game, whose shutdown flushes the
        // save thread before the folder is read again.
        save::PlayerDataMgr::SetGameSetting(false, std::nullopt, std::nullopt);
        save::PlayerDataMgr::SaveData();
    }
    engine::Audio::Shutdown();  // a new process: nothing is playing
    GameRun run(dir);
    EXPECT_FALSE(std::get<0>(save::PlayerDataMgr::GetGameSetting()));
    EXPECT_EQ(Track(), "");
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    EXPECT_EQ(Track(), "");
}

}  // namespace

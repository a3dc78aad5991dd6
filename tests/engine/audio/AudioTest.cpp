// The mixer and scene sources: group switches, music, pitch, silent timing and the disk driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Makes a mono 440 Hz sine in memory, so that the tests need no sound files. The sample count is
// seconds times rate: 0.5 s at 22050 Hz gives 11025 samples. The peak of 12000 is well inside the
// 16-bit limit of 32767.
AudioClipPtr Tone(const std::string& name, double seconds, int rate = 22050) {
    std::vector<int16_t> s(size_t(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = int16_t(std::sin(i * 2 * 3.14159265 * 440 / rate) * 12000);
    return AudioClip::FromSamples(name, rate, 1, std::move(s));
}

class AudioTest : public ::testing::Test {
protected:
    // Audio is static state shared by all tests, so each one starts from a closed device, both
    // groups on and an empty history. The closed device matters to the tests that change
    // SDL_AUDIODRIVER: the next Play opens it again under the driver named then.
    void SetUp() override {
        Audio::Shutdown();
        Audio::SetSilent(false);
        Audio::ClearHistory();
        Audio::SetGroupMuted(AudioGroup::Music, false);
        Audio::SetGroupMuted(AudioGroup::Effects, false);
        world = std::make_unique<World>();
    }
    // The world goes first, so its sources are destroyed before the audio they play through is
    // shut down.
    void TearDown() override {
        world.reset();
        Audio::Shutdown();
    }
    std::unique_ptr<World> world;
};

}  // namespace

TEST_F(AudioTest, WavBytesDecodeAndJunkIsRefused) {
    auto tone = Tone("beep", 0.5);
    std::string error;
    // Bytes gives the clip back as an encoded file, so this is a round trip, and the samples must
    // come out identical.
    auto again = AudioClip::Decode("beep2", tone->Bytes(), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->frequency(), 22050);
    EXPECT_EQ(again->channels(), 1);
    EXPECT_NEAR(again->length(), 0.5, 1e-3);
    EXPECT_EQ(again->Pcm(), tone->Pcm());
    // Covers empty input and data that starts like WAV, Ogg or MP3 but has nothing usable behind
    // the first letters. The error has to contain the name of the clip, which here is "junk" too.
    for (std::string junk : {"", "RIFF....", "OggS garbage", "ID3 mp3"}) {
        error.clear();
        EXPECT_FALSE(AudioClip::Decode("junk", {junk.begin(), junk.end()}, error)) << junk;
        EXPECT_NE(error.find("junk"), std::string::npos);
    }
}

TEST_F(AudioTest, MutingTheEffectsGroupRefusesEffectsButKeepsMusic) {
    auto click = Tone("click", 0.2), track = Tone("background", 5);
    Audio::PlayMusic(track, true);
    Audio::SetGroupMuted(AudioGroup::Effects, true);
    // A refused effect returns 0, which is never the id of a playing voice here, yet it is still
    // written to the history with audible set to false.
    EXPECT_EQ(Audio::Play(click, {}), 0);
    EXPECT_TRUE(Audio::IsMusicPlaying());
    ASSERT_EQ(Audio::History().size(), 2u);
    EXPECT_TRUE(Audio::History()[0].music);
    EXPECT_TRUE(Audio::History()[0].audible);
    EXPECT_EQ(Audio::History()[1].clip, "click");
    EXPECT_FALSE(Audio::History()[1].audible);

    // Switching back on does not replay what was missed; new effects sound again.
    Audio::SetGroupMuted(AudioGroup::Effects, false);
    // The music is still playing at this point, so the 0 also shows that the music stream is not
    // counted among the voices.
    EXPECT_EQ(Audio::ActiveVoices(), 0);
    int v = Audio::Play(click, {});
    EXPECT_NE(v, 0);
    EXPECT_TRUE(Audio::History().back().audible);

    // Muting music refuses a new track and silences the group.
    Audio::SetGroupMuted(AudioGroup::Music, true);
    // The attempt is recorded even though nothing plays, as with the muted click above.
    Audio::PlayMusic(track, true);
    EXPECT_FALSE(Audio::IsMusicPlaying());
    EXPECT_FALSE(Audio::History().back().audible);
}

TEST_F(AudioTest, OneShotsOverlapAndEndAfterTheirPitchedLength) {
    Audio::SetSilent(true);  // timed by the clock, not the device
    auto click = Tone("click", 0.5);
    // The third value is the pitch: at 2.0 the 0.5 s clip lasts 0.25 s, while b below keeps the
    // full 0.5 s.
    int a = Audio::Play(click, {AudioGroup::Effects, 1, 2.0f, false});
    int b = Audio::Play(click, {});
    EXPECT_NE(a, b);
    EXPECT_EQ(Audio::ActiveVoices(), 2);
    for (int i = 0; i < 15; ++i) world->Step(0.02);  // 0.3 s: past 0.25 s of the doubled pitch
    EXPECT_FALSE(Audio::IsPlaying(a));
    EXPECT_TRUE(Audio::IsPlaying(b));
    EXPECT_FALSE(Audio::History().back().mixed);
    Audio::Pause(b);
    // A whole second passes, far more than the 0.2 s that b has left, so a voice that went on
    // counting would have ended.
    for (int i = 0; i < 50; ++i) world->Step(0.02);  // a pause holds the position
    EXPECT_TRUE(Audio::IsPaused(b));
    Audio::Resume(b);
    EXPECT_TRUE(Audio::IsPlaying(b));
    // Another 0.3 s brings b to 0.6 s, past its 0.5 s. Had Resume started the clip again, b would
    // be at only 0.3 s and still playing.
    for (int i = 0; i < 15; ++i) world->Step(0.02);
    EXPECT_FALSE(Audio::IsPlaying(b));
}

TEST_F(AudioTest, SourceInTheSceneOnTheDummyDevice) {
    auto loopClip = Tone("hum", 0.3), shot = Tone("getgold", 0.1);
    GameObject* o = GameObject::Create("Shop");
    auto* src = o->AddComponent<AudioSource>();
    src->clip = loopClip;
    src->loop = true;
    src->Play();
    EXPECT_TRUE(Audio::DeviceOpen()) << "SDL_AUDIODRIVER=dummy opens a device";
    EXPECT_TRUE(Audio::History().back().mixed);
    // Set before the one-shot, because the shot takes its pitch from the source, as the history
    // shows below.
    src->SetPitch(1.5f);
    src->PlayOneShot(shot);
    // The hum and the shot each have a voice of their own, so PlayOneShot does not cut off the
    // looping clip.
    EXPECT_EQ(Audio::ActiveVoices(), 2);
    EXPECT_FLOAT_EQ(Audio::History().back().pitch, 1.5f);
    EXPECT_TRUE(src->isPlaying());
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());
    // Silences the one-shot as well as the loop, so no voice is left.
    o->SetActive(false);  // a disabled source falls silent
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(Audio::ActiveVoices(), 0);
}

TEST_F(AudioTest, MusicSourceUsesTheStreamAndRestarts) {
    auto track = Tone("background_2", 2);
    GameObject* o = GameObject::Create("Music");
    auto* bg = o->AddComponent<AudioSource>();
    // The group decides the path: with Music, Play goes to the single music stream and not to a
    // voice.
    bg->group = AudioGroup::Music;
    bg->clip = track;
    bg->loop = true;
    bg->Play();
    EXPECT_TRUE(Audio::IsMusicPlaying());
    EXPECT_EQ(Audio::MusicClip(), track);
    bg->Pause();
    EXPECT_FALSE(Audio::IsMusicPlaying());
    bg->Play();  // from the start again, not paused
    EXPECT_TRUE(Audio::IsMusicPlaying());
    // One entry for each Play and none for Pause, so the second Play was a new start.
    EXPECT_EQ(Audio::History().size(), 2u);
    bg->Stop();
    EXPECT_FALSE(Audio::IsMusicPlaying());
}

TEST_F(AudioTest, HeadlessWithoutDriverGoesOnSilentAndLogsOnce) {
    testutil::LogCapture log;
    // Must come before the first Play, since that is what opens the device.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto click = Tone("click", 0.1);
    int a = Audio::Play(click, {});
    int b = Audio::Play(click, {});
    // Put back before the checks, because a failing ASSERT returns at once and would leave the bad
    // driver to the tests after this one.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(Audio::DeviceOpen());
    EXPECT_NE(a, 0);
    EXPECT_NE(b, 0);
    auto errors = log.Errors();
    // Two plays lead to one error, so the failure is remembered and not reported for each sound.
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 can match only at the start of the text, so this is a test for a
    // prefix.
    EXPECT_EQ(errors[0].rfind("audio: no device", 0), 0u) << errors[0];
}

TEST_F(AudioTest, DiskDriverReceivesTheMixedSamples) {
    testutil::TempDir dir;
    std::string file = (dir.path() / "mixed.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    // SDL's disk driver writes to this file what a sound card would have received.
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    auto tone = Tone("tone", 0.2, 44100);
    int v = Audio::Play(tone, {});
    ASSERT_TRUE(Audio::DeviceOpen());
    // Waits for the end of the voice, but for 200 times 5 ms, about one second, at most, so a
    // stuck voice can't hang the test.
    for (int i = 0; i < 200 && Audio::IsPlaying(v); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Closes the device before the file is read, so that its output is complete.
    Audio::Shutdown();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    // The bound is 17640 bytes, which is 0.1 s of 16-bit stereo at 44100 Hz, half the length of
    // the tone.
    ASSERT_GT(bytes.size(), 44100u * 2 * 2 / 10);
    // Silence is written as zeros, so a tenth of non-zero bytes proves that sound arrived and
    // leaves room for silence around the tone.
    size_t nonZero = std::count_if(bytes.begin(), bytes.end(), [](char c) { return c != 0; });
    EXPECT_GT(nonZero, bytes.size() / 10);
}

TEST_F(AudioTest, OggDecodesOnDemandAndStreamsAsMusic) {
    // fixtures/tone.ogg: a quarter second of 440 Hz, mono, 22050 Hz, made with libvorbisenc.
    std::ifstream in(std::string(QM_SOURCE_DIR) + "/tests/engine/audio/fixtures/tone.ogg", std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_FALSE(bytes.empty());
    std::string error;
    auto clip = AudioClip::Decode("background", bytes, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_NEAR(clip->length(), 0.25, 0.01);
    const auto& pcm = clip->Pcm();
    // Equal because the clip is mono, with one value for each sample.
    ASSERT_EQ(int64_t(pcm.size()), clip->samples());
    EXPECT_GT(*std::max_element(pcm.begin(), pcm.end()), 8000);  // the tone, not silence
    Audio::PlayMusic(clip, true);
    EXPECT_TRUE(Audio::History().back().mixed);
    EXPECT_TRUE(Audio::IsMusicPlaying());
    // The same clip serves as streamed music and as an effect at the same time.
    int v = Audio::Play(clip, {AudioGroup::Effects, 1, 0.5f, false});
    EXPECT_TRUE(Audio::IsPlaying(v));
}

TEST_F(AudioTest, HeadlessAppOpensNoDeviceButKeepsTheState) {
    AppOptions options;
    options.headless = true;
    // SetUp switched silent mode off, so it is the construction of the headless App that keeps the
    // device closed.
    App app(options);
    auto click = Tone("click", 0.1);
    int v = Audio::Play(click, {});
    EXPECT_FALSE(Audio::DeviceOpen());
    EXPECT_TRUE(Audio::IsPlaying(v));
    ASSERT_EQ(Audio::History().size(), 1u);
    // The two flags differ: audible says that no mute refused the sound, mixed says that it went
    // to a device.
    EXPECT_TRUE(Audio::History()[0].audible);
    EXPECT_FALSE(Audio::History()[0].mixed);
}

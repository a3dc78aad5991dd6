// Timers, invocations, routines, the main-thread queue and the thread pool, in scaled and unscaled time.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/App.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/MainThreadQueue.h"
#include "engine/time/Scheduler.h"
#include "engine/time/ThreadPool.h"
#include "engine/time/Time.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Routine;
using engine::World;

// Steps a World by hand in frames of 1/45 second and checks when timers, routines, invocations and
// posted actions run. Real time advances by the frame length and game time by that length times
// the time scale, so a test can place an event on either clock. Most work here runs on the
// stepping thread; the last two tests bring in worker threads, which reach the world only through
// the main-thread queue. Expected times allow up to two frames of lateness, since nothing fires
// between steps.
constexpr double kFrame = 1.0 / 45;

// Has no behaviour of its own; it gives routines and invocations an owner whose state ends them.
struct Host : Component {};

// Steps the world until `unscaled` real seconds have passed.
void runFor(World& world, double unscaled) {
    // Measured on the unscaled clock, so a changed time scale does not alter how many frames are
    // stepped. The small slack in the loop keeps rounding from adding one more frame.
    double end = world.unscaledTime() + unscaled;
    while (world.unscaledTime() < end - 1e-9) world.Step(kFrame);
}

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { engine::log::SetConsole(false); }
};

// Starts the same one-second wait through every interface, then looks at which clock each one
// followed.
TEST_F(TimeTest, ScaledWaitsStretchUnderTimeScaleWhileUnscaledOnesDoNot) {
    World world;
    // One game second now takes 1 / 0.01 = 100 real seconds.
    world.SetTimeScale(0.01);  // the idle mode's slow motion
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    std::map<std::string, double> firedAt;  // unscaled time of each event
    auto mark = [&](const char* what) { firedAt[what] = world.unscaledTime(); };

    // The callback is passed as a parameter, which a coroutine copies into its own frame. A
    // capture would live in the temporary lambda, which is gone by the time the wait ends.
    host->StartCoroutine([](auto mark) -> Routine {
        co_await engine::WaitForSeconds(1);
        mark("routine scaled");
    }(mark));
    host->StartCoroutine([](auto mark) -> Routine {
        co_await engine::WaitForSecondsRealtime(1);
        mark("routine realtime");
    }(mark));
    engine::Timer(1, [&] { mark("timer scaled"); });
    // The final true selects the unscaled clock; the free Timer above it runs on game time.
    world.scheduler().Timer(
        1, [&] { mark("timer unscaled"); }, true);
    host->Invoke("Save", 1, [&] { mark("invoke"); });
    world.mainThread().PostAt(world.time() + 1, [&] { mark("queued"); });

    runFor(world, 2);
    EXPECT_NEAR(firedAt["routine realtime"], 1.0, 2 * kFrame);
    EXPECT_NEAR(firedAt["timer unscaled"], 1.0, 2 * kFrame);
    // Two real seconds are only 0.02 game seconds. count() is used because operator[] would insert
    // an entry.
    EXPECT_EQ(firedAt.count("routine scaled"), 0u);
    EXPECT_TRUE(host->IsInvoking("Save"));

    // Brings the total to 102 real seconds, just past the 100 that a scaled second takes.
    runFor(world, 100);
    for (const char* scaled : {"routine scaled", "timer scaled", "invoke", "queued"})
        EXPECT_NEAR(firedAt[scaled], 100.0, 2 * kFrame) << scaled;
    // A single invocation is forgotten once it has run.
    EXPECT_FALSE(host->IsInvoking());
}

TEST_F(TimeTest, TimeScaleIsTheAppsOne) {
    engine::AppOptions options;
    options.headless = true;
    options.runFor = 10;
    options.timeScale = 100;
    engine::App app(options);
    World world(app);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 100);
    int frames = 0;
    app.OnFrame([&](const engine::FrameInfo& f) {
        ++frames;
        EXPECT_DOUBLE_EQ(engine::Time::deltaTime(), f.delta);
        // Changed through the static interface in the middle of the run; the app must report 50
        // afterwards.
        if (frames == 2) engine::Time::SetTimeScale(50);
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_DOUBLE_EQ(app.TimeScale(), 50);
    // World and app must agree on game time even though the scale changed on the way.
    EXPECT_NEAR(engine::Time::time(), app.Frame().time, 1e-9);
}

// One endless routine is ended in turn by deactivating and by destroying its object, while
// disabling the component leaves it alone.
TEST_F(TimeTest, RoutinesEndWithTheirObjectAndRunFrameByFrame) {
    World world;
    GameObject* o = GameObject::Create("walker");
    Host* host = o->AddComponent<Host>();
    std::vector<std::string> log;
    auto child = [](std::vector<std::string>& log) -> Routine {
        log.push_back("child start");
        co_await engine::NextFrame();
        log.push_back("child end");
    };
    auto parent = [&](std::vector<std::string>& log) -> Routine {
        log.push_back("frame " + std::to_string(engine::Time::frameCount()));
        co_await engine::NextFrame();
        log.push_back("frame " + std::to_string(engine::Time::frameCount()));
        // The child starts in the same frame, and the parent goes on in the frame in which the
        // child ends: both "child end" and "after child" fall in frame 2.
        co_await child(log);
        log.push_back("after child " + std::to_string(engine::Time::frameCount()));
        co_await engine::WaitForEndOfFrame();
        log.push_back("end of frame " + std::to_string(engine::Time::frameCount()));
        // Never finishes by itself, so whenever the handle stops running, something outside has
        // ended it.
        for (;;) co_await engine::NextFrame();
    };
    auto handle = host->StartCoroutine(parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"frame 0"}));  // runs at once up to its first wait
    for (int i = 0; i < 4; ++i) world.Step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"frame 0", "frame 1", "child start", "child end",
                                             "after child 2", "end of frame 2"}));
    EXPECT_TRUE(world.scheduler().IsRunning(handle));

    // Disabling the component keeps it; deactivating the object ends it, and it stays ended.
    host->SetEnabled(false);
    world.Step(kFrame);
    EXPECT_TRUE(world.scheduler().IsRunning(handle));
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_FALSE(world.scheduler().IsRunning(handle));
    EXPECT_EQ(world.scheduler().RoutineCount(), 0u);

    // Inactive objects cannot start routines; destroyed ones end theirs.
    o->SetActive(false);
    // The handle is empty and no part of the body runs.
    EXPECT_FALSE(host->StartCoroutine(parent(log)));
    o->SetActive(true);
    handle = host->StartCoroutine(parent(log));
    engine::Destroy(o);
    world.Step(kFrame);
    EXPECT_FALSE(world.scheduler().IsRunning(handle));

    // A routine that throws is logged and ends alone.
    std::vector<std::string> errors;
    int hook = engine::log::AddHook([&](engine::log::Level l, std::string_view t) {
        if (l == engine::log::Level::Error) errors.emplace_back(t);
    });
    Host* other = GameObject::Create("other")->AddComponent<Host>();
    auto thrower = []() -> Routine {
        co_await engine::NextFrame();
        throw std::runtime_error("boom");
    };
    // Shares its component with the routine that throws, to show that the error does not spread to
    // it.
    auto survivor = other->StartCoroutine(parent(log));
    other->StartCoroutine(thrower());
    world.Step(kFrame);
    engine::log::RemoveHook(hook);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_TRUE(world.scheduler().IsRunning(survivor));
}

TEST_F(TimeTest, CancellableDelayReportsWhetherItRanOut) {
    World world;
    Host* host = GameObject::Create("loading")->AddComponent<Host>();
    engine::CancelSource login;
    std::vector<std::string> out;
    auto wait = [](engine::CancelToken token, std::vector<std::string>& out) -> Routine {
        // The awaited result is true when the full delay passed and false when the token was
        // cancelled first.
        bool ranOut = co_await engine::Delay(5, token);
        out.push_back(ranOut ? "timed out" : "cancelled");
    };
    host->StartCoroutine(wait(login.Token(), out));
    // A default token belongs to no source, so this wait can only run out.
    host->StartCoroutine(wait(engine::CancelToken(), out));
    runFor(world, 2);
    login.Cancel();  // the login answered
    runFor(world, 0.1);
    EXPECT_EQ(out, (std::vector<std::string>{"cancelled"}));
    // Brings the total to 5.1 seconds, just past the delay of 5.
    runFor(world, 3);
    EXPECT_EQ(out, (std::vector<std::string>{"cancelled", "timed out"}));
}

TEST_F(TimeTest, RepeatingInvocationsCatchUpAndCancel) {
    World world;
    Host* host = GameObject::Create("saver")->AddComponent<Host>();
    int saves = 0, backups = 0;
    host->InvokeRepeating("Save", 60, 300, [&] { ++saves; });
    host->InvokeRepeating("Backup", 60, 305, [&] { ++backups; });
    world.SetTimeScale(100);
    runFor(world, 36);       // 3600 game-seconds in frames of 2.2 s
    EXPECT_EQ(saves, 12);    // 60, 360, ..., 3360
    // The next backup would be due at 3720, after the 3600 seconds played.
    EXPECT_EQ(backups, 12);  // 60, 365, ..., 3415
    host->CancelInvoke("Save");
    EXPECT_FALSE(host->IsInvoking("Save"));
    EXPECT_TRUE(host->IsInvoking("Backup"));
    // One long frame spanning many periods calls it once per period.
    world.SetTimeScale(1);
    // Goes from 3600 to 4515 game seconds, with backups due at 3720, 4025 and 4330: three more
    // calls in a single frame.
    world.Step(305 * 3);
    EXPECT_EQ(saves, 12);
    EXPECT_EQ(backups, 15);
    engine::Destroy(host);
    world.Step(kFrame);
    EXPECT_EQ(world.scheduler().IsInvoking(*host), false);
}

TEST_F(TimeTest, TimersAndStreamsUntilDisposedOrTheirObjectGoes) {
    World world;
    GameObject* o = GameObject::Create("panel");
    int ticks = 0, fired = 0;
    auto stream = world.scheduler().EveryUpdate([&] { ++ticks; });
    // Ties the stream to the object, so no handle is needed to stop it.
    world.scheduler().EveryUpdate([&] { ++ticks; }).AddTo(*o);
    auto timer = world.scheduler().Timer(0.5, [&] { ++fired; });
    world.Step(kFrame);
    world.Step(kFrame);
    // Two streams over two frames.
    EXPECT_EQ(ticks, 4);
    stream.Dispose();
    engine::Destroy(o);
    world.Step(kFrame);  // a destroyed object's streams stop at once, before it is freed
    world.Step(kFrame);
    EXPECT_EQ(ticks, 4);
    // Disposed after four frames, about 0.09 seconds, well before it was due at 0.5.
    timer.Dispose();
    runFor(world, 1);
    EXPECT_EQ(fired, 0);
}

// Only the main thread touches the plain vector of results; the worker does no more than post.
TEST_F(TimeTest, WorkerThreadsPostToTheMainThreadQueue) {
    World world;
    engine::MainThreadQueue& queue = world.mainThread();
    std::vector<int> ran;
    // Holds the worker back until the log hook is in place.
    std::atomic<bool> go{false};
    std::thread worker([&] {
        while (!go) std::this_thread::yield();
        for (int i = 0; i < 1000; ++i) {
            queue.Post([&ran, i] {
                if (i == 500) throw std::runtime_error("bad answer");
                ran.push_back(i);
            });
        }
    });
    const auto mainThread = std::this_thread::get_id();
    bool onMain = true;
    queue.Post([&] { onMain = std::this_thread::get_id() == mainThread; });
    std::vector<std::string> errors;
    int hook = engine::log::AddHook([&](engine::log::Level l, std::string_view t) {
        if (l == engine::log::Level::Error) errors.emplace_back(t);
    });
    go = true;
    // The frame limit keeps a lost action from hanging the test; 999 is the count without the one
    // that throws.
    for (int frame = 0; frame < 200 && ran.size() < 999; ++frame) {
        world.Step(kFrame);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    // After the join nothing more can be posted, so one further step empties the queue.
    worker.join();
    world.Step(kFrame);
    engine::log::RemoveHook(hook);
    EXPECT_TRUE(onMain);
    ASSERT_EQ(ran.size(), 999u);  // all but the one that threw, each once, in posting order
    // From index 500 on, every value is one higher, because action 500 threw before storing its
    // number: ran[500] is 501.
    for (size_t k = 0; k < ran.size(); ++k) ASSERT_EQ(ran[k], static_cast<int>(k < 500 ? k : k + 1));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad answer"), std::string::npos);

    // Actions posted by actions wait for the next frame; immediate ones run before delayed ones.
    std::vector<std::string> order;
    // Already due and posted first, yet it runs after the immediate action.
    queue.PostAt(world.time(), [&] { order.push_back("delayed"); });
    queue.Post([&] {
        order.push_back("first");
        queue.Post([&] { order.push_back("next frame"); });
    });
    world.Step(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "delayed"}));
    world.Step(kFrame);
    EXPECT_EQ(order.back(), "next frame");
}

TEST_F(TimeTest, ThreadPoolRunsEveryJobAndSurvivesAThrowingOne) {
    engine::ThreadPool pool(3);
    // Atomic because several workers count at the same time.
    std::atomic<int> done{0};
    for (int i = 0; i < 100; ++i)
        pool.Submit([&, i] {
            if (i == 7) throw std::runtime_error("disk full");
            ++done;
        });
    // The count is final only once all jobs are finished.
    pool.WaitIdle();
    EXPECT_EQ(done.load(), 99);
    // The job that threw must also have been counted as finished.
    EXPECT_EQ(pool.Busy(), 0);
}

}  // namespace

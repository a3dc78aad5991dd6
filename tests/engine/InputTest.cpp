// Touch phases from queued events, ray-box picking and the pan-zoom controller.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/Input.h"
#include "engine/input/PanZoom.h"
#include "engine/input/Raycast.h"

using namespace engine;

// Events wait in a queue until BeginFrame turns them into touches. A down and an up queued
// together are spread over two frames, so a quick tap still shows Began before Ended, and the
// touch disappears in the frame after that.
TEST(Input, TouchPhasesFollowTheEventsOneFrameAtATime) {
    Input in;
    in.FingerDown(0, {10, 10});
    in.FingerUp(0, {12, 10});  // a quick tap between two frames
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.GetTouch(0).position, glm::vec2(12, 10));
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 0);

    in.FingerDown(0, {0, 0});
    in.FingerDown(1, {100, 0});
    in.BeginFrame();
    // Both moves fall into one frame and merge: the delta runs from the last frame's position,
    // (100, 0) to (120, 5), not from the previous event.
    in.FingerMove(1, {110, 5});
    in.FingerMove(1, {120, 5});
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(1).deltaPosition, glm::vec2(20, 5));
    EXPECT_EQ(in.FindTouch(1)->position, glm::vec2(120, 5));
    // An index past the last touch yields a Canceled touch instead of failing.
    EXPECT_EQ(in.GetTouch(5).phase, TouchPhase::Canceled);
    in.FingerMove(7, {1, 1});  // never went down
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 2);
}

TEST(Input, TextOnlyQueuesWhileStarted) {
    Input in;
    in.TypeText("lost");
    in.StartTextInput();
    in.TypeText("魔");
    in.TypeText("a");
    // Keys have a queue of their own: Backspace does not shorten the pending text, so whoever
    // takes both must apply it.
    in.PressKey(Key::Backspace);
    EXPECT_EQ(in.TakeText(), "魔a");
    EXPECT_EQ(in.TakeKeys(), std::vector<Key>{Key::Backspace});
    // Taking the text empties the queue.
    EXPECT_EQ(in.TakeText(), "");
    in.StopTextInput();
}

TEST(Raycast, BoxDistanceInTheBoxSpace) {
    // The box is given by centre and size, so lifted by 1 it spans y from 0 to 2, and a ray from y
    // = 10 meets its top after 8.
    Ray down{{0, 10, 0}, {0, -1, 0}};
    glm::mat4 at = glm::translate(glm::mat4(1.0f), {0, 1, 0});
    EXPECT_NEAR(RayBoxDistance(down, at, {0, 0, 0}, {2, 2, 2}), 8, 1e-4);
    // Scaled and rotated boxes: the distance stays a world distance.
    glm::mat4 big = glm::rotate(glm::scale(at, glm::vec3(2)), glm::radians(45.0f), {0, 1, 0});
    // Doubled in size, the box has its top at y = 3, so the distance is 7; measured in the box's
    // own units it would be 3.5.
    EXPECT_NEAR(RayBoxDistance(down, big, {0, 0, 0}, {2, 2, 2}), 7, 1e-4);
    // A negative result means no hit: this box spans x from 4 to 6 and the ray runs down at x = 0.
    EXPECT_LT(RayBoxDistance(down, glm::translate(glm::mat4(1.0f), {5, 0, 0}), {0, 0, 0}, {2, 2, 2}), 0);
    EXPECT_LT(RayBoxDistance(Ray{{0, -10, 0}, {0, -1, 0}}, at, {0, 0, 0}, {2, 2, 2}), 0);  // behind
    EXPECT_EQ(RayBoxDistance(Ray{{0, 1, 0}, {1, 0, 0}}, at, {0, 0, 0}, {2, 2, 2}), 0);     // inside
}

TEST(PanZoom, DragKeepsTheGroundUnderTheFingerAndRespectsTheLock) {
    CameraView cam;
    cam.rotation = CameraView::Isometric();
    // Stepping back along the view direction puts the world origin at the centre of the view.
    cam.position = glm::vec3(0) - cam.Forward() * 50.0f;
    cam.orthographicSize = 10;
    PanZoom pz;
    Input in;
    in.FingerDown(0, {300, 600});
    in.BeginFrame();
    pz.Update(cam, 1 / 45.0f, in);
    glm::vec3 grabbed;
    // Taken before the finger moves, this is the ground point that must still lie under the finger
    // after the drag.
    ASSERT_TRUE(cam.ScreenPointToGround({300, 600}, 0, grabbed));
    in.FingerMove(0, {400, 500});
    in.BeginFrame();
    pz.Update(cam, 1 / 45.0f, in);
    glm::vec3 under;
    ASSERT_TRUE(cam.ScreenPointToGround({400, 500}, 0, under));
    EXPECT_NEAR(glm::distance(under, grabbed), 0, 1e-3);
    // Released: it glides on, slowing down.
    in.FingerUp(0, {400, 500});
    in.BeginFrame();
    pz.Update(cam, 1 / 45.0f, in);
    // The ended touch leaves the input here, so the two updates measured below are pure glide; the
    // second needs no new frame because no finger is left.
    in.BeginFrame();
    glm::vec3 before = cam.position;
    pz.Update(cam, 1 / 45.0f, in);
    float step1 = glm::distance(before, cam.position);
    before = cam.position;
    pz.Update(cam, 1 / 45.0f, in);
    EXPECT_GT(step1, 0);
    EXPECT_LT(glm::distance(before, cam.position), step1);
    // Locked: nothing moves; fingers that began on the interface never move it either.
    pz.canMove = false;
    in.FingerDown(0, {0, 0});
    in.BeginFrame();
    in.FingerMove(0, {200, 200});
    in.BeginFrame();
    before = cam.position;
    pz.Update(cam, 1 / 45.0f, in);
    // Exact equality, so even a remainder of the glide would show.
    EXPECT_EQ(cam.position, before);
    pz.canMove = true;
    in.FingerMove(0, {300, 300});
    in.BeginFrame();
    // The lock is off again, so it is the predicate, claiming every finger for the interface, that
    // must hold the camera still.
    pz.Update(cam, 1 / 45.0f, in, [](int) { return true; });
    EXPECT_EQ(cam.position, before);
}

TEST(PanZoom, PinchAndWheelZoomWithinLimits) {
    CameraView cam;
    cam.rotation = CameraView::Isometric();
    cam.orthographicSize = 10;
    PanZoom pz;
    pz.minZoom = 5;
    pz.maxZoom = 20;
    Input in;
    in.FingerDown(0, {300, 600});
    in.FingerDown(1, {400, 600});
    in.BeginFrame();
    pz.Update(cam, 0.02f, in);
    in.FingerMove(1, {500, 600});  // twice as far apart: zoom in by two
    in.BeginFrame();
    pz.Update(cam, 0.02f, in);
    // The fingers go from 100 to 200 apart, so the size becomes 10 · 100 / 200 = 5, which is also
    // minZoom.
    EXPECT_NEAR(cam.orthographicSize, 5, 1e-4);
    in.FingerUp(0, {300, 600});
    in.FingerUp(1, {500, 600});
    in.BeginFrame();
    // The first frame ends both touches and the second removes them, so the wheel acts without a
    // pinch.
    in.BeginFrame();
    in.Scroll(-30);  // far out: clamped
    in.BeginFrame();
    pz.Update(cam, 0.02f, in);
    EXPECT_FLOAT_EQ(cam.orthographicSize, 20);
}

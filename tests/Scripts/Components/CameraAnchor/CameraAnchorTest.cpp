/*
 * Checks that an anchored object sits at a viewport point of an orthographic camera and moves
 * again when the camera's view changes. The fixture sets up one camera, MakeAnchor puts anchors on
 * it, and tw.Step() runs the frames in which the shared tracker looks for changes and reports
 * them. The tracking state is static and shared between anchors, so several tests count enabled
 * anchors and tracked cameras while anchors come and go. The last test calls the tracker directly,
 * without anchors.
 */
#include <gtest/gtest.h>

#include "Scripts/Components/CameraAnchor/CameraAnchor.h"
#include "Scripts/Components/CameraAnchor/CameraAnchorBase.h"
#include "Scripts/Components/CameraAnchor/CameraTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace {

using Velmora::Lensa::CameraAnchor;
using Velmora::Lensa::Base::CameraAnchorBase;
using Velmora::Lensa::Base::CameraTracker;

// A portrait camera of half-height 5 at (1, 2, -10): aspect 0.5625, so its view spans
// x from 1 - 2.8125 to 1 + 2.8125 and y from -3 to 7.
class CameraAnchorTest : public ::testing::Test {
 protected:
  CameraAnchorTest() {
    auto* go = Engine::GameObject::Create("Main Camera");
    go->transform()->localPosition = {1, 2, -10};
    camera = go->AddComponent<Engine::Camera>();
  }
  // An anchor on a new object, enabled once it is set up (as a scene builder leaves it).
  CameraAnchor* MakeAnchor(Engine::Vector2 anchor, Engine::Vector2 offset = {}, float distance = 10) {
    auto* go = Engine::GameObject::Create("Anchored");
    // Inactive during setup: an anchor takes its place as soon as it is enabled, so camera,
    // anchor, offset and distance must be set before SetActive(true).
    go->SetActive(false);
    auto* a = go->AddComponent<CameraAnchor>();
    a->SetCamera(camera);
    a->SetAnchor(anchor);
    a->SetOffset(offset);
    a->SetDistance(distance);
    go->SetActive(true);
    return a;
  }
  static Engine::Vector3 At(const CameraAnchor* a) { return a->transform()->position(); }
  static void ExpectNear(Engine::Vector3 got, Engine::Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
  }

  MF::Test::TestWorld tw;
  Engine::Camera* camera = nullptr;
};

TEST_F(CameraAnchorTest, TopRightAnchorSitsInTheCornerAndFollowsARotation) {
  CameraAnchor* a = MakeAnchor({1, 1});
  // Placed when it starts following, before any frame.
  ExpectNear(At(a), {1 + 2.8125f, 7, 0});
  tw.Step();
  ExpectNear(At(a), {1 + 2.8125f, 7, 0});
  camera->SetPixelSize(1920, 1080);  // the device turns to landscape
  tw.Step();
  // 1920 / 1080 widens the half-width from 2.8125 to 8.89, so x goes from 3.81 to 9.89; the height
  // follows the orthographic size and stays.
  ExpectNear(At(a), {1 + 5 * 16.0f / 9.0f, 7, 0});
}

TEST_F(CameraAnchorTest, OffsetAddsInViewportUnits) {
  CameraAnchor* a = MakeAnchor({0.5f, 0}, {0.25f, 0.1f}, 4);
  // Viewport x is 0.5 + 0.25 = 0.75, half of the half-width right of the centre; y is 0 + 0.1 of
  // the view height 10, so one unit above the bottom. Distance 4 from z -10 gives -6.
  ExpectNear(At(a), {1 + 0.5f * 2.8125f, -3 + 1, -6});
}

TEST_F(CameraAnchorTest, AnchorsOnAnAlreadyTrackedCameraArePlacedAtOnce) {
  MakeAnchor({0, 0});
  // The tracker has made its first report on the camera by now, so the late anchor cannot wait for
  // that one to be placed.
  tw.Step(3);
  CameraAnchor* late = MakeAnchor({1, 0});
  ExpectNear(At(late), {1 + 2.8125f, -3, 0});
}

TEST_F(CameraAnchorTest, AnchorsEnabledInOneFrameBothHearTheFirstReport) {
  CameraAnchor* a = MakeAnchor({0, 0});
  CameraAnchor* b = MakeAnchor({0, 0});
  // Moved by hand; only a report from the tracker puts them back.
  a->transform()->SetPosition({50, 50, 50});
  b->transform()->SetPosition({50, 50, 50});
  tw.Step();
  ExpectNear(At(a), {1 - 2.8125f, -3, 0});
  ExpectNear(At(b), {1 - 2.8125f, -3, 0});
  // No change, no report.
  a->transform()->SetPosition({50, 50, 50});
  tw.Step();
  ExpectNear(At(a), {50, 50, 50});
}

TEST_F(CameraAnchorTest, TrackingGoesOnWhenTheFirstAnchorsObjectIsDeactivated) {
  CameraAnchor* first = MakeAnchor({0, 1});
  CameraAnchor* second = MakeAnchor({1, 1});
  tw.Step();
  // Tracking must not depend on the object that started it: one enabled anchor is left, and it
  // still has to hear the resize.
  first->gameObject()->SetActive(false);
  EXPECT_TRUE(CameraAnchorBase::IsTracking());
  EXPECT_EQ(CameraAnchorBase::EnabledAnchorCount(), 1u);
  camera->SetPixelSize(1920, 1080);
  tw.Step();
  ExpectNear(At(second), {1 + 5 * 16.0f / 9.0f, 7, 0});

  // The first comes back and the second goes: tracking still follows the camera.
  first->gameObject()->SetActive(true);
  second->gameObject()->SetActive(false);
  camera->SetPixelSize(1080, 1920);
  // Moved away after being enabled again, so that the expected corner can come only from the
  // report of this frame.
  first->transform()->SetPosition({50, 50, 50});
  tw.Step();
  ExpectNear(At(first), {1 - 2.8125f, 7, 0});
}

TEST_F(CameraAnchorTest, LastAnchorGoingStopsTrackingAndForgetsTheCamera) {
  CameraAnchor* a = MakeAnchor({0, 0});
  CameraAnchor* b = MakeAnchor({1, 1});
  EXPECT_EQ(CameraTracker::TrackedCameraCount(), 1u);
  // One of two anchors goes, and the camera stays tracked for the other.
  a->SetEnabled(false);
  EXPECT_EQ(CameraTracker::TrackedCameraCount(), 1u);
  Engine::Object::Destroy(b->gameObject());
  tw.Step();
  EXPECT_FALSE(CameraAnchorBase::IsTracking());
  EXPECT_EQ(CameraAnchorBase::EnabledAnchorCount(), 0u);
  EXPECT_EQ(CameraTracker::TrackedCameraCount(), 0u);

  a->SetEnabled(true);
  EXPECT_TRUE(CameraAnchorBase::IsTracking());
  EXPECT_EQ(CameraTracker::TrackedCameraCount(), 1u);
}

TEST_F(CameraAnchorTest, ChangingTheCameraMovesTheAnchorToTheNewOne) {
  CameraAnchor* a = MakeAnchor({1, 1});
  auto* other = Engine::GameObject::Create("Other Camera")->AddComponent<Engine::Camera>();
  other->orthographicSize = 1;
  other->SetAspect(1);
  a->SetCamera(other);
  // A half-height of 1 and aspect 1 put the top right corner at (1, 1) from the origin, and the
  // anchor is there before any frame runs.
  ExpectNear(At(a), {1, 1, 10});
  // The old camera changes; an anchor still subscribed to it would move.
  camera->SetPixelSize(1920, 1080);
  tw.Step();
  ExpectNear(At(a), {1, 1, 10});
  EXPECT_EQ(CameraTracker::TrackedCameraCount(), 1u);
}

TEST_F(CameraAnchorTest, ADestroyedCameraIsDroppedWithoutHarm) {
  CameraAnchor* a = MakeAnchor({1, 1});
  tw.Step();
  Engine::Object::Destroy(camera->gameObject());
  tw.Step(2);
  EXPECT_EQ(CameraTracker::TrackedCameraCount(), 0u);
  // Disabling must cope with a camera that is already gone and no longer tracked.
  a->SetEnabled(false);
  EXPECT_EQ(tw.logs().Count(Engine::LogType::Exception), 0u);
}

TEST_F(CameraAnchorTest, HandlersHearOnlyTheirCameraAndOnlyChanges) {
  int heard = 0;
  // The address of key identifies the subscriber, so Unsubscribe has to be given the same one; its
  // value is not used.
  int key = 0;
  CameraTracker::Subscribe(camera, &key,
                           [&](CameraTracker::SingleCameraTracker& sender, const CameraTracker::EventArgs& args) {
                             EXPECT_EQ(sender.Camera(), camera);
                             EXPECT_EQ(args.Camera, camera);
                             EXPECT_EQ(args.ChangedProperties, CameraTracker::CameraTrackEventFlags::AspectRatio);
                             ++heard;
                           });
  // The first pass reports the newly subscribed camera as a change of aspect, the second finds
  // nothing new: one call for two passes.
  CameraTracker::TrackAll();
  CameraTracker::TrackAll();
  EXPECT_EQ(heard, 1);
  camera->SetAspect(1.0f);
  CameraTracker::TrackAll();
  EXPECT_EQ(heard, 2);
  CameraTracker::Unsubscribe(camera, &key);
  EXPECT_EQ(CameraTracker::TrackedCameraCount(), 0u);
}

}  // namespace

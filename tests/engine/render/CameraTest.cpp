/*
 * Checks how a camera maps points between world, viewport and screen, how its shape and fitted
 * size follow the pixel size, and which camera counts as the main one. The tests share a fixture
 * that builds a new world and one untagged camera for each test. Expected values follow from that
 * camera's position, (1, 2, -10), and its half height of 5.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// A portrait camera off the origin: 1080 x 1920 pixels, 5 units up and down, 2.8125 to each side.
struct CameraFixture : ::testing::Test {
  MF::Test::TestWorld tw;
  Camera* cam = nullptr;
  void SetUp() override {
    auto* go = GameObject::Create("cam");
    go->transform()->localPosition = {1, 2, -10};
    cam = go->AddComponent<Camera>();
  }
};

TEST_F(CameraFixture, ConvertsBetweenWorldScreenAndViewport) {
  EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920.0f);
  struct Case {
    Vector3 world, viewport, screen;
  };
  // The z of a viewport or screen point is the distance from the camera, so world z 5 gives 5 -
  // (-10) = 15. Each row is checked in both directions.
  const Case cases[] = {
      {{1, 2, 0}, {0.5f, 0.5f, 10}, {540, 960, 10}},            // centre
      {{1 - 2.8125f, -3, 0}, {0, 0, 10}, {0, 0, 10}},           // lower-left corner
      {{1 + 2.8125f, 7, 5}, {1, 1, 15}, {1080, 1920, 15}},      // upper-right corner, further away
      {{1 + 5.625f, 2, 0}, {1.5f, 0.5f, 10}, {1620, 960, 10}},  // outside the view still maps
  };
  for (const auto& c : cases) {
    ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport);
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
    ExpectNear(cam->ViewportToWorldPoint(c.viewport), c.world);
    ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
  }
}

TEST_F(CameraFixture, AspectFollowsPixelsUntilFixed) {
  cam->SetPixelSize(800, 400);
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
  cam->SetAspect(0.5f);
  EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
  // With aspect 0.5 the half width is 2.5, so the upper-right corner lies at (1 + 2.5, 2 + 5).
  ExpectNear(cam->ViewportToWorldPoint({1, 1, 10}), {3.5f, 7, 0});
  cam->ResetAspect();
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
}

TEST_F(CameraFixture, AFittedViewKeepsItsWidthAndHeightInViewAtEveryShape) {
  cam->FitView({8.1f, 14.4f});
  struct Case {
    int width, height;
    float halfHeight;
  };
  // A wider window shows more width at the same height; a narrower one more height.
  for (const Case& c : {Case{540, 960, 7.2f}, Case{720, 960, 7.2f}, Case{443, 960, 8.1f / 2 * 960 / 443}}) {
    cam->SetPixelSize(c.width, c.height);
    EXPECT_NEAR(cam->orthographicSize, c.halfHeight, 1e-4f) << c.width << "x" << c.height;
    EXPECT_GE(2 * cam->orthographicSize * cam->aspect(), 8.1f - 1e-4f);
  }
  // Fixing the aspect refits the view too: at 1.0 the height of 14.4 already covers the width, so
  // the half height returns to 7.2.
  cam->SetAspect(1.0f);
  EXPECT_NEAR(cam->orthographicSize, 7.2f, 1e-4f);
  // Without a fit the size is left as set.
  cam->FitView({0, 0});
  cam->orthographicSize = 3;
  cam->SetPixelSize(100, 1000);
  EXPECT_EQ(cam->orthographicSize, 3);
}

TEST_F(CameraFixture, ScreenRayStartsOnTheNearPlaneAndLooksAlongZ) {
  Ray r = cam->ScreenPointToRay({540, 960, 0});
  ExpectNear(r.origin, {1, 2, -10 + cam->nearClipPlane});
  ExpectNear(r.direction, {0, 0, 1});
}

TEST_F(CameraFixture, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);  // the fixture's camera is untagged

  auto* hidden = GameObject::Create("hidden");
  hidden->tag = "MainCamera";
  hidden->AddComponent<Camera>();
  hidden->SetActive(false);
  auto* off = GameObject::Create("off");
  off->tag = "MainCamera";
  off->AddComponent<Camera>()->SetEnabled(false);
  auto* good = GameObject::Create("good");
  good->tag = "MainCamera";
  auto* goodCam = good->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), goodCam);

  // Created before the good camera, this one takes over as soon as it is active.
  hidden->SetActive(true);
  EXPECT_EQ(Camera::main(), hidden->GetComponent<Camera>());
  // The destroyed camera must stop being the main one at once, with no frame stepped in between.
  Object::Destroy(hidden);
  EXPECT_EQ(Camera::main(), goodCam);
}

}  // namespace

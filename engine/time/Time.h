#pragma once
// Frame time of the current world, in the engine's usual names.

namespace Engine {

// The world's clock values; read through Time.
struct TimeState {
  double time = 0;          // scaled seconds since the world started
  double unscaledTime = 0;  // real seconds since the world started
  double deltaTime = 0;     // scaled length of this frame
  double unscaledDeltaTime = 0;
  double timeScale = 1;
  double fixedDeltaTime = 0.02;
  double fixedTime = 0;
  double maximumDeltaTime = 1.0 / 3.0;
  long long frameCount = 0;
  long long fixedStepCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  // Scaled seconds of this frame (the fixed step inside FixedUpdate).
  static float deltaTime();
  // Real seconds of this frame.
  static float unscaledDeltaTime();
  // Scaled seconds since start.
  static float time();
  // Real seconds since start.
  static float unscaledTime();
  // Real seconds since start, as a double.
  static double realtimeSinceStartup();
  // How fast game time runs (0 pauses it).
  static float timeScale();
  static void SetTimeScale(float scale);
  // Length of a fixed step.
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  // Scaled time at the current fixed step.
  static float fixedTime();
  // Frames completed since start (the current frame's number while it runs).
  static long long frameCount();
};

}  // namespace Engine

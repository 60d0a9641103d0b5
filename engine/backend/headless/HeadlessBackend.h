#pragma once
// A front end with no window, no audio device and no input of its own: tests and --headless runs.
#include "engine/backend/Backend.h"

namespace Engine {

class HeadlessBackend : public IBackend {
 public:
  bool PumpEvents() override { return true; }
  void Present() override {}
};

}  // namespace Engine

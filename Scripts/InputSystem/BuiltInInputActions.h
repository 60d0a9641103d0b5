#pragma once
// The pointer bindings the game is built with, used when the shipped input actions are missing
// or damaged: without them a player could not touch the board at all.
#include <memory>
#include <string>

#include "engine/input/InputActionAsset.h"

namespace MF {

// The input actions named (content/Input/<name>.json) when they hold the "Player" map with every
// action the game reads; otherwise, with a warning naming the file, the built-in bindings.
std::unique_ptr<Engine::InputActionAsset> LoadInputActionsOrBuiltIn(const std::string& name);

}  // namespace MF

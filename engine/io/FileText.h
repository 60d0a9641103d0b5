#pragma once
// Reads a whole file from the disk with bounds: only a regular file is read (a pipe, a device or a
// folder in a file's place would block or never end), and a file larger than the caller's limit is
// refused from its size before any byte is read, so that no file can stall or exhaust the game.
#include <cstddef>
#include <optional>
#include <string>

namespace Engine {

// The largest file read when the caller names no limit; every file the game reads is far smaller.
inline constexpr std::size_t DefaultMaxFileBytes = 16u * 1024 * 1024;

// The whole file as text, or nothing; why (when given) then says what was wrong.
std::optional<std::string> ReadFileText(const std::string& path, std::size_t maxBytes = DefaultMaxFileBytes,
                                        std::string* why = nullptr);

}  // namespace Engine

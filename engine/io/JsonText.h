#pragma once
// Every JSON text the game reads goes through here. The parser itself copes with any depth, but
// writing a value back to text and walking it are recursive: a few kilobytes of brackets would
// overflow the stack. Text nested deeper than any of the game's files is refused while parsing.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// The deepest nesting of arrays and objects accepted; the game's own files stay under ten.
inline constexpr int MaxJsonDepth = 64;

// The parsed value, or a discarded value (is_discarded()) when the text is not JSON or nests
// deeper than MaxJsonDepth; why (when given) then says what was wrong.
nlohmann::json ParseJson(std::string_view text, std::string* why = nullptr);

// As ParseJson, but a failure throws std::runtime_error saying what was wrong.
nlohmann::json ParseJsonOrThrow(std::string_view text);

// The file read with ReadFileText's bounds and parsed with ParseJson; discarded when either fails.
nlohmann::json ReadJsonFile(const std::string& path, std::size_t maxBytes, std::string* why = nullptr);

}  // namespace Engine

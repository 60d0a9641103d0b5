#include "engine/io/JsonText.h"

#include <optional>
#include <stdexcept>

#include "engine/io/FileText.h"

namespace Engine {

namespace {

// Thrown from the parser's callback to stop at the first bracket too deep, before the rest is read.
struct TooDeep {};

nlohmann::json Discarded() { return nlohmann::json(nlohmann::json::value_t::discarded); }

}  // namespace

nlohmann::json ParseJson(std::string_view text, std::string* why) {
  const auto bound = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    const bool opens =
        event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
    // depth counts the containers around the one being opened.
    if (opens && depth >= MaxJsonDepth) throw TooDeep{};
    return true;
  };
  try {
    return nlohmann::json::parse(text, bound);
  } catch (const TooDeep&) {
    if (why) *why = "nested deeper than " + std::to_string(MaxJsonDepth) + " levels";
  } catch (const nlohmann::json::exception& e) {
    if (why) *why = e.what();
  }
  return Discarded();
}

nlohmann::json ParseJsonOrThrow(std::string_view text) {
  std::string why;
  nlohmann::json value = ParseJson(text, &why);
  if (value.is_discarded()) throw std::runtime_error(why);
  return value;
}

nlohmann::json ReadJsonFile(const std::string& path, std::size_t maxBytes, std::string* why) {
  const std::optional<std::string> text = ReadFileText(path, maxBytes, why);
  if (!text) return Discarded();
  return ParseJson(*text, why);
}

}  // namespace Engine

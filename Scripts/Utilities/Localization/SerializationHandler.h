#pragma once
// The thin JSON entry point the translation tables are parsed with. A failure never escapes:
// it is written to the error log and the result is empty.
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/JsonText.h"
#include "engine/log/Debug.h"

namespace MF {

class SerializationHandler {
 public:
  // A text transformation applied to JSON text (after writing, before reading); optional.
  using ConversionPipeline = std::function<std::string(const std::string&)>;

  // Parses JSON text into a T (through nlohmann from_json); nothing on any failure.
  template <class T>
  static std::optional<T> DeserializeObject(const std::string& jsonString,
                                            const ConversionPipeline& conversionPipeline = {}) {
    try {
      const std::string text = conversionPipeline ? conversionPipeline(jsonString) : jsonString;
      return Engine::ParseJsonOrThrow(text).get<T>();
    } catch (const std::exception& e) {
      Engine::Debug::LogError(std::string("SerializationHandler.DeserializeObject failed: ") + e.what());
      return std::nullopt;
    }
  }

  // Writes a T as JSON text; nothing on any failure.
  template <class T>
  static std::optional<std::string> SerializeObject(const T& value, const ConversionPipeline& conversionPipeline = {}) {
    try {
      const std::string text = nlohmann::json(value).dump();
      return conversionPipeline ? conversionPipeline(text) : text;
    } catch (const std::exception& e) {
      Engine::Debug::LogError(std::string("SerializationHandler.SerializeObject failed: ") + e.what());
      return std::nullopt;
    }
  }
};

}  // namespace MF

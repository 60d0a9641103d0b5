#pragma once
// Parses a configuration file's JSON text. A fault of the text itself (a syntax error, a number
// too large for any type such as 1e400) throws ConfigurationError naming the file and the field
// being read when the fault was met, as the checks of the values do.
#include <string>

#include <nlohmann/json.hpp>

namespace MF::Configuration {

// The file's JSON value; throws ConfigurationError.
nlohmann::json ParseConfigurationJson(const std::string& file, const std::string& text);

}  // namespace MF::Configuration

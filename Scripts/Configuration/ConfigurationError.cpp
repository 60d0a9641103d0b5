/*
 * Builds the message of a configuration fault and keeps the file and field beside it for separate
 * access.
 */
#include "Scripts/Configuration/ConfigurationError.h"

namespace MF::Configuration {

namespace {
std::string Compose(const std::string& file, const std::string& field, const std::string& problem) {
  return field.empty() ? file + ": " + problem : file + ": " + field + ": " + problem;
}
}  // namespace

// The base is initialised before the members, so Compose reads both strings before they are moved
// from.
ConfigurationError::ConfigurationError(std::string file, std::string field, const std::string& problem)
    : std::runtime_error(Compose(file, field, problem)), _file(std::move(file)), _field(std::move(field)) {}

}  // namespace MF::Configuration

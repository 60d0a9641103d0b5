#pragma once
#include <stdexcept>
#include <string>

namespace MF::Configuration {

// A configuration asset that is missing, unreadable or holds a wrong value. The message names
// the file and the field ("content/Config/HeroConfiguration.json: Heroes[2].BaseHealth: ...").
class ConfigurationError : public std::runtime_error {
 public:
  ConfigurationError(std::string file, std::string field, const std::string& problem);

  // The asset file that is at fault.
  const std::string& file() const { return _file; }
  // The path of the field at fault inside the asset ("" for the whole file).
  const std::string& field() const { return _field; }

 private:
  std::string _file;
  std::string _field;
};

}  // namespace MF::Configuration

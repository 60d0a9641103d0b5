#pragma once
#include <string>
#include <vector>

namespace MF::Configuration {

// The praise texts of long chains: translation keys and their chain-length thresholds (parallel).
struct ArenaConfiguration {
  std::vector<std::string> PraiseTextKeys;
  std::vector<int> PraiseTextTresholds;
};

}  // namespace MF::Configuration

#pragma once
// What the fuzz harnesses share: a check that stops the run on a broken property, and a folder of
// the run's own for the files a harness writes, removed when the run exits.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace MF::Fuzz {

// Aborts the run (libFuzzer keeps the input) when a property the harness checks does not hold.
inline void Check(bool condition) {
  if (!condition) std::abort();
}

// A fresh folder under `parent` whose name begins with `prefix`, made on the first call (later
// calls return it) and removed with its files when the process exits.
inline const std::string& RunFolder(const std::filesystem::path& parent, const std::string& prefix) {
  static std::string folder;
  if (folder.empty()) {
    std::string pattern = (parent / (prefix + "XXXXXX")).string();
    Check(mkdtemp(pattern.data()) != nullptr);
    folder = pattern;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    });
  }
  return folder;
}

}  // namespace MF::Fuzz

/*
 * Keeps a process-wide map from names to template builders, from which Get hands out copies.
 */
#include "engine/core/Template.h"

#include <map>

namespace Engine {
namespace {
std::map<std::string, Template::Builder>& Registry() {
  static std::map<std::string, Template::Builder> r;
  return r;
}
}  // namespace

// Registering a name again replaces its builder; templates already fetched keep theirs.
void Template::Register(const std::string& name, Builder build) { Registry()[name] = std::move(build); }

Template Template::Get(const std::string& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? Template() : Template(name, it->second);
}

}  // namespace Engine

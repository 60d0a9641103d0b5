#pragma once
// A template (prefab): a named builder that fills a fresh root object with children and
// components. Instantiating runs the builder; Awake/OnEnable follow once the whole template is built.
#include <functional>
#include <string>

namespace Engine {

class GameObject;

class Template {
 public:
  using Builder = std::function<void(GameObject& root)>;
  Template() = default;
  Template(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

  const std::string& name() const { return _name; }
  explicit operator bool() const { return static_cast<bool>(_build); }
  // Fills root (called by Instantiate).
  void Build(GameObject& root) const {
    if (_build) _build(root);
  }

  // Registers a template by name for the whole process.
  static void Register(const std::string& name, Builder build);
  // The registered template of that name; an empty template when there is none.
  static Template Get(const std::string& name);

 private:
  std::string _name;
  Builder _build;
};

}  // namespace Engine

/*
 * Turns the JSON text of a level list into level records, accepting the list whole or not at all.
 * Parse checks the size, parses the text, checks the root and its length, then calls ReadField
 * once per element. A record's overload names its members through Members, which looks each one up
 * and calls ReadField again for it, so nested lists and records are read by recursion. A
 * ConfigurationError raised at any depth leaves Parse as a TestLevelListError.
 */
#include "Scripts/Game/Level/TestLevelReader.h"

#include <type_traits>

#include <nlohmann/json.hpp>

#include "Scripts/Configuration/ConfigurationJson.h"
#include "Scripts/Configuration/ConfigurationReader.h"
#include "engine/core/StringFormat.h"

namespace MF::Level {

namespace {

using Configuration::JsonNode;

const std::string kValueName = "all_levels";

// An enumeration is sent as its number; whether the number names a value is checked when the
// level is built.
template <class E>
requires std::is_enum_v<E>
void ReadField(const JsonNode& n, E& out) {
  int number = 0;
  Configuration::ReadValue(n, number);
  out = static_cast<E>(number);
}

template <class T>
requires(!std::is_enum_v<T>) void ReadField(const JsonNode& n, T& out) { Configuration::ReadValue(n, out); }

// Declared before Members so that Read picks it for vectors instead of the plain-value overload
// above. The body stands below the record overloads because it calls them for its elements.
template <class T>
void ReadField(const JsonNode& n, std::vector<T>& out);

// Reads the members a record knows; absent and null members keep the field's default.
class Members {
 public:
  explicit Members(const JsonNode& node) : _node(node) {
    if (!node.value.is_object()) node.Fail("expected an object");
  }
  template <class T>
  Members& Read(const char* name, T& out) {
    // The raw JSON is searched first, so a child node is made just for a member that exists and
    // has a value.
    const auto it = _node.value.find(name);
    if (it != _node.value.end() && !it->is_null()) ReadField(_node.Member(name), out);
    return *this;
  }

 private:
  // Held by reference, so the node must outlive this object; the readers below use it as a
  // temporary within one statement.
  const JsonNode& _node;
};

void ReadField(const JsonNode& n, Goals& g) {
  Members(n)
      .Read("count", g.count)
      .Read("zombieType", g.zombieType)
      .Read("blockType", g.blockType)
      .Read("canonType", g.canonType)
      .Read("stoneType", g.stoneType)
      .Read("rockType", g.rockType)
      .Read("converterType", g.converterType)
      .Read("miniRocketType", g.miniRocketType)
      .Read("simpleBlockType", g.simpleBlockType);
}

void ReadField(const JsonNode& n, Enemies& e) {
  Members(n)
      .Read("count", e.count)
      .Read("zombieType", e.zombieType)
      .Read("goldValue", e.goldValue)
      .Read("starValue", e.starValue)
      .Read("power", e.power)
      .Read("speed", e.speed)
      .Read("health", e.health)
      .Read("stepSize", e.stepSize);
}

void ReadField(const JsonNode& n, TestLevel& l) {
  Members(n)
      .Read("id", l.id)
      .Read("moves", l.moves)
      .Read("grid", l.grid)
      .Read("bgId", l.bgId)
      .Read("goals", l.goals)
      .Read("enemies", l.enemies)
      .Read("availableBoostTypes", l.availableBoostTypes);
}

template <class T>
void ReadField(const JsonNode& n, std::vector<T>& out) {
  if (!n.value.is_array()) n.Fail("expected an array");
  // A present array replaces the default contents: with a default of three entries, [] gives none,
  // while a missing member leaves the three.
  out.clear();
  for (std::size_t i = 0; i < n.value.size(); ++i) {
    // A fresh item per element, so a member missing from one element gets the default and not the
    // value of the element before.
    T item{};
    ReadField(n.Element(i), item);
    out.push_back(std::move(item));
  }
}

}  // namespace

std::vector<std::shared_ptr<TestLevel>> TestLevelReader::Parse(std::string_view text) {
  // Tested before the text is copied and parsed. A text of exactly 1048576 bytes still passes.
  if (text.size() > MaxTextSize)
    throw TestLevelListError(Engine::Format("{0}: the text is longer than {1} bytes", kValueName, MaxTextSize));
  std::vector<std::shared_ptr<TestLevel>> levels;
  try {
    const nlohmann::json json = Configuration::ParseConfigurationJson(kValueName, std::string(text));
    const JsonNode root{json, kValueName, ""};
    if (!json.is_array()) root.Fail("expected a list of levels");
    // Tested before the first record is created; a list of exactly 1000 levels passes.
    if (json.size() > MaxLevels) root.Fail(Engine::Format("more than {0} levels", MaxLevels));
    for (std::size_t i = 0; i < json.size(); ++i) {
      auto level = std::make_shared<TestLevel>();
      ReadField(root.Element(i), *level);
      levels.push_back(std::move(level));
    }
  } catch (const Configuration::ConfigurationError& e) {
    // The message is all that is carried over. An exception of another kind, such as a failed
    // allocation, passes through unchanged.
    throw TestLevelListError(e.what());
  }
  return levels;
}

}  // namespace MF::Level

#include "Scripts/Configuration/ConfigurationJson.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Scripts/Configuration/ConfigurationError.h"
#include "engine/io/JsonText.h"

namespace MF::Configuration {

namespace {

using nlohmann::json;

// Builds the value as the plain parser does, while keeping the path of the value being read, so
// that a failure can say where it happened.
class PathTrackingBuilder {
 public:
  explicit PathTrackingBuilder(json& root) : _root(root) {}

  bool null() { return Put(nullptr); }
  bool boolean(bool v) { return Put(v); }
  bool number_integer(std::int64_t v) { return Put(v); }
  bool number_unsigned(std::uint64_t v) { return Put(v); }
  bool number_float(double v, const std::string&) { return Put(v); }
  bool string(std::string& v) { return Put(std::move(v)); }
  bool binary(json::binary_t& v) { return Put(std::move(v)); }
  bool start_object(std::size_t) { return Open(json::object()); }
  bool start_array(std::size_t) { return Open(json::array()); }
  bool key(std::string& k) {
    // The key stays set after its value ends, so a missing comma is reported under the last member
    // read.
    _frames.back().key = k;
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const json::exception& failure) {
    _failure = failure.what();
    _failurePath = Path();
    return false;
  }

  const std::string& failure() const { return _failure; }
  const std::string& failurePath() const { return _failurePath; }

 private:
  struct Frame {
    // Stays valid while the frame is open, because the parent array grows only after this
    // container has been closed.
    json* value;
    std::size_t elements = 0;  // in an array: the index of the element being read
    std::string key;           // in an object: the member being read
  };

  json& Slot() {
    if (_frames.empty()) return _root;
    Frame& top = _frames.back();
    if (top.value->is_array()) {
      top.value->push_back(nullptr);
      return top.value->back();
    }
    return (*top.value)[top.key];
  }
  void Advance() {
    if (!_frames.empty() && _frames.back().value->is_array()) ++_frames.back().elements;
  }
  bool Put(json value) {
    Slot() = std::move(value);
    Advance();
    return true;
  }
  bool Open(json container) {
    // Deeper text would overflow the stack of whoever walks or writes the value later.
    if (_frames.size() >= static_cast<std::size_t>(Engine::MaxJsonDepth)) {
      _failure = "nested deeper than " + std::to_string(Engine::MaxJsonDepth) + " levels";
      _failurePath = Path();
      return false;
    }
    json& slot = Slot();
    slot = std::move(container);
    _frames.push_back({&slot});
    return true;
  }
  bool Close() {
    _frames.pop_back();
    Advance();
    return true;
  }
  std::string Path() const {
    std::string path;
    for (const Frame& frame : _frames) {
      if (frame.value->is_array()) path += "[" + std::to_string(frame.elements) + "]";
      else if (!frame.key.empty()) path += (path.empty() ? "" : ".") + frame.key;
    }
    return path;
  }

  json& _root;
  std::vector<Frame> _frames;
  std::string _failure;
  std::string _failurePath;
};

}  // namespace

json ParseConfigurationJson(const std::string& file, const std::string& text) {
  json root;
  PathTrackingBuilder builder(root);
  // Text left over after the root value fails too, with an empty path because no container is open
  // by then.
  if (!json::sax_parse(text, &builder))
    throw ConfigurationError(file, builder.failurePath(), "not valid JSON: " + builder.failure());
  return root;
}

}  // namespace MF::Configuration

/*
 * Formats a primitive for messages as its kind name, a space and its value.
 */
#include "engine/serialization/NrbfPrimitive.h"

#include <sstream>

namespace Engine::Nrbf {

std::string Primitive::Describe() const {
  std::ostringstream text;
  text << ToString(Type()) << ' ';
  std::visit(
      [&text](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        // Tested before the one-byte branch, which would otherwise print a bool as 1 or 0.
        if constexpr (std::is_same_v<T, bool>) {
          text << (value ? "true" : "false");
        } else if constexpr (std::is_same_v<T, Char>) {
          text << "U+" << std::hex << static_cast<std::uint32_t>(value.CodePoint);
        } else if constexpr (std::is_same_v<T, Decimal>) {
          text << value.Text;
        } else if constexpr (std::is_same_v<T, TimeSpan>) {
          text << value.Ticks;
        } else if constexpr (std::is_same_v<T, DateTime>) {
          text << value.Raw;
        } else if constexpr (sizeof(T) == 1) {
          // A stream prints one-byte integers as characters, so without the cast Byte 65 would
          // appear as "A".
          text << static_cast<int>(value);
        } else {
          text << value;
        }
      },
      _data);
  return text.str();
}

}  // namespace Engine::Nrbf

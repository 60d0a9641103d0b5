#pragma once
// Encodes a value graph the way the platform's binary formatter does for plain classes: the
// stream header, a BinaryLibrary record before the first use of each library, a full class
// record for the first object of each class and ClassWithId for later ones, nested reference
// objects as MemberReferences written breadth-first after their holder, value types (enums)
// inline, strings as BinaryObjectString where first met, null runs in arrays, MessageEnd.
// Object ids follow the platform's single counter (libraries included, inline value types
// negative, one id spent on each repeated look-up of a known object), so a graph read from
// the platform's stream and written again comes out byte for byte the same.
#include <cstdint>
#include <vector>

#include "engine/serialization/NrbfValue.h"

namespace Engine::Nrbf {

// Writes the graph under `root` (a class object, array or string; not null or a primitive).
// Throws Error when a member's value does not fit its declared type, when one class is given
// two different member layouts, or when value types nest in a cycle.
std::vector<std::uint8_t> Write(const Value& root);

}  // namespace Engine::Nrbf

#pragma once
// Enumerations as the platform's formatter writes them: a value type of the enumeration's
// class with one member `value__` holding the underlying integer.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/serialization/NrbfValue.h"

namespace Engine::Nrbf {

// An Int32-based enumeration value, written inline in its holder.
std::shared_ptr<ClassObject> MakeEnum(std::string className, std::string libraryName, std::int32_t value);
// An enumeration value with another underlying integer kind (Byte, Int64 ...).
std::shared_ptr<ClassObject> MakeEnum(std::string className, std::string libraryName, Primitive value);
// The underlying value of an enumeration object of any integer kind; throws Error when the
// object is not of that class or has no integer `value__`.
std::int64_t EnumValue(const ClassObject& object, std::string_view expectedClassName);

}  // namespace Engine::Nrbf

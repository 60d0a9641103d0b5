/*
 * Represents an enumeration value as a class object with one primitive member, value__, and reads
 * it back as a 64-bit integer. MakeEnum builds the object and marks it as a value type; EnumValue
 * checks the class name, the kind of the member and its integer type in turn, and throws Error at
 * the first mismatch.
 */
#include "engine/serialization/NrbfEnumForm.h"

namespace Engine::Nrbf {

std::shared_ptr<ClassObject> MakeEnum(std::string className, std::string libraryName, std::int32_t value) {
  return MakeEnum(std::move(className), std::move(libraryName), Primitive(value));
}

std::shared_ptr<ClassObject> MakeEnum(std::string className, std::string libraryName, Primitive value) {
  auto object = ClassObject::Make(std::move(className), std::move(libraryName));
  object->SetValueType(true);
  object->AddPrimitive("value__", std::move(value));
  return object;
}

std::int64_t EnumValue(const ClassObject& object, std::string_view expectedClassName) {
  if (object.ClassName() != expectedClassName) {
    throw Error("expected enumeration " + std::string(expectedClassName) + ", found class " + object.ClassName());
  }
  const Value& value = object.Get("value__");
  if (value.Kind() != ValueKind::Primitive) {
    throw Error("value__ of " + object.ClassName() + " is " + value.Describe());
  }
  return std::visit(
      [&](const auto& item) -> std::int64_t {
        using T = std::decay_t<decltype(item)>;
        // C++ counts bool as integral, so it is excluded by name and ends in the error branch
        // below. The other integer types admitted here fit a signed 64-bit result.
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, std::uint64_t>) {
          return static_cast<std::int64_t>(item);
        } else if constexpr (std::is_same_v<T, std::uint64_t>) {
          // A value of 2^63 or more would turn negative in the cast, so it is refused.
          if (item > static_cast<std::uint64_t>(INT64_MAX))
            throw Error("value__ of " + object.ClassName() + " is too large");
          return static_cast<std::int64_t>(item);
        } else {
          throw Error("value__ of " + object.ClassName() + " is not an integer but " + value.Describe());
        }
      },
      value.AsPrimitive().Data());
}

}  // namespace Engine::Nrbf

/*
 * Implements the value graph: values that hold a primitive or share a node, class objects with
 * ordered members, and arrays. A Value's variant alternative decides its kind, and the typed
 * accessors test that alternative and throw through Mismatch when it differs. The getters of
 * ClassObject look a member up, then run such an accessor inside Checked, which puts the member
 * and class names in front of the error. The Add helpers derive a member's declared type from the
 * value before moving it into place.
 */
#include "engine/serialization/NrbfValue.h"

namespace Engine::Nrbf {

// Null and String are refused here, so a type built by this factory has a kind a value can hold.
// The other factories use PrimitiveType::Null as filler where no primitive kind applies.
MemberType MemberType::OfPrimitive(PrimitiveType kind) {
  if (!IsValuePrimitive(kind)) throw Error("a primitive member cannot be of kind " + std::string(ToString(kind)));
  return MemberType{BinaryType::Primitive, kind, {}, {}};
}
MemberType MemberType::OfString() { return MemberType{BinaryType::String, PrimitiveType::Null, {}, {}}; }
MemberType MemberType::OfObject() { return MemberType{BinaryType::Object, PrimitiveType::Null, {}, {}}; }
MemberType MemberType::OfSystemClass(std::string className) {
  return MemberType{BinaryType::SystemClass, PrimitiveType::Null, std::move(className), {}};
}
MemberType MemberType::OfClass(std::string className, std::string libraryName) {
  return MemberType{BinaryType::Class, PrimitiveType::Null, std::move(className), std::move(libraryName)};
}
MemberType MemberType::OfObjectArray() { return MemberType{BinaryType::ObjectArray, PrimitiveType::Null, {}, {}}; }
MemberType MemberType::OfStringArray() { return MemberType{BinaryType::StringArray, PrimitiveType::Null, {}, {}}; }
MemberType MemberType::OfPrimitiveArray(PrimitiveType elementKind) {
  if (!IsValuePrimitive(elementKind)) {
    throw Error("a primitive array cannot hold " + std::string(ToString(elementKind)));
  }
  return MemberType{BinaryType::PrimitiveArray, elementKind, {}, {}};
}

std::string MemberType::Describe() const {
  std::string text(ToString(Kind));
  // Only the fields that mean something for the kind are appended; a primitive Int32 member reads
  // "Primitive Int32", while string and object kinds have nothing to add.
  switch (Kind) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: text += " " + std::string(ToString(PrimitiveKind)); break;
    case BinaryType::SystemClass: text += " " + ClassName; break;
    case BinaryType::Class: text += " " + ClassName + " [" + LibraryName + "]"; break;
    default: break;
  }
  return text;
}

// A null pointer leaves the variant at monostate, here and in the three constructors below. A
// stored pointer is therefore non-null when it goes in, which the accessors rely on when they
// dereference without a test.
Value::Value(std::shared_ptr<const std::string> text) {
  if (text) _data = std::move(text);
}
Value::Value(std::shared_ptr<ClassObject> object) {
  if (object) _data = std::move(object);
}
Value::Value(std::shared_ptr<PrimitiveArray> array) {
  if (array) _data = std::move(array);
}
Value::Value(std::shared_ptr<ObjectArray> array) {
  if (array) _data = std::move(array);
}

Value Value::String(std::string text) { return Value(std::make_shared<const std::string>(std::move(text))); }

ValueKind Value::Kind() const {
  // The numbers follow the order of the alternatives in _data. Reordering or inserting one means
  // changing this switch and the one in Identity together.
  switch (_data.index()) {
    case 1: return ValueKind::Primitive;
    case 2: return ValueKind::String;
    case 3: return ValueKind::Object;
    case 4: return ValueKind::PrimitiveArray;
    case 5: return ValueKind::ObjectArray;
    default: return ValueKind::Null;
  }
}

// Since this does not return, the accessors can end with a call to it and need no return value on
// the failing path.
void Value::Mismatch(std::string_view expected) const {
  throw Error("expected " + std::string(expected) + ", found " + Describe());
}

const Primitive& Value::AsPrimitive() const {
  if (const auto* primitive = std::get_if<Primitive>(&_data)) return *primitive;
  Mismatch("a primitive");
}

const std::string& Value::AsString() const { return *StringNode(); }

// The reference points into this Value, so it lasts only until the Value is assigned or destroyed;
// copy the pointer to keep the string longer.
const std::shared_ptr<const std::string>& Value::StringNode() const {
  if (const auto* text = std::get_if<std::shared_ptr<const std::string>>(&_data)) return *text;
  Mismatch("a string");
}

// Constness covers the Value, not the node: the object returned can be changed, and the change
// shows in every Value that shares it.
ClassObject& Value::AsObject() const {
  if (const auto* object = std::get_if<std::shared_ptr<ClassObject>>(&_data)) return **object;
  Mismatch("a class object");
}

// Null is handled first because it is an accepted answer here, while a string or an array still
// throws.
std::shared_ptr<ClassObject> Value::ObjectOrNull() const {
  if (IsNull()) return nullptr;
  if (const auto* object = std::get_if<std::shared_ptr<ClassObject>>(&_data)) return *object;
  Mismatch("a class object or null");
}

PrimitiveArray& Value::AsPrimitiveArray() const {
  if (const auto* array = std::get_if<std::shared_ptr<PrimitiveArray>>(&_data)) return **array;
  Mismatch("a primitive array");
}

std::shared_ptr<PrimitiveArray> Value::PrimitiveArrayOrNull() const {
  if (IsNull()) return nullptr;
  if (const auto* array = std::get_if<std::shared_ptr<PrimitiveArray>>(&_data)) return *array;
  Mismatch("a primitive array or null");
}

ObjectArray& Value::AsObjectArray() const {
  if (const auto* array = std::get_if<std::shared_ptr<ObjectArray>>(&_data)) return **array;
  Mismatch("an object array");
}

std::shared_ptr<ObjectArray> Value::ObjectArrayOrNull() const {
  if (IsNull()) return nullptr;
  if (const auto* array = std::get_if<std::shared_ptr<ObjectArray>>(&_data)) return *array;
  Mismatch("an object array or null");
}

// Compares by node, not by content: two Values made by separate String calls with equal text have
// different identities, while copies of one Value share theirs.
const void* Value::Identity() const {
  switch (_data.index()) {
    case 2: return std::get<2>(_data).get();
    case 3: return std::get<3>(_data).get();
    case 4: return std::get<4>(_data).get();
    case 5: return std::get<5>(_data).get();
    default: return nullptr;
  }
}

std::string Value::Describe() const {
  // Each accessor below runs only under its matching kind. That matters because Mismatch calls
  // Describe, so an accessor that failed here would recurse.
  switch (Kind()) {
    case ValueKind::Null: return "null";
    case ValueKind::Primitive: return "primitive " + std::string(ToString(AsPrimitive().Type()));
    case ValueKind::String: return "a string";
    case ValueKind::Object: return "object of class " + AsObject().ClassName();
    case ValueKind::PrimitiveArray: return "array of " + std::string(ToString(AsPrimitiveArray().ElementType()));
    case ValueKind::ObjectArray: return "array of " + AsObjectArray().ElementType().Describe();
  }
  return "unknown";
}

ClassObject::ClassObject(std::string className, std::string libraryName)
    : _className(std::move(className)), _libraryName(std::move(libraryName)) {}

std::shared_ptr<ClassObject> ClassObject::Make(std::string className, std::string libraryName) {
  return std::make_shared<ClassObject>(std::move(className), std::move(libraryName));
}

// Names are not checked for duplicates, and order of calls is the member order. Appending may
// reallocate the vector, so Member pointers and references obtained earlier must not be used
// afterwards.
ClassObject& ClassObject::Add(std::string name, MemberType type, Value value) {
  _members.push_back(Member{std::move(name), std::move(type), std::move(value)});
  return *this;
}

ClassObject& ClassObject::AddPrimitive(std::string name, Primitive value) {
  // Taken before the call below because the value is moved there, and the order in which arguments
  // are evaluated is not fixed.
  MemberType type = MemberType::OfPrimitive(value.Type());
  return Add(std::move(name), std::move(type), Value(std::move(value)));
}

ClassObject& ClassObject::AddString(std::string name, std::string text) {
  return Add(std::move(name), MemberType::OfString(), Value::String(std::move(text)));
}

ClassObject& ClassObject::AddObject(std::string name, std::shared_ptr<ClassObject> object) {
  // A null pointer has no class from which to derive the declared type, so the caller has to state
  // it through Add.
  if (!object) throw Error("AddObject needs an object for member '" + name + "'; add a null with Add and its type");
  MemberType type = object->IsSystemClass() ? MemberType::OfSystemClass(object->ClassName())
                                            : MemberType::OfClass(object->ClassName(), object->LibraryName());
  return Add(std::move(name), std::move(type), Value(std::move(object)));
}

ClassObject& ClassObject::AddPrimitiveArray(std::string name, std::shared_ptr<PrimitiveArray> array) {
  if (!array) throw Error("AddPrimitiveArray needs an array for member '" + name + "'; add a null with Add");
  MemberType type = MemberType::OfPrimitiveArray(array->ElementType());
  return Add(std::move(name), std::move(type), Value(std::move(array)));
}

// A linear search with exact comparison; if a name occurs twice, the first member added wins.
const Member* ClassObject::FindMember(std::string_view name) const {
  for (const Member& member : _members) {
    if (member.Name == name) return &member;
  }
  return nullptr;
}

Member* ClassObject::FindMember(std::string_view name) {
  // Casting const away is valid because this overload runs only on a non-const object.
  return const_cast<Member*>(static_cast<const ClassObject*>(this)->FindMember(name));
}

std::string ClassObject::Where(std::string_view name) const {
  return "member '" + std::string(name) + "' of class " + _className;
}

const Value& ClassObject::Get(std::string_view name) const {
  if (const Member* member = FindMember(name)) return member->Data;
  throw Error("class " + _className + " has no member '" + std::string(name) + "'");
}

void ClassObject::Set(std::string_view name, Value value) {
  Member* member = FindMember(name);
  if (!member) throw Error("class " + _className + " has no member '" + std::string(name) + "'");
  // Only the value is replaced; the declared Type stays as it was, even when the new value is of
  // another kind.
  member->Data = std::move(value);
}

const std::string& ClassObject::GetString(std::string_view name) const {
  // The explicit return type keeps this a reference to the stored string. Without it the lambda
  // would return a copy and GetString a dangling reference. A null member fails with "expected a
  // string, found null" after the member and class names.
  return Checked(name, [](const Value& value) -> const std::string& { return value.AsString(); });
}

std::shared_ptr<ClassObject> ClassObject::GetObject(std::string_view name) const {
  // A null member gives nullptr, but a missing one throws from Get, so the two cases stay
  // distinct.
  return Checked(name, [](const Value& value) { return value.ObjectOrNull(); });
}

std::shared_ptr<PrimitiveArray> ClassObject::GetPrimitiveArray(std::string_view name) const {
  return Checked(name, [](const Value& value) { return value.PrimitiveArrayOrNull(); });
}

std::shared_ptr<ObjectArray> ClassObject::GetObjectArray(std::string_view name) const {
  return Checked(name, [](const Value& value) { return value.ObjectArrayOrNull(); });
}

PrimitiveArray::PrimitiveArray(PrimitiveType elementType, std::size_t length) {
  // Turns the runtime kind into a compile-time type. Assigning the vector selects the variant
  // alternative, and ElementType later reads the kind back from its index, so no separate field
  // can disagree with it.
  VisitPrimitiveType(elementType, [&](auto type) {
    using T = typename decltype(type)::type;
    _items = std::vector<T>(length);
  });
}

std::size_t PrimitiveArray::Length() const {
  return std::visit([](const auto& items) { return items.size(); }, _items);
}

Primitive PrimitiveArray::At(std::size_t index) const {
  return std::visit(
      [index](const auto& items) -> Primitive {
        // With three elements, index 2 is the last accepted and index 3 throws; an empty array
        // refuses every index.
        if (index >= items.size()) {
          throw Error("index " + std::to_string(index) + " is outside an array of " + std::to_string(items.size()));
        }
        using T = typename std::decay_t<decltype(items)>::value_type;
        // The cast hands Primitive an exact T, also for std::vector<bool>, which packs its
        // elements as bits.
        return Primitive(static_cast<T>(items[index]));
      },
      _items);
}

// The items are stored without being compared with the element type. The array starts as not
// jagged even when the element type is itself an array, so SetJagged has to be called separately.
ObjectArray::ObjectArray(MemberType elementType, std::vector<Value> items)
    : _elementType(std::move(elementType)), _items(std::move(items)) {}

std::shared_ptr<ObjectArray> ObjectArray::Make(MemberType elementType, std::vector<Value> items) {
  return std::make_shared<ObjectArray>(std::move(elementType), std::move(items));
}

}  // namespace Engine::Nrbf

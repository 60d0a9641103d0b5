#pragma once
// The neutral value model the reader produces and the writer consumes. Nothing here creates a
// type named by a stream: class objects are names plus ordered members, and it is up to a
// mapping layer to check names and types before it trusts a value.
//
// Reference-typed values (strings, class objects, arrays) are held by shared pointers, so a
// graph that refers to one object twice shares it, and the writer keeps that identity (one
// record, then references). The reader rejects cycles, so shared ownership never leaks.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/serialization/NrbfPrimitive.h"

namespace Engine::Nrbf {

class ClassObject;
class PrimitiveArray;
class ObjectArray;

// The declared type of a member or an array element: a BinaryType and its additional info.
struct MemberType {
  BinaryType Kind = BinaryType::Object;
  // The primitive kind of a Primitive member or the element kind of a PrimitiveArray member.
  PrimitiveType PrimitiveKind = PrimitiveType::Null;
  // The full class name of a SystemClass or Class member.
  std::string ClassName;
  // The library (assembly) name of a Class member.
  std::string LibraryName;

  // A primitive member of the given kind.
  static MemberType OfPrimitive(PrimitiveType kind);
  // A string member.
  static MemberType OfString();
  // A member of declared type object (any record; primitives are written typed).
  static MemberType OfObject();
  // A member whose class lives in the system library (mscorlib), e.g. a generic list.
  static MemberType OfSystemClass(std::string className);
  // A member whose class lives in a named library (a game class, an enumeration).
  static MemberType OfClass(std::string className, std::string libraryName);
  // An object[] member.
  static MemberType OfObjectArray();
  // A string[] member.
  static MemberType OfStringArray();
  // A primitive array member (int[], bool[] ...) with its element kind.
  static MemberType OfPrimitiveArray(PrimitiveType elementKind);

  // The type written for diagnostics ("Primitive Int32", "Class Sample.Record").
  std::string Describe() const;
  bool operator==(const MemberType&) const = default;
};

// What a Value holds.
enum class ValueKind { Null, Primitive, String, Object, PrimitiveArray, ObjectArray };

// One value of the graph: a null, a primitive, a string, a class object or an array.
class Value {
 public:
  // A null reference.
  Value() = default;
  // A primitive value.
  Value(Primitive primitive) : _data(std::move(primitive)) {}
  // A primitive value from its C++ type (int is Int32, float is Single ...).
  template <PrimitiveValue T>
  Value(T value) : _data(Primitive(std::move(value))) {}
  // A string held by its node; values that share the node are the same string instance.
  Value(std::shared_ptr<const std::string> text);
  // A class object (null pointer gives a null value).
  Value(std::shared_ptr<ClassObject> object);
  // A primitive array (null pointer gives a null value).
  Value(std::shared_ptr<PrimitiveArray> array);
  // An object or string array (null pointer gives a null value).
  Value(std::shared_ptr<ObjectArray> array);

  // A null reference.
  static Value Null() { return Value(); }
  // A new string instance.
  static Value String(std::string text);

  // What the value holds.
  ValueKind Kind() const;
  // True for a null reference.
  bool IsNull() const { return Kind() == ValueKind::Null; }

  // The primitive; throws Error for any other kind.
  const Primitive& AsPrimitive() const;
  // The primitive as T; throws Error for another kind or another primitive kind.
  template <PrimitiveValue T>
  const T& As() const {
    return AsPrimitive().As<T>();
  }
  // The Boolean; throws Error otherwise.
  bool AsBool() const { return As<bool>(); }
  // The Int32; throws Error otherwise.
  std::int32_t AsInt32() const { return As<std::int32_t>(); }
  // The Int64; throws Error otherwise.
  std::int64_t AsInt64() const { return As<std::int64_t>(); }
  // The Single; throws Error otherwise.
  float AsSingle() const { return As<float>(); }
  // The Double; throws Error otherwise.
  double AsDouble() const { return As<double>(); }
  // The string; throws Error for any other kind, null included.
  const std::string& AsString() const;
  // The string's node (shared identity); throws Error for any other kind.
  const std::shared_ptr<const std::string>& StringNode() const;
  // The class object; throws Error for any other kind, null included.
  ClassObject& AsObject() const;
  // The class object, or nullptr for a null value; throws Error for any other kind.
  std::shared_ptr<ClassObject> ObjectOrNull() const;
  // The primitive array; throws Error for any other kind, null included.
  PrimitiveArray& AsPrimitiveArray() const;
  // The primitive array, or nullptr for a null value; throws Error for any other kind.
  std::shared_ptr<PrimitiveArray> PrimitiveArrayOrNull() const;
  // The object or string array; throws Error for any other kind, null included.
  ObjectArray& AsObjectArray() const;
  // The object or string array, or nullptr for a null value; throws Error for any other kind.
  std::shared_ptr<ObjectArray> ObjectArrayOrNull() const;

  // The address of the referenced node (string, object or array), or nullptr for nulls and primitives.
  const void* Identity() const;
  // The kind written for diagnostics ("null", "primitive Int32", "object of class Sample.BigNumber").
  std::string Describe() const;

 private:
  [[noreturn]] void Mismatch(std::string_view expected) const;

  std::variant<std::monostate, Primitive, std::shared_ptr<const std::string>, std::shared_ptr<ClassObject>,
               std::shared_ptr<PrimitiveArray>, std::shared_ptr<ObjectArray>>
      _data;
};

// One member of a class object: its name, its declared type and its value.
struct Member {
  std::string Name;
  MemberType Type;
  Value Data;
};

// An instance of a class: the full class name, the library that holds the class, and the
// instance fields in declaration order.
class ClassObject {
 public:
  // An object of a class; an empty library name means the system library (mscorlib).
  explicit ClassObject(std::string className, std::string libraryName = {});
  // The same, held by a shared pointer as the graph wants it.
  static std::shared_ptr<ClassObject> Make(std::string className, std::string libraryName = {});

  // The full class name ("Sample.Record").
  const std::string& ClassName() const { return _className; }
  // The library name ("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"), empty for system
  // classes.
  const std::string& LibraryName() const { return _libraryName; }
  // True for a class of the system library (written as a system class record, without a library).
  bool IsSystemClass() const { return _libraryName.empty(); }
  // True for a value type (struct, enumeration): written inline in its holder instead of by reference.
  bool IsValueType() const { return _isValueType; }
  // Marks the object as a value type or not.
  void SetValueType(bool isValueType) { _isValueType = isValueType; }

  // Appends a member with an explicit type; returns this object for chaining.
  ClassObject& Add(std::string name, MemberType type, Value value);
  // Appends a primitive member typed by its value.
  ClassObject& AddPrimitive(std::string name, Primitive value);
  // Appends a string member (a new string instance).
  ClassObject& AddString(std::string name, std::string text);
  // Appends a class-typed member holding a non-null object, typed by the object's class.
  ClassObject& AddObject(std::string name, std::shared_ptr<ClassObject> object);
  // Appends a primitive-array member holding a non-null array, typed by its element kind.
  ClassObject& AddPrimitiveArray(std::string name, std::shared_ptr<PrimitiveArray> array);

  // The members in declaration order.
  const std::vector<Member>& Members() const { return _members; }
  // The members, to change in place.
  std::vector<Member>& Members() { return _members; }
  // The member of that name, or nullptr.
  const Member* FindMember(std::string_view name) const;
  // The member of that name, or nullptr.
  Member* FindMember(std::string_view name);
  // True when a member of that name exists.
  bool HasMember(std::string_view name) const { return FindMember(name) != nullptr; }
  // The value of a member; throws Error naming the class when there is none.
  const Value& Get(std::string_view name) const;
  // Replaces the value of an existing member; throws Error when there is none.
  void Set(std::string_view name, Value value);

  // The primitive member as T; throws Error naming class and member for a missing member or another kind.
  template <PrimitiveValue T>
  const T& GetPrimitive(std::string_view name) const {
    return Checked(name, [](const Value& value) -> const T& { return value.As<T>(); });
  }
  // The Boolean member.
  bool GetBool(std::string_view name) const { return GetPrimitive<bool>(name); }
  // The Int32 member.
  std::int32_t GetInt32(std::string_view name) const { return GetPrimitive<std::int32_t>(name); }
  // The Int64 member.
  std::int64_t GetInt64(std::string_view name) const { return GetPrimitive<std::int64_t>(name); }
  // The Single member.
  float GetSingle(std::string_view name) const { return GetPrimitive<float>(name); }
  // The Double member.
  double GetDouble(std::string_view name) const { return GetPrimitive<double>(name); }
  // The string member; throws Error when it is null or of another kind.
  const std::string& GetString(std::string_view name) const;
  // The class-object member, or nullptr when it is null; throws Error for another kind.
  std::shared_ptr<ClassObject> GetObject(std::string_view name) const;
  // The primitive-array member, or nullptr when it is null; throws Error for another kind.
  std::shared_ptr<PrimitiveArray> GetPrimitiveArray(std::string_view name) const;
  // The object-array member, or nullptr when it is null; throws Error for another kind.
  std::shared_ptr<ObjectArray> GetObjectArray(std::string_view name) const;

 private:
  template <class F>
  decltype(auto) Checked(std::string_view name, F&& read) const {
    const Value& value = Get(name);
    try {
      return read(value);
    } catch (const Error& error) {
      throw Error(Where(name) + ": " + error.what());
    }
  }
  std::string Where(std::string_view name) const;

  std::string _className;
  std::string _libraryName;
  bool _isValueType = false;
  std::vector<Member> _members;
};

namespace Detail {
template <class Variant>
struct VectorsOf;
template <class... Ts>
struct VectorsOf<std::variant<Ts...>> {
  using Type = std::variant<std::vector<Ts>...>;
};
}  // namespace Detail

// The elements of a primitive array: one vector alternative per primitive kind, in PrimitiveData order.
using PrimitiveArrayData = Detail::VectorsOf<PrimitiveData>::Type;

// A single-dimension array of one primitive kind (int[], bool[] ...).
class PrimitiveArray {
 public:
  // An array of `length` default values (zero, false) of one kind; throws Error for Null or String.
  explicit PrimitiveArray(PrimitiveType elementType, std::size_t length = 0);
  // An array holding these elements.
  template <PrimitiveValue T>
  explicit PrimitiveArray(std::vector<T> items) : _items(std::move(items)) {}
  // The same, held by a shared pointer.
  template <PrimitiveValue T>
  static std::shared_ptr<PrimitiveArray> Of(std::vector<T> items) {
    return std::make_shared<PrimitiveArray>(std::move(items));
  }

  // The element kind.
  PrimitiveType ElementType() const { return PrimitiveTypeByIndex[_items.index()]; }
  // The number of elements.
  std::size_t Length() const;
  // The elements as T; throws Error when the element kind differs.
  template <PrimitiveValue T>
  const std::vector<T>& Items() const {
    if (const auto* items = std::get_if<std::vector<T>>(&_items)) return *items;
    throw Error("expected an array of " + std::string(ToString(PrimitiveTypeOf<T>)) + ", found an array of " +
                std::string(ToString(ElementType())));
  }
  // The elements as T, to change in place; throws Error when the element kind differs.
  template <PrimitiveValue T>
  std::vector<T>& Items() {
    return const_cast<std::vector<T>&>(static_cast<const PrimitiveArray*>(this)->Items<T>());
  }
  // One element as a primitive; throws Error when the index is out of range.
  Primitive At(std::size_t index) const;
  // The variant form.
  const PrimitiveArrayData& Data() const { return _items; }
  // The variant form, to change in place.
  PrimitiveArrayData& Data() { return _items; }

 private:
  PrimitiveArrayData _items;
};

// A single-dimension array of records: object[], string[], or an array of a class or of arrays.
class ObjectArray {
 public:
  // An array whose elements have the given declared type (object by default).
  explicit ObjectArray(MemberType elementType = MemberType::OfObject(), std::vector<Value> items = {});
  // The same, held by a shared pointer.
  static std::shared_ptr<ObjectArray> Make(MemberType elementType = MemberType::OfObject(),
                                           std::vector<Value> items = {});

  // The declared element type (Object for object[], String for string[]).
  const MemberType& ElementType() const { return _elementType; }
  // The elements.
  const std::vector<Value>& Items() const { return _items; }
  // The elements, to change in place.
  std::vector<Value>& Items() { return _items; }
  // True for an array of arrays (written as a jagged BinaryArray).
  bool IsJagged() const { return _isJagged; }
  // Marks the array as jagged or not.
  void SetJagged(bool isJagged) { _isJagged = isJagged; }

 private:
  MemberType _elementType;
  std::vector<Value> _items;
  bool _isJagged = false;
};

}  // namespace Engine::Nrbf

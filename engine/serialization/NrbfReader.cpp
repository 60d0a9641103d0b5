/*
 * Decodes one serialized stream from memory into a graph of values. The header gives the root id,
 * then top-level records are read until MessageEnd, and nested values recurse through
 * ReadReferenceable, ReadClass or ReadObjectElements, ReadValues and ReadValue. Along the way the
 * reader fills tables of libraries, class layouts and objects by id. Libraries and layouts are
 * looked up at once and so must come before their use, while object ids are resolved only at the
 * end and may point forward.
 */
#include "engine/serialization/NrbfReader.h"

#include <algorithm>
#include <new>
#include <unordered_map>

#include "engine/serialization/NrbfByteReader.h"

// References are not linked while the records are read: each one is noted with the node that
// holds it, and only after the whole stream has been checked (every id defined, no cycle, no
// path deeper than the cap) are the values linked into a graph. So a rejected stream never
// leaves a cycle of shared pointers or a chain long enough to overflow the stack on release.

namespace Engine::Nrbf {
namespace {

// Stands for a value that holds no others (a string or a primitive array), for a top-level
// record's missing parent, and for an edge that goes by object id.
constexpr std::size_t NoNode = static_cast<std::size_t>(-1);

// The class layout a later ClassWithId record reuses.
struct ClassMetadata {
  // MemberNames and MemberTypes run in parallel: ReadClassMetadata leaves both with the same
  // length, and ReadClass indexes them together.
  std::string ClassName;
  std::string LibraryName;
  std::vector<std::string> MemberNames;
  std::vector<MemberType> MemberTypes;
};

// A reference waiting to be linked: the value slot, the id it names, where it was read.
struct Fixup {
  // Points into the member or item vector of an object already built, so that vector must not grow
  // or be replaced until linking is done.
  Value* Slot;
  std::int32_t TargetId;
  std::size_t Offset;
};

// An edge of the record graph: an inline child node, or a reference by object id.
struct Edge {
  // When this is NoNode the edge is a reference and TargetId counts; otherwise TargetId is
  // ignored.
  std::size_t Node = NoNode;
  std::int32_t TargetId = 0;
};

// A class object or object array, the only records that hold other values.
struct GraphNode {
  // Used only to name the object in the cycle message.
  std::string Name;
  std::vector<Edge> Children;
};

// Holds the state of one pass over one stream. The tables, the element budget and the position are
// never reset, so each stream needs a new reader.
class StreamReader {
 public:
  // The options are kept by reference and must outlive the reader.
  StreamReader(std::span<const std::uint8_t> bytes, const ReadOptions& options)
      : _in(bytes), _options(options), _elementsLeft(options.MaxElements) {}

  Value ReadStream() {
    const std::int32_t rootId = ReadHeader();
    while (true) {
      const RecordType type = NextRecord("a top-level record");
      if (type == RecordType::MessageEnd) break;
      // NextRecord has just consumed the type byte, so the record itself starts one byte back,
      // after any library records that were skipped.
      const std::size_t offset = _in.Offset() - 1;
      std::int32_t id = 0;
      Value value = ReadReferenceable(type, 1, NoNode, id, false);
      // A null value means a record that defines no object, such as a reference or a null run, and
      // at top level there is no slot to put it in.
      if (value.IsNull()) {
        throw Error("unexpected " + std::string(ToString(type)) + " record at top level", offset);
      }
    }
    // The root may be any registered object, not just the first one, so it can be looked up only
    // after the last record.
    const auto root = _objects.find(rootId);
    if (root == _objects.end()) throw Error("the root object id " + std::to_string(rootId) + " is not in the stream");
    // Must come before the linking loop: it proves that every target id exists, so the lookups
    // below cannot fail, and that linking creates no cycle.
    CheckGraph();
    for (const Fixup& fixup : _fixups) *fixup.Slot = _objects.at(fixup.TargetId).Data;
    return root->second.Data;
  }

 private:
  // Ties an object id to its value and to its graph node, so that CheckGraph can follow a
  // reference by id.
  struct Registered {
    Value Data;
    std::size_t Node = NoNode;
  };

  std::int32_t ReadHeader() {
    if (_in.Remaining() == 0) _in.Fail("empty stream");
    const std::uint8_t first = _in.ReadByte("record type");
    if (first != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
      throw Error("not an MS-NRBF stream: the first record is not a SerializedStreamHeader", 0);
    }
    const std::int32_t rootId = _in.ReadInt32("RootId");
    // Read only to move past it; the value is not used.
    _in.ReadInt32("HeaderId");
    const std::int32_t major = _in.ReadInt32("MajorVersion");
    const std::int32_t minor = _in.ReadInt32("MinorVersion");
    if (major != 1 || minor != 0) {
      _in.Fail("unsupported stream version " + std::to_string(major) + "." + std::to_string(minor));
    }
    return rootId;
  }

  // The next record type, after any BinaryLibrary records (which may precede any record).
  RecordType NextRecord(std::string_view where) {
    while (true) {
      // Taken before the type byte is read, and again after each library, so an error points at
      // the offending record.
      const std::size_t offset = _in.Offset();
      const std::uint8_t code = _in.ReadByte(where);
      const auto type = static_cast<RecordType>(code);
      switch (type) {
        // The `continue` restarts the while loop, so any number of library records in a row are
        // absorbed before a type is returned.
        case RecordType::BinaryLibrary: ReadLibrary(offset); continue;
        case RecordType::MethodCall:
        case RecordType::MethodReturn:
          throw Error("remoting " + std::string(ToString(type)) + " records are not accepted", offset);
        default: break;
      }
      // The cast above accepts any byte, so codes past the last known record type must be stopped
      // before callers switch on them.
      if (code > static_cast<std::uint8_t>(RecordType::ArraySingleString)) {
        throw Error("unknown record type " + std::to_string(code), offset);
      }
      if (type == RecordType::SerializedStreamHeader) throw Error("a second SerializedStreamHeader", offset);
      return type;
    }
  }

  void ReadLibrary(std::size_t offset) {
    const std::int32_t id = _in.ReadInt32("LibraryId");
    std::string name = _in.ReadString("LibraryName");
    // The first definition stays and a repeated id is an error, unlike class layouts, where the
    // later one replaces the earlier.
    if (!_libraries.emplace(id, std::move(name)).second) {
      throw Error("duplicate library id " + std::to_string(id), offset);
    }
  }

  const std::string& Library(std::int32_t id) {
    const auto found = _libraries.find(id);
    if (found == _libraries.end()) _in.Fail("unknown library id " + std::to_string(id));
    return found->second;
  }

  // Draws on one budget for the whole stream. With MaxElements 10, a class of 6 members leaves 4,
  // and a following object array of 5 fails. Comparing before subtracting keeps the unsigned
  // counter from wrapping.
  void Charge(std::size_t count, std::string_view what) {
    if (count > _elementsLeft) {
      _in.Fail(std::string(what) + " exceeds the limit of " + std::to_string(_options.MaxElements) +
               " values per stream");
    }
    _elementsLeft -= count;
  }

  std::int32_t ReadCount(std::string_view what) {
    const std::int32_t count = _in.ReadInt32(what);
    // Callers cast the count to an unsigned size, where a negative number would turn into a huge
    // one.
    if (count < 0) _in.Fail("negative " + std::string(what) + " " + std::to_string(count));
    return count;
  }

  void Register(std::int32_t id, const Value& value, std::size_t node, std::size_t offset) {
    // emplace leaves an existing entry alone and reports false, so a repeated id cannot replace an
    // object that is already registered.
    if (!_objects.emplace(id, Registered{value, node}).second) {
      throw Error("duplicate object id " + std::to_string(id), offset);
    }
  }

  std::size_t NewNode(std::string name, std::size_t parent) {
    _nodes.push_back(GraphNode{std::move(name), {}});
    const std::size_t index = _nodes.size() - 1;
    // Nodes are named by index because the vector may move its elements as it grows. The parent
    // must have its node before its children are read.
    if (parent != NoNode) _nodes[parent].Children.push_back(Edge{index, 0});
    return index;
  }

  void CheckDepth(int depth) {
    // Top-level records have depth 1. With MaxDepth 2, a class inside a top-level class is read,
    // and one nested a level further throws. This bounds the recursion while reading; depth gained
    // through references is left to CheckGraph.
    if (depth > _options.MaxDepth) {
      _in.Fail("records nested deeper than " + std::to_string(_options.MaxDepth));
    }
  }

  // Reads a record that defines an object (class, string, array) and registers its id when it
  // can be referenced. Returns a null value for record types that define no object.
  Value ReadReferenceable(RecordType type, int depth, std::size_t parent, std::int32_t& id, bool isInline) {
    // The caller has already read the type byte, so the record starts one byte back.
    const std::size_t offset = _in.Offset() - 1;
    switch (type) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: {
        std::size_t node = NoNode;
        auto object = ReadClass(type, depth, parent, id, node);
        // An object written inside its holder counts as a value type; one at top level, reached
        // through references, does not.
        object->SetValueType(isInline);
        Value value(std::move(object));
        // Inline value types carry ids no reference can name (negative in practice, and not
        // always unique), so only a top-level record or a positive inline id is registered.
        if (!isInline || id > 0) Register(id, value, node, offset);
        return value;
      }
      // Strings hold no other values, so they need neither a graph node nor a depth check.
      case RecordType::BinaryObjectString: {
        id = _in.ReadInt32("ObjectId");
        Value value(std::make_shared<const std::string>(_in.ReadString("BinaryObjectString")));
        Register(id, value, NoNode, offset);
        return value;
      }
      case RecordType::ArraySinglePrimitive: {
        CheckDepth(depth);
        id = _in.ReadInt32("ObjectId");
        const std::int32_t length = ReadCount("array length");
        const auto elementType = ReadPrimitiveType("array element type");
        Value value(ReadPrimitiveElements(elementType, length));
        // Registered without a node: primitive elements cannot refer to anything, so this array
        // can never be part of a cycle.
        Register(id, value, NoNode, offset);
        return value;
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        CheckDepth(depth);
        id = _in.ReadInt32("ObjectId");
        const std::int32_t length = ReadCount("array length");
        const MemberType elementType =
            type == RecordType::ArraySingleString ? MemberType::OfString() : MemberType::OfObject();
        std::size_t node = NoNode;
        Value value(ReadObjectElements(elementType, length, depth, parent, node));
        Register(id, value, node, offset);
        return value;
      }
      case RecordType::BinaryArray: return ReadBinaryArray(depth, parent, id, offset);
      // The null value tells both callers to reject the record with a message that fits their
      // place.
      default: return Value();
    }
  }

  PrimitiveType ReadPrimitiveType(std::string_view what) {
    const std::uint8_t code = _in.ReadByte(what);
    const auto type = static_cast<PrimitiveType>(code);
    // Null and String are codes of the enumeration too, but they hold no primitive value and are
    // refused here.
    if (!IsValuePrimitive(type)) _in.Fail("invalid " + std::string(what) + " " + std::to_string(code));
    return type;
  }

  BinaryType ReadBinaryType() {
    const std::uint8_t code = _in.ReadByte("BinaryTypeEnum");
    if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
      _in.Fail("invalid binary type " + std::to_string(code));
    }
    return static_cast<BinaryType>(code);
  }

  // Only some kinds are followed by extra data: a primitive code, a class name, or a class name
  // with a library id. The others consume no bytes, so reading anything for them would shift the
  // rest of the stream.
  MemberType ReadAdditionalInfo(BinaryType kind) {
    switch (kind) {
      case BinaryType::Primitive: return MemberType::OfPrimitive(ReadPrimitiveType("primitive member type"));
      case BinaryType::PrimitiveArray: return MemberType::OfPrimitiveArray(ReadPrimitiveType("array element type"));
      case BinaryType::SystemClass: return MemberType::OfSystemClass(_in.ReadString("class name"));
      case BinaryType::Class: {
        std::string name = _in.ReadString("class name");
        const std::int32_t libraryId = _in.ReadInt32("LibraryId");
        // The library must already have been read, since Library fails on an unknown id.
        return MemberType::OfClass(std::move(name), Library(libraryId));
      }
      case BinaryType::String: return MemberType::OfString();
      case BinaryType::Object: return MemberType::OfObject();
      case BinaryType::ObjectArray: return MemberType::OfObjectArray();
      case BinaryType::StringArray: return MemberType::OfStringArray();
    }
    return MemberType::OfObject();
  }

  std::shared_ptr<ClassObject> ReadClass(RecordType type, int depth, std::size_t parent, std::int32_t& id,
                                         std::size_t& node) {
    CheckDepth(depth);
    const std::size_t offset = _in.Offset() - 1;
    id = _in.ReadInt32("ObjectId");
    std::shared_ptr<const ClassMetadata> metadata;
    if (type == RecordType::ClassWithId) {
      const std::int32_t metadataId = _in.ReadInt32("MetadataId");
      // The id may belong to any earlier class record, including another ClassWithId, because each
      // class record stores its layout under its own id.
      const auto found = _metadata.find(metadataId);
      if (found == _metadata.end()) {
        throw Error("ClassWithId refers to unknown metadata id " + std::to_string(metadataId), offset);
      }
      metadata = found->second;
    } else {
      metadata = ReadClassMetadata(type);
    }
    // A later definition with the same id wins, as inline value types may repeat ids.
    _metadata[id] = metadata;

    const std::size_t count = metadata->MemberNames.size();
    // Charged before the members are created, because a short ClassWithId record can ask for a
    // large layout again.
    Charge(count, "class members");
    auto object = ClassObject::Make(metadata->ClassName, metadata->LibraryName);
    object->Members().reserve(count);
    // All members are added as nulls before any value is read. The vector then keeps its size, and
    // the slot pointers saved for references stay valid.
    for (std::size_t i = 0; i < count; ++i) {
      object->Add(metadata->MemberNames[i], metadata->MemberTypes[i], Value());
    }
    // The node must exist before ReadValues runs, since nested values and references attach their
    // edges to it.
    node = NewNode("class " + metadata->ClassName, parent);
    std::vector<Member>& members = object->Members();
    ReadValues(
        count, [&](std::size_t i) { return &members[i].Data; },
        [&](std::size_t i) -> const MemberType& { return members[i].Type; }, depth, node);
    return object;
  }

  // Follows the stream order: class name, member count, names, then for typed records all kinds
  // and all additional infos, and last the library id when the record has one.
  std::shared_ptr<const ClassMetadata> ReadClassMetadata(RecordType type) {
    auto metadata = std::make_shared<ClassMetadata>();
    metadata->ClassName = _in.ReadString("class name");
    const std::int32_t count = ReadCount("member count");
    // Every member name takes at least one byte, which bounds a hostile count.
    _in.Require(static_cast<std::size_t>(count), "member names");
    metadata->MemberNames.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) metadata->MemberNames.push_back(_in.ReadString("member name"));

    const bool hasTypes =
        type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes;
    if (hasTypes) {
      std::vector<BinaryType> kinds;
      kinds.reserve(static_cast<std::size_t>(count));
      // The kinds come as one block ahead of the additional infos, so two loops are needed. For an
      // Int32 and a String member the stream has two kind bytes, then one primitive code for the
      // Int32 and nothing for the String.
      for (std::int32_t i = 0; i < count; ++i) kinds.push_back(ReadBinaryType());
      metadata->MemberTypes.reserve(kinds.size());
      for (BinaryType kind : kinds) metadata->MemberTypes.push_back(ReadAdditionalInfo(kind));
    }
    const bool hasLibrary = type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers;
    // Must be read before the resolver is called below, because the resolver is given the library
    // name.
    if (hasLibrary) metadata->LibraryName = Library(_in.ReadInt32("LibraryId"));

    if (!hasTypes) {
      std::optional<std::vector<MemberType>> types;
      // Records without types leave the layout open, so the caller's resolver may supply it. This
      // matters for primitive members, which are stored as bare bytes and can be read only when
      // their type is known.
      if (_options.ResolveMemberTypes) {
        types = _options.ResolveMemberTypes(metadata->ClassName, metadata->LibraryName, metadata->MemberNames);
      }
      if (types) {
        // A wrong count would break the pairing of names and types that ReadClass relies on.
        if (types->size() != metadata->MemberNames.size()) {
          _in.Fail("member types given for class " + metadata->ClassName + " do not match its " +
                   std::to_string(count) + " members");
        }
        metadata->MemberTypes = std::move(*types);
      } else {
        // Without resolved types every member is taken as Object, so each value must then be a
        // full record.
        metadata->MemberTypes.assign(metadata->MemberNames.size(), MemberType::OfObject());
      }
    }
    return metadata;
  }

  // Reads `count` values; slotAt(i) is where value i goes, typeAt(i) its declared type.
  template <class SlotAt, class TypeAt>
  void ReadValues(std::size_t count, SlotAt slotAt, TypeAt typeAt, int depth, std::size_t node) {
    std::size_t i = 0;
    while (i < count) {
      const MemberType& type = typeAt(i);
      // A value declared primitive has no record type byte in front, so it is read directly.
      if (type.Kind == BinaryType::Primitive) {
        *slotAt(i) = _in.ReadPrimitive(type.PrimitiveKind);
        ++i;
        continue;
      }
      const std::size_t offset = _in.Offset();
      // A result of 0 means that one slot was filled or noted as a reference; any other number is
      // a run of nulls beginning at slot i.
      const std::size_t nulls = ReadValue(slotAt(i), depth, node);
      if (nulls == 0) {
        ++i;
        continue;
      }
      // Checked before the loop below, which would otherwise ask for types past the end. With 5
      // values and i at 1, a run of 3 covers slots 1 to 3 and reading goes on at 4, while a run of
      // 5 throws because 4 remain.
      if (nulls > count - i) {
        throw Error(
            "a run of " + std::to_string(nulls) + " nulls where " + std::to_string(count - i) + " values remain",
            offset);
      }
      // A primitive slot cannot be null, so the run may not pass over one.
      for (std::size_t j = i; j < i + nulls; ++j) {
        if (typeAt(j).Kind == BinaryType::Primitive) throw Error("a null run covers a primitive member", offset);
      }
      // The skipped slots need no write, as they were created null.
      i += nulls;
    }
  }

  // Reads one value record into the slot; returns the number of nulls for a null record, else 0.
  std::size_t ReadValue(Value* slot, int depth, std::size_t node) {
    const std::size_t offset = _in.Offset();
    const RecordType type = NextRecord("a value record");
    switch (type) {
      case RecordType::MemberReference: {
        const std::int32_t target = _in.ReadInt32("IdRef");
        // The slot stays null for now. The fixup serves the later linking and the edge serves the
        // cycle and depth check, so both must be recorded.
        _fixups.push_back(Fixup{slot, target, offset});
        _nodes[node].Children.push_back(Edge{NoNode, target});
        return 0;
      }
      case RecordType::ObjectNull: return 1;
      case RecordType::ObjectNullMultiple256: {
        const std::uint8_t count = _in.ReadByte("null count");
        // A count of 0 would look to ReadValues like one value read, and the slot would silently
        // stay null.
        if (count == 0) throw Error("an empty null run", offset);
        return count;
      }
      case RecordType::ObjectNullMultiple: {
        const std::int32_t count = _in.ReadInt32("null count");
        if (count <= 0) throw Error("a null run of " + std::to_string(count), offset);
        return static_cast<std::size_t>(count);
      }
      case RecordType::MemberPrimitiveTyped: {
        // Here the primitive carries its own type code, which lets a slot declared as Object hold,
        // for example, an Int32.
        const PrimitiveType primitiveType = ReadPrimitiveType("MemberPrimitiveTyped type");
        *slot = _in.ReadPrimitive(primitiveType);
        return 0;
      }
      default: break;
    }
    std::int32_t id = 0;
    // The only place where the depth grows. Passing this node as parent makes the new object its
    // child in the graph.
    Value value = ReadReferenceable(type, depth + 1, node, id, true);
    // Null records were handled above, so a null value here can only mean a record type that does
    // not belong in a value position, such as MessageEnd.
    if (value.IsNull()) {
      throw Error("unexpected " + std::string(ToString(type)) + " record where a value was expected", offset);
    }
    *slot = std::move(value);
    return 0;
  }

  std::shared_ptr<PrimitiveArray> ReadPrimitiveElements(PrimitiveType elementType, std::int32_t length) {
    const auto count = static_cast<std::size_t>(length);
    // Bounded by the bytes that remain before anything is allocated.
    if (count > _in.Remaining() / ByteReader::MinimumSize(elementType)) {
      _in.Fail("array of " + std::to_string(count) + " " + std::string(ToString(elementType)) + " values exceeds the " +
               std::to_string(_in.Remaining()) + " bytes that remain");
    }
    // Decimals are kept as strings, which can take far more memory than their bytes in the stream,
    // so the byte bound alone is not enough.
    if (elementType == PrimitiveType::Decimal) Charge(count, "Decimal array elements");
    // Turns the runtime kind into the C++ type T, so the loop fills a vector of exactly that type.
    return VisitPrimitiveType(elementType, [&](auto kind) {
      using T = typename decltype(kind)::type;
      std::vector<T> items;
      items.reserve(count);
      for (std::size_t i = 0; i < count; ++i) items.push_back(_in.ReadValue<T>());
      return PrimitiveArray::Of(std::move(items));
    });
  }

  std::shared_ptr<ObjectArray> ReadObjectElements(MemberType elementType, std::int32_t length, int depth,
                                                  std::size_t parent, std::size_t& node) {
    const auto count = static_cast<std::size_t>(length);
    // The remaining bytes cannot bound this length, because a null run of a few bytes may cover a
    // huge array. The element budget does so instead, and must be charged before the resize.
    Charge(count, "array elements");
    auto array = ObjectArray::Make(std::move(elementType));
    // Gives the array its final size with null values, so slot addresses stay fixed while the
    // elements are read.
    array->Items().resize(count);
    node = NewNode("array of " + array->ElementType().Describe(), parent);
    std::vector<Value>& items = array->Items();
    const MemberType& type = array->ElementType();
    ReadValues(
        count, [&](std::size_t i) { return &items[i]; }, [&](std::size_t) -> const MemberType& { return type; }, depth,
        node);
    return array;
  }

  Value ReadBinaryArray(int depth, std::size_t parent, std::int32_t& id, std::size_t offset) {
    CheckDepth(depth);
    id = _in.ReadInt32("ObjectId");
    const std::uint8_t shapeCode = _in.ReadByte("BinaryArrayTypeEnum");
    if (shapeCode > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
      _in.Fail("invalid binary array type " + std::to_string(shapeCode));
    }
    const auto shape = static_cast<BinaryArrayType>(shapeCode);
    // Arrays with lower bounds or several dimensions are refused before their further fields are
    // read, as their layout differs from what follows here.
    if (shape != BinaryArrayType::Single && shape != BinaryArrayType::Jagged) {
      _in.Fail("BinaryArray of kind " + std::string(ToString(shape)) +
               " is not supported (only single-dimension and jagged arrays are)");
    }
    const std::int32_t rank = _in.ReadInt32("Rank");
    if (rank != 1) _in.Fail("BinaryArray of rank " + std::to_string(rank) + " is not supported");
    const std::int32_t length = ReadCount("array length");
    const BinaryType kind = ReadBinaryType();
    MemberType elementType = ReadAdditionalInfo(kind);
    // Primitive elements are stored bare and fill a PrimitiveArray, which needs no graph node.
    if (kind == BinaryType::Primitive) {
      Value value(ReadPrimitiveElements(elementType.PrimitiveKind, length));
      Register(id, value, NoNode, offset);
      return value;
    }
    std::size_t node = NoNode;
    auto array = ReadObjectElements(std::move(elementType), length, depth, parent, node);
    array->SetJagged(shape == BinaryArrayType::Jagged);
    Value value(std::move(array));
    Register(id, value, node, offset);
    return value;
  }

  // Every reference must name a defined object; the graph of nodes must be acyclic and no path
  // may be longer than the depth cap. Iterative, so a hostile graph cannot exhaust the stack.
  void CheckGraph() {
    // Runs first because the walk below looks up each target without a further check.
    for (const Fixup& fixup : _fixups) {
      if (!_objects.contains(fixup.TargetId)) {
        throw Error("reference to object id " + std::to_string(fixup.TargetId) + ", which the stream never defines",
                    fixup.Offset);
      }
    }
    // Open marks the nodes on the current path, and Done those whose whole subtree has been
    // checked.
    enum class State : std::uint8_t { New, Open, Done };
    std::vector<State> states(_nodes.size(), State::New);
    // The height of a node is the number of nodes on the longest path down from it, counting
    // itself.
    std::vector<int> heights(_nodes.size(), 0);
    struct Frame {
      std::size_t Node;
      std::size_t NextChild;
    };
    std::vector<Frame> stack;
    // Each node is tried as a start, because objects the root does not reach are linked too.
    for (std::size_t start = 0; start < _nodes.size(); ++start) {
      if (states[start] != State::New) continue;
      states[start] = State::Open;
      stack.push_back(Frame{start, 0});
      while (!stack.empty()) {
        Frame& frame = stack.back();
        const GraphNode& current = _nodes[frame.Node];
        // All children are Done by now, so their heights are final.
        if (frame.NextChild == current.Children.size()) {
          // If A holds B and B holds C, the heights are 1 for C, 2 for B and 3 for A, so a
          // MaxDepth of 2 throws at A. Strings and primitive arrays add nothing.
          int height = 1;
          for (const Edge& edge : current.Children) {
            const std::size_t child = edge.Node != NoNode ? edge.Node : _objects.at(edge.TargetId).Node;
            if (child != NoNode) height = std::max(height, heights[child] + 1);
          }
          if (height > _options.MaxDepth) {
            throw Error("the object graph is nested deeper than " + std::to_string(_options.MaxDepth));
          }
          heights[frame.Node] = height;
          states[frame.Node] = State::Done;
          stack.pop_back();
          continue;
        }
        // The counter must advance before the push below, which may move the stack and leave
        // `frame` dangling.
        const Edge& edge = current.Children[frame.NextChild++];
        const std::size_t child = edge.Node != NoNode ? edge.Node : _objects.at(edge.TargetId).Node;
        // An object shared by several holders is walked only once; later holders reuse its stored
        // height.
        if (child == NoNode || states[child] == State::Done) continue;
        // Meeting a node that is still on the path closes a loop, as when A holds B and B refers
        // back to A.
        if (states[child] == State::Open) {
          throw Error("the object graph has a cycle through " + _nodes[child].Name);
        }
        states[child] = State::Open;
        stack.push_back(Frame{child, 0});
      }
    }
  }

  ByteReader _in;
  const ReadOptions& _options;
  // The part of MaxElements not yet spent; it only goes down.
  std::size_t _elementsLeft;
  std::unordered_map<std::int32_t, std::string> _libraries;
  // Layouts are shared, so a ClassWithId record adds an entry without copying the names and types.
  std::unordered_map<std::int32_t, std::shared_ptr<const ClassMetadata>> _metadata;
  std::unordered_map<std::int32_t, Registered> _objects;
  std::vector<Fixup> _fixups;
  std::vector<GraphNode> _nodes;
};

}  // namespace

Value Read(std::span<const std::uint8_t> bytes, const ReadOptions& options) {
  // The reader and its tables live only for this call; on an Error the partly built objects are
  // dropped still unlinked.
  StreamReader reader(bytes, options);
  return reader.ReadStream();
}

ReadResult TryRead(std::span<const std::uint8_t> bytes, const ReadOptions& options) noexcept {
  ReadResult result;
  try {
    // Root is assigned only once Read has returned, so a failure leaves it at its default and
    // fills Message instead.
    result.Root = Read(bytes, options);
  } catch (const Error& error) {
    result.Message = error.what();
  } catch (const std::bad_alloc&) {
    result.Message = "out of memory while reading the stream";
  } catch (const std::exception& error) {
    result.Message = std::string("unexpected failure while reading the stream: ") + error.what();
  }
  return result;
}

}  // namespace Engine::Nrbf

// Streams written by Mono's BinaryFormatter: the reader must decode them, and the writer must
// reproduce them byte for byte, from the decoded graph and from a graph built by hand.
#include <gtest/gtest.h>

#include <map>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/NrbfTestSupport.h"

namespace NrbfTest {
namespace {

TEST(NrbfFixture, ReadsMonoSaveGraph) {
  const auto bytes = Fixture("save.bin");
  ASSERT_FALSE(bytes.empty());
  const Value root = Read(bytes);
  const ClassObject& save = root.AsObject();
  EXPECT_EQ(save.ClassName(), "Nrbf.Test.Save");
  EXPECT_EQ(save.LibraryName(), MonoLibrary);
  EXPECT_EQ(save.GetInt32("Version"), 2);
  EXPECT_EQ(save.GetObject("Missing"), nullptr);
  EXPECT_FLOAT_EQ(save.GetSingle("Volume"), 0.5f);
  EXPECT_DOUBLE_EQ(save.GetDouble("CloseTime"), 1700000000.25);
  EXPECT_EQ(save.GetInt64("Big"), -1);
  EXPECT_EQ(save.GetString("Title"), "Gr\u00fc\u00dfe");
  EXPECT_EQ(save.GetInt32("Boxed"), 7);
  EXPECT_EQ(save.FindMember("Boxed")->Type.Kind, BinaryType::Object);

  // Forward references resolve, and one object referred to twice is one shared node.
  const auto first = save.GetObject("_first");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetString("Name"), "Ava");
  EXPECT_EQ(first->GetObject("Coins"), save.GetObject("Shared"));
  EXPECT_EQ(save.GetObject("Shared"), save.GetObject("SharedAgain"));
  EXPECT_DOUBLE_EQ(save.GetObject("Shared")->GetDouble("_precision"), 1.5);
  // The second hero is a ClassWithId record that reuses the first hero's layout.
  const auto second = save.GetObject("_second");
  EXPECT_EQ(second->ClassName(), "Nrbf.Test.Hero");
  EXPECT_EQ(second->GetInt32("Level"), 1);
  EXPECT_EQ(second->GetObject("Coins"), nullptr);

  // Enumerations are inline value types with value__.
  EXPECT_EQ(EnumValue(*save.GetObject("Mood"), "Nrbf.Test.Mood"), 2);
  EXPECT_TRUE(save.GetObject("Mood")->IsValueType());
  EXPECT_EQ(EnumValue(*first->GetObject("Mood"), "Nrbf.Test.Mood"), 1);
  EXPECT_EQ(EnumValue(*second->GetObject("Mood"), "Nrbf.Test.Mood"), 0);

  EXPECT_EQ(save.GetPrimitiveArray("Stars")->Items<std::int32_t>(), (std::vector<std::int32_t>{3, 2, 1}));
  EXPECT_EQ(save.GetPrimitiveArray("Seen")->Items<bool>(), (std::vector<bool>{true, false}));
  // The list's capacity (4) exceeds its size (3); only the used part is its content.
  const auto wins = save.GetObject("Wins");
  EXPECT_EQ(wins->ClassName(), GenericListClassName(PrimitiveType::Int32));
  EXPECT_EQ(wins->GetPrimitiveArray("_items")->Length(), 4u);
  EXPECT_EQ(ListValues<std::int32_t>(*wins), (std::vector<std::int32_t>{1, 0, 2}));
  EXPECT_TRUE(ListValues<bool>(*save.GetObject("Flags")).empty());
}

TEST(NrbfFixture, WriterMatchesMonoForHandBuiltGraph) { EXPECT_EQ(Write(SampleSave()), Fixture("save.bin")); }

// Reading a Mono stream and writing the graph again gives the same bytes: every record form
// the writer uses (and the ids it assigns) is the platform's own.
TEST(NrbfFixture, ReadThenWriteReproducesMonoBytes) {
  for (const char* name : {"save.bin", "primitives.bin", "arrays.bin", "string.bin"}) {
    SCOPED_TRACE(name);
    const auto bytes = Fixture(name);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(Write(Read(bytes)), bytes);
  }
}

TEST(NrbfFixture, ReadsEveryPrimitiveKind) {
  const Value root = Read(Fixture("primitives.bin"));
  const ClassObject& values = root.AsObject();
  EXPECT_EQ(values.GetBool("Bool"), true);
  EXPECT_EQ(values.GetPrimitive<std::uint8_t>("Byte"), 200);
  EXPECT_EQ(values.GetPrimitive<Char>("Char").CodePoint, U'\u00e9');
  EXPECT_EQ(values.GetPrimitive<Decimal>("Decimal").Text, "1.5");
  EXPECT_DOUBLE_EQ(values.GetDouble("Double"), -2.5);
  EXPECT_EQ(values.GetPrimitive<std::int16_t>("Int16"), -300);
  EXPECT_EQ(values.GetInt32("Int32"), -70000);
  EXPECT_EQ(values.GetInt64("Int64"), -5000000000LL);
  EXPECT_EQ(values.GetPrimitive<std::int8_t>("SByte"), -5);
  EXPECT_FLOAT_EQ(values.GetSingle("Single"), 1.25f);
  EXPECT_EQ(values.GetPrimitive<TimeSpan>("TimeSpan").Ticks, 77);
  const DateTime date = values.GetPrimitive<DateTime>("DateTime");
  EXPECT_EQ(date.Kind(), 1);                      // UTC
  EXPECT_EQ(date.Ticks(), 637135310450000000LL);  // 2020-01-02 03:04:05
  EXPECT_EQ(values.GetPrimitive<std::uint16_t>("UInt16"), 60000);
  EXPECT_EQ(values.GetPrimitive<std::uint32_t>("UInt32"), 4000000000u);
  EXPECT_EQ(values.GetPrimitive<std::uint64_t>("UInt64"), 18000000000000000000ull);
  EXPECT_EQ(values.GetPrimitiveArray("Chars")->Items<Char>(), (std::vector<Char>{{U'a'}, {U'\u20ac'}}));
  EXPECT_EQ(values.GetPrimitiveArray("Doubles")->Items<double>(), (std::vector<double>{0.5, -1}));
}

TEST(NrbfFixture, ReadsObjectAndStringArraysWithNullRuns) {
  const Value root = Read(Fixture("arrays.bin"));
  const ClassObject& arrays = root.AsObject();

  // object[300]: a string, a boxed int, a reference to the string[] member, then 297 nulls (ObjectNullMultiple).
  const auto objects = arrays.GetObjectArray("Objects");
  ASSERT_EQ(objects->Items().size(), 300u);
  EXPECT_EQ(objects->Items()[0].AsString(), "first");
  EXPECT_EQ(objects->Items()[1].AsInt32(), 5);
  EXPECT_EQ(objects->Items()[2].ObjectArrayOrNull(), arrays.GetObjectArray("Strings"));
  EXPECT_TRUE(objects->Items()[299].IsNull());

  // string[] with a run of two nulls (ObjectNullMultiple256).
  const auto& strings = arrays.GetObjectArray("Strings")->Items();
  ASSERT_EQ(strings.size(), 4u);
  EXPECT_EQ(strings[0].AsString(), "a");
  EXPECT_TRUE(strings[1].IsNull() && strings[2].IsNull());
  EXPECT_EQ(strings[3].AsString(), "b");

  // Hero[] and int[][] are BinaryArray records.
  const auto heroes = arrays.GetObjectArray("Heroes");
  EXPECT_EQ(heroes->ElementType(), MemberType::OfClass("Nrbf.Test.Hero", MonoLibrary));
  EXPECT_EQ(heroes->Items()[0].AsObject().GetString("Name"), "Cy");
  EXPECT_TRUE(heroes->Items()[1].IsNull());
  const auto jagged = arrays.GetObjectArray("Jagged");
  EXPECT_TRUE(jagged->IsJagged());
  EXPECT_EQ(jagged->Items()[0].AsPrimitiveArray().Items<std::int32_t>(), (std::vector<std::int32_t>{1, 2}));

  const auto names = arrays.GetObject("Names");
  EXPECT_EQ(ListSize(*names), 1);
  EXPECT_EQ(names->GetObjectArray("_items")->Items()[0].AsString(), "x");
}

TEST(NrbfFixture, ReadsRootString) { EXPECT_EQ(Read(Fixture("string.bin")).AsString(), "just text"); }

// Mono writes classes without member types (TypesWhenNeeded) with primitives still raw, so
// such a stream decodes only when the caller names the member types.
TEST(NrbfFixture, UntypedClassesNeedMemberTypes) {
  const auto bytes = Fixture("untyped.bin");
  EXPECT_FALSE(TryRead(bytes).Ok());

  // Take the member types from the typed stream of the same graph.
  const Value typed = Read(Fixture("save.bin"));
  std::map<std::string, std::vector<MemberType>> known;
  std::vector<std::shared_ptr<ClassObject>> pending{typed.ObjectOrNull()};
  while (!pending.empty()) {
    auto object = pending.back();
    pending.pop_back();
    std::vector<MemberType> types;
    for (const Member& member : object->Members()) {
      types.push_back(member.Type);
      if (member.Data.Kind() == ValueKind::Object) pending.push_back(member.Data.ObjectOrNull());
    }
    known[object->ClassName()] = types;
  }
  ReadOptions options;
  options.ResolveMemberTypes = [&](std::string_view className, std::string_view,
                                   const std::vector<std::string>&) -> std::optional<std::vector<MemberType>> {
    const auto found = known.find(std::string(className));
    if (found == known.end()) return std::nullopt;
    return found->second;
  };
  const Value root = Read(bytes, options);
  EXPECT_EQ(root.AsObject().GetObject("_first")->GetString("Name"), "Ava");
  EXPECT_EQ(EnumValue(*root.AsObject().GetObject("Mood"), "Nrbf.Test.Mood"), 2);
  EXPECT_EQ(ListValues<std::int32_t>(*root.AsObject().GetObject("Wins")), (std::vector<std::int32_t>{1, 0, 2}));
}

}  // namespace
}  // namespace NrbfTest

// The writer beyond the Mono fixtures: value round trips at the edges of each encoding, and
// the errors a mapping layer gets for a graph the format cannot carry.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/NrbfTestSupport.h"

namespace NrbfTest {
namespace {

// Each value sits at a limit of its type or encoding, where a narrowed, signed or rounded copy
// would show. The checks below follow from that: plain equality cannot tell -0.0 from 0.0, and a
// NaN is unequal even to itself, so those two use signbit and isnan.
TEST(NrbfWriter, RoundTripsEdgeValues) {
  // 20000 is above 16383, the largest length that two seven-bit groups hold, so the prefix is A0
  // 9C 01: 0x20 + 0x1C * 128 + 1 * 16384 = 20000.
  const std::string longText(20000, 'x');  // a three-byte length prefix
  auto object = ClassObject::Make("Edge", "Lib");
  object->AddPrimitive("MinInt", std::numeric_limits<std::int32_t>::min())
      .AddPrimitive("MaxLong", std::numeric_limits<std::int64_t>::max())
      .AddPrimitive("MaxULong", std::numeric_limits<std::uint64_t>::max())
      .AddPrimitive("NegZero", -0.0)
      .AddPrimitive("Nan", std::numeric_limits<float>::quiet_NaN())
      .AddPrimitive("Tiny", std::numeric_limits<double>::denorm_min())
      .AddPrimitive("Emoji", Char{U'\U0001F600'})
      .AddPrimitive("Stamp", DateTime{-1})
      .AddString("Empty", "")
      .AddString("Long", longText)
      .AddString("Mixed", "a\u00e9\u20ac\U0001F600");
  const Value back = Read(Write(Value(object)));
  const ClassObject& read = back.AsObject();
  EXPECT_EQ(read.GetInt32("MinInt"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(read.GetInt64("MaxLong"), std::numeric_limits<std::int64_t>::max());
  // With all 64 bits set, this value would come back as -1 if it went through a signed type.
  EXPECT_EQ(read.GetPrimitive<std::uint64_t>("MaxULong"), std::numeric_limits<std::uint64_t>::max());
  EXPECT_TRUE(std::signbit(read.GetDouble("NegZero")));
  EXPECT_TRUE(std::isnan(read.GetSingle("Nan")));
  // The smallest positive double is subnormal, so a conversion that flushes such values to zero,
  // or a detour through float, would lose it.
  EXPECT_EQ(read.GetDouble("Tiny"), std::numeric_limits<double>::denorm_min());
  // U+1F600 does not fit in 16 bits. Char therefore has to carry a whole code point and not one
  // UTF-16 unit.
  EXPECT_EQ(read.GetPrimitive<Char>("Emoji").CodePoint, U'\U0001F600');
  // -1 sets all the bits, so the two-bit kind reads 3. The upper bits must survive along with the
  // ticks.
  EXPECT_EQ(read.GetPrimitive<DateTime>("Stamp").Kind(), 3);
  EXPECT_EQ(read.GetString("Empty"), "");
  EXPECT_EQ(read.GetString("Long"), longText);
  // The four characters take 1, 2, 3 and 4 bytes in UTF-8, which covers each sequence length once.
  EXPECT_EQ(read.GetString("Mixed"), "a\u00e9\u20ac\U0001F600");
}

TEST(NrbfWriter, LengthPrefixUsesSevenBitGroups) {
  // Groups go out low bits first, and the top bit of a byte says that another follows. 127 still
  // fits in one byte; 128 is 0 + 1 * 128, giving 80 01; 16384 is 0 + 0 * 128 + 1 * 16384, giving
  // 80 80 01.
  for (const auto& [length, prefix] : std::vector<std::pair<std::size_t, std::vector<std::uint8_t>>>{
           {0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {16384, {0x80, 0x80, 0x01}}}) {
    // The string is the root, so its record comes straight after the header and the prefix starts
    // at 17 + 1 + 4 = 22. A change to the header or to the record layout moves this offset.
    const auto bytes = Write(Value::String(std::string(length, 'a')));
    // header (17), record type, object id, then the prefix
    const std::vector<std::uint8_t> written(bytes.begin() + 22,
                                            bytes.begin() + 22 + static_cast<std::ptrdiff_t>(prefix.size()));
    EXPECT_EQ(written, prefix) << length;
  }
}

TEST(NrbfWriter, SharedStringIsWrittenOnce) {
  auto object = ClassObject::Make("Pair", "Lib");
  // One Value goes into both A and B, so they share a string node, while AddString makes a
  // separate node for C from equal text. Sharing goes by node, not by content.
  const Value text = Value::String("same");
  object->Add("A", MemberType::OfString(), text).Add("B", MemberType::OfString(), text).AddString("C", "same");
  const auto bytes = Write(Value(object));
  const Value back = Read(bytes);
  EXPECT_EQ(back.AsObject().Get("A").StringNode(), back.AsObject().Get("B").StringNode());
  EXPECT_NE(back.AsObject().Get("A").StringNode(), back.AsObject().Get("C").StringNode());
  // Writing the graph that was read gives the same bytes, so the reader kept the sharing and the
  // writer numbers objects the same way each time.
  EXPECT_EQ(Write(back), bytes);
}

// One graph that must be refused. Build is a function so that the graph is made inside the running
// test, and Name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct BadGraph {
  const char* Name;
  std::function<Value()> Build;
  const char* Expected;
};

class NrbfWriterRejects : public testing::TestWithParam<BadGraph> {};

TEST_P(NrbfWriterRejects, Graph) {
  try {
    // Build runs inside the try as well, so a case passes whether the error comes from putting the
    // graph together or from writing it.
    Write(GetParam().Build());
    FAIL() << "written";
  } catch (const Error& error) {
    // Expected is a part of the message, which leaves the writer free to put more text around it.
    EXPECT_NE(std::string(error.what()).find(GetParam().Expected), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Graphs, NrbfWriterRejects,
                         testing::Values(BadGraph{"NullRoot", [] { return Value(); }, "root of a stream must be"},
                                         BadGraph{"PrimitiveRoot", [] { return Value(5); }, "root of a stream must be"},
                                         BadGraph{
                                             "PrimitiveOfOtherKind",
                                             [] {
                                               // The declared type and the held value are given
                                               // separately to Add, so they can disagree: 1.5f is a
                                               // Single in a member declared Int32.
                                               auto object = ClassObject::Make("C", "Lib");
                                               object->Add("X", MemberType::OfPrimitive(PrimitiveType::Int32), 1.5f);
                                               return Value(object);
                                             },
                                             "member 'X' of C is declared Primitive Int32 but holds primitive Single"},
                                         BadGraph{"StringMemberHoldingObject",
                                                  [] {
                                                    auto object = ClassObject::Make("C", "Lib");
                                                    object->Add("S", MemberType::OfString(),
                                                                Value(ClassObject::Make("D", "Lib")));
                                                    return Value(object);
                                                  },
                                                  "member 'S' of C is declared String but holds object of class D"},
                                         BadGraph{"ArrayOfOtherKind",
                                                  [] {
                                                    auto object = ClassObject::Make("C", "Lib");
                                                    object->Add("A", MemberType::OfPrimitiveArray(PrimitiveType::Int32),
                                                                Value(PrimitiveArray::Of<bool>({true})));
                                                    return Value(object);
                                                  },
                                                  "declared PrimitiveArray Int32 but holds array of Boolean"},
                                         BadGraph{"TwoLayoutsOfOneClass",
                                                  [] {
                                                    // Both objects share a class name and library, but a
                                                    // has the member Other and b has Extra. They are
                                                    // linked because the clash can only be noticed when
                                                    // both are in one graph.
                                                    auto a = ClassObject::Make("C", "Lib");
                                                    auto b = ClassObject::Make("C", "Lib");
                                                    a->AddObject("Other", b);
                                                    b->AddPrimitive("Extra", 1);
                                                    return Value(a);
                                                  },
                                                  "two objects of class C have different members"},
                                         BadGraph{"ClassMemberWithoutLibrary",
                                                  [] {
                                                    auto object = ClassObject::Make("C", "Lib");
                                                    // The member is null, so no object is there to
                                                    // supply the library of D. The declared type alone
                                                    // must name it.
                                                    object->Add("M", MemberType::OfClass("D", ""), Value());
                                                    return Value(object);
                                                  },
                                                  "needs a library name"}),
                         [](const testing::TestParamInfo<BadGraph>& info) { return std::string(info.param.Name); });

TEST(NrbfWriter, RejectsValueTypeThatContainsItself) {
  auto inner = ClassObject::Make("V", "Lib");
  inner->SetValueType(true);
  // The object holds itself, directly and as a value type. Value types are stored in place, so
  // writing this one would have no end, unlike a cycle of references, which can point back by id.
  inner->AddObject("Self", inner);
  auto root = ClassObject::Make("C", "Lib");
  root->AddObject("V", inner);
  try {
    Write(Value(root));
    // ADD_FAILURE records the failure and goes on, where FAIL would return at once and skip the
    // clean-up at the end of the test.
    ADD_FAILURE() << "written";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "value type V contains itself");
  }
  // Takes the object out of its own member, since a reference to itself would keep it alive after
  // the test.
  inner->Set("Self", Value());
}

// A graph with a reference cycle can be written (the platform allows it); our reader refuses it.
TEST(NrbfWriter, CycleIsWrittenButNotRead) {
  auto a = ClassObject::Make("Node", "Lib");
  auto b = ClassObject::Make("Node", "Lib");
  a->AddObject("Next", b);
  b->AddObject("Next", a);
  const auto bytes = Write(Value(a));
  b->Set("Next", Value());  // break the cycle so the test does not leak it
  // The links were cut after writing, so the bytes still hold a -> b -> a, and that is what the
  // reader meets.
  const ReadResult result = TryRead(bytes);
  EXPECT_NE(result.Message.find("cycle"), std::string::npos) << result.Message;
}

}  // namespace
}  // namespace NrbfTest

// The reader on hand-made streams: the record forms the writer never uses, and hostile input.
#include <gtest/gtest.h>

#include <functional>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/NrbfStreamBuilder.h"
#include "tests/engine/serialization/NrbfTestSupport.h"

namespace NrbfTest {
namespace {

// The smallest useful stream, spelled out: one object of class "P" with an Int32 member "X".
const std::vector<std::uint8_t> HandMadeStream = {
    0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,  // header: RootId 1, HeaderId -1
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,        // MajorVersion 1, MinorVersion 0
    0x0C, 0x02, 0x00, 0x00, 0x00, 0x03, 'L',  'i',  'b',   // BinaryLibrary 2 "Lib"
    0x05, 0x01, 0x00, 0x00, 0x00, 0x01, 'P',               // ClassWithMembersAndTypes, id 1, "P"
    0x01, 0x00, 0x00, 0x00, 0x01, 'X',                     // one member "X"
    0x00, 0x08,                                            // Primitive, Int32
    0x02, 0x00, 0x00, 0x00,                                // LibraryId 2
    0x2A, 0x00, 0x00, 0x00,                                // X = 42
    0x0B,                                                  // MessageEnd
};

// Comparing whole streams also pins down the ids: the writer must number the root 1 and the
// library 2, just as the hand-made bytes do.
TEST(NrbfReader, ReadsAndRewritesHandMadeStream) {
  const Value root = Read(HandMadeStream);
  EXPECT_EQ(root.AsObject().ClassName(), "P");
  EXPECT_EQ(root.AsObject().LibraryName(), "Lib");
  EXPECT_EQ(root.AsObject().GetInt32("X"), 42);
  EXPECT_EQ(Write(root), HandMadeStream);
}

TEST(NrbfReader, ResolvesForwardAndBackwardReferences) {
  // Root 1 refers forward to the string 5 and to object 3; object 3 refers back to that string.
  const auto bytes = StreamBuilder()
                         .Header()
                         .Library(2)
                         .Class(1, "Root", {{"Text", MemberType::OfString()}, {"Child", MemberType::OfObject()}})
                         .Reference(5)
                         .Reference(3)
                         .Class(3, "Child", {{"Same", MemberType::OfString()}})
                         .Record(RecordType::BinaryObjectString)
                         .Int32(5)
                         .String("shared")
                         .End()
                         .Bytes();
  const Value root = Read(bytes);
  const auto child = root.AsObject().GetObject("Child");
  EXPECT_EQ(root.AsObject().GetString("Text"), "shared");
  // Compares the string nodes as well as the text above, because both members refer to the one
  // string with id 5.
  EXPECT_EQ(child->Get("Same").StringNode(), root.AsObject().Get("Text").StringNode());
}

// Forms the platform may write that our writer does not: untyped classes whose values are all
// records, typed primitives, null runs across class members, a library record just before a
// value, a system class without types.
TEST(NrbfReader, AcceptsEquivalentRecordForms) {
  // The kind bytes 11 and 8 stand for Single and Int32. 0x3FC00000 has an exponent of zero and a
  // fraction of one half, which gives 1.5. The run of two nulls fills B and C, and library 3 takes
  // up no member, so the system class after it becomes D.
  const auto bytes = StreamBuilder()
                         .Header()
                         .Library(2)
                         .Record(RecordType::ClassWithMembers)
                         .Int32(1)
                         .String("Loose")
                         .Int32(4)
                         .String("A")
                         .String("B")
                         .String("C")
                         .String("D")
                         .Int32(2)
                         .Record(RecordType::MemberPrimitiveTyped)
                         .Byte(11)
                         .Int32(0x3FC00000)  // A = 1.5f
                         .Record(RecordType::ObjectNullMultiple256)
                         .Byte(2)  // B, C = null
                         .Library(3, "Other")
                         .Record(RecordType::SystemClassWithMembers)
                         .Int32(-4)
                         .String("System.Thing")
                         .Int32(1)
                         .String("V")
                         .Record(RecordType::MemberPrimitiveTyped)
                         .Byte(8)
                         .Int32(9)  // D = inline system object
                         .End()
                         .Bytes();
  const Value root = Read(bytes);
  const ClassObject& loose = root.AsObject();
  EXPECT_FLOAT_EQ(loose.GetSingle("A"), 1.5f);
  EXPECT_TRUE(loose.Get("B").IsNull());
  EXPECT_TRUE(loose.Get("C").IsNull());
  const auto inner = loose.GetObject("D");
  EXPECT_TRUE(inner->IsSystemClass());
  EXPECT_EQ(inner->GetInt32("V"), 9);
}

// One stream that must be refused. Name becomes part of the test name, so it must be unique and
// made of letters, digits or underscores. Build is a function, so the stream is put together when
// its test runs and not when the table is set up.
struct HostileCase {
  const char* Name;
  std::function<std::vector<std::uint8_t>()> Build;
  const char* Expected;  // a part of the error message
};

// Builds a linked list of top-level objects joined by references: Chain(3) gives 1 to 2, 2 to 3,
// and 3 to null. Node 1 always refers to node 2, so the length must be at least 2 or that
// reference would dangle.
std::vector<std::uint8_t> Chain(int length) {
  StreamBuilder stream;
  stream.Header().Library(2).NodeClass(1).Reference(2);
  for (int id = 2; id <= length; ++id) {
    // First the object's own id, then the id of the object whose class layout it reuses. Node 1
    // carries the only full class record, so every later node names 1.
    stream.Record(RecordType::ClassWithId).Int32(id).Int32(1);
    if (id < length) {
      stream.Reference(id + 1);
    } else {
      stream.Null();
    }
  }
  return stream.End().Bytes();
}

// Builds the same list shape without references: each object is written in place as the Next value
// of the one before it. InlineNesting(3) writes node 1, then -2, then -3, and a single null that
// ends the innermost. Nothing refers to the inner objects, which carry negative ids.
std::vector<std::uint8_t> InlineNesting(int depth) {
  StreamBuilder stream;
  stream.Header().Library(2).NodeClass(1);
  for (int i = 2; i <= depth; ++i) stream.Record(RecordType::ClassWithId).Int32(-i).Int32(1);
  stream.Null();
  return stream.End().Bytes();
}

class NrbfHostile : public testing::TestWithParam<HostileCase> {};

// Checks the reason as well as the refusal. A stream that fails for some other fault than the one
// it was built for fails this test.
TEST_P(NrbfHostile, FailsWithClearError) {
  const ReadResult result = TryRead(GetParam().Build());
  EXPECT_FALSE(result.Ok());
  EXPECT_NE(result.Message.find(GetParam().Expected), std::string::npos) << result.Message;
}

// The builder calls return a reference to the temporary, so without the move the return would copy
// it. Library id 2 is the one that Class and NodeClass use by default.
StreamBuilder Started() { return std::move(StreamBuilder().Header().Library(2)); }

// Many cases stop without End() right after the bad value. The expected message then also shows
// that the fault is reported before the reader runs out of input.
INSTANTIATE_TEST_SUITE_P(
    Streams, NrbfHostile,
    testing::Values(
        HostileCase{"Empty", [] { return std::vector<std::uint8_t>{}; }, "empty stream"},
        HostileCase{"NotAStream",
                    [] {
                      // The first byte is 0x7B, where a stream must begin with the header's record
                      // type 0.
                      return std::vector<std::uint8_t>{'{', '}'};
                    },
                    "not an MS-NRBF stream"},
        HostileCase{"Version",
                    [] {
                      // Spelled out because Header() writes version 1.0 only. The four numbers are
                      // root id 1, header id -1, major version 2 and minor version 0.
                      return StreamBuilder()
                          .Record(RecordType::SerializedStreamHeader)
                          .Int32(1)
                          .Int32(-1)
                          .Int32(2)
                          .Int32(0)
                          .Bytes();
                    },
                    "unsupported stream version 2.0"},
        HostileCase{"TruncatedHeader",
                    [] {
                      // The record type and just two of the four bytes of the root id.
                      return std::vector<std::uint8_t>{0, 1, 0};
                    },
                    "truncated stream"},
        HostileCase{"NoMessageEnd", [] { return Started().Bytes(); }, "truncated stream"},
        HostileCase{"UnknownRecord", [] { return Started().Byte(19).Bytes(); }, "unknown record type 19"},
        HostileCase{"MethodCall", [] { return Started().Record(RecordType::MethodCall).Bytes(); },
                    "MethodCall records are not accepted"},
        HostileCase{"SecondHeader", [] { return Started().Header().Bytes(); }, "second SerializedStreamHeader"},
        HostileCase{"NullAtTopLevel", [] { return Started().Null().End().Bytes(); },
                    "unexpected ObjectNull record at top level"},
        HostileCase{"MissingRoot",
                    [] {
                      // The header promises root 7, but the only object has id 1. The root may
                      // come anywhere in the stream, so this can be known only at the end, and the
                      // case therefore needs a proper End().
                      return StreamBuilder()
                          .Header(7)
                          .Record(RecordType::BinaryObjectString)
                          .Int32(1)
                          .String("x")
                          .End()
                          .Bytes();
                    },
                    "root object id 7 is not in the stream"},
        HostileCase{"FifthLengthByte",
                    [] {
                      // A length prefix holds seven bits per byte, lowest first, and a set top bit
                      // means that another byte follows. Four bytes give 28 bits, so the fifth may
                      // add only three more. Here 0x08 would set bit 31 and take the length past
                      // the largest Int32.
                      return Started()
                          .Record(RecordType::BinaryObjectString)
                          .Int32(1)
                          .Byte(0xFF)
                          .Byte(0xFF)
                          .Byte(0xFF)
                          .Byte(0xFF)
                          .Byte(0x08)
                          .Bytes();
                    },
                    "invalid string length prefix"},
        HostileCase{"StringLongerThanStream",
                    [] {
                      // The largest prefix that is still well formed: 0x07 shifted by 28 plus the
                      // 28 lower bits gives 2147483647. It must be refused because the stream does
                      // not hold that many bytes, not because of its form.
                      return Started()
                          .Record(RecordType::BinaryObjectString)
                          .Int32(1)
                          .Byte(0xFF)
                          .Byte(0xFF)
                          .Byte(0xFF)
                          .Byte(0xFF)
                          .Byte(0x07)
                          .Bytes();
                    },
                    "BinaryObjectString needs 2147483647 bytes"},
        HostileCase{"InvalidUtf8",
                    [] {
                      // 0xC3 opens a two-byte sequence and must be followed by a byte from 0x80 to
                      // 0xBF, which 0x28 is not. Both bytes that the length announces are there,
                      // so only the decoding can fail.
                      return Started()
                          .Record(RecordType::BinaryObjectString)
                          .Int32(1)
                          .Byte(2)
                          .Byte(0xC3)
                          .Byte(0x28)
                          .End()
                          .Bytes();
                    },
                    "invalid UTF-8"},
        HostileCase{"HugeMemberCount",
                    [] {
                      // Each name takes at least one byte for its length prefix, so a count can be
                      // checked against the bytes that remain before any name is read. That keeps
                      // a forged count from driving a huge allocation or loop.
                      return Started()
                          .Record(RecordType::ClassWithMembersAndTypes)
                          .Int32(1)
                          .String("C")
                          .Int32(0x7FFFFFFF)
                          .Bytes();
                    },
                    "member names needs 2147483647 bytes"},
        HostileCase{
            "NegativeMemberCount",
            [] {
              // A negative count needs its own check, since it would pass a test that only asks
              // whether the count is too large.
              return Started().Record(RecordType::ClassWithMembersAndTypes).Int32(1).String("C").Int32(-1).Bytes();
            },
            "negative member count"},
        HostileCase{"InvalidBinaryType",
                    [] {
                      // The binary types run from 0 to 7, so 8 is the first value outside the
                      // range.
                      return Started()
                          .Record(RecordType::ClassWithMembersAndTypes)
                          .Int32(1)
                          .String("C")
                          .Int32(1)
                          .String("m")
                          .Byte(8)
                          .Bytes();
                    },
                    "invalid binary type 8"},
        HostileCase{"InvalidPrimitiveType",
                    [] {
                      // Byte 0 declares a primitive member and the next byte names its kind. The
                      // kind 4 is a gap in the format's numbering, between Char 3 and Decimal 5,
                      // so a plain range check would let it through.
                      return Started()
                          .Record(RecordType::ClassWithMembersAndTypes)
                          .Int32(1)
                          .String("C")
                          .Int32(1)
                          .String("m")
                          .Byte(0)
                          .Byte(4)
                          .Bytes();
                    },
                    "invalid primitive member type 4"},
        HostileCase{"UnknownLibrary", [] { return StreamBuilder().Header().Class(1, "C", {}, 9).End().Bytes(); },
                    "unknown library id 9"},
        HostileCase{"DuplicateLibrary", [] { return Started().Library(2).Bytes(); }, "duplicate library id 2"},
        HostileCase{"DuplicateObjectId",
                    [] {
                      // The two records are of different types, a class and a string, yet they
                      // draw their ids from the same set.
                      return Started()
                          .Class(1, "C", {})
                          .Record(RecordType::BinaryObjectString)
                          .Int32(1)
                          .String("x")
                          .End()
                          .Bytes();
                    },
                    "duplicate object id 1"},
        HostileCase{"UnknownMetadata",
                    [] { return Started().Record(RecordType::ClassWithId).Int32(1).Int32(5).Bytes(); },
                    "unknown metadata id 5"},
        HostileCase{"DanglingReference", [] { return Started().NodeClass(1).Reference(9).End().Bytes(); },
                    "object id 9, which the stream never defines"},
        HostileCase{"SelfCycle", [] { return Started().NodeClass(1).Reference(1).End().Bytes(); }, "cycle"},
        HostileCase{"TwoObjectCycle",
                    [] {
                      // Object 1 refers forward to 2, and 2 refers back to 1, so the loop closes
                      // only once both are known. SelfCycle covers the shorter loop, where an
                      // object names itself.
                      return Started()
                          .NodeClass(1)
                          .Reference(2)
                          .Record(RecordType::ClassWithId)
                          .Int32(2)
                          .Int32(1)
                          .Reference(1)
                          .End()
                          .Bytes();
                    },
                    "cycle"},
        HostileCase{"DeepReferenceChain", [] { return Chain(200); }, "nested deeper than 128"},
        HostileCase{"DeepInlineNesting", [] { return InlineNesting(200); }, "nested deeper than 128"},
        HostileCase{
            "NullRunPastMembers",
            [] { return Started().NodeClass(1).Record(RecordType::ObjectNullMultiple256).Byte(2).End().Bytes(); },
            "a run of 2 nulls where 1 values remain"},
        HostileCase{"NullRunOverPrimitive",
                    [] {
                      // The run of two covers both S and I. S may be null, but an Int32 member is
                      // stored as bare bytes with no record, so no null can stand in its place.
                      return Started()
                          .Class(1, "C",
                                 {{"S", MemberType::OfString()}, {"I", MemberType::OfPrimitive(PrimitiveType::Int32)}})
                          .Record(RecordType::ObjectNullMultiple256)
                          .Byte(2)
                          .End()
                          .Bytes();
                    },
                    "null run covers a primitive member"},
        HostileCase{"EmptyNullRun",
                    [] { return Started().NodeClass(1).Record(RecordType::ObjectNullMultiple256).Byte(0).Bytes(); },
                    "empty null run"},
        HostileCase{
            "PrimitiveArrayLongerThanStream",
            [] {
              // Kind 8 is Int32, so the array claims 4000000000 bytes while none follow. That size
              // is above the Int32 maximum of 2147483647, so computing it in 32 bits would wrap
              // and could slip past the check.
              return Started().Record(RecordType::ArraySinglePrimitive).Int32(1).Int32(1000000000).Byte(8).Bytes();
            },
            "exceeds the 0 bytes that remain"},
        HostileCase{"NegativeArrayLength",
                    [] { return Started().Record(RecordType::ArraySingleObject).Int32(1).Int32(-5).Bytes(); },
                    "negative array length"},
        HostileCase{"ObjectArrayOverBudget",
                    [] {
                      // One null run of five bytes can stand for over two billion elements, so the
                      // bytes that remain put no bound on an object array. A limit on the number
                      // of values has to do it instead.
                      return Started()
                          .Record(RecordType::ArraySingleObject)
                          .Int32(1)
                          .Int32(0x7FFFFFFF)
                          .Record(RecordType::ObjectNullMultiple)
                          .Int32(0x7FFFFFFF)
                          .End()
                          .Bytes();
                    },
                    "exceeds the limit of 65536 values"},
        HostileCase{"RectangularArray",
                    [] {
                      // After the id come kind 2 for Rectangular, rank 2, the two lengths of 1,
                      // and the element type Int32. The shape is tiny and well formed, so it is
                      // refused for its kind alone.
                      return Started()
                          .Record(RecordType::BinaryArray)
                          .Int32(1)
                          .Byte(2)
                          .Int32(2)
                          .Int32(1)
                          .Int32(1)
                          .Byte(0)
                          .Byte(8)
                          .Bytes();
                    },
                    "BinaryArray of kind Rectangular is not supported"},
        HostileCase{"TypedPrimitiveOfKindString",
                    [] { return Started().NodeClass(1).Record(RecordType::MemberPrimitiveTyped).Byte(18).Bytes(); },
                    "invalid MemberPrimitiveTyped type 18"},
        HostileCase{"HeaderAsValue", [] { return Started().NodeClass(1).Header().Bytes(); },
                    "second SerializedStreamHeader"},
        HostileCase{"EndAsValue", [] { return Started().NodeClass(1).End().Bytes(); },
                    "unexpected MessageEnd record where a value was expected"}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.Name); });

// The same 200 levels that the default limit refuses in the table above must be read once MaxDepth
// is 300, both along references and inline.
TEST(NrbfReader, LimitsCanBeRaised) {
  ReadOptions options;
  options.MaxDepth = 300;
  EXPECT_TRUE(TryRead(Chain(200), options).Ok());
  EXPECT_TRUE(TryRead(InlineNesting(200), options).Ok());
}

// The cap is the deepest nesting allowed: a graph exactly that deep is read, one level more is
// refused, along references and along inline records alike.
TEST(NrbfReader, TheDepthCapIsTheDeepestNestingRead) {
  // Taken from the options so that the boundary checks follow the default. The two depth cases in
  // the table above spell out 128 in their message and must be changed by hand along with it.
  const int cap = ReadOptions().MaxDepth;
  EXPECT_TRUE(TryRead(Chain(cap)).Ok()) << TryRead(Chain(cap)).Message;
  EXPECT_TRUE(TryRead(InlineNesting(cap)).Ok()) << TryRead(InlineNesting(cap)).Message;
  EXPECT_FALSE(TryRead(Chain(cap + 1)).Ok());
  EXPECT_FALSE(TryRead(InlineNesting(cap + 1)).Ok());
}

// An object written inline under a positive id can be referenced like a top-level one.
TEST(NrbfReader, AnInlineObjectWithAPositiveIdCanBeReferenced) {
  // Inner is written in place as the value of A, and the 7 after it is its member X as bare bytes.
  // B then names the same object by its id 5.
  const auto bytes = Started()
                         .Class(1, "Root", {{"A", MemberType::OfObject()}, {"B", MemberType::OfObject()}})
                         .Class(5, "Inner", {{"X", MemberType::OfPrimitive(PrimitiveType::Int32)}})
                         .Int32(7)
                         .Reference(5)
                         .End()
                         .Bytes();
  const ReadResult result = TryRead(bytes);
  ASSERT_TRUE(result.Ok()) << result.Message;
  const ClassObject& root = result.Root.AsObject();
  // Both members must yield the same object, not two equal copies.
  EXPECT_EQ(root.GetObject("B"), root.GetObject("A"));
  EXPECT_EQ(root.GetObject("B")->GetInt32("X"), 7);
}

TEST(NrbfReader, ErrorCarriesByteOffset) {
  try {
    // The offset must be that of the bad record's type byte itself: the 26 bytes before it take up
    // positions 0 to 25, so the 19 stands at 26.
    Read(Started().Byte(19).Bytes());
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.Offset(), 26u);  // header 17 + library record 9
  }
}

// Every truncation and many single-byte corruptions of real streams must fail cleanly or decode;
// under the sanitizer build this also proves that no read leaves its bounds.
TEST(NrbfReader, SurvivesTruncationAndCorruption) {
  for (const char* name : {"save.bin", "arrays.bin", "primitives.bin"}) {
    SCOPED_TRACE(name);
    const auto bytes = Fixture(name);
    // LoadFile returns an empty vector for a file it cannot open, and both loops below would then
    // pass without checking anything.
    ASSERT_FALSE(bytes.empty());
    // Stops one short of the full size, because the whole stream is valid. The longest prefix
    // lacks only the final byte, and even that loss must be noticed.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
      const std::vector<std::uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
      EXPECT_FALSE(TryRead(prefix).Ok()) << "prefix of " << size << " bytes";
    }
    for (std::size_t at = 0; at < bytes.size(); ++at) {
      // These are edge values for the fields a byte may belong to: 0x7F is the largest one-byte
      // length, 0x80 sets the continuation bit of a length prefix, and 0xFF in the top byte of an
      // Int32 makes it negative.
      for (const std::uint8_t replacement : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
        auto damaged = bytes;
        damaged[at] = replacement;
        const ReadResult result = TryRead(damaged);
        // Success is allowed here, since a changed byte may just alter a number or a letter, or
        // equal the byte it replaces. A failure, however, must say what went wrong.
        if (!result.Ok()) {
          EXPECT_FALSE(result.Message.empty());
        }
      }
    }
  }
}

}  // namespace
}  // namespace NrbfTest

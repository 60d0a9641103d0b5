// The value model's accessors: a mapping layer relies on their errors naming what went wrong.
#include <gtest/gtest.h>

#include "engine/serialization/NrbfEnumForm.h"
#include "engine/serialization/NrbfListForm.h"
#include "engine/serialization/NrbfValue.h"

namespace {

using namespace Engine::Nrbf;

// Returns a text even when nothing is thrown, so a missing error shows up as a failed comparison.
// Exceptions of other types are not caught and fail the test.
template <class F>
std::string ErrorOf(F&& action) {
  try {
    action();
  } catch (const Error& error) {
    return error.what();
  }
  return "no error";
}

TEST(NrbfValue, TypedGettersNameClassMemberAndKinds) {
  auto object = ClassObject::Make("MF.Save.EnergyData", "Lib");
  object->AddPrimitive("EnergyFillTime", 0.0f).Add("Name", MemberType::OfString(), Value()).AddString("Text", "t");

  EXPECT_EQ(ErrorOf([&] { object->GetInt32("EnergyFillTime"); }),
            "member 'EnergyFillTime' of class MF.Save.EnergyData: expected a primitive Int32, found Single");
  // Energy is only the beginning of an existing name, so this also shows that lookup compares
  // whole names.
  EXPECT_EQ(ErrorOf([&] { object->GetInt32("Energy"); }), "class MF.Save.EnergyData has no member 'Energy'");
  EXPECT_EQ(ErrorOf([&] { object->GetString("Name"); }),
            "member 'Name' of class MF.Save.EnergyData: expected a string, found null");
  // GetObject lets a null pass, unlike GetString above, which is why this message names null among
  // the things expected.
  EXPECT_EQ(ErrorOf([&] { object->GetObject("Text"); }),
            "member 'Text' of class MF.Save.EnergyData: expected a class object or null, found a string");
  EXPECT_EQ(ErrorOf([&] { object->Set("Missing", Value()); }), "class MF.Save.EnergyData has no member 'Missing'");

  object->Set("EnergyFillTime", 12.5f);
  EXPECT_FLOAT_EQ(object->GetSingle("EnergyFillTime"), 12.5f);
  // The declared type stays String although the member holds null.
  EXPECT_EQ(object->FindMember("Name")->Type, MemberType::OfString());
}

TEST(NrbfValue, PrimitiveArrayChecksKindAndIndex) {
  const auto array = PrimitiveArray::Of<std::int32_t>({4, 5});
  EXPECT_EQ(array->At(1).As<std::int32_t>(), 5);
  EXPECT_EQ(ErrorOf([&] { array->Items<bool>(); }), "expected an array of Boolean, found an array of Int32");
  EXPECT_EQ(ErrorOf([&] { array->At(2); }), "index 2 is outside an array of 2");
  // An array made from a length starts out all false. The extra parentheses keep the macro from
  // splitting its arguments at the commas inside the braces.
  EXPECT_EQ(PrimitiveArray(PrimitiveType::Boolean, 3).Items<bool>(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(ErrorOf([] { PrimitiveArray array(PrimitiveType::String); }),
            "primitive type String (18) does not hold a value");
}

TEST(NrbfListForm, NamesAndChecksGenericLists) {
  EXPECT_EQ(GenericListClassName(PrimitiveType::Int32),
            "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
            "PublicKeyToken=b77a5c561934e089]]");
  // The text up to and including the two opening brackets is 35 characters long, and
  // System.Boolean is 14.
  EXPECT_EQ(GenericListClassName(PrimitiveType::Boolean).substr(35, 14), "System.Boolean");

  // Two elements in a capacity of 4, so ListValues must leave out the two spare zeros at the end.
  auto list = MakeList(PrimitiveArray::Of<std::int32_t>({7, 8, 0, 0}), 2, 5);
  EXPECT_TRUE(IsGenericList(*list));
  EXPECT_EQ(ListValues<std::int32_t>(*list), (std::vector<std::int32_t>{7, 8}));
  EXPECT_EQ(list->GetInt32("_version"), 5);
  EXPECT_EQ(ErrorOf([&] { ListValues<bool>(*list); }), "expected an array of Boolean, found an array of Int32");

  // A stream may claim more elements than its array holds.
  list->Set("_size", 9);
  EXPECT_EQ(ErrorOf([&] { ListSize(*list); }), "list _size 9 is outside its capacity 4");
  // A negative size needs a check of its own, since it is below any capacity.
  list->Set("_size", -1);
  EXPECT_EQ(ErrorOf([&] { ListSize(*list); }), "list _size -1 is outside its capacity 4");
  // MakeList refuses a bad size while the list is built; ListSize above must repeat the check
  // because the members can be set afterwards.
  EXPECT_EQ(ErrorOf([] { MakeList(PrimitiveArray::Of<bool>({}), 1); }), "list size 1 does not fit a capacity of 0");
  EXPECT_EQ(ErrorOf([] { ListSize(ClassObject("MF.Save.StarData", "Lib")); }),
            "expected a generic list, found class MF.Save.StarData");
}

TEST(NrbfEnumForm, ReadsIntegerValueOfTheExpectedClass) {
  const auto group = MakeEnum("MF.Save.UserGroup", "Lib", 3);
  EXPECT_TRUE(group->IsValueType());
  EXPECT_EQ(EnumValue(*group, "MF.Save.UserGroup"), 3);
  // 200 does not fit a signed byte, where it would read as -56, so the value must be widened as
  // unsigned.
  EXPECT_EQ(EnumValue(*MakeEnum("Small", "Lib", Primitive(std::uint8_t{200})), "Small"), 200);
  EXPECT_EQ(ErrorOf([&] { EnumValue(*group, "MF.Other"); }),
            "expected enumeration MF.Other, found class MF.Save.UserGroup");
  // MakeEnum takes a primitive of any kind here, and the error comes only when EnumValue reads it.
  EXPECT_EQ(ErrorOf([] { EnumValue(*MakeEnum("F", "Lib", Primitive(1.0f)), "F"); }),
            "value__ of F is not an integer but primitive Single");
}

}  // namespace

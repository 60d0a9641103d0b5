#pragma once
// Shared helpers of the codec tests: the checked-in Mono fixtures and the sample graph that
// mirrors the Save class of mono/NrbfMono.cs.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/serialization/NrbfEnumForm.h"
#include "engine/serialization/NrbfListForm.h"
#include "engine/serialization/NrbfValue.h"

namespace NrbfTest {

using namespace Engine::Nrbf;

// The library name Mono records for the test program's assembly.
inline const std::string MonoLibrary = "NrbfMono, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

inline std::filesystem::path SerializationTestDir() {
  return std::filesystem::path(MF_SOURCE_DIR) / "tests" / "engine" / "serialization";
}

inline std::vector<std::uint8_t> LoadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
}

// A byte fixture written by Mono's BinaryFormatter (see mono/NrbfMono.cs, mode "fixtures").
inline std::vector<std::uint8_t> Fixture(const std::string& name) {
  return LoadFile(SerializationTestDir() / "fixtures" / name);
}

inline std::shared_ptr<ClassObject> Mood(std::int32_t value) { return MakeEnum("Nrbf.Test.Mood", MonoLibrary, value); }

// The graph of Nrbf.Test.Save.Sample(), built the way a mapping layer would build it.
inline Value SampleSave() {
  auto wallet = ClassObject::Make("Nrbf.Test.Wallet", MonoLibrary);
  wallet->AddPrimitive("_exponent", 3.0).AddPrimitive("_precision", 1.5);
  auto first = ClassObject::Make("Nrbf.Test.Hero", MonoLibrary);
  first->AddString("Name", "Ava").AddPrimitive("Level", 4).AddObject("Mood", Mood(1)).AddObject("Coins", wallet);
  auto second = ClassObject::Make("Nrbf.Test.Hero", MonoLibrary);
  second->AddString("Name", "Bo")
      .AddPrimitive("Level", 1)
      .AddObject("Mood", Mood(0))
      .Add("Coins", MemberType::OfClass("Nrbf.Test.Wallet", MonoLibrary), Value::Null());
  auto save = ClassObject::Make("Nrbf.Test.Save", MonoLibrary);
  save->AddPrimitive("Version", 2)
      .AddObject("_first", first)
      .AddObject("_second", second)
      .Add("Missing", MemberType::OfClass("Nrbf.Test.Hero", MonoLibrary), Value::Null())
      .AddObject("Shared", wallet)
      .AddObject("SharedAgain", wallet)
      .AddPrimitiveArray("Stars", PrimitiveArray::Of<std::int32_t>({3, 2, 1}))
      .AddPrimitiveArray("Seen", PrimitiveArray::Of<bool>({true, false}))
      .AddObject("Wins", MakeList(PrimitiveArray::Of<std::int32_t>({1, 0, 2, 0}), 3, 3))
      .AddObject("Flags", MakeList(std::vector<bool>{}))
      .AddObject("Mood", Mood(2))
      .AddPrimitive("Volume", 0.5f)
      .AddPrimitive("CloseTime", 1700000000.25)
      .AddPrimitive("Big", std::int64_t{-1})
      .AddString("Title", "Gr\u00fc\u00dfe")
      .Add("Boxed", MemberType::OfObject(), 7);
  return Value(save);
}

}  // namespace NrbfTest

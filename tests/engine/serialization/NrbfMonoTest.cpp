// Interop with the platform's own serializer (Mono's BinaryFormatter): Mono must load what we
// write, and writes it back byte for byte. Skipped when Mono (mono, mcs) is not installed.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/NrbfTestSupport.h"

namespace NrbfTest {
namespace {

namespace fs = std::filesystem;

// Relies on the exit status of the shell's own "command -v" lookup, with its output thrown away.
// The name goes into the shell line as it stands, so pass a plain command name.
bool HasCommand(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

void SaveFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class NrbfMono : public testing::Test {
 protected:
  // Runs once for the suite and leaves its outcome in two fields that SetUp reads. An empty s_dir
  // means a tool is missing and every test is skipped; a set s_dir with s_ready still false means
  // that mcs failed, which is an error.
  static void SetUpTestSuite() {
    if (!HasCommand("mono") || !HasCommand("mcs")) return;
    // The process id keeps test processes that run at the same time out of each other's files.
    s_dir = fs::temp_directory_path() / ("nrbf_mono_" + std::to_string(::getpid()));
    fs::create_directories(s_dir);
    const fs::path source = SerializationTestDir() / "mono" / "NrbfMono.cs";
    const std::string command = "mcs -nowarn:414 -out:'" + (s_dir / "NrbfMono.exe").string() + "' '" + source.string() +
                                "' >'" + (s_dir / "mcs.log").string() + "' 2>&1";
    s_ready = std::system(command.c_str()) == 0;
  }
  static void TearDownTestSuite() {
    if (!s_dir.empty()) fs::remove_all(s_dir);
  }
  void SetUp() override {
    if (s_dir.empty()) GTEST_SKIP() << "Mono (mono, mcs) is not installed";
    ASSERT_TRUE(s_ready) << "mcs failed, see " << (s_dir / "mcs.log");
  }

  // Each call overwrites mono.log, so it holds the output of the last run only. The arguments
  // reach the shell unquoted, so callers put quotes around paths.
  static int RunMono(const std::string& arguments) {
    const std::string command = "mono '" + (s_dir / "NrbfMono.exe").string() + "' " + arguments + " >'" +
                                (s_dir / "mono.log").string() + "' 2>&1";
    return std::system(command.c_str());
  }

  // Has Mono read the bytes and write its own stream of the same graph; returns Mono's bytes.
  static std::vector<std::uint8_t> Echo(const std::vector<std::uint8_t>& bytes) {
    const fs::path in = s_dir / "ours.bin";
    const fs::path out = s_dir / "theirs.bin";
    // Without this, a failed run would leave the stream of an earlier call in place and LoadFile
    // would return it as the new result.
    fs::remove(out);
    SaveFile(in, bytes);
    // ASSERT cannot be used in a function that returns a value. After a failure LoadFile finds no
    // file and returns an empty vector, so the caller's comparison fails too.
    EXPECT_EQ(RunMono("echo '" + in.string() + "' '" + out.string() + "'"), 0)
        << "Mono could not read our stream, see " << (s_dir / "mono.log");
    return LoadFile(out);
  }

  static inline fs::path s_dir;
  static inline bool s_ready = false;
};

TEST_F(NrbfMono, CheckedInFixturesAreMonoOutput) {
  const fs::path dir = s_dir / "fixtures";
  fs::create_directories(dir);
  ASSERT_EQ(RunMono("fixtures '" + dir.string() + "'"), 0);
  for (const char* name : {"save.bin", "primitives.bin", "arrays.bin", "untyped.bin", "string.bin"}) {
    EXPECT_EQ(LoadFile(dir / name), Fixture(name)) << name;
  }
}

TEST_F(NrbfMono, LoadsOurGraphAndWritesTheSameBytes) {
  Value save = SampleSave();
  ClassObject& root = save.AsObject();
  root.Set("Version", 5);
  root.Set("Title", Value::String("Ünïcode \u2713 and a longer text to pass one hundred and twenty-eight bytes "
                                  "so that the length prefix takes two bytes ........"));
  // SampleSave leaves this member null. It now points to the wallet that three other members
  // already share, so the stream needs one more reference to the same object.
  root.GetObject("_second")->Set("Coins", Value(root.GetObject("Shared")));
  root.Set("Wins", Value(MakeList(PrimitiveArray::Of<std::int32_t>({5, 6, 7, 0, 0, 0, 0, 0}), 3, 9)));
  root.Set("Flags", Value(MakeList(std::vector<bool>{true, false, true})));
  root.Set("Boxed", Value(Value::String("boxed text")));
  const auto ours = Write(save);
  EXPECT_EQ(Echo(ours), ours);
}

TEST_F(NrbfMono, LoadsArraysWeWrite) {
  Value arrays = Read(Fixture("arrays.bin"));
  // Items() is bound by reference, so these assignments change the graph that Write serializes
  // below.
  auto& objects = arrays.AsObject().GetObjectArray("Objects")->Items();
  objects[100] = Value(std::int64_t{-3});
  objects[101] = Value(arrays.AsObject().GetObject("Names"));
  arrays.AsObject().GetObjectArray("Strings")->Items()[1] = Value::String("filled");
  const auto ours = Write(arrays);
  EXPECT_EQ(Echo(ours), ours);
}

}  // namespace
}  // namespace NrbfTest

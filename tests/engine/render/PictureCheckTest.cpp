// Pictures are looked at before they are decoded: a header that claims a huge size, a file that
// is not a PNG picture or not a file at all is refused, naming why; the game's own pictures pass.
#include "engine/render/PictureCheck.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/io/Application.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// The start of a PNG file: signature and IHDR with the given size, as a damaged or hostile file
// would carry before any pixel.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (std::uint32_t side : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((side >> shift) & 0xFF);
  return bytes + std::string("\x08\x06\0\0\0", 5) + std::string(1000, '\0');
}

TEST(PictureCheck, AHugeHeaderOrAFileThatIsNoPictureIsRefusedBeforeDecoding) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* why;  // "" when the picture may be decoded
  };
  const Case cases[] = {
      {"largest allowed", PngHeader(MaxPictureSide, MaxPictureSide), ""},
      {"60000 x 60000", PngHeader(60000, 60000), "60000x60000 pixels, larger than 4096x4096"},
      {"one side too long", PngHeader(20000, 1), "20000x1 pixels"},
      {"truncated header", PngHeader(10, 10).substr(0, 20), "not a PNG picture"},
      {"another format", "GIF89a" + std::string(100, '\0'), "not a PNG picture"},
      {"empty", "", "not a PNG picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MF::Test::TestWorld tw;
    const std::string path = tw.dataDir() + "/picture.png";
    std::ofstream(path, std::ios::binary) << c.bytes;
    const auto refusal = RefusePicture(path);
    EXPECT_EQ(refusal.has_value(), c.why[0] != '\0');
    if (refusal) {
      EXPECT_NE(refusal->find(c.why), std::string::npos) << *refusal;
    }
  }
  MF::Test::TestWorld tw;
  const std::string pipe = tw.dataDir() + "/pipe.png";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(RefusePicture(pipe), "not a regular file");
}

TEST(PictureCheck, EveryShippedPicturePasses) {
  MF::Test::TestWorld tw;
  std::size_t pictures = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Application::contentPath())) {
    if (entry.path().extension() != ".png") continue;
    ++pictures;
    EXPECT_EQ(RefusePicture(entry.path().string()), std::nullopt) << entry.path();
  }
  EXPECT_GT(pictures, 0u);
}

}  // namespace

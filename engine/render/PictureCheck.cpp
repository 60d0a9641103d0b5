/*
 * Vets a picture file from its size and first 24 bytes, without decoding it. The checks run from
 * cheapest to most specific, the first failure supplies the reason, and every path after a
 * successful open reaches the single close.
 */
#include "engine/render/PictureCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace Engine {

namespace {

// The PNG signature, then the first chunk's length and type, which must be the 13-byte IHDR.
constexpr std::array<std::uint8_t, 16> PngStart = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
constexpr std::size_t HeaderBytes = PngStart.size() + 8;  // then width and height, big-endian

// Bytes are widened to unsigned before shifting, so a high top byte cannot overflow a signed int.
// Bytes 0, 0, 16, 0 give 4096.
unsigned BigEndian(const std::uint8_t* bytes) {
  return (unsigned{bytes[0]} << 24) | (unsigned{bytes[1]} << 16) | (unsigned{bytes[2]} << 8) | unsigned{bytes[3]};
}

}  // namespace

std::optional<std::string> RefusePicture(const std::string& path) {
  // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer. The later checks use this
  // descriptor, so they all concern the same file even if the path is replaced meanwhile.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::string(std::strerror(errno));
  struct stat info {};
  std::array<std::uint8_t, HeaderBytes> header{};
  std::optional<std::string> refusal;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    refusal = "not a regular file";
  } else if (static_cast<unsigned long long>(info.st_size) > MaxPictureFileBytes) {
    refusal = "the file is larger than " + std::to_string(MaxPictureFileBytes) + " bytes";
  } else if (::read(fd, header.data(), header.size()) != static_cast<ssize_t>(header.size()) ||
             !std::equal(PngStart.begin(), PngStart.end(), header.begin())) {
    // A file shorter than the header ends up here too, through the short read.
    refusal = "not a PNG picture";
  } else {
    // Width sits at offset 16 and height at 20; a side of exactly MaxPictureSide passes.
    const unsigned width = BigEndian(header.data() + PngStart.size());
    const unsigned height = BigEndian(header.data() + PngStart.size() + 4);
    if (width > MaxPictureSide || height > MaxPictureSide)
      refusal = std::to_string(width) + "x" + std::to_string(height) + " pixels, larger than " +
                std::to_string(MaxPictureSide) + "x" + std::to_string(MaxPictureSide);
  }
  ::close(fd);
  return refusal;
}

}  // namespace Engine

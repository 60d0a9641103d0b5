#pragma once
// A look at a picture file before it is decoded. A decoder allocates what the header claims: a
// kilobyte-sized PNG that claims 60000x60000 pixels would take gigabytes and many seconds. Only
// PNG pictures no larger than MaxPictureSide on a side are let through to the decoder.
#include <optional>
#include <string>

namespace Engine {

// The longest side of a picture that is decoded; eight times the widest of the game's own.
inline constexpr unsigned MaxPictureSide = 4096;
// The largest picture file that is decoded.
inline constexpr unsigned long long MaxPictureFileBytes = 32ull * 1024 * 1024;

// Nothing when the file may be decoded; otherwise why it is refused ("not a PNG picture",
// "60000x60000 pixels, larger than 4096x4096", ...).
std::optional<std::string> RefusePicture(const std::string& path);

}  // namespace Engine

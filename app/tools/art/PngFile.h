// Writes 8-bit RGBA pictures as PNG files through libpng, with fixed settings and no time stamp,
// so that the same pixels always give the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Art {

// Writes width x height RGBA pixels (top row first) to path; false (with a message on stderr) on failure.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace Art

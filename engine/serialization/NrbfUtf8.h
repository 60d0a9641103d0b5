#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Strict UTF-8 checks and conversions for the stream's strings and chars.
namespace Engine::Nrbf::Utf8 {

// The length of the sequence a lead byte starts (1 to 4), or 0 for a byte that cannot lead.
std::size_t SequenceLength(std::uint8_t lead);
// Decodes exactly one code point that fills the whole sequence; false for overlong forms,
// surrogates, values above U+10FFFF and bad continuation bytes.
bool Decode(std::string_view sequence, char32_t& codePoint);
// True when the text is well-formed UTF-8.
bool IsValid(std::string_view text);
// Appends the UTF-8 form of a code point; false (nothing appended) for surrogates and values above U+10FFFF.
bool Append(std::string& out, char32_t codePoint);

}  // namespace Engine::Nrbf::Utf8

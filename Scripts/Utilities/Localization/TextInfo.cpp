/*
 * Changes letter case in UTF-8 text by decoding it to code points, mapping each one and encoding
 * it again. ToUpper, ToLower and ToTitleCase run through OutsideTags, which cuts the text at
 * rich-text tags and passes only the stretches between them to the mapping. UpperOf and LowerOf
 * apply the Turkish exception first and otherwise use the invariant mappings, so a new culture
 * rule belongs there.
 */
#include "Scripts/Utilities/Localization/TextInfo.h"

#include <vector>

namespace MF::Localization {

namespace {

// UTF-8 decoding that keeps malformed bytes as they are (as U+DC80+byte stand-ins) so that
// casing never loses or mangles data.
constexpr char32_t kRawByteBase = 0xDC80;

std::vector<char32_t> Decode(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The top bits of the lead byte give the sequence length; 0 marks a stray continuation byte or
    // an impossible lead. For C3 A9 the length is 2, the lead leaves 3, and (3 << 6) | 0x29 gives
    // 0xE9, the letter é.
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (b & 0x3F);
    }
    // Only one byte is consumed, so decoding resumes at the very next one. Byte 0xFF becomes
    // 0xDD7F here, and Encode turns it back into 0xFF.
    if (!ok) {
      out.push_back(kRawByteBase + b0);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

void Encode(char32_t cp, std::string& out) {
  if (cp >= kRawByteBase && cp < kRawByteBase + 0x100) {
    out.push_back(static_cast<char>(cp - kRawByteBase));
  } else if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Latin Extended-A pairs: in these ranges the upper case letter sits at the even (or odd)
// code point and its lower case one right after it.
bool PairedUpperFirst(char32_t c, bool& isUpper) {
  auto inRange = [&](char32_t lo, char32_t hi, bool upperEven) {
    if (c < lo || c > hi) return false;
    isUpper = ((c % 2) == 0) == upperEven;
    return true;
  };
  // The ranges skip code points that break the pattern: 0x130, 0x131 and 0x178, which the callers
  // handle themselves, and 0x138 and 0x149, which stay unchanged. With upperEven false, 0x139 is
  // the capital and 0x13A its lower case.
  return inRange(0x100, 0x12F, true) || inRange(0x132, 0x137, true) || inRange(0x139, 0x148, false) ||
         inRange(0x14A, 0x177, true) || inRange(0x179, 0x17E, false);
}

char32_t InvariantUpper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  // 0xF7 is the division sign in the middle of the letters; ß (0xDF) lies just below the range and
  // stays as it is.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  if (c == 0x131) return U'I';  // dotless i
  bool isUpper = false;
  if (PairedUpperFirst(c, isUpper)) return isUpper ? c : c - 1;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  // These letters sit 0x50 above their capitals: ё, 0x451, becomes 0x401.
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

char32_t InvariantLower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x178) return 0xFF;
  if (c == 0x130) return U'i';  // capital I with dot
  bool isUpper = false;
  if (PairedUpperFirst(c, isUpper)) return isUpper ? c + 1 : c;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

// Word separators for title case: blanks and punctuation, but not the apostrophe.
bool IsSeparator(char32_t c) {
  if (c == U'\'' || c == 0x2019) return false;
  if (c <= 0x7F) return !((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9'));
  return c == 0xA0 || (c >= 0xA1 && c <= 0xBF) || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x206F);
}

// Applies fn to the text outside rich-text tags; fn gets each stretch of plain text.
template <class Fn>
std::string OutsideTags(std::string_view text, Fn&& fn) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    size_t open = text.find('<', i);
    while (open != std::string_view::npos) {
      const size_t close = text.find('>', open);
      // A '<' opens a tag only with '/', '#' or an ASCII letter right after it and a '>' somewhere
      // later, so "2 < 3" is cased as plain text.
      const bool tagStart = open + 1 < text.size() && (text[open + 1] == '/' || text[open + 1] == '#' ||
                                                       (text[open + 1] >= 'a' && text[open + 1] <= 'z') ||
                                                       (text[open + 1] >= 'A' && text[open + 1] <= 'Z'));
      if (close != std::string_view::npos && tagStart) break;
      open = text.find('<', open + 1);
    }
    if (open == std::string_view::npos) {
      out += fn(text.substr(i));
      break;
    }
    const size_t close = text.find('>', open);
    // Each stretch is cased on its own, so in title case the letters after a tag in the middle of
    // a word start a new word.
    out += fn(text.substr(i, open - i));
    out += text.substr(open, close - open + 1);
    i = close + 1;
  }
  return out;
}

}  // namespace

char32_t TextInfo::UpperOf(char32_t c) const {
  // The dotless ı needs no case here, since the invariant mapping already turns it into I.
  if (_culture == Culture::TrTR && c == U'i') return 0x130;
  return InvariantUpper(c);
}

char32_t TextInfo::LowerOf(char32_t c) const {
  if (_culture == Culture::TrTR && c == U'I') return 0x131;
  return InvariantLower(c);
}

std::string TextInfo::ToUpper(std::string_view text) const {
  return OutsideTags(text, [&](std::string_view part) {
    std::string out;
    for (char32_t c : Decode(part)) Encode(UpperOf(c), out);
    return out;
  });
}

std::string TextInfo::ToLower(std::string_view text) const {
  return OutsideTags(text, [&](std::string_view part) {
    std::string out;
    for (char32_t c : Decode(part)) Encode(LowerOf(c), out);
    return out;
  });
}

std::string TextInfo::ToTitleCase(std::string_view text) const {
  return OutsideTags(text, [&](std::string_view part) {
    const std::vector<char32_t> cps = Decode(part);
    std::string out;
    size_t i = 0;
    while (i < cps.size()) {
      if (IsSeparator(cps[i])) {
        Encode(cps[i++], out);
        continue;
      }
      size_t end = i;
      bool hasLower = false;
      while (end < cps.size() && !IsSeparator(cps[end])) {
        // A letter that changes in upper case shows that the word is not all capitals. So "NASA"
        // and "3D" stay, while "hELLO" becomes "Hello".
        hasLower = hasLower || UpperOf(cps[end]) != cps[end];
        ++end;
      }
      for (size_t k = i; k < end; ++k) {
        if (!hasLower) Encode(cps[k], out);  // a word wholly in capitals stays
        else Encode(k == i ? UpperOf(cps[k]) : LowerOf(cps[k]), out);
      }
      i = end;
    }
    return out;
  });
}

}  // namespace MF::Localization

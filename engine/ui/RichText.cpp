/*
 * Turns label markup into a flat list of styled items in one pass over the text. Plain characters
 * gather in a pending run; a line break or an accepted tag flushes that run before anything else
 * happens. Open sizes and colours sit on two stacks whose tops style the next item and whose
 * bottoms hold the label's own values.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cstdlib>

namespace Engine {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The whole string must be consumed, so "12px" is refused instead of being read as 12.
bool ParseNumber(const std::string& s, float& out) {
  if (s.empty()) return false;
  const char* first = s.data();
  const char* last = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && ptr == last;
}

bool ParseInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size();
}

class Parser {
 public:
  // The sprite set is held by reference and must outlive the parser; Parse meets this by using the
  // parser within a single expression.
  Parser(float size, Color color, const std::vector<std::shared_ptr<const Sprite>>& sprites)
      : _sprites(sprites), _sizes{size}, _colors{color} {}

  std::vector<RichTextItem> Run(const std::string& text, bool rich) {
    size_t i = 0;
    while (i < text.size()) {
      const char c = text[i];
      if (c == '\n') {
        Flush();
        _items.push_back({RichTextItem::Kind::LineBreak, {}, _sizes.back(), _colors.back(), nullptr, -1});
        ++i;
        continue;
      }
      if (rich && c == '<') {
        const size_t close = text.find('>', i + 1);
        // A refused tag adds just its '<' to the text and scanning goes on at the next character,
        // so a real tag further in still counts: "a<b<br>" gives the run "a<b" and a line break.
        if (close != std::string::npos && Tag(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      _pending += c;
      ++i;
    }
    Flush();
    return std::move(_items);
  }

 private:
  // Must run before a stack changes, because the run takes its style from the stack tops at this
  // moment.
  void Flush() {
    if (_pending.empty()) return;
    _items.push_back({RichTextItem::Kind::Run, std::move(_pending), _sizes.back(), _colors.back(), nullptr, -1});
    _pending.clear();
  }

  // Applies one tag (the text between '<' and '>'); false when it is not a known, well-formed tag.
  bool Tag(const std::string& tag) {
    if (tag == "br") {
      Flush();
      _items.push_back({RichTextItem::Kind::LineBreak, {}, _sizes.back(), _colors.back(), nullptr, -1});
      return true;
    }
    if (tag == "/size") {
      Flush();
      // The bottom entry is never popped, so back() and front() stay valid however many closing
      // tags appear.
      if (_sizes.size() > 1) _sizes.pop_back();
      return true;
    }
    if (tag == "/color") {
      Flush();
      if (_colors.size() > 1) _colors.pop_back();
      return true;
    }
    if (tag.starts_with("size=")) {
      std::string v = Unquote(tag.substr(5));
      float n = 0;
      if (v.ends_with('%')) {
        if (!ParseNumber(v.substr(0, v.size() - 1), n) || n < 0) return false;
        // Percentages compound when nested: 50% inside size 40 gives 20, and another 50% inside
        // that gives 10.
        n = _sizes.back() * n / 100;
      } else if (!ParseNumber(v, n) || n < 0) {
        return false;
      }
      Flush();
      _sizes.push_back(n);
      return true;
    }
    if (tag.starts_with("color=") || tag.starts_with("#")) {
      const std::string v = Unquote(tag.starts_with("#") ? tag : tag.substr(6));
      Color col;
      if (!RichText::ParseHexColor(v, col)) return false;
      // Uses the label's alpha at the bottom of the stack, not the enclosing colour's, so nested
      // colours do not fade one another.
      col.a *= _colors.front().a;  // fading the label fades coloured runs too
      Flush();
      _colors.push_back(col);
      return true;
    }
    if (tag.starts_with("sprite=")) {
      int index = 0;
      if (!ParseInt(Unquote(tag.substr(7)), index)) return false;
      Flush();
      // A well-formed index with no picture behind it is still consumed as a tag, whereas a
      // non-numeric one was refused above and stays as text.
      if (index >= 0 && index < static_cast<int>(_sprites.size()) && _sprites[index]) {
        Color tint = Color::white();
        tint.a = _colors.front().a;
        _items.push_back({RichTextItem::Kind::Sprite, {}, _sizes.back(), tint, _sprites[index], index});
      }
      return true;
    }
    return false;
  }

  static std::string Unquote(std::string v) {
    // The length check keeps a lone quote mark from counting as both the opening and the closing
    // one.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
  }

  const std::vector<std::shared_ptr<const Sprite>>& _sprites;
  std::vector<float> _sizes;
  std::vector<Color> _colors;
  std::vector<RichTextItem> _items;
  std::string _pending;
};

}  // namespace

bool RichText::ParseHexColor(const std::string& text, Color& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  // Alpha starts at 1, so the six-digit form is opaque. "#FF8000" reads as 255, 128 and 0, giving
  // 1, about 0.502 and 0; out is written only once every digit has passed.
  float ch[4] = {0, 0, 0, 1};
  for (size_t k = 0; k * 2 + 1 < text.size(); ++k) {
    const int hi = HexDigit(text[1 + k * 2]), lo = HexDigit(text[2 + k * 2]);
    if (hi < 0 || lo < 0) return false;
    ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

std::vector<RichTextItem> RichText::Parse(const std::string& text, float fontSize, Color color,
                                          const std::vector<std::shared_ptr<const Sprite>>& sprites, bool richText) {
  return Parser(fontSize, color, sprites).Run(text, richText);
}

std::string RichText::PlainText(const std::vector<RichTextItem>& items) {
  std::string out;
  for (const auto& item : items) {
    if (item.kind == RichTextItem::Kind::Run) out += item.text;
    else if (item.kind == RichTextItem::Kind::LineBreak) out += '\n';
  }
  return out;
}

}  // namespace Engine

// Decoding of CSV and tab-separated sources to UTF-8.
#include "sourcetext.h"

#include "textcodec.h"
#include "utf8.h"

namespace {

// Windows-1252 at 0x80..0x9F; the five bytes it leaves open keep their
// Latin-1 control characters, as web browsers read them.
constexpr char16_t WINDOWS_1252_HIGH[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::string FromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b >= 0x80 && b < 0xA0)
      AppendUtf8(out, WINDOWS_1252_HIGH[b - 0x80]);
    else
      AppendUtf8(out, b);
  }
  return out;
}

// UTF-16 after its byte order mark; an unpaired surrogate becomes U+FFFD.
std::string FromUtf16(std::string_view bytes, bool bigEndian) {
  std::string out;
  const auto unit = [&](std::size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t c = unit(i);
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    AppendUtf8(out, c);
  }
  return out;
}

}  // namespace

SourceText DecodeSourceText(std::string_view bytes) {
  constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";
  constexpr std::string_view UTF16LE_BOM = "\xFF\xFE";
  constexpr std::string_view UTF16BE_BOM = "\xFE\xFF";
  if (bytes.substr(0, UTF8_BOM.size()) == UTF8_BOM) bytes.remove_prefix(UTF8_BOM.size());
  if (IsValidUtf8(bytes.data(), bytes.size())) return {std::string(bytes), ""};
  if (bytes.substr(0, 2) == UTF16LE_BOM) return {FromUtf16(bytes.substr(2), false), "als UTF-16 gelesen"};
  if (bytes.substr(0, 2) == UTF16BE_BOM) return {FromUtf16(bytes.substr(2), true), "als UTF-16 gelesen"};
  return {FromWindows1252(bytes), "kein gültiges UTF-8, als Windows-1252 gelesen"};
}

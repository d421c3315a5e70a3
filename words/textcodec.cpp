// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding and encoding of word file texts; code page 850 goes through iconv.
#include "textcodec.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace {

// Well-formed UTF-8 by its first byte: the length of the character and the
// range its second byte must lie in (any further byte is 80..BF).
struct LeadByte {
  unsigned char first, last;
  std::size_t len;
  unsigned char lo, hi;
};
constexpr LeadByte LEAD_BYTES[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF},  // no overlong forms
    {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F},  // no surrogates
    {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},  // no overlong forms
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},  // nothing past U+10FFFF
};

// Length of the well-formed UTF-8 character at b[0..n), or 0 when it is
// malformed; `cutShort` tells a character ended early by the end of the bytes.
std::size_t CharLength(const unsigned char* b, std::size_t n, bool& cutShort) {
  cutShort = false;
  if (b[0] < 0x80) return 1;
  for (const LeadByte& lead : LEAD_BYTES) {
    if (b[0] < lead.first || b[0] > lead.last) continue;
    for (std::size_t i = 1; i < lead.len; ++i) {
      if (i >= n) {
        cutShort = true;
        return 0;
      }
      const unsigned char lo = i == 1 ? lead.lo : 0x80;
      const unsigned char hi = i == 1 ? lead.hi : 0xBF;
      if (b[i] < lo || b[i] > hi) return 0;
    }
    return lead.len;
  }
  return 0;
}

// Walks the bytes character by character; false at the first malformed
// one. A character cut short by the end passes when `allowCutEnd` is set.
bool ScanUtf8(const char* bytes, std::size_t n, bool allowCutEnd) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  for (std::size_t i = 0; i < n;) {
    // Word files are mostly ASCII: pass eight such bytes at a time.
    std::uint64_t eight;
    if (n - i >= sizeof eight) {
      std::memcpy(&eight, b + i, sizeof eight);
      if ((eight & 0x8080808080808080u) == 0) {
        i += sizeof eight;
        continue;
      }
    }
    bool cutShort = false;
    const std::size_t len = CharLength(b + i, n - i, cutShort);
    if (len == 0) return cutShort && allowCutEnd;
    i += len;
  }
  return true;
}

// An iconv descriptor, closed on scope exit. A character set may be known
// under several names; the first that glibc knows is taken.
class Converter {
 public:
  Converter(std::initializer_list<const char*> toNames, std::initializer_list<const char*> fromNames) {
    for (const char* to : toNames) {
      for (const char* from : fromNames) {
        if (!ok()) cd_ = iconv_open(to, from);
      }
    }
  }
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts all of `in`. A byte sequence iconv cannot convert is handed
  // to `onBad`, which returns false to give up, or appends a stand-in and
  // returns true to go on `unit` bytes later.
  template <typename OnBad>
  bool Convert(std::string_view in, std::string& out, OnBad onBad, std::size_t unit = 1) {
    out.assign(in.size() * 3 + 16, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    std::size_t used = 0;
    while (srcLeft > 0) {
      char* dst = out.data() + used;
      std::size_t dstLeft = out.size() - used;
      const std::size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      const int err = errno;
      used = std::size_t(dst - out.data());
      if (rc != static_cast<std::size_t>(-1)) {
        // A nonzero count means characters were changed to fit.
        if (rc > 0) return false;
        continue;
      }
      if (err == E2BIG) {
        out.resize(out.size() * 2);
        continue;
      }
      out.resize(used);
      if (!onBad(out)) return false;
      used = out.size();
      out.resize(used + srcLeft * 3 + 16);
      const std::size_t skip = std::min(unit, srcLeft);
      src += skip;
      srcLeft -= skip;
    }
    out.resize(used);
    return true;
  }

 private:
  iconv_t cd_ = reinterpret_cast<iconv_t>(-1);
};

const char REPLACEMENT[] = "\xEF\xBF\xBD";  // U+FFFD

// The names glibc knows the code page under.
const std::initializer_list<const char*> CP850_NAMES = {"CP850", "IBM850"};

// ASCII kept and every other byte a stand-in, for an iconv that is missing.
std::string AsciiOnly(std::string_view in) {
  std::string out;
  for (const char c : in) {
    if (static_cast<unsigned char>(c) < 0x80)
      out += c;
    else
      out += REPLACEMENT;
  }
  return out;
}

std::string ConvertToUtf8(std::string_view in, std::initializer_list<const char*> names, std::size_t unit) {
  Converter converter({"UTF-8"}, names);
  std::string out;
  const auto replace = [](std::string& o) {
    o += REPLACEMENT;
    return true;
  };
  if (converter.ok() && converter.Convert(in, out, replace, unit)) return out;
  return AsciiOnly(in);
}

// Code page 850 bytes as UTF-8. Every byte has a character there, so the
// stand-ins are only for an iconv that misbehaves or is missing.
std::string FromCp850(std::string_view in) { return ConvertToUtf8(in, CP850_NAMES, 1); }

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

bool IsValidUtf8(const char* bytes, std::size_t n) { return ScanUtf8(bytes, n, false); }

std::string ToUtf8(std::string_view bytes, const char* charset, std::size_t unit) {
  return ConvertToUtf8(bytes, {charset}, unit);
}

TextEncoding DetectEncoding(const char* bytes, std::size_t n) {
  // A long UTF-8 file may be read up to the middle of a character; that
  // tail is never inside a field, so it does not make the file CP850.
  return ScanUtf8(bytes, n, true) ? TextEncoding::Utf8 : TextEncoding::Cp850;
}

std::string DecodeText(const char* text, TextEncoding encoding) {
  const std::string in(text);
  if (encoding == TextEncoding::Cp850) return FromCp850(in);
  const auto* b = reinterpret_cast<const unsigned char*>(in.data());
  std::string out;
  std::string stray;  // bytes that are no UTF-8, decoded together
  for (std::size_t i = 0; i < in.size();) {
    bool cutShort = false;
    const std::size_t len = CharLength(b + i, in.size() - i, cutShort);
    if (len == 0) {
      stray += in[i++];
      continue;
    }
    if (!stray.empty()) {
      out += FromCp850(stray);
      stray.clear();
    }
    out.append(in, i, len);
    i += len;
  }
  if (!stray.empty()) out += FromCp850(stray);
  return out;
}

std::optional<std::string> EncodeText(const std::string& utf8, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return utf8;
  Converter converter(CP850_NAMES, {"UTF-8"});
  std::string out;
  if (converter.ok()) {
    // glibc drops characters it deems ignorable, the Unicode tag characters
    // among them, without counting them as changed: a text that would not
    // come back as it was is refused too.
    if (converter.Convert(utf8, out, [](std::string&) { return false; }) && FromCp850(out) == utf8)
      return out;
    return std::nullopt;
  }
  for (const char c : utf8) {
    if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
  }
  return utf8;
}

std::size_t Utf8CutLength(const char* text, std::size_t n, std::size_t maxBytes) {
  if (n <= maxBytes) return n;
  // Look back over at most three continuation bytes for the character
  // the cut falls in; stray continuation bytes belong to none and are cut
  // like any byte.
  const auto* b = reinterpret_cast<const unsigned char*>(text);
  for (std::size_t back = 1; back <= 3 && back <= maxBytes; ++back) {
    const std::size_t start = maxBytes - back;
    if (IsContinuation(text[start])) continue;
    bool cutShort = false;
    return CharLength(b + start, n - start, cutShort) > back ? start : maxBytes;
  }
  return maxBytes;
}

std::string CutUtf8(const std::string& text, std::size_t maxBytes) {
  return text.substr(0, Utf8CutLength(text.data(), text.size(), maxBytes));
}

// The word table and the scan that splits a word file into its entries.
#include "wordtable.h"

#include "textcodec.h"

#include <algorithm>
#include <cstring>

static_assert(sizeof(WordEntry) == 120, "an entry is its three texts and nothing else");

WordTable wordTable;

namespace {

// Which fields of the entry being filled had a piece cut.
struct CutFields {
    bool prompt = false;
    bool word = false;
    bool answer = false;
};

// Appends text[0..n) to a field, stopping at a NUL in the text; the field
// always keeps its NUL within its width. A piece that does not fit is cut,
// in a UTF-8 file never inside a character, and the field then takes
// nothing more: what it holds stays the start of what the file gave it.
template <std::size_t Width>
void Append(char (&field)[Width], bool& cut, const char* text, std::size_t n, bool utf8)
{
    if (cut)
        return;
    if (const void* nul = std::memchr(text, '\0', n))
        n = static_cast<const char*>(nul) - text;
    const void* end = std::memchr(field, '\0', Width);
    const std::size_t used = end ? static_cast<const char*>(end) - field : Width - 1;
    const std::size_t room = Width - 1 - used;
    const std::size_t keep = utf8 ? Utf8CutLength(text, n, room) : std::min(n, room);
    cut = keep < n;
    std::memcpy(field + used, text, keep);
    field[used + keep] = '\0';
}

inline bool IsDelimiter(char c)
{
    return c == '|' || c == '#' || c == '\r';
}

// The first position from `from` on whose byte is a delimiter, or n.
std::size_t NextDelimiter(const char* bytes, std::size_t from, std::size_t n)
{
    while (from < n && !IsDelimiter(bytes[from]))
        ++from;
    return from;
}

}  // namespace

void EmptyWordTable(WordTable& table)
{
    for (WordEntry& entry : table.entries)
        entry = WordEntry{};
}

void ScanWordFile(WordTable& table, const char* bytes, std::size_t n)
{
    n = std::min<std::size_t>(n, READ_LIMIT);
    // Past the bytes read there is only NUL, which matches no delimiter.
    const auto at = [&](std::size_t i) { return i < n ? bytes[i] : '\0'; };
    std::size_t p = 0;
    std::size_t s = 0;
    CutFields cut;
    // Cuts follow the encoding the file will be shown in.
    const bool utf8 = DetectEncoding(bytes, n) == TextEncoding::Utf8;
    table.count = 0;
    // A record past the last entry would have nowhere to go: stop there.
    while (p + 1 < n && table.count < WORD_TABLE_SIZE) {
        WordEntry& entry = table.entries[table.count];
        // Bytes that match no delimiter change nothing but the cursor.
        p = NextDelimiter(bytes, p + 1, n);
        if (p >= n)
            break;
        if (at(p) == '|') {
            Append(entry.prompt, cut.prompt, bytes + s, p - s, utf8);
            s = ++p;
        }
        if (at(p) == '#') {
            Append(entry.word, cut.word, bytes + s, p - s, utf8);
            s = ++p;
        }
        if (at(p) == '\r') {
            Append(entry.answer, cut.answer, bytes + s, p - s, utf8);
            p += 2;  // the byte after the CR is skipped whatever it is
            s = p;
            ++table.count;
            cut = CutFields{};
        }
    }
}

// German prompts for the languages word lists most often hold.
#include "languagenames.h"

#include "utf8.h"

#include <cctype>

namespace {

struct Language {
  const char* code;     // ISO 639-1, as in locales "en" or "en_GB"
  const char* english;  // as the name may be given
  const char* german;
  const char* target;  // after "Übersetze ins "
};

constexpr Language LANGUAGES[] = {
    {"en", "english", "englisch", "Englische"},
    {"de", "german", "deutsch", "Deutsche"},
    {"fr", "french", "französisch", "Französische"},
    {"es", "spanish", "spanisch", "Spanische"},
    {"it", "italian", "italienisch", "Italienische"},
    {"pt", "portuguese", "portugiesisch", "Portugiesische"},
    {"nl", "dutch", "niederländisch", "Niederländische"},
    {"la", "latin", "latein", "Lateinische"},
    {"ru", "russian", "russisch", "Russische"},
    {"pl", "polish", "polnisch", "Polnische"},
    {"sv", "swedish", "schwedisch", "Schwedische"},
    {"da", "danish", "dänisch", "Dänische"},
    {"no", "norwegian", "norwegisch", "Norwegische"},
    {"nb", "norwegian bokmål", "norwegisch", "Norwegische"},
    {"fi", "finnish", "finnisch", "Finnische"},
    {"el", "greek", "griechisch", "Griechische"},
    {"tr", "turkish", "türkisch", "Türkische"},
    {"cs", "czech", "tschechisch", "Tschechische"},
    {"hu", "hungarian", "ungarisch", "Ungarische"},
    {"ro", "romanian", "rumänisch", "Rumänische"},
    {"hr", "croatian", "kroatisch", "Kroatische"},
    {"uk", "ukrainian", "ukrainisch", "Ukrainische"},
    {"ja", "japanese", "japanisch", "Japanische"},
    {"zh", "chinese", "chinesisch", "Chinesische"},
    {"ar", "arabic", "arabisch", "Arabische"},
};

// ASCII letters in lower case; others (the umlauts) are left as they are,
// which the table's German names allow for.
std::string Lower(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

const Language* Find(const std::string& locale, const std::string& name) {
  const std::string code = Lower(locale.substr(0, locale.find_first_of("-_")));
  const std::string lowerName = Lower(name);
  for (const Language& l : LANGUAGES) {
    if (code == l.code || lowerName == l.english || lowerName == l.german) return &l;
  }
  return nullptr;
}

}  // namespace

std::string TranslatePrompt(const std::string& locale, const std::string& name) {
  if (const Language* l = Find(TrimBlanks(locale), TrimBlanks(name)))
    return std::string("Übersetze ins ") + l->target + ":";
  const std::string shown = !TrimBlanks(name).empty() ? TrimBlanks(name) : TrimBlanks(locale);
  return shown.empty() ? "" : "Übersetze (" + shown + "):";
}

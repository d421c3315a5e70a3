// SPDX-License-Identifier: GPL-3.0-or-later
// German prompts for the languages word lists most often hold.
#include "languages.h"

#include "utf8.h"

#include <iterator>

namespace {

// Finds a language by locale or name in one fixed table and builds German prompts from its row. A
// Language is just the index of a row, so LanguageOf is where one comes from, and GermanName and
// TranslatePrompt use the index unchecked. All lookups go through NameKey, which the lower-case
// columns must match exactly.
struct KnownLanguage {
  const char* code;     // ISO 639-1, as in locales "en" or "en_GB"
  const char* english;  // names in lower case, as NameKey gives them
  const char* german;
  const char* native;
  const char* shown;   // the German name as written
  const char* target;  // after "Übersetze ins "
};

// Rows are searched from the top and the first match wins: "Norwegisch" stands in two rows and
// gives "no", while the locale "nb_NO" reaches the row "nb". These two compare as different
// languages, though their prompts are the same.
constexpr KnownLanguage LANGUAGES[] = {
    {"en", "english", "englisch", "english", "Englisch", "Englische"},
    {"de", "german", "deutsch", "deutsch", "Deutsch", "Deutsche"},
    {"fr", "french", "französisch", "français", "Französisch", "Französische"},
    {"es", "spanish", "spanisch", "español", "Spanisch", "Spanische"},
    {"it", "italian", "italienisch", "italiano", "Italienisch", "Italienische"},
    {"pt", "portuguese", "portugiesisch", "português", "Portugiesisch", "Portugiesische"},
    {"nl", "dutch", "niederländisch", "nederlands", "Niederländisch", "Niederländische"},
    {"la", "latin", "latein", "latina", "Latein", "Lateinische"},
    {"ru", "russian", "russisch", "russkij", "Russisch", "Russische"},
    {"pl", "polish", "polnisch", "polski", "Polnisch", "Polnische"},
    {"sv", "swedish", "schwedisch", "svenska", "Schwedisch", "Schwedische"},
    {"da", "danish", "dänisch", "dansk", "Dänisch", "Dänische"},
    {"no", "norwegian", "norwegisch", "norsk", "Norwegisch", "Norwegische"},
    {"nb", "norwegian bokmål", "norwegisch", "norsk bokmål", "Norwegisch", "Norwegische"},
    {"fi", "finnish", "finnisch", "suomi", "Finnisch", "Finnische"},
    {"el", "greek", "griechisch", "ellinika", "Griechisch", "Griechische"},
    {"tr", "turkish", "türkisch", "türkçe", "Türkisch", "Türkische"},
    {"cs", "czech", "tschechisch", "čeština", "Tschechisch", "Tschechische"},
    {"hu", "hungarian", "ungarisch", "magyar", "Ungarisch", "Ungarische"},
    {"ro", "romanian", "rumänisch", "română", "Rumänisch", "Rumänische"},
    {"hr", "croatian", "kroatisch", "hrvatski", "Kroatisch", "Kroatische"},
    {"uk", "ukrainian", "ukrainisch", "ukrajinska", "Ukrainisch", "Ukrainische"},
    {"ja", "japanese", "japanisch", "nihongo", "Japanisch", "Japanische"},
    {"zh", "chinese", "chinesisch", "zhongwen", "Chinesisch", "Chinesische"},
    {"ar", "arabic", "arabisch", "arabiya", "Arabisch", "Arabische"},
};

// "en", "en_GB" and "en-US" give "en"; texts that are no locale give "".
std::string LocaleCode(const std::string& key) {
  // Without a separator end is npos and substr takes the whole key: "en" stays "en", "pt-br"
  // becomes "pt", and "englisch" fails the length test below. Two letters are not checked against
  // the table, so "xx" comes back as it is and then matches no row.
  const std::size_t end = key.find_first_of("-_");
  const std::string code = key.substr(0, end);
  if (code.size() != 2) return "";
  for (const char c : code) {
    if (c < 'a' || c > 'z') return "";
  }
  return code;
}

}  // namespace

std::optional<Language> LanguageOf(std::string_view codeOrName) {
  const std::string key = NameKey(codeOrName);
  if (key.empty()) return std::nullopt;
  const std::string code = LocaleCode(key);
  for (std::size_t k = 0; k < std::size(LANGUAGES); ++k) {
    const KnownLanguage& l = LANGUAGES[k];
    // A text that is no locale has an empty code, which equals no row's code, so only the names
    // can match then.
    if (code == l.code || key == l.english || key == l.german || key == l.native)
      return Language{static_cast<int>(k)};
  }
  return std::nullopt;
}

std::string GermanName(Language language) { return LANGUAGES[language.index].shown; }

std::string TranslatePrompt(Language language) {
  return std::string("Übersetze ins ") + LANGUAGES[language.index].target + ":";
}

std::string TranslatePrompt(const std::string& locale, const std::string& name) {
  // The locale is tried before the name, so a known locale decides even if the name says something
  // else. With "eo" and "Esperanto" neither is in the table and the prompt is "Übersetze
  // (Esperanto):"; without the name it is "Übersetze (eo):".
  if (const auto language = LanguageOf(locale)) return TranslatePrompt(*language);
  if (const auto language = LanguageOf(name)) return TranslatePrompt(*language);
  const std::string shown = !TrimBlanks(name).empty() ? TrimBlanks(name) : TrimBlanks(locale);
  return shown.empty() ? "" : "Übersetze (" + shown + "):";
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The languages word lists most often hold, known by code, English, German
// or native name, and the German prompt that asks for a translation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// One of the known languages; compare and pass on, nothing more.
struct Language {
  int index = -1;
  bool operator==(const Language& other) const { return index == other.index; }
};

// The language a locale ("en", "en_GB", "pt-BR") or a name ("Englisch",
// "English", "français", any case) names; nothing for other texts.
std::optional<Language> LanguageOf(std::string_view codeOrName);

// "Englisch".
std::string GermanName(Language language);

// "Übersetze ins Englische:".
std::string TranslatePrompt(Language language);

// The prompt for a language given by its locale or its name, as KVTML files
// declare them; for a language it does not know, "Übersetze (Name):" with the
// name or locale as given, and empty when both are empty.
std::string TranslatePrompt(const std::string& locale, const std::string& name);

// The prompt "Übersetze ins Englische:" for a language given by its locale
// or its name, as word lists declare them.
#pragma once

#include <string>

// A German prompt asking for a translation into the language; for a
// language it does not know, "Übersetze (Name):" with the name or locale
// as given, and empty when both are empty.
std::string TranslatePrompt(const std::string& locale, const std::string& name);

#pragma once

#include <optional>
#include <string_view>

// The language the program speaks: German, as it always has, or English when the reader
// chooses it ("--lang=en", or "Hilfe › Sprache / Language" in the window, which remembers the
// choice). The system's locale does not choose it: German is part of the program.
enum class Language { deutsch, english };

// "de" or "en" (as --lang takes them); nothing for any other name.
std::optional<Language> languageNamed(std::string_view name);

// The translations of `language` for this process: Qt's translators from the translation files
// built into the program, and the kernels' catalogue (core/say.h). German takes them away
// again. Needs a QCoreApplication.
void useLanguage(Language language);
Language currentLanguage();

// The choice the reader made in the window, kept in the program's settings; nothing when none
// was made (then the program speaks German).
std::optional<Language> rememberedLanguage();
void rememberLanguage(Language language);

#pragma once
// The languages the language file may carry: the name stored in the registry, the Windows
// language number, the section tag and, for scripts that need one, the font character set.
#include <string>
#include <vector>

namespace ui {

constexpr int kEnglishLanguage = 1033;
constexpr int kNoCharset = 0;

struct Language {
    const char* name;
    int number;
    const char* tag;
    int charset;
};

// Every language, in the order of the installer's list.
const std::vector<Language>& allLanguages();

// Names are compared without regard to case. Null when there is no such language.
const Language* languageByName(const std::string& name);
// Numbers must match exactly: 2057 (English, United Kingdom) is not English.
const Language* languageByNumber(int number);

} // namespace ui

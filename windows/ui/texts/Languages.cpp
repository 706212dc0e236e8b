/*
 * Holds the fixed list of languages with their registry names, numbers, section tags and font
 * character sets. Lookups by name or by number use a linear scan that returns the first match.
 */
#include "ui/texts/Languages.h"

#include <array>
#include <cctype>

namespace ui {

namespace {

// Character set 0 (kNoCharset) makes LanguageSwitch leave the fonts alone.
constexpr std::array<Language, 32> kLanguages = {{
    {"English", 1033, "[ENGLISH]", kNoCharset},
    {"Chinese(Traditional)", 1028, "[CHINESE_T]", 136},
    {"Chinese(Simplified)", 2052, "[CHINESE_S]", 134},
    {"French", 1036, "[FRENCH]", kNoCharset},
    {"German", 1031, "[GERMAN]", kNoCharset},
    {"Italian", 1040, "[ITALIAN]", kNoCharset},
    {"Spanish", 16394, "[SPANISH]", kNoCharset},
    {"Russian", 1049, "[RUSSIAN]", kNoCharset},
    {"Czech", 1029, "[CZECH]", kNoCharset},
    {"Polish", 1045, "[POLISH]", kNoCharset},
    {"Portuguese", 2070, "[PORTUGUESE]", kNoCharset},
    {"Brazilian", 1046, "[BRAZILIAN]", kNoCharset},
    {"Turkish", 1055, "[TURKISH]", kNoCharset},
    {"Thai", 1054, "[THAI]", 222},
    {"Greek", 1032, "[GREEK]", kNoCharset},
    {"Hungarian", 1038, "[HUNGARIAN]", kNoCharset},
    {"Malay", 1086, "[MALAY]", kNoCharset},
    {"Romanian", 1048, "[ROMANIAN]", kNoCharset},
    {"Danish", 1030, "[DANISH]", kNoCharset},
    {"Finnish", 1035, "[FINNISH]", kNoCharset},
    {"Norwegian", 1044, "[NORWEGIAN]", kNoCharset},
    {"Swedish", 1053, "[SWEDISH]", kNoCharset},
    {"Dutch", 1043, "[DUTCH]", kNoCharset},
    {"Korean", 1042, "[KOREAN]", 129},
    {"Japanese", 1041, "[JAPANESE]", 128},
    {"Latvian", 1062, "[LATVIAN]", kNoCharset},
    {"Lithuanian", 1063, "[LITHUANIAN]", kNoCharset},
    // These four are bare primary language numbers, not full identifiers.
    {"Bulgarian", 2, "[BULGARIAN]", kNoCharset},
    {"Estonian", 37, "[ESTONIAN]", kNoCharset},
    {"Indonesian", 1057, "[INDONESIAN]", kNoCharset},
    {"Slovakian", 27, "[SLOVAKIAN]", kNoCharset},
    {"Ukrainian", 34, "[UKRAINIAN]", kNoCharset},
}};

// Sizes are compared first. Each byte is cast to unsigned char because passing a negative char to
// tolower is undefined. Example: "english" equals "English".
bool equalIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

const std::vector<Language>& allLanguages() {
    // Built once on the first call and kept for the program's life, so the returned references
    // stay valid.
    static const std::vector<Language> all(kLanguages.begin(), kLanguages.end());
    return all;
}

// An empty name matches nothing, since every entry has a name.
const Language* languageByName(const std::string& name) {
    for (const auto& language : kLanguages)
        if (equalIgnoringCase(name, language.name)) return &language;
    return nullptr;
}

// Only an exact match counts: 1033 finds English, while 2057 gives null.
const Language* languageByNumber(int number) {
    for (const auto& language : kLanguages)
        if (language.number == number) return &language;
    return nullptr;
}

} // namespace ui

#pragma once
// Choosing the language at start-up and reading its texts from the language file.
#include "ui/texts/TextSinks.h"

#include <functional>
#include <string>

namespace platform {
class Registry;
class SystemInfo;
} // namespace platform

namespace ui {

struct LanguageSetup {
    platform::Registry& registry;
    platform::SystemInfo& systemInfo;
    // The utility's settings key under HKEY_LOCAL_MACHINE ("Language", "AppPath").
    std::string settingsKeyPath;
    // The full path of "Linkdesk.txt" beside the program.
    std::string languageFilePath;
    std::function<void(const std::string&)> log;
    // Switches the main windows' fonts to a script's character set.
    std::function<void(int charset)> applyCharset;
};

// With `readRegistry` the registry's "Language" (or else the system's default language)
// decides; without it, `languageNumber` does. When that language's section is read,
// `currentLanguage` becomes its number; otherwise every text stays as it was.
void LanguageSwitch(const LanguageSetup& setup, const TextSinks& sinks, int languageNumber,
                    bool readRegistry, int& currentLanguage);

// Reads `Mesg2_Error25` again for the language LanguageSwitch chooses from the registry, just
// before the computer's wireless profiles are imported.
void reloadProfileImportQuestion(const LanguageSetup& setup, MessageCatalogue& catalogue);

} // namespace ui

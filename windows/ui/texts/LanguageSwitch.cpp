/*
 * Picks a language from the registry, the system default or a given number, then feeds that
 * language's section of the language file to the text sinks. Nothing changes when no language is
 * found or the file lacks the section. The current number and the character set are updated only
 * after a section has been read.
 */
#include "ui/texts/LanguageSwitch.h"

#include "platform/Registry.h"
#include "platform/SystemInfo.h"
#include "ui/texts/LanguageFile.h"
#include "ui/texts/Languages.h"

namespace ui {

namespace {

// A missing key or value leaves the name empty, which matches no language, so the system's default
// UI language decides. That lookup can also miss and give null. AppPath is read only for the log.
const Language* languageFromRegistry(const LanguageSetup& setup, bool logValues) {
    std::string name;
    auto key = setup.registry.openKey(platform::RegistryHive::LocalMachine, setup.settingsKeyPath,
                                      platform::RegistryAccess::Read);
    if (key) {
        const std::string appPath = key->readString("AppPath").value_or("");
        name = key->readString("Language").value_or("");
        if (logValues) {
            setup.log("LanguageSwitch - AppPath:" + appPath);
            setup.log("LanguageSwitch - Language:" + name);
        }
    } else if (logValues) {
        setup.log("LanguageSwitch failed: Cannot open registry.");
    }
    if (const Language* named = languageByName(name)) return named;
    return languageByNumber(setup.systemInfo.defaultUiLanguage());
}

} // namespace

void LanguageSwitch(const LanguageSetup& setup, const TextSinks& sinks, int languageNumber,
                    bool readRegistry, int& currentLanguage) {
    const Language* language = nullptr;
    if (readRegistry) {
        language = languageFromRegistry(setup, true);
    } else {
        // This failure text is logged whenever the registry is not consulted.
        setup.log("LanguageSwitch failed: Cannot open registry.");
        language = languageByNumber(languageNumber);
    }
    if (!language) return;
    const bool found =
        loadSection(setup.languageFilePath, language->tag,
                    [&](const TextKey& key, const std::string& value) { sinks.apply(key, value); });
    // Set only after the section was found, so a failed load keeps the old number.
    if (!found) return;
    currentLanguage = language->number;
    if (language->charset != kNoCharset) setup.applyCharset(language->charset);
}

void reloadProfileImportQuestion(const LanguageSetup& setup, MessageCatalogue& catalogue) {
    const Language* language = languageFromRegistry(setup, false);
    if (!language) return;
    const std::string& wanted = MessageCatalogue::key(Msg::Mesg2_Error25);
    // Every other key in the section is passed over, so only this one message is replaced.
    loadSection(setup.languageFilePath, language->tag,
                [&](const TextKey& key, const std::string& value) {
                    if (key.key == wanted) catalogue.set(Msg::Mesg2_Error25, value);
                });
}

} // namespace ui

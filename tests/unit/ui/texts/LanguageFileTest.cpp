// The language choice and the language file reader, on small UTF-16LE files written by the
// tests themselves.
#include "kit/Button.h"
#include "kit/Form.h"
#include "kit/VirtualTime.h"
#include "platform/RegistryData.h"
#include "platform/fake/FakeRegistry.h"
#include "platform/fake/FakeSystemInfo.h"
#include "ui/texts/FormTexts.h"
#include "ui/texts/LanguageFileLines.h"
#include "ui/texts/LanguageSwitch.h"
#include "ui/texts/Languages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// setLanguageValue stores the Language value under this key, and the switch reads it from there.
const char kSettingsKey[] = "Software\\Norvane\\Norvane QX-410ZKP Wireless Router Utilities";

// Writes the FF FE byte order mark, then each 16-bit unit with its low byte first.
std::vector<uint8_t> utf16le(const std::u16string& text) {
    std::vector<uint8_t> bytes = {0xFF, 0xFE};
    for (char16_t unit : text) {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return bytes;
}

// Lines joined with CR LF, as the shipped file has them.
std::u16string crlf(const std::vector<std::u16string>& lines) {
    std::u16string text;
    for (const auto& line : lines)
        text += line + u"\r\n";
    return text;
}

// The fixture shares a fake registry, fake system info and the sinks a switch writes into. Each
// test writes its own file at path_, and log and charsets record what the switch reports through
// its two callbacks.
class LanguageFileTest : public ::testing::Test {
  protected:
    // Each test starts without a language file.
    LanguageFileTest() { std::remove(path_.c_str()); }
    // Removing the file again means no test finds a file left by an earlier run.
    ~LanguageFileTest() override { std::remove(path_.c_str()); }

    // Truncates and rewrites the whole file on each call, so a loop can try several contents at
    // one path.
    std::string writeFile(const std::vector<uint8_t>& bytes) {
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path_;
    }
    void setLanguageValue(const std::string& name) {
        registry.putValue(platform::RegistryHive::LocalMachine, kSettingsKey, "Language",
                          {platform::RegistryType::String, platform::encodeRegistryString(name)});
    }
    // The switch writes the chosen language id back into currentLanguage, which the tests then
    // read. kEnglish and true are passed the same way in every test.
    void switchLanguage() { LanguageSwitch(setup(), sinks, kEnglish, true, currentLanguage); }
    // Bundles the fakes, the key and the file path with two callbacks: log lines go to log, and
    // each reported charset goes to charsets.
    ui::LanguageSetup setup() {
        return {registry,
                systemInfo,
                kSettingsKey,
                path_,
                [this](const std::string& line) { log.push_back(line); },
                [this](int charset) { charsets.push_back(charset); }};
    }
    const std::string& entry(ui::Msg id) const { return catalogue.text(id); }

    static constexpr int kEnglish = ui::kEnglishLanguage;
    kit::testing::VirtualTime time;
    platform::FakeRegistry registry;
    platform::FakeSystemInfo systemInfo;
    ui::MessageCatalogue catalogue;
    ui::ControlTexts controls;
    ui::TextSinks sinks{catalogue, controls};
    int currentLanguage = kEnglish;
    std::vector<std::string> log;
    std::vector<int> charsets;

  private:
    // One file per test: CTest runs the tests in parallel processes.
    std::string path_ = ::testing::TempDir() + "Linkdesk-" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
};

// Each section is opened and closed by the same tag, so one file holds three translations of the
// same message.
const std::vector<std::u16string> kThreeSections = {
    u"[ENGLISH]",  u"Mesg2_Error9=Could not connect to QX-410ZKP.",   u"[ENGLISH]",
    u"[JAPANESE]", u"Mesg2_Error9=QX-410ZKPに接続できませんでした。", u"[JAPANESE]",
    u"[RUSSIAN]",  u"Mesg2_Error9=Не удалось подключиться.",          u"[RUSSIAN]",
};

TEST_F(LanguageFileTest, RegistryNameIsMatchedWithoutRegardToCase) {
    writeFile(utf16le(crlf(kThreeSections)));
    // The lower-case value must still select the [JAPANESE] section.
    setLanguageValue("japanese");
    switchLanguage();
    EXPECT_EQ(entry(ui::Msg::Mesg2_Error9), "QX-410ZKPに接続できませんでした。");
    EXPECT_EQ(currentLanguage, 1041);
    // The Japanese choice reports charset 128 once, and the log holds exactly the path line and
    // the language line.
    EXPECT_EQ(charsets, std::vector<int>{128});
    EXPECT_EQ(log, (std::vector<std::string>{"LanguageSwitch - AppPath:",
                                             "LanguageSwitch - Language:japanese"}));
}

TEST_F(LanguageFileTest, WithoutRegistryValueTheSystemLanguageMustMatchExactly) {
    struct Case {
        uint16_t systemLanguage;
        int expectedLanguage;
        std::string expectedText;
    };
    // System language 1049 selects the Russian section. 2057 and 3082 have no exact section here,
    // so they fall back to English with no charset reported.
    const std::vector<Case> cases = {
        {1049, 1049, "Не удалось подключиться."},
        {2057, kEnglish, "Could not connect to QX-410ZKP."},
        {3082, kEnglish, "Could not connect to QX-410ZKP."},
    };
    writeFile(utf16le(crlf(kThreeSections)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.systemLanguage);
        // The reset each round keeps one case's texts from passing for the next case's result.
        catalogue.setEnglish();
        currentLanguage = kEnglish;
        systemInfo.uiLanguage = c.systemLanguage;
        switchLanguage();
        EXPECT_EQ(currentLanguage, c.expectedLanguage);
        EXPECT_EQ(entry(ui::Msg::Mesg2_Error9), c.expectedText);
        EXPECT_TRUE(charsets.empty());
    }
}

TEST_F(LanguageFileTest, SectionRunsToItsRepeatedTagOrToTheEndOfTheFile) {
    // German ends at its second tag, so its btnNo line is never read. French has no closing tag
    // and runs on through the [RUSSIAN] line to the end of the file, picking up btnNo.
    writeFile(
        utf16le(crlf({u"[GERMAN]", u"btnYes->Caption=Ja", u"[GERMAN]", u"btnNo->Caption=Nein",
                      u"[FRENCH]", u"btnYes->Caption=Oui", u"[RUSSIAN]", u"btnNo->Caption=Non"})));
    setLanguageValue("German");
    switchLanguage();
    EXPECT_EQ(controls.text("TFormMesg2", "btnYes", ui::TargetKind::Caption), "Ja");
    EXPECT_EQ(controls.text("TFormMesg2", "btnNo", ui::TargetKind::Caption), std::nullopt);

    // A second switch in the same test replaces German with French and sets language 1036.
    setLanguageValue("French");
    switchLanguage();
    EXPECT_EQ(currentLanguage, 1036);
    EXPECT_EQ(controls.text("TFormMesg2", "btnYes", ui::TargetKind::Caption), "Oui");
    EXPECT_EQ(controls.text("TFormMesg2", "btnNo", ui::TargetKind::Caption), "Non");
}

TEST_F(LanguageFileTest, BackslashNIsALineBreakAndNothingElseIsEscaped) {
    // In the file these values hold literal backslashes. Only a backslash directly before n
    // becomes a newline, so in the second value the first backslash stays, and in c:\temp the
    // backslash-t is kept as it is.
    writeFile(utf16le(crlf({u"[GERMAN]", u"Mesg2_Error1=eins\\nzwei", u"Mesg2_Error2=a\\\\nb",
                            u"Mesg2_Error3=c:\\temp", u"[GERMAN]"})));
    setLanguageValue("German");
    switchLanguage();
    EXPECT_EQ(entry(ui::Msg::Mesg2_Error1), "eins\nzwei");
    EXPECT_EQ(entry(ui::Msg::Mesg2_Error2), "a\\\nb");
    EXPECT_EQ(entry(ui::Msg::Mesg2_Error3), "c:\\temp");
}

TEST_F(LanguageFileTest, LongLineIsCutAndItsRestReadAsALineOfItsOwn) {
    const std::u16string key = u"Mesg2_Error1=";
    // cut fills the first line exactly to kMaxLanguageLineUnits. With a limit of L below 1100, the
    // entry keeps L minus 13 x's, and the other 1100 minus L z's are read as a new line.
    const std::u16string cut(ui::kMaxLanguageLineUnits - key.size(), u'x');
    const std::u16string tailKey = u"Mesg2_Error2=";
    // The second line is filled to the limit so that btnNo->Caption=Nein starts exactly at the cut
    // and becomes a keyed line of its own.
    const std::u16string padding(ui::kMaxLanguageLineUnits - tailKey.size(), u'y');
    writeFile(
        utf16le(crlf({u"[GERMAN]", key + cut + std::u16string(1100 - key.size() - cut.size(), u'z'),
                      tailKey + padding + u"btnNo->Caption=Nein", u"[GERMAN]"})));
    setLanguageValue("German");
    switchLanguage();
    // The rest of the first line starts with no key and is ignored.
    EXPECT_EQ(entry(ui::Msg::Mesg2_Error1), std::string(cut.size(), 'x'));
    EXPECT_EQ(entry(ui::Msg::Mesg2_Error2), std::string(padding.size(), 'y'));
    EXPECT_EQ(controls.text("TFormMesg2", "btnNo", ui::TargetKind::Caption), "Nein");
}

TEST_F(LanguageFileTest, OkButtonKeyReachesItsFourButtons) {
    struct Window : kit::Form {
        explicit Window(const std::string& name) : kit::Form(name), btnOK(*this, "btnOK") {}
        kit::Button btnOK;
    };
    // Four of these windows share the btnOK key. TFormConnectKey does not, so its button keeps an
    // empty caption.
    Window mesg("TFormMesg"), mesg2("TFormMesg2"), profileEdit("TFormWirelessProfileEdit"),
        administration("TFormAdministration"), other("TFormConnectKey");
    // The English texts are in place before the first window is bound, as at start-up.
    sinks.setEnglish();
    // One window exists before the texts are read, the others are built afterwards.
    bindFormTexts(controls, mesg);
    writeFile(utf16le(crlf({u"[FRENCH]", u"btnOK->Caption=D'accord", u"[FRENCH]"})));
    setLanguageValue("French");
    switchLanguage();
    for (Window* window : {&mesg2, &profileEdit, &administration, &other})
        bindFormTexts(controls, *window);
    // mesg was bound while English was in place, yet after the switch it shows the French caption
    // like the windows bound afterwards.
    for (Window* window : {&mesg, &mesg2, &profileEdit, &administration})
        EXPECT_EQ(window->btnOK.caption(), "D'accord") << window->className();
    EXPECT_EQ(other.btnOK.caption(), "");
}

TEST_F(LanguageFileTest, BadFilesLeaveTheEnglishTexts) {
    const std::string section = "[GERMAN]\r\nMesg2_Error9=Keine Verbindung\r\n[GERMAN]\r\n";
    struct Case {
        std::string name;
        std::vector<uint8_t> bytes;
    };
    // An empty file, UTF-8 bytes, a file without the chosen section and a lone byte must each
    // leave the language English and the message unchanged.
    std::vector<Case> cases = {
        {"empty file", {}},
        {"UTF-8 text", std::vector<uint8_t>(section.begin(), section.end())},
        {"missing section", utf16le(crlf({u"[FRENCH]", u"Mesg2_Error9=Non", u"[FRENCH]"}))},
        {"a single byte", {0xFF}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        catalogue.setEnglish();
        writeFile(c.bytes);
        setLanguageValue("German");
        switchLanguage();
        EXPECT_EQ(currentLanguage, kEnglish);
        EXPECT_EQ(entry(ui::Msg::Mesg2_Error9), "Could not connect to QX-410ZKP.");
    }
}

TEST_F(LanguageFileTest, MissingFileAndUnreadableRegistryFallBackQuietly) {
    // With registry access denied, the switch logs one failure line and uses system language 1031
    // in place of a registry value.
    registry.denyAccess(platform::RegistryHive::LocalMachine, kSettingsKey);
    systemInfo.uiLanguage = 1031;
    switchLanguage(); // the file was never written
    // With no file yet, the system language cannot be applied and English stays.
    EXPECT_EQ(currentLanguage, kEnglish);
    EXPECT_EQ(log, std::vector<std::string>{"LanguageSwitch failed: Cannot open registry."});

    writeFile(utf16le(crlf({u"[GERMAN]", u"btnYes->Caption=Ja", u"[GERMAN]"})));
    // The registry is still denied, but the German file now exists, so 1031 is taken.
    switchLanguage();
    EXPECT_EQ(currentLanguage, 1031);
}

TEST_F(LanguageFileTest, OddBytesAndBrokenSurrogatesDoNotSpoilOtherLines) {
    std::u16string text = crlf({u"[GERMAN]", u"btnYes->Caption=Ja", u"btnNo->Caption=N"});
    // Dropping the CR LF of the btnNo line lets a lone high surrogate 0xD800 follow N directly,
    // before the line break.
    text.pop_back();
    text.pop_back();
    // btnRetry's value is a valid surrogate pair and should reach UTF-8 as one four-byte
    // character.
    text += u"\xD800\r\nbtnRetry->Caption=\U0001F600\r\n[GERMAN]\r\n";
    auto bytes = utf16le(text);
    bytes.push_back(0x41); // a stray last byte
    // The stray byte makes the byte count odd, and every complete line before it must still be
    // read.
    writeFile(bytes);
    setLanguageValue("German");
    switchLanguage();
    EXPECT_EQ(controls.text("TFormMesg2", "btnYes", ui::TargetKind::Caption), "Ja");
    // The broken surrogate becomes a replacement sequence, while the N before it survives.
    EXPECT_EQ(controls.text("TFormMesg2", "btnNo", ui::TargetKind::Caption), "N\xEF\xBF\xBD");
    // btnRetry is expected under TFormMesg3, not TFormMesg2.
    EXPECT_EQ(controls.text("TFormMesg3", "btnRetry", ui::TargetKind::Caption), "\xF0\x9F\x98\x80");
}

TEST_F(LanguageFileTest, ProfileImportQuestionAloneIsReadAgain) {
    writeFile(utf16le(
        crlf({u"[SPANISH]", u"Mesg2_Error25=¿Importar?", u"Mesg2_Error9=No", u"[SPANISH]"})));
    setLanguageValue("Spanish");
    // Only Mesg2_Error25 is read from the chosen section. Mesg2_Error9 in the same section keeps
    // its English text.
    ui::reloadProfileImportQuestion(setup(), catalogue);
    EXPECT_EQ(entry(ui::Msg::Mesg2_Error25), "¿Importar?");
    EXPECT_EQ(entry(ui::Msg::Mesg2_Error9), "Could not connect to QX-410ZKP.");
}

TEST(LanguageTable, HasEveryKeyOnceWithEnglishForEveryCatalogueEntry) {
    // findTextKey returns each entry's own address, which shows that no key appears twice, since a
    // lookup would otherwise stop at the earlier copy.
    EXPECT_EQ(ui::textKeys().size(), 260u);
    for (const auto& key : ui::textKeys())
        EXPECT_EQ(ui::findTextKey(key.key), &key) << key.key;
    // Each catalogue id round-trips through its key and has an entry in the key table.
    for (int i = 0; i < static_cast<int>(ui::Msg::Count); ++i) {
        const auto id = static_cast<ui::Msg>(i);
        EXPECT_EQ(ui::MessageCatalogue::find(ui::MessageCatalogue::key(id)), id);
        EXPECT_NE(ui::findTextKey(ui::MessageCatalogue::key(id)), nullptr);
    }
}

} // namespace

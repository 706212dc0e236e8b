#include "hostwifi/NativeWifiProfile.h"
#include "hostwifi/SecretMask.h"
#include "hostwifi/WepHexKey.h"
#include "hostwifi/WzcProfile.h"
#include "hostwifi/XmlEscape.h"

#include <gtest/gtest.h>

namespace hostwifi {
namespace {

const std::string kAuthOpenNone = "<authEncryption><authentication>open</authentication>"
                                  "<encryption>none</encryption><useOneX>false</useOneX>"
                                  "</authEncryption>";

TEST(XmlEscapeTest, EveryCharacterEscapedOnceAndBack) {
    struct Case {
        std::string plain;
        std::string escaped;
    };
    const Case cases[] = {
        {"a&b", "a&amp;b"},
        {"it's", "it&apos;s"},
        {"say \"hi\"", "say &quot;hi&quot;"},
        {"<tag>", "&lt;tag&gt;"},
        {"&lt;", "&amp;lt;"},
        {"&amp;", "&amp;amp;"},
        {"&<>\"'", "&amp;&lt;&gt;&quot;&apos;"},
        {"plain", "plain"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XmlEscape(c.plain), c.escaped) << c.plain;
        EXPECT_EQ(XmlUnescape(c.escaped), c.plain) << c.escaped;
    }
}

TEST(XmlEscapeTest, UnescapeIsOnePassAndLeavesStrayAmpersands) {
    // A key whose text is "&lt;" comes back from Windows as "&amp;lt;": it must stay "&lt;".
    EXPECT_EQ(XmlUnescape("&amp;lt;"), "&lt;");
    EXPECT_EQ(XmlUnescape("&amp;amp;"), "&amp;");
    EXPECT_EQ(XmlUnescape("a & b &unknown; &"), "a & b &unknown; &");
}

std::string securityOf(const std::string& document) {
    const std::string open = "<MSM><security>";
    const size_t start = document.find(open);
    const size_t end = document.find("</security></MSM></WLANProfile>");
    if (start == std::string::npos || end == std::string::npos) return "<malformed>";
    return document.substr(start + open.size(), end - start - open.size());
}

TEST(NativeWifiProfileTest, WholeDocumentForAnOpenNetwork) {
    EXPECT_EQ(CreateNativeWiFiProfile("Cafe", 1, 0, "", 1),
              "<?xml version=\"1.0\"?><WLANProfile "
              "xmlns=\"http://www.microsoft.com/networking/WLAN/profile/v1\">\n"
              "<name>Cafe</name><SSIDConfig><SSID><name>Cafe</name></SSID>"
              "<nonBroadcast>true</nonBroadcast></SSIDConfig><connectionType>ESS</connectionType>"
              "<connectionMode>auto</connectionMode><autoSwitch>false</autoSwitch>"
              "<MSM><security>" +
                  kAuthOpenNone + "</security></MSM></WLANProfile>");
}

TEST(NativeWifiProfileTest, SecurityBodyByCodes) {
    const std::string key64(64, 'a');
    struct Case {
        int auth;
        int encrypt;
        int keyIndex;
        std::string key;
        std::string body;
    };
    const std::string wep = "<encryption>WEP</encryption><useOneX>false</useOneX></authEncryption>"
                            "<sharedKey><keyType>networkKey</keyType><protected>false</protected>"
                            "<keyMaterial xml:space=\"preserve\">";
    const Case cases[] = {
        {1, 1, 0, "", kAuthOpenNone},
        {4, 1, 0, "",
         "<authEncryption><authentication>shared</authentication><encryption>none</encryption>"
         "<useOneX>false</useOneX></authEncryption>"},
        {1, 2, 1, "ABCDEF0123",
         "<authEncryption><authentication>open</authentication>" + wep +
             "ABCDEF0123</keyMaterial></sharedKey><keyIndex>0</keyIndex>"},
        {4, 2, 4, "k&<>\"'",
         "<authEncryption><authentication>shared</authentication>" + wep +
             "k&amp;&lt;&gt;&quot;&apos;</keyMaterial></sharedKey><keyIndex>3</keyIndex>"},
        // A key index of 0 or above 4 stays within the four WEP keys.
        {1, 2, 0, "12345",
         "<authEncryption><authentication>open</authentication>" + wep +
             "12345</keyMaterial></sharedKey><keyIndex>0</keyIndex>"},
        {1, 2, 9, "12345",
         "<authEncryption><authentication>open</authentication>" + wep +
             "12345</keyMaterial></sharedKey><keyIndex>3</keyIndex>"},
        {1, 4, 1, "x", ""},
        {2, 4, 0, "passphrase",
         "<authEncryption><authentication>WPAPSK</authentication><encryption>TKIP</encryption>"
         "<useOneX>false</useOneX></authEncryption><sharedKey><keyType>passPhrase</keyType>"
         "<protected>false</protected><keyMaterial xml:space=\"preserve\">passphrase"
         "</keyMaterial></sharedKey>"},
        {32, 8, 0, key64,
         "<authEncryption><authentication>WPA2PSK</authentication><encryption>AES</encryption>"
         "<useOneX>false</useOneX></authEncryption><sharedKey><keyType>networkKey</keyType>"
         "<protected>false</protected><keyMaterial xml:space=\"preserve\">" +
             key64 + "</keyMaterial></sharedKey>"},
        // 63 characters is a pass phrase; escaping does not change the length rule.
        {32, 8, 0, std::string(62, 'b') + "&",
         "<authEncryption><authentication>WPA2PSK</authentication><encryption>AES</encryption>"
         "<useOneX>false</useOneX></authEncryption><sharedKey><keyType>passPhrase</keyType>"
         "<protected>false</protected><keyMaterial xml:space=\"preserve\">" +
             std::string(62, 'b') + "&amp;</keyMaterial></sharedKey>"},
        {2, 2, 0, "wpakey12",
         "<authEncryption><authentication>WPAPSK</authentication><useOneX>false</useOneX>"
         "</authEncryption><sharedKey><keyType>passPhrase</keyType><protected>false</protected>"
         "<keyMaterial xml:space=\"preserve\">wpakey12</keyMaterial></sharedKey>"},
        {8, 4, 0, "x", ""},
        {16, 8, 0, "x", ""},
        {64, 8, 0, "x", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(securityOf(CreateNativeWiFiProfile("Net", c.auth, c.keyIndex, c.key, c.encrypt)),
                  c.body)
            << c.auth << "/" << c.encrypt << "/" << c.keyIndex;
}

TEST(NativeWifiProfileTest, SsidEscapedInNameAndSsidElement) {
    const std::string document = CreateNativeWiFiProfile("A&lt;B \"C\" 'D' <E>", 1, 0, "", 1);
    const std::string escaped = "A&amp;lt;B &quot;C&quot; &apos;D&apos; &lt;E&gt;";
    EXPECT_NE(document.find("\n<name>" + escaped + "</name><SSIDConfig>"), std::string::npos);
    EXPECT_NE(document.find("<SSID><name>" + escaped + "</name></SSID>"), std::string::npos);
}

TEST(WzcProfileTest, DocumentByteForByte) {
    EXPECT_EQ(WzcProfileDocument("Home&Co", 1, 2, "0102030405", 2),
              "<?xml version=\"1.0\"?>\n"
              "<wp:WirelessProfile xmlns:wp=\"http://www.microsoft.com/provisioning/"
              "WirelessProfile\">\n"
              "<wp:version>1</wp:version>\n"
              "<wp:ssid xml:space=\"preserve\">Home&amp;Co</wp:ssid>\n"
              "<wp:connectionType>ESS</wp:connectionType>\n"
              "<wp:authentication>Open</wp:authentication>\n"
              "<wp:encryption>WEP</wp:encryption>\n"
              "<wp:networkKey xml:space=\"preserve\">0102030405</wp:networkKey>\n"
              "<wp:keyIndex>2</wp:keyIndex>\n"
              "<wp:keyProvidedAutomatically>0</wp:keyProvidedAutomatically>\n"
              "<wp:IEEE802.1XEnabled>0</wp:IEEE802.1XEnabled>\n"
              "</wp:WirelessProfile>\n");
}

TEST(WzcProfileTest, KeyPartByCipher) {
    struct Case {
        int auth;
        int cipher;
        int keyIndex;
        std::string between; // from the encryption element to keyProvidedAutomatically
    };
    const Case cases[] = {
        {32, 8, 0,
         "<wp:encryption>AES</wp:encryption>\n<wp:networkKey xml:space=\"preserve\">k&lt;"
         "</wp:networkKey>\r\n"},
        {2, 4, 0,
         "<wp:encryption>TKIP</wp:encryption>\n<wp:networkKey xml:space=\"preserve\">k&lt;"
         "</wp:networkKey>\r\n"},
        {4, 2, 0,
         "<wp:encryption>WEP</wp:encryption>\n<wp:networkKey xml:space=\"preserve\">k&lt;"
         "</wp:networkKey>\n<wp:keyIndex>1</wp:keyIndex>\n"},
        {1, 1, 0, "<wp:encryption>None</wp:encryption>\n"},
        {1, 3, 0, "<wp:encryption></wp:encryption>\n"},
    };
    for (const Case& c : cases) {
        const std::string document = WzcProfileDocument("S", c.auth, c.cipher, "k<", c.keyIndex);
        const size_t start = document.find("<wp:encryption>");
        const size_t end = document.find("<wp:keyProvidedAutomatically>");
        ASSERT_NE(start, std::string::npos);
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(document.substr(start, end - start), c.between) << c.cipher;
    }
}

TEST(WzcProfileTest, AuthenticationWords) {
    const std::pair<int, std::string> words[] = {{1, "Open"}, {2, "WPAPSK"}, {4, "Shared"},
                                                 {8, "WPA"},  {16, "WPA2"},  {32, "WPA2PSK"},
                                                 {64, ""},    {0, ""}};
    for (const auto& [code, word] : words)
        EXPECT_EQ(wzcAuthenticationWord(code), word) << code;
}

TEST(WepHexKeyTest, OpenWepKeysOfFiveOrThirteenBecomeHex) {
    struct Case {
        std::string key;
        int auth;
        int cipher;
        std::string installed;
    };
    const Case cases[] = {
        {"abcde", 1, 2, "6162636465"},
        {"Secret&Key<1", 1, 2, "Secret&Key<1"},
        {"0123456789abc", 1, 2, "30313233343536373839616263"},
        {"0123456789abc", 4, 2, "0123456789abc"},
        {"abcde", 1, 1, "abcde"},
        {"\xff\x01z!?", 1, 2, "FF017A213F"},
        {"0102030405", 1, 2, "0102030405"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wepKeyForProfile(c.key, c.auth, c.cipher), c.installed) << c.key;
}

TEST(SecretMaskTest, KeysInDocumentsAreMasked) {
    const std::string native = CreateNativeWiFiProfile("Net", 32, 0, "topsecret&1", 8);
    const std::string maskedNative = maskedProfileDocument(native);
    EXPECT_EQ(maskedNative.find("topsecret"), std::string::npos);
    EXPECT_NE(maskedNative.find("<keyMaterial xml:space=\"preserve\">********</keyMaterial>"),
              std::string::npos);
    EXPECT_NE(maskedNative.find("<name>Net</name>"), std::string::npos);

    const std::string wzc = maskedProfileDocument(WzcProfileDocument("Net", 1, 2, "abcde", 1));
    EXPECT_EQ(wzc.find("abcde"), std::string::npos);
    EXPECT_NE(wzc.find("<wp:networkKey xml:space=\"preserve\">********</wp:networkKey>"),
              std::string::npos);

    EXPECT_EQ(maskedProfileDocument("<keyMaterial>unterminated secret"), "");
    EXPECT_EQ(maskedKey(""), "");
    EXPECT_EQ(maskedKey("k"), "********");
}

} // namespace
} // namespace hostwifi

/*
 * Checks that imageVersion reads the version bytes only when the whole 60-byte header is present,
 * the magic matches exactly and the model field names the expected model.
 */
#include "firmware/ImageHeader.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

using namespace firmware;

TEST(ImageHeader, AcceptsOnlyAWholeHeaderWithMagicAndModel) {
    const unsigned char version[4] = {3, 0, 1, 200};
    const std::string good = firmwareImage("QX-410ZKP", version, 60);
    struct Case {
        const char* name;
        std::string header;
        std::optional<std::string> expected;
    };
    std::string wrongMagic = good;
    // Index 3 is the last byte of the four-byte magic.
    wrongMagic[3] = 'X';
    std::string wrongModel = good;
    // The model field starts at 36, so index 44 is the ninth character, the final 'P' of
    // "QX-410ZKP".
    wrongModel[44] = 'Q';
    std::string lowerMagic = good;
    lowerMagic.replace(0, 4, "rtlk");
    const Case cases[] = {
        {"good", good, "3.0.1.200"},
        {"longer file", good + std::string(1000, '\xff'), "3.0.1.200"},
        {"one byte short", good.substr(0, 59), std::nullopt},
        {"empty", "", std::nullopt},
        {"magic only", "RTLK", std::nullopt},
        {"wrong magic", wrongMagic, std::nullopt},
        {"magic in another case", lowerMagic, std::nullopt},
        {"other model", wrongModel, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(imageVersion(c.header, "QX-410ZKP"), c.expected) << c.name;
}

// 255 and 128 would be negative as signed char; the result shows they are read as unsigned.
TEST(ImageHeader, VersionBytesReadUnsigned) {
    const unsigned char version[4] = {255, 128, 0, 7};
    EXPECT_EQ(imageVersion(firmwareImage("QX-410ZKP", version, 64), "QX-410ZKP"), "255.128.0.7");
}

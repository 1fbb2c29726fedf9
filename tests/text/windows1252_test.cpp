// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/windows1252.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

// Checks the mapping between single bytes and characters in both directions, first on chosen rows,
// then over all 256 byte values, and last on whole strings. Two markers stand for a missing
// partner: -1 where a character has no byte, and U+FFFD where a byte has no character.
struct CharCase {
    const char* name;
    char32_t character;
    int byte; // -1: none
};

void PrintTo(const CharCase& c, std::ostream* out) {
    *out << c.name;
}

class Windows1252ByteTest : public testing::TestWithParam<CharCase> {};

TEST_P(Windows1252ByteTest, MapsLikeTheCodePage) {
    EXPECT_EQ(Windows1252Byte(GetParam().character), GetParam().byte);
    // Only a real byte is mapped back; -1 cast to unsigned char would be 0xFF, which is a
    // character of its own.
    if (GetParam().byte >= 0) {
        EXPECT_EQ(Windows1252Char(static_cast<unsigned char>(GetParam().byte)),
                  GetParam().character);
    }
}

// From 0xA0 up the byte equals the code point, as in U+00E9 and 0xE9. Between 0x80 and 0x9F it
// does not: the euro sign U+20AC is 0x80, while U+0081 has no byte.
INSTANTIATE_TEST_SUITE_P(
    Chars, Windows1252ByteTest,
    testing::Values(CharCase{"Letter", U'A', 0x41}, CharCase{"Tilde", U'~', 0x7E},
                    CharCase{"Euro", U'\u20AC', 0x80}, CharCase{"LowQuote", U'\u201A', 0x82},
                    CharCase{"Ellipsis", U'\u2026', 0x85}, CharCase{"SCaron", U'\u0160', 0x8A},
                    CharCase{"ZCaron", U'\u017D', 0x8E}, CharCase{"LeftQuote", U'\u2018', 0x91},
                    CharCase{"EnDash", U'\u2013', 0x96}, CharCase{"TradeMark", U'\u2122', 0x99},
                    CharCase{"YDiaeresis", U'\u0178', 0x9F},
                    CharCase{"NoBreakSpace", U'\u00A0', 0xA0}, CharCase{"EAcute", U'\u00E9', 0xE9},
                    CharCase{"ySmallDiaeresis", U'\u00FF', 0xFF},
                    CharCase{"Cyrillic", U'\u0416', -1}, CharCase{"Emoji", U'\U0001F600', -1},
                    CharCase{"Replacement", U'\uFFFD', -1}, CharCase{"C1Control", U'\u0081', -1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Windows1252, UndefinedBytesStandForNoCharacter) {
    const unsigned char undefined[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (const unsigned char b : undefined) {
        EXPECT_EQ(Windows1252Char(b), U'\uFFFD') << int{b};
        // The control character with the same number must not slip through as that byte.
        EXPECT_EQ(Windows1252Byte(static_cast<char32_t>(b)), -1) << int{b};
    }
}

TEST(Windows1252, EveryDefinedByteRoundTrips) {
    int defined = 0;
    for (int b = 0; b < 256; ++b) {
        const char32_t u = Windows1252Char(static_cast<unsigned char>(b));
        if (u == U'\uFFFD') continue;
        ++defined;
        EXPECT_EQ(Windows1252Byte(u), b) << b;
    }
    // The five undefined bytes leave 256 - 5 = 251. The count also shows that the loop did not
    // skip more than those.
    EXPECT_EQ(defined, 251);
}

TEST(Windows1252, ShowsStoredBytes) {
    // E9 becomes C3 A9, the line end stays, 80 becomes the three bytes of the euro sign, and the
    // undefined 81 becomes U+FFFD.
    EXPECT_EQ(Windows1252ToUtf8("Jos\xE9\r\n\x80\x81"), "Jos\xC3\xA9\r\n\xE2\x82\xAC\xEF\xBF\xBD");
    EXPECT_EQ(Windows1252ToUnicode("\x9F"
                                   "a"),
              U"\u0178a");
}

} // namespace
} // namespace tav

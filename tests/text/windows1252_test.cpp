#include "text/windows1252.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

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
    if (GetParam().byte >= 0) {
        EXPECT_EQ(Windows1252Char(static_cast<unsigned char>(GetParam().byte)),
                  GetParam().character);
    }
}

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
    [](const auto& info) { return std::string(info.param.name); });

TEST(Windows1252, UndefinedBytesStandForNoCharacter) {
    for (const unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(Windows1252Char(b), U'\uFFFD') << int{b};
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
    EXPECT_EQ(defined, 251);
}

TEST(Windows1252, StorableMeansAByteAndNoControl) {
    EXPECT_TRUE(IsStorableChar(U' '));
    EXPECT_TRUE(IsStorableChar(U'\u20AC'));
    EXPECT_TRUE(IsStorableChar(U'\u00A0'));
    for (const char32_t u : {U'\0', U'\t', U'\n', U'\r', U'\x1F', U'\x7F', U'\u0085', U'\u009F'})
        EXPECT_FALSE(IsStorableChar(u)) << static_cast<unsigned>(u);
    EXPECT_FALSE(IsStorableChar(U'\u0416'));
}

TEST(Windows1252, ConvertsALineToBytes) {
    const Windows1252Text text = ToWindows1252(U"Jos\u00E9 \u20AC5 \u2013 \u00FF");
    EXPECT_TRUE(text.ok());
    EXPECT_EQ(text.bytes, "Jos\xE9 \x80"
                          "5 \x96 \xFF");
    EXPECT_TRUE(ToWindows1252(U"").ok());
}

TEST(Windows1252, ReportsEveryRefusedCharacterWithItsPlace) {
    const Windows1252Text text = ToWindows1252(U"a\u0416b\tc\U0001F600");
    EXPECT_FALSE(text.ok());
    const std::vector<RefusedChar> expected = {{1, U'\u0416'}, {3, U'\t'}, {5, U'\U0001F600'}};
    EXPECT_EQ(text.refused, expected);
    EXPECT_EQ(text.bytes, "a?b?c?"); // one byte per character, so the places match
}

TEST(Windows1252, LineEndsAreRefusedInATypedLine) {
    const Windows1252Text text = ToWindows1252(U"a\r\nb");
    const std::vector<RefusedChar> expected = {{1, U'\r'}, {2, U'\n'}};
    EXPECT_EQ(text.refused, expected);
}

TEST(Windows1252, ReadsUtf8AndCountsPlacesInCharacters) {
    const Windows1252Text text = Utf8ToWindows1252("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC");
    EXPECT_TRUE(text.ok());
    EXPECT_EQ(text.bytes, "\xE9t\xE9 \x80");

    const Windows1252Text bad = Utf8ToWindows1252("\xC3\xA9\xD0\x96x\xFF"
                                                  "\xE2\x82"
                                                  "y\xC0\xAF");
    const std::vector<RefusedChar> expected = {
        {1, U'\u0416'},                  // a character without a byte
        {3, U'\uFFFD'},                  // an invalid byte
        {4, U'\uFFFD'}, {5, U'\uFFFD'},  // a cut-off character, byte by byte
        {7, U'\uFFFD'}, {8, U'\uFFFD'}}; // an overlong form
    EXPECT_EQ(bad.refused, expected);
}

TEST(Windows1252, ShowsStoredBytes) {
    EXPECT_EQ(Windows1252ToUtf8("Jos\xE9\r\n\x80\x81"), "Jos\xC3\xA9\r\n\xE2\x82\xAC\xEF\xBF\xBD");
    EXPECT_EQ(Windows1252ToUnicode("\x9F"
                                   "a"),
              U"\u0178a");
}

} // namespace
} // namespace tav

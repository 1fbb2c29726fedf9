// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The fields' rule over Windows-1252: which characters a line may hold, and
// where the others were.
#include "distributors/stored_text.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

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

} // namespace
} // namespace tav

// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/cp437.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

TEST(Cp437, RootAndPiAreTheEnginesBytes) {
    EXPECT_EQ(Cp437FromUnicode(U'\u221A'), 251);
    EXPECT_EQ(Cp437FromUnicode(U'\u03C0'), 227);
    EXPECT_EQ(Cp437ToUnicode(251), U'\u221A');
    EXPECT_EQ(Cp437ToUnicode(227), U'\u03C0');
    EXPECT_EQ(Cp437ToUnicode(183), U'\u2556'); // the middle dot of the keys is not byte 183 here
}

TEST(Cp437, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(Cp437FromUnicode(Cp437ToUnicode(static_cast<unsigned char>(b))), b) << b;
}

TEST(Cp437, Utf8KeepsOneBytePerCharacter) {
    EXPECT_EQ(Cp437FromUtf8("\u221A(16)+\u03C0"), "\xFB(16)+\xE3");
    EXPECT_EQ(Cp437FromUtf8("\u20AC1"), "?1"); // the euro sign has no byte
    EXPECT_EQ(Cp437FromUtf8("\xFF"
                            "2"),
              "?2");                            // an invalid UTF-8 byte
    EXPECT_EQ(Cp437FromUtf8("\xE2\x88"), "??"); // a cut-off character
    EXPECT_EQ(Cp437FromUtf8("\xC0\xAF"), "??"); // an overlong form
    EXPECT_EQ(Cp437FromUtf8("\U0001F600x"), "?x");
    EXPECT_EQ(Cp437ToUtf8("\xFB\xE3"), "\u221A\u03C0");
}

} // namespace
} // namespace tav

// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The one UTF-8 decoder and encoder: valid forms at the limits of each
// length, and every kind of invalid input read byte by byte as U+FFFD.
#include "text/utf8.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

// Runs the decoder over whole strings and at single offsets, and the encoder over single
// characters, then sends a wide sample of code points through both. Each table row carries its
// name, its input and the expected result. Invalid input is expected as one kBad per byte, so the
// number of replacements shows how far the decoder moved on after each fault.
constexpr char32_t kBad = kReplacementChar;

// The bytes are a string_view so that a row can hold a NUL; the sv suffix on the literals keeps
// their full length.
struct DecodeCase {
    const char* name;
    std::string_view bytes;
    std::u32string characters;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DecodeCase. It keeps invalid UTF-8 out of the test output.
void PrintTo(const DecodeCase& c, std::ostream* out) {
    *out << c.name;
}

class Utf8Decode : public testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, ReadsEveryCharacterOrOneReplacementPerInvalidByte) {
    EXPECT_EQ(Utf8ToCodePoints(GetParam().bytes), GetParam().characters);
}

using namespace std::string_view_literals;

// The invalid rows sit just past a limit: E0 9F BF would give U+07FF, which fits in two bytes, ED
// A0 80 would give U+D800, and F4 90 80 80 would give U+110000. The "Nul" row passes the length 3
// because a plain U"a\0b" would end at the NUL. "\xFF" and "a" are separate literals because the
// hex escape would take the a as another digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Decode,
    testing::Values(DecodeCase{"Empty", ""sv, U""}, DecodeCase{"Ascii", "a~\x7F"sv, U"a~\x7F"},
                    DecodeCase{"Nul", "a\0b"sv, std::u32string(U"a\0b", 3)},
                    DecodeCase{"SmallestTwo", "\xC2\x80"sv, U"\u0080"},
                    DecodeCase{"LargestTwo", "\xDF\xBF"sv, U"\u07FF"},
                    DecodeCase{"SmallestThree", "\xE0\xA0\x80"sv, U"\u0800"},
                    DecodeCase{"LargestThree", "\xEF\xBF\xBF"sv, U"\uFFFF"},
                    DecodeCase{"SmallestFour", "\xF0\x90\x80\x80"sv, U"\U00010000"},
                    DecodeCase{"LargestFour", "\xF4\x8F\xBF\xBF"sv, U"\U0010FFFF"},
                    DecodeCase{"JustBelowTheSurrogates", "\xED\x9F\xBF"sv, U"\uD7FF"},
                    DecodeCase{"JustAboveTheSurrogates", "\xEE\x80\x80"sv, U"\uE000"},
                    DecodeCase{"Mixed", "x\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80y"sv,
                               U"x\u00E9\u20AC\U0001F600y"},
                    DecodeCase{"StrayContinuation", "\x80x"sv, std::u32string{kBad, U'x'}},
                    DecodeCase{"CutOffAtTheEnd", "a\xE2\x82"sv, std::u32string{U'a', kBad, kBad}},
                    DecodeCase{"CutOffByAnotherCharacter", "\xE2\x82x"sv,
                               std::u32string{kBad, kBad, U'x'}},
                    DecodeCase{"OverlongTwo", "\xC0\xAF"sv, std::u32string{kBad, kBad}},
                    DecodeCase{"OverlongThree", "\xE0\x9F\xBF"sv, std::u32string{kBad, kBad, kBad}},
                    DecodeCase{"OverlongFour", "\xF0\x8F\xBF\xBF"sv, std::u32string(4, kBad)},
                    DecodeCase{"Surrogate", "\xED\xA0\x80"sv, std::u32string(3, kBad)},
                    DecodeCase{"BeyondU10FFFF", "\xF4\x90\x80\x80"sv, std::u32string(4, kBad)},
                    DecodeCase{"LeadF8", "\xF8\x88\x80\x80\x80"sv, std::u32string(5, kBad)},
                    DecodeCase{"LeadFF",
                               "\xFF"
                               "a"sv,
                               std::u32string{kBad, U'a'}}),
    [](const auto& row) { return std::string(row.param.name); });

// The letter a is at 0, the two-byte character at 1 and 2, the four-byte one at 3 to 6, and a lone
// lead byte at 7. The length tells a caller where the next character starts, so even the cut-off
// one has to report 1.
TEST(Utf8, DecodesFromTheGivenPlaceAndSaysHowManyBytes) {
    const std::string_view text = "a\xC3\xA9\xF0\x9F\x98\x80\xE2";
    const Utf8Char e = DecodeUtf8(text, 1);
    EXPECT_EQ(e.character, U'\u00E9');
    EXPECT_EQ(e.length, 2u);
    const Utf8Char face = DecodeUtf8(text, 3);
    EXPECT_EQ(face.character, U'\U0001F600');
    EXPECT_EQ(face.length, 4u);
    const Utf8Char cut = DecodeUtf8(text, 7);
    EXPECT_EQ(cut.character, kBad);
    EXPECT_EQ(cut.length, 1u);
}

struct EncodeCase {
    const char* name;
    char32_t character;
    std::string_view bytes;
};

void PrintTo(const EncodeCase& c, std::ostream* out) {
    *out << c.name;
}

class Utf8Encode : public testing::TestWithParam<EncodeCase> {};

TEST_P(Utf8Encode, WritesTheShortestForm) {
    // The text already there shows that AppendUtf8 adds to the string and does not replace it.
    std::string out = "<";
    AppendUtf8(out, GetParam().character);
    EXPECT_EQ(out, "<" + std::string(GetParam().bytes));
}

// A surrogate and a value above U+10FFFF have no UTF-8 form, so both are expected as EF BF BD, the
// bytes of U+FFFD. They are written as numbers because a character literal cannot name them.
INSTANTIATE_TEST_SUITE_P(
    Characters, Utf8Encode,
    testing::Values(EncodeCase{"Nul", U'\0', "\0"sv}, EncodeCase{"LargestOne", U'\x7F', "\x7F"sv},
                    EncodeCase{"SmallestTwo", U'\u0080', "\xC2\x80"sv},
                    EncodeCase{"LargestTwo", U'\u07FF', "\xDF\xBF"sv},
                    EncodeCase{"SmallestThree", U'\u0800', "\xE0\xA0\x80"sv},
                    EncodeCase{"LargestThree", U'\uFFFF', "\xEF\xBF\xBF"sv},
                    EncodeCase{"SmallestFour", U'\U00010000', "\xF0\x90\x80\x80"sv},
                    EncodeCase{"LargestFour", U'\U0010FFFF', "\xF4\x8F\xBF\xBF"sv},
                    EncodeCase{"Surrogate", char32_t{0xD800}, "\xEF\xBF\xBD"sv},
                    EncodeCase{"BeyondU10FFFF", char32_t{0x110000}, "\xEF\xBF\xBD"sv}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Utf8, EveryCharacterReadsBackAsWritten) {
    // Every one- and two-byte character is tried, then every 61st. As 61 and 64 share no factor,
    // the last byte still runs through all its 64 values.
    for (char32_t c = 0; c <= 0x10FFFF; c += c < 0x800 ? 1 : 61) {
        // Surrogates are written as U+FFFD and so could not read back as themselves.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::string bytes;
        AppendUtf8(bytes, c);
        const Utf8Char back = DecodeUtf8(bytes, 0);
        EXPECT_EQ(back.character, c) << std::hex << static_cast<unsigned>(c);
        EXPECT_EQ(back.length, bytes.size()) << std::hex << static_cast<unsigned>(c);
    }
}

} // namespace
} // namespace tav

// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The token list: inserting at the caret, stepping and deleting by tokens,
// the 1499-token limit, case by case; and random edits checked against a
// plain list of token strings.
#include "calculator/entry/entry_keys.h"
#include "calculator/entry/token_list.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace tav {
namespace {

namespace key = entry_key;

// Inserts the texts of the given keys at the caret, as the keys do.
void Press(TokenList& list, std::initializer_list<int> keys) {
    // A failed ASSERT_ leaves only this helper, not the test that called it, so the caller's own
    // checks on the text still run.
    for (int k : keys)
        ASSERT_TRUE(list.InsertAtCaret(EntryKeyText(k)));
}

// Cuts the text up by the list's own starts and lengths. Tokens are numbered from 1, while starts
// are byte offsets from 0.
std::vector<std::string> Tokens(const TokenList& list) {
    std::vector<std::string> tokens;
    for (int k = 1; k <= list.TokCount(); ++k)
        tokens.push_back(list.text().substr(static_cast<std::size_t>(list.TokStart(k)),
                                            static_cast<std::size_t>(list.TokLen(k))));
    return tokens;
}

// Checks that the tokens lie end to end without gap or overlap and use up the text. For "1 + 2"
// the starts are 0, 1 and 4, the lengths 1, 3 and 1, and the sum 5 is the size of the text.
void ExpectCovered(const TokenList& list) {
    int offset = 0;
    for (int k = 1; k <= list.TokCount(); ++k) {
        ASSERT_EQ(list.TokStart(k), offset) << "token " << k;
        offset += list.TokLen(k);
    }
    ASSERT_EQ(static_cast<int>(list.text().size()), offset);
}

TEST(TokenList, KeysBuildTokensAndTheCaretFollows) {
    TokenList list;
    // The plus key brings its blanks along as part of one token, " + ", so three keys give five
    // characters.
    Press(list, {key::One, key::Plus, key::Two});
    EXPECT_EQ(list.text(), "1 + 2");
    ASSERT_EQ(list.TokCount(), 3);
    EXPECT_EQ(list.TokStart(1), 0);
    EXPECT_EQ(list.TokStart(2), 1);
    EXPECT_EQ(list.TokStart(3), 4);
    EXPECT_EQ(list.TokLen(1), 1);
    EXPECT_EQ(list.TokLen(2), 3);
    EXPECT_EQ(list.TokLen(3), 1);
    EXPECT_EQ(list.caret(), 5);
}

TEST(TokenList, BackspaceRemovesTheTokenBeforeTheCaret) {
    TokenList list;
    Press(list, {key::One, key::Plus, key::Two});
    list.Backspace();
    EXPECT_EQ(list.text(), "1 + ");
    EXPECT_EQ(list.caret(), 4);
    list.Backspace();
    EXPECT_EQ(list.text(), "1");
    EXPECT_EQ(list.caret(), 1);
}

TEST(TokenList, BackspaceAtTheStartRemovesTheFirstToken) {
    TokenList list;
    Press(list, {key::One, key::Plus, key::Two});
    // With no token before the caret, Backspace takes the one after it, here "1".
    list.SetCaret(0);
    list.Backspace();
    EXPECT_EQ(list.text(), " + 2");
    EXPECT_EQ(list.caret(), 0);
}

// Each digit is a token of its own. From the end of "12" the caret goes to 1, then 0, and stays
// there; on the way back it stops at 2.
TEST(TokenList, LeftAndRightStepByTokensAndStopAtTheEnds) {
    TokenList list;
    Press(list, {key::One, key::Two});
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i)
        list.TokenLeft(), seen.push_back(list.caret());
    for (int i = 0; i < 3; ++i)
        list.TokenRight(), seen.push_back(list.caret());
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 0, 1, 2, 2}));
}

TEST(TokenList, CaretInsideATokenActsOnTheWholeToken) {
    TokenList list;
    ASSERT_TRUE(list.InsertAtCaret("sin "));
    Press(list, {key::Three, key::Zero});
    // Offset 2 lies within "sin ", which covers 0 to 3. The new token goes in front of the whole
    // name, and the caret ends behind the "5".
    list.SetCaret(2); // inside "sin "
    Press(list, {key::Five});
    EXPECT_EQ(list.text(), "5sin 30");
    EXPECT_EQ(list.caret(), 1);

    // In "5sin 30" the name now covers offsets 1 to 4, so stepping right leads to 5 and stepping
    // left to 1.
    list.SetCaret(3); // inside "sin " again
    list.TokenRight();
    EXPECT_EQ(list.caret(), 5); // skips the rest of the name
    list.SetCaret(3);
    list.TokenLeft();
    EXPECT_EQ(list.caret(), 1); // to the start of the name
    list.SetCaret(3);
    list.DeleteAtCaret();
    EXPECT_EQ(list.text(), "530");
    EXPECT_EQ(list.caret(), 1);
}

TEST(TokenList, MovesAndDeletionsThatCannotActDoNothing) {
    TokenList list;
    list.DeleteAtCaret();
    list.TokenLeft();
    list.TokenRight();
    list.Backspace();
    EXPECT_EQ(list.text(), "");
    EXPECT_EQ(list.caret(), 0);
    // An empty list answers 0 here, whereas the end of a text that has tokens gives -1, as checked
    // below.
    EXPECT_EQ(list.TokenAt(0), 0);

    Press(list, {key::One, key::Plus, key::Two});
    list.DeleteAtCaret(); // the caret is at the end
    EXPECT_EQ(list.text(), "1 + 2");
    EXPECT_EQ(list.TokenAt(5), -1);
}

TEST(TokenList, AvogadroGoesInAsEightTokensWhereTheCaretIs) {
    TokenList list;
    Press(list, {key::One, key::Plus, key::Two});
    // The eight tokens add nine characters, "6.022 E23", so the caret moves from 4 to 13 and the
    // count from 3 to 11.
    list.SetCaret(4); // before "2"
    for (int k : kAvogadroKeys)
        ASSERT_TRUE(list.InsertAtCaret(EntryKeyText(k)));
    EXPECT_EQ(list.text(), "1 + 6.022 E232");
    EXPECT_EQ(list.TokCount(), 11);
    EXPECT_EQ(list.caret(), 13);
}

TEST(TokenList, FifteenHundredthTokenIsRefusedUntilOneIsDeleted) {
    TokenList list;
    // MaxTokens itself is one more than the list will hold: 1499 insertions succeed and the next
    // returns false.
    for (int i = 0; i < TokenList::MaxTokens - 1; ++i)
        ASSERT_TRUE(list.InsertAtCaret("7"));
    EXPECT_EQ(list.TokCount(), 1499);
    const std::string before = list.text();
    // Placed in the middle, so that a refused insertion that moved the caret or changed the text
    // would be noticed.
    list.SetCaret(3);
    EXPECT_FALSE(list.InsertAtCaret("8"));
    EXPECT_EQ(list.text(), before);
    EXPECT_EQ(list.caret(), 3);
    list.DeleteAtCaret();
    EXPECT_TRUE(list.InsertAtCaret("8"));
    EXPECT_EQ(list.TokCount(), 1499);
}

TEST(TokenList, EmptyTextAddsNoToken) {
    TokenList list;
    Press(list, {key::One});
    // The result tells whether the text was refused, not whether a token was added, so empty text
    // gives true.
    EXPECT_TRUE(list.InsertAtCaret(""));
    EXPECT_EQ(list.TokCount(), 1);
}

TEST(TokenList, InsertTokenIntoAnEmptyListReplacesAnyText) {
    TokenList list;
    // In an empty list the position does not matter: even 7 makes the token number 1.
    EXPECT_EQ(list.InsertToken("abs ", 7), 1);
    EXPECT_EQ(list.text(), "abs ");
    EXPECT_EQ(list.InsertToken("2", 0), 1); // k <= 0 inserts before the first
    EXPECT_EQ(list.text(), "2abs ");
    EXPECT_EQ(list.caret(), 1);
}

TEST(TokenList, ClearEntryEmptiesEverything) {
    TokenList list;
    Press(list, {key::One, key::Plus, key::Two});
    list.ClearEntry();
    EXPECT_EQ(list.text(), "");
    EXPECT_EQ(list.TokCount(), 0);
    EXPECT_EQ(list.caret(), 0);
}

// Random keys at random caret places, against a plain vector of tokens.
TEST(TokenList, RandomEditsKeepTheTokensCoveringTheText) {
    // The fixed seed repeats the same edits in each run, so the round and step in a failure
    // message lead back to the same case.
    std::mt19937 random(42);
    // The texts are 1 to 7 bytes long, and one has a byte outside ASCII, so offsets must count
    // bytes.
    const std::vector<std::string> texts = {"7", " + ", "sin ", "\xFB(", "arccos ", "(", "e^"};
    for (int round = 0; round < 50; ++round) {
        TokenList list;
        std::vector<std::string> model;
        for (int step = 0; step < 300; ++step) {
            // Asks for 0 up to one past the end, for example 0 to 6 with five bytes of text. The
            // model therefore works with the caret read back, not with the number asked for.
            list.SetCaret(static_cast<int>(random() % (list.text().size() + 2)));
            const int caret = list.caret();
            // the model's token under the caret, or the end
            std::size_t under = model.size();
            // A caret on the border of two tokens belongs to the second: with "7" and " + ", caret
            // 1 gives k = 1. The offset must grow by the size of token k before k itself moves on.
            for (std::size_t k = 0, at = 0; k < model.size(); at += model[k].size(), ++k)
                if (caret >= static_cast<int>(at) &&
                    caret < static_cast<int>(at + model[k].size())) {
                    under = k;
                    break;
                }
            // Two of the four cases insert and one deletes, so the list tends to grow during a
            // round.
            switch (random() % 4) {
            case 0:
            case 1: {
                const std::string& t = texts[random() % texts.size()];
                // The result can be ignored, since 300 steps stay far below the token limit.
                list.InsertAtCaret(t);
                model.insert(model.begin() + static_cast<long>(under), t);
                break;
            }
            case 2:
                list.DeleteAtCaret();
                // At the end of the text nothing is deleted, so the model is left alone too.
                if (under < model.size()) model.erase(model.begin() + static_cast<long>(under));
                break;
            // Moves do not touch the model, so the comparison below also shows that they change no
            // token.
            default: (random() % 2) ? list.TokenLeft() : list.TokenRight(); break;
            }
            // Comes before Tokens(), whose substr() throws if a start lies beyond the text.
            ASSERT_NO_FATAL_FAILURE(ExpectCovered(list));
            ASSERT_EQ(Tokens(list), model) << "round " << round << " step " << step;
            ASSERT_GE(list.caret(), 0);
            ASSERT_LE(list.caret(), static_cast<int>(list.text().size()));
        }
    }
}

} // namespace
} // namespace tav

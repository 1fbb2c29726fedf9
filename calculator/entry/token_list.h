// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The expression box's text as a list of tokens. The keys insert whole tokens
// ("7", " + ", "sin ", "\xFB(") and the caret moves and deletes by tokens, so a
// name such as "arcsin " is always stepped over or removed as one piece.
//
// Plain code, apart from the widget: the window mirrors text() and caret()
// into its text box after every operation, and hands the caret back in with
// SetCaret() before one when the mouse may have moved it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tav {

class TokenList {
public:
    // One more than the number of tokens ever held: at most 1499.
    static constexpr int MaxTokens = 1500;

    TokenList();

    // Index (1-based) of the token that contains caret offset p; -1 when p is
    // at or after the end of the text; 0 when there are no tokens (or none
    // contains p, which only a token of length 0 can cause).
    int TokenAt(int p) const;

    // Inserts text t as a new token before token k (appends when k is after
    // the last one) and puts the caret right after it. Returns the new token's
    // index, or 0 when the list is full and nothing changed.
    int InsertToken(std::string_view t, int k);

    // Removes token k and puts the caret where it began.
    void DeleteToken(int k);

    // Inserts t before the token under the caret (never inside it), or at the
    // end. Returns false when it was refused: the caller beeps. An empty text
    // inserts nothing and adds no token.
    bool InsertAtCaret(std::string_view t);

    void TokenLeft();
    void TokenRight();
    void ClearEntry();

    // The Del key: removes the token under the caret, if any.
    void DeleteAtCaret();
    // Backspace: one token left, then Del.
    void Backspace();

    const std::string& text() const { return text_; }
    int caret() const { return caret_; }
    // Any offset is accepted (the mouse can place the caret inside a token);
    // it is clamped to the text.
    void SetCaret(int offset);

    int TokCount() const { return count_; }
    int TokStart(int k) const { return start_[static_cast<std::size_t>(k)]; }
    // The tokens cover the text without gaps: token k (1 .. TokCount()) runs
    // up to the next one's start, the last one to the end of the text.
    int TokLen(int k) const { return (k < count_ ? TokStart(k + 1) : End()) - TokStart(k); }

private:
    int End() const { return static_cast<int>(text_.size()); }

    std::vector<int> start_; // indexes 1 .. MaxTokens; entries above count_ are stale
    int count_ = 0;
    std::string text_;
    int caret_ = 0;
};

} // namespace tav

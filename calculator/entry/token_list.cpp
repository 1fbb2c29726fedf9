// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/entry/token_list.h"

#include <algorithm>

namespace tav {

// Keeps the expression as one string plus a table of token starts, and changes both together so
// that they always agree. The caret operations find their token through TokenAt, and InsertToken
// and DeleteToken then shift the later starts and place the caret. The table is sized once, with
// slot 0 unused, and never grows, so the limit in InsertToken is what keeps its writes in range.
TokenList::TokenList() : start_(static_cast<std::size_t>(MaxTokens) + 1, 0) {}

void TokenList::SetCaret(int offset) {
    caret_ = std::clamp(offset, 0, static_cast<int>(text_.size()));
}

int TokenList::TokenAt(int p) const {
    if (count_ <= 0) return 0;
    if (p >= End()) return -1;
    for (int k = 1; k <= count_; ++k)
        if (TokStart(k) <= p && p < TokStart(k) + TokLen(k)) return k;
    return 0;
}

int TokenList::InsertToken(std::string_view t, int k) {
    if (count_ >= MaxTokens - 1) return 0;
    const int n = static_cast<int>(t.size());
    int result = 0;
    if (count_ <= 0) {
        count_ = 1;
        start_[1] = 0;
        text_.assign(t);
        result = 1;
    } else if (k > count_) {
        // Must come before the append, while End() is still where the new token begins: " + "
        // after "7" starts at 1.
        start_[static_cast<std::size_t>(count_) + 1] = End();
        ++count_;
        text_.append(t);
        result = count_;
    } else {
        if (k <= 0) k = 1;
        text_.insert(static_cast<std::size_t>(TokStart(k)), t);
        // The new token begins where token k began; the ones from k on move up.
        for (int j = count_; j >= k; --j)
            start_[static_cast<std::size_t>(j) + 1] = TokStart(j) + n;
        // Raised after the loop, which needs the old count as its top index.
        ++count_;
        result = k;
    }
    caret_ = TokStart(result) + TokLen(result);
    return result;
}

void TokenList::DeleteToken(int k) {
    if (k <= 0 || count_ <= 0 || k > count_) return;
    // Start and length are read first because TokLen depends on count_ and on the next start.
    // Removing " + " from "7 + 8" (starts 0, 1, 4) moves the last start to 4 - 3 = 1.
    const int s = TokStart(k);
    const int d = TokLen(k);
    if (k < count_) {
        --count_;
        for (int j = k; j <= count_; ++j)
            start_[static_cast<std::size_t>(j)] = TokStart(j + 1) - d;
        text_.erase(static_cast<std::size_t>(s), static_cast<std::size_t>(d));
    } else {
        --count_;
        text_.resize(static_cast<std::size_t>(s));
    }
    caret_ = s;
}

bool TokenList::InsertAtCaret(std::string_view t) {
    if (t.empty()) return true; // an empty clipboard slot: nothing to insert, nothing refused
    // An empty list gives 0, which InsertToken accepts as the first token.
    int k = TokenAt(caret_);
    if (k == -1) k = count_ + 1;
    return InsertToken(t, k) != 0;
}

void TokenList::TokenLeft() {
    const int k = TokenAt(caret_);
    // From inside a token the caret goes to that token's start, and only from there to the
    // previous one: in "7 + 8", 2 goes to 1, then to 0.
    if (k > 1)
        caret_ = (caret_ == TokStart(k)) ? TokStart(k - 1) : TokStart(k);
    else if (k == -1)
        caret_ = TokStart(count_);
    else if (k == 1)
        caret_ = TokStart(1);
}

void TokenList::TokenRight() {
    const int k = TokenAt(caret_);
    if (k == 0 || k == -1) return;
    caret_ = (k < count_) ? TokStart(k + 1) : End();
}

void TokenList::ClearEntry() {
    count_ = 0;
    text_.clear();
    caret_ = 0;
}

void TokenList::DeleteAtCaret() {
    const int k = TokenAt(caret_);
    if (k > 0) DeleteToken(k);
}

void TokenList::Backspace() {
    TokenLeft();
    DeleteAtCaret();
}

} // namespace tav

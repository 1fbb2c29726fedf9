// The scan cursor over the space-free expression text, with one character of
// push-back, and the position map back to the text as entered.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tav {

class Scanner {
public:
    // Returns the text without any blank (0x20) and fills the position map:
    // entry i is the entered 1-based place of character i of the result, the
    // entry just past the end holds the entered length + 1, entry 0 holds 0.
    // One pass; the result stays valid until the next call.
    std::string_view RemoveSpaces(std::string_view text);

    // Makes text the expression to scan and resets the cursor.
    void StartScan(std::string_view text) {
        ExprText = text;
        length_ = static_cast<int>(text.size());
        ScanEnd = text.empty();
        ScanPos = ScanEnd ? 0 : 1;
    }

    // Reads the next character into c; at the end c keeps what it held.
    void GetChar(char& c) {
        if (ScanEnd) return;
        c = ExprText[static_cast<std::size_t>(ScanPos - 1)];
        ++ScanPos;
        if (ScanPos > length_) ScanEnd = true;
    }

    // Steps back one character; never below 0.
    void UngetChar() {
        if (ScanPos >= 1) {
            --ScanPos;
            if (ScanPos <= length_) ScanEnd = false;
        }
    }

    static bool IsOperator(char c) {
        return c == '-' || c == '+' || c == '*' || c == '/' || c == '^' || c == '!';
    }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // Entry i of the position map (0 <= i <= scanned length + 1).
    int PosMap(int i) const {
        return identity_ ? i : posMap_[static_cast<std::size_t>(i)];
    }

    std::string_view ExprText;
    int ScanPos = 0;   // 1-based index of the next character; 0 for an empty text
    bool ScanEnd = true;

private:
    int length_ = 0;
    bool identity_ = true; // no blank was removed: entry i is i
    std::vector<int> posMap_;
    std::string stripped_;
};

} // namespace tav

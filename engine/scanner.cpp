#include "scanner.h"

namespace tav {

std::string_view Scanner::WithoutBlanks(std::string_view text) {
    stripped_.resize(text.size());
    char* out = stripped_.data();
    for (char c : text)
        if (c != ' ') *out++ = c;
    stripped_.resize(static_cast<std::size_t>(out - stripped_.data()));
    return stripped_;
}

int Scanner::EnteredPlace(int i) const {
    if (i <= 0) return 0;
    int kept = 0;
    for (std::size_t k = 0; k < entered_.size(); ++k) {
        if (entered_[k] != ' ' && ++kept == i) return static_cast<int>(k) + 1;
    }
    return static_cast<int>(entered_.size()) + 1; // just past the end
}

} // namespace tav

#include "scanner.h"

#include <cstring>

namespace tav {

std::string_view Scanner::RemoveSpaces(std::string_view text) {
    entered_ = text;
    // Most texts typed with the keys hold blanks around operators, but a text
    // without any needs no copy.
    const char* blank = static_cast<const char*>(std::memchr(text.data(), ' ', text.size()));
    if (blank == nullptr) {
        identity_ = true;
        return text;
    }
    identity_ = false;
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

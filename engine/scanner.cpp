#include "scanner.h"

#include <cstring>

namespace tav {

std::string_view Scanner::RemoveSpaces(std::string_view text) {
    // Most texts typed with the keys hold blanks around operators, but a text
    // without any needs neither a copy nor a map.
    if (std::memchr(text.data(), ' ', text.size()) == nullptr) {
        identity_ = true;
        return text;
    }
    identity_ = false;
    stripped_.clear();
    stripped_.reserve(text.size());
    posMap_.resize(text.size() + 2);
    posMap_[0] = 0;
    int kept = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        stripped_.push_back(text[i]);
        posMap_[static_cast<std::size_t>(++kept)] = static_cast<int>(i) + 1;
    }
    posMap_[static_cast<std::size_t>(kept) + 1] = static_cast<int>(text.size()) + 1;
    return stripped_;
}

} // namespace tav

// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/journal.h"

#include "distributors/copy_number.h"
#include "distributors/kept_file.h"
#include "distributors/list_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

namespace tav {
namespace {

// Turns a change's undo steps into the text of a journal and back. JournalBytes writes the first
// line, the token, the steps and an end line with a checksum of all before it. JournalFromBytes
// walks the same order with a Reader, has StepFrom parse each step, and gives up as Damaged at the
// first thing that does not fit. Writer and parser share one layout on disk, so a change to either
// needs the other and a new first line.
constexpr std::string_view kFirstLine = "TAVCALC JOURNAL 2\n";
// What the journals of earlier versions begin with: they held the files' old
// bytes and no identities.
constexpr std::string_view kOldFirstLine = "TAVCALC JOURNAL 1\n";
constexpr std::size_t kTokenLength = 12;

std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u; // FNV-1a
    for (const char c : bytes) {
        // Taken as unsigned, since a signed char above 0x7F would spread its sign over the upper
        // bits and give another sum.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    return hash;
}

std::string Hex(std::uint64_t value) {
    char text[17];
    // Leading zeros keep the width at sixteen digits, so sums can be compared as text: 255 gives
    // 00000000000000ff.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The whole name has to match, case included, so a name with a path in front of it is refused.
bool IsFileName(std::string_view name) {
    return name == ListFileName || name == KeptFileName || name == CopyNumberFileName;
}

// Letters and digits only: the token becomes part of file names, and so can bring no separator or
// dot into them.
bool IsToken(std::string_view token) {
    return token.size() == kTokenLength && std::all_of(token.begin(), token.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

// Reads the bytes before the next line feed, and the line feed.
class Reader {
public:
    explicit Reader(std::string_view bytes) : whole_(bytes), rest_(bytes) {}

    // Without a line feed ahead it fails and moves nothing, so a line cut short is not taken for a
    // whole one.
    bool Line(std::string_view& line) {
        const std::size_t end = rest_.find('\n');
        if (end == std::string_view::npos) return false;
        line = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        return true;
    }
    // Takes the text by its length, not up to a line feed, so a link's text may itself hold blanks
    // and line feeds.
    bool Bytes(std::uint64_t count, std::string& out) {
        // For a count of 3, "abc" fails and "abc" with its line feed passes. Comparing with >=
        // instead of adding one to count avoids wrapping at the largest 64-bit value.
        if (count >= rest_.size()) return false; // the bytes and their line feed
        out.assign(rest_.substr(0, count));
        if (rest_[count] != '\n') return false;
        rest_.remove_prefix(count + 1);
        return true;
    }
    // What has been read so far.
    std::string_view Before() const { return whole_.substr(0, whole_.size() - rest_.size()); }
    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view whole_;
    std::string_view rest_;
};

bool Number(std::string_view text, std::uint64_t& value) {
    // Twenty digits are enough for the largest value, 18446744073709551615; a greater number of
    // twenty digits is refused by from_chars as out of range.
    if (text.empty() || text.size() > 20) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12x" parses as 12 but stops before the end, and fails.
    return ec == std::errc() && end == text.data() + text.size();
}

// The blank-separated words of a line.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0;;) {
        const std::size_t blank = line.find(' ', start);
        // At the last word blank is npos, and the huge length makes substr take the rest. An empty
        // line gives one empty word, so words[0] exists for StepFrom; two blanks in a row give an
        // empty word between them.
        words.push_back(line.substr(start, blank - start));
        if (blank == std::string_view::npos) return words;
        start = blank + 1;
    }
}

std::string_view KindWord(UndoStep::Kind kind) {
    switch (kind) {
    case UndoStep::Kind::Create: return "create";
    case UndoStep::Kind::Replace: return "replace";
    case UndoStep::Kind::CutBack: return "cut";
    }
    return {};
}

// "create NAME DEVICE INODE VIALENGTH", "replace" the same, "cut NAME LENGTH
// DEVICE INODE VIALENGTH"; then the link's text and a line feed.
std::optional<UndoStep> StepFrom(std::string_view line, Reader& reader) {
    const std::vector<std::string_view> words = Words(line);
    UndoStep step;
    // Index of the device word: 2, or 3 for "cut", where the length comes before it.
    std::size_t at = 2;
    if (words[0] == "create" || words[0] == "replace") {
        step.kind = words[0] == "create" ? UndoStep::Kind::Create : UndoStep::Kind::Replace;
        if (words.size() != 5) return std::nullopt;
    } else if (words[0] == "cut") {
        step.kind = UndoStep::Kind::CutBack;
        if (words.size() != 6 || !Number(words[2], step.length)) return std::nullopt;
        at = 3;
    } else {
        return std::nullopt;
    }
    std::uint64_t viaLength = 0;
    // The word counts checked above make these indexes valid: at most 2 + 2 = 4 of five words, or
    // 3 + 2 = 5 of six. The order matters, as viaLength must be parsed before Bytes uses it.
    if (!IsFileName(words[1]) || !Number(words[at], step.device) ||
        !Number(words[at + 1], step.inode) || !Number(words[at + 2], viaLength) ||
        !reader.Bytes(viaLength, step.via))
        return std::nullopt;
    step.name = words[1];
    return step;
}

} // namespace

std::string JournalBytes(const Journal& journal) {
    std::string bytes(kFirstLine);
    bytes += "token " + journal.token + "\n";
    for (const UndoStep& step : journal.steps) {
        bytes += std::string(KindWord(step.kind)) + " " + step.name + " ";
        if (step.kind == UndoStep::Kind::CutBack) bytes += std::to_string(step.length) + " ";
        bytes += std::to_string(step.device) + " " + std::to_string(step.inode) + " " +
                 std::to_string(step.via.size()) + "\n" + step.via + "\n";
    }
    // The sum is taken before the end line is added, over the same stretch that Before() gives the
    // parser.
    bytes += "end " + Hex(Checksum(bytes)) + "\n";
    return bytes;
}

std::string DoneLine(std::string_view journalBytes) {
    return "done " + Hex(Checksum(journalBytes)) + "\n";
}

FoundJournal JournalFromBytes(std::string_view bytes) {
    FoundJournal found;
    if (bytes.starts_with(kOldFirstLine)) {
        found.state = FoundJournal::State::Old;
        return found;
    }
    if (!bytes.starts_with(kFirstLine)) return found;
    Reader reader(bytes);
    std::string_view line;
    // Cannot fail, as the first line was matched with its line feed; it only moves the reader past
    // it.
    reader.Line(line);
    if (!reader.Line(line) || !line.starts_with("token ") || !IsToken(line.substr(6))) return found;
    Journal journal;
    journal.token = line.substr(6);
    for (;;) {
        // Taken before the next line is read, because the end line is not part of its own
        // checksum.
        const std::string_view before = reader.Before();
        if (!reader.Line(line)) return found;
        if (line.starts_with("end ")) {
            if (line.substr(4) != Hex(Checksum(before))) return found;
            break;
        }
        std::optional<UndoStep> step = StepFrom(line, reader);
        if (!step) return found;
        journal.steps.push_back(std::move(*step));
    }
    // Handed over only once the checksum agrees, so a Damaged result carries no steps.
    found.journal = std::move(journal);
    // This time the end line is included, which makes it the full text JournalBytes gave and the
    // text the done line's sum is made from.
    const std::string_view whole = reader.Before();
    // A done line cut short was being written when the program stopped:
    // the change still counts as unfinished.
    found.state = bytes.substr(whole.size()) == DoneLine(whole) ? FoundJournal::State::Done
                                                                : FoundJournal::State::Open;
    return found;
}

} // namespace tav

// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/journal.h"

#include "distributors/copy_number.h"
#include "distributors/kept_file.h"
#include "distributors/list_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace tav {
namespace {

constexpr std::string_view kFirstLine = "TAVCALC JOURNAL 1\n";
constexpr std::size_t kTokenLength = 12;

std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u; // FNV-1a
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    return hash;
}

std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

bool IsFileName(std::string_view name) {
    return name == ListFileName || name == KeptFileName || name == CopyNumberFileName;
}

bool IsToken(std::string_view token) {
    return token.size() == kTokenLength && std::all_of(token.begin(), token.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

// Reads the bytes before the next line feed, and the line feed.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool Line(std::string_view& line) {
        const std::size_t end = rest_.find('\n');
        if (end == std::string_view::npos) return false;
        line = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        return true;
    }
    bool Bytes(std::uint64_t count, std::string& out) {
        if (count >= rest_.size()) return false; // the bytes and their line feed
        out.assign(rest_.substr(0, count));
        if (rest_[count] != '\n') return false;
        rest_.remove_prefix(count + 1);
        return true;
    }
    std::size_t Offset(std::string_view whole) const { return whole.size() - rest_.size(); }
    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

bool Number(std::string_view text, std::uint64_t& value) {
    if (text.empty() || text.size() > 19) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// "word rest" into its two parts.
bool Split(std::string_view line, std::string_view& word, std::string_view& rest) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return false;
    word = line.substr(0, blank);
    rest = line.substr(blank + 1);
    return true;
}

std::optional<UndoStep> StepFrom(std::string_view line, Reader& reader) {
    std::string_view word, rest, name, count;
    if (!Split(line, word, rest)) return std::nullopt;
    UndoStep step;
    if (word == "remove") {
        step.kind = UndoStep::Kind::Remove;
        name = rest;
    } else {
        if (!Split(rest, name, count) || !Number(count, step.length)) return std::nullopt;
        if (word == "cut")
            step.kind = UndoStep::Kind::CutBack;
        else if (word == "restore")
            step.kind = UndoStep::Kind::Restore;
        else
            return std::nullopt;
    }
    if (!IsFileName(name)) return std::nullopt;
    step.name = name;
    if (step.kind == UndoStep::Kind::Restore) {
        if (!reader.Bytes(step.length, step.bytes)) return std::nullopt;
        step.length = 0;
    }
    return step;
}

} // namespace

std::string JournalBytes(const Journal& journal) {
    std::string bytes(kFirstLine);
    bytes += "token " + journal.token + "\n";
    for (const UndoStep& step : journal.steps) {
        switch (step.kind) {
        case UndoStep::Kind::Remove: bytes += "remove " + step.name + "\n"; break;
        case UndoStep::Kind::CutBack:
            bytes += "cut " + step.name + " " + std::to_string(step.length) + "\n";
            break;
        case UndoStep::Kind::Restore:
            bytes += "restore " + step.name + " " + std::to_string(step.bytes.size()) + "\n";
            bytes += step.bytes;
            bytes += "\n";
            break;
        }
    }
    bytes += "end " + Hex(Checksum(bytes)) + "\n";
    return bytes;
}

std::optional<Journal> JournalFromBytes(std::string_view bytes) {
    if (!bytes.starts_with(kFirstLine)) return std::nullopt;
    Reader reader(bytes.substr(kFirstLine.size()));
    Journal journal;
    std::string_view line, word, rest;
    if (!reader.Line(line) || !Split(line, word, rest) || word != "token" || !IsToken(rest))
        return std::nullopt;
    journal.token = rest;
    for (;;) {
        const std::size_t lineStart =
            kFirstLine.size() + reader.Offset(bytes.substr(kFirstLine.size()));
        if (!reader.Line(line)) return std::nullopt;
        if (line.starts_with("end ")) {
            if (line.substr(4) != Hex(Checksum(bytes.substr(0, lineStart))) || !reader.AtEnd())
                return std::nullopt;
            return journal;
        }
        std::optional<UndoStep> step = StepFrom(line, reader);
        if (!step) return std::nullopt;
        journal.steps.push_back(std::move(*step));
    }
}

} // namespace tav

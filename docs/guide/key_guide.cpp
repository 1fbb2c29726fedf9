// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "docs/guide/key_guide.h"

#include "calculator/entry/entry_keys.h"
#include "calculator/entry/key_map.h"
#include "text/cp437.h"
#include "text/utf8.h"

#include <cstdio>
#include <optional>

namespace tav {
namespace {

namespace vk = ui::vk;

// Builds the guide's tables by pressing every key it has a name for, alone and with each modifier,
// and asking MapKey what the press does in both modes. KeyGuide first lets CheckRules confirm what
// the guide says in words, then turns each action into a sentence and collects the sentences in
// one TableBuilder for each table. Rows are merged by comparing those sentences, so their wording
// is part of the logic. KeyGuideMarkdown and KeyGuideRoff print the tables, both splitting texts
// at the backquotes through Pieces so that literals and plain words are escaped differently.
struct NamedKey {
    int code;
    std::string name;
};

// Tests one closed range of codes. The answer becomes the keypad flag of a press and also keeps
// these keys out of the Shift table.
bool IsKeypad(int code) {
    return code >= vk::Numpad0 && code <= vk::Divide;
}

// Every key the guide can name, in the order of its tables: the main
// keyboard's digits, the keypad, the punctuation keys, the letters, then the
// editing and other keys.
std::vector<NamedKey> NamedKeys() {
    // The order matters beyond layout: TableBuilder joins names in the order they arrive, so a
    // main digit has to precede its keypad twin to give "1, keypad 1", the pattern that JoinSlots
    // looks for.
    std::vector<NamedKey> keys;
    for (int d = 0; d <= 9; ++d)
        keys.push_back({vk::Key0 + d, std::to_string(d)});
    for (int d = 0; d <= 9; ++d)
        keys.push_back({vk::Numpad0 + d, "keypad " + std::to_string(d)});
    keys.insert(keys.end(), {{vk::Add, "keypad +"},
                             {vk::Subtract, "keypad -"},
                             {vk::Multiply, "keypad *"},
                             {vk::Divide, "keypad /"},
                             {vk::Decimal, "keypad ."},
                             {vk::Separator, "keypad ,"},
                             {vk::Equal, "= (the key with = and +)"},
                             {vk::Minus, "- (main keyboard)"},
                             {vk::Period, ". (main keyboard)"},
                             {vk::Comma, ","},
                             {vk::Slash, "/"},
                             {vk::Semicolon, ";"},
                             {vk::Quote, "'"},
                             {vk::Grave, "`"},
                             {vk::BracketLeft, "["},
                             {vk::BracketRight, "]"},
                             {vk::Backslash, "\\"}});
    // Relies on the 26 letter codes being consecutive, so 'C' gives KeyA + 2. CheckRules picks out
    // the letters by the same span.
    for (char c = 'A'; c <= 'Z'; ++c)
        keys.push_back({vk::KeyA + (c - 'A'), std::string(1, c)});
    keys.insert(keys.end(), {{vk::Return, "Enter"},
                             {vk::Delete, "Delete"},
                             {vk::Back, "Backspace"},
                             {vk::Left, "Left arrow"},
                             {vk::Right, "Right arrow"},
                             {vk::Up, "Up arrow"},
                             {vk::Down, "Down arrow"},
                             {vk::Home, "Home"},
                             {vk::End, "End"},
                             {vk::Prior, "Page Up"},
                             {vk::Next, "Page Down"},
                             {vk::Insert, "Insert"},
                             {vk::Tab, "Tab"},
                             {vk::Escape, "Esc"},
                             {vk::Space, "Space"}});
    for (int f = 0; f < 12; ++f)
        keys.push_back({vk::F1 + f, "F" + std::to_string(f + 1)});
    return keys;
}

// Derives the keypad flag from the code, so the checks and the tables cannot disagree about which
// presses come from the keypad.
ui::VirtualKey Press(int code, bool shift, bool ctrl, bool alt) {
    return {code, IsKeypad(code), shift, ctrl, alt};
}

// Compares whole actions, not just commands: two keys that insert different texts share a command
// but differ here.
bool SameInBothModes(const ui::VirtualKey& a, const ui::VirtualKey& b) {
    return MapKey(a, kCalculationMode) == MapKey(b, kCalculationMode) &&
           MapKey(a, kGraphMode) == MapKey(b, kGraphMode);
}

// One mode is enough, so a key that works only in graph mode still gets a row and still needs a
// name.
bool DoesSomething(const ui::VirtualKey& key) {
    return MapKey(key, kCalculationMode).command != KeyCommand::None ||
           MapKey(key, kGraphMode).command != KeyCommand::None;
}

// Takes code page 437 bytes and returns UTF-8 between the backquotes at which Pieces later splits.
// The double quotes stay in the printed text and make a trailing blank visible.
std::string Literal(std::string_view cp437) {
    return "`\"" + Cp437ToUtf8(cp437) + "\"`";
}

// The result is still code page 437, so it has to pass through Literal, which converts it once.
template <std::size_t N> std::string KeysText(const int (&indexes)[N]) {
    std::string text;
    for (const int i : indexes)
        text += EntryKeyText(i);
    return text;
}

// Equal sentences merge into one table row, so two different actions need different wording here.
std::string Describe(const KeyAction& a) {
    switch (a.command) {
    case KeyCommand::None: return "nothing";
    case KeyCommand::EntryKey: return "inserts " + Literal(EntryKeyText(a.arg));
    case KeyCommand::Trig:
        // The two flags of TrigText stand for arc and hyp, in that order; the row shows the text
        // for neither, then for each one alone.
        return "inserts " + Literal(TrigText(a.arg, false, false)) + "; after arc " +
               Literal(TrigText(a.arg, true, false)) + ", after hyp " +
               Literal(TrigText(a.arg, false, true));
    case KeyCommand::HypTrig:
        return "hyp: the next sin, cos or tan key inserts sinh, cosh or tanh (again: off)";
    case KeyCommand::ArcTrig:
        return "arc: the next sin, cos or tan key inserts arcsin, arccos or arctan (again: off)";
    case KeyCommand::TenExpo: return "inserts " + Literal(KeysText(kTenExpoKeys));
    case KeyCommand::Avogadro:
        return "inserts Avogadro's number, " + Literal(KeysText(kAvogadroKeys));
    case KeyCommand::LastAnswer: return "inserts the last answer";
    case KeyCommand::Clear: return "clears the expression";
    case KeyCommand::Delete: return "deletes the token at the caret";
    case KeyCommand::Left: return "moves the caret one token to the left";
    case KeyCommand::Right: return "moves the caret one token to the right";
    case KeyCommand::Backspace: return "deletes the token before the caret";
    case KeyCommand::Evaluate: return "evaluates the expression";
    case KeyCommand::ShowGraph: return "opens the graph window, which plots the expression";
    // KeyGuide passes the words before the number to JoinSlots, as it does for the fetch sentence
    // below. If they change here only, the eight slot rows silently stay separate.
    case KeyCommand::ClipStore: return "stores the display's text in slot " + std::to_string(a.arg);
    case KeyCommand::ClipFetch: return "inserts the text of slot " + std::to_string(a.arg);
    }
    // Reached only by a command without a case. Leaving out a default lets compilers that check
    // enum switches warn about it.
    return "nothing";
}

// Callers test DoesSomething first, so a press that is idle in both modes does not get this far. A
// mode is mentioned only when the two actions differ.
std::string DescribeModes(const ui::VirtualKey& key) {
    const KeyAction calc = MapKey(key, kCalculationMode);
    const KeyAction graph = MapKey(key, kGraphMode);
    if (calc == graph) return Describe(calc);
    if (calc.command == KeyCommand::None) return Describe(graph) + " (in graph mode only)";
    if (graph.command == KeyCommand::None) return Describe(calc) + " (in calculation mode only)";
    return Describe(calc) + "; in graph mode " + Describe(graph);
}

// One row a press, rows with the same action made one.
class TableBuilder {
public:
    explicit TableBuilder(std::string title) { table_.title = std::move(title); }

    // The merged row stays where its first key put it. For example, "1" followed by "keypad 1"
    // with the same action leaves one row with the keys "1, keypad 1".
    void Add(const std::string& keys, const std::string& action) {
        for (KeyGuideRow& row : table_.rows) {
            if (row.action == action) {
                row.keys += ", " + keys;
                return;
            }
        }
        table_.rows.push_back({keys, action});
    }

    // Rows "P1, Pkeypad 1" to "P8, Pkeypad 8" whose actions name the slots 1
    // to 8 in turn become one row.
    void JoinSlots(const std::string& prefix, const std::string& slotAction,
                   const std::string& joinedAction) {
        auto& rows = table_.rows;
        // Adding 8 to the index, instead of subtracting it from the unsigned size, keeps the loop
        // from running when there are fewer than eight rows.
        for (std::size_t first = 0; first + 8 <= rows.size(); ++first) {
            bool run = true;
            for (int n = 1; n <= 8 && run; ++n) {
                const KeyGuideRow& row = rows[first + static_cast<std::size_t>(n - 1)];
                const std::string digit = std::to_string(n);
                // For the prefix "Ctrl+" and n = 3 the keys must be exactly "Ctrl+3, Ctrl+keypad
                // 3" and the action must end in slot 3. One mismatch rejects this starting row.
                run = row.keys == prefix + digit + ", " + prefix + "keypad " + digit &&
                      row.action == slotAction + digit;
            }
            if (!run) continue;
            // The first row of the run is overwritten and the seven after it are erased, so the
            // joined row keeps the run's place.
            rows[first] = {prefix + "1 to " + prefix + "8, main keyboard or keypad", joinedAction};
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(first) + 1,
                       rows.begin() + static_cast<std::ptrdiff_t>(first) + 8);
            return;
        }
    }

    // Moves the table out, so it has to be the last call on a builder.
    KeyGuideTable Take() { return std::move(table_); }

private:
    KeyGuideTable table_;
};

// The exception leaves KeyGuide before any table is returned, so a broken rule yields no guide
// instead of a wrong one.
void Require(bool rule, const std::string& what) {
    if (!rule) throw KeyGuideError("the keyboard map no longer keeps the guide's rule: " + what);
}

// The rules that the guide states in words around the tables.
void CheckRules(const std::vector<NamedKey>& keys) {
    // Tries each unnamed code from 1 to 255 with all eight combinations of modifiers, so a newly
    // mapped key cannot be left out of the guide unnoticed.
    for (int code = 1; code < 256; ++code) {
        bool named = false;
        for (const NamedKey& k : keys)
            named = named || k.code == code;
        if (named) continue;
        for (const bool shift : {false, true})
            for (const bool ctrl : {false, true})
                for (const bool alt : {false, true})
                    if (DoesSomething(Press(code, shift, ctrl, alt)))
                        throw KeyGuideError("key code " + std::to_string(code) +
                                            " does something, and the guide has no name for it");
    }
    for (const NamedKey& k : keys) {
        // The tables show a single Ctrl press and a single Alt press for each key. These two are
        // the references against which the other combinations are compared, which is what allows
        // the tables to omit them.
        const ui::VirtualKey ctrl = Press(k.code, false, true, false);
        const ui::VirtualKey alt = Press(k.code, false, false, true);
        for (const bool shift : {false, true}) {
            Require(SameInBothModes(ctrl, Press(k.code, shift, true, true)) &&
                        SameInBothModes(ctrl, Press(k.code, shift, true, false)),
                    "Ctrl decides whatever else is held (" + k.name + ")");
            Require(SameInBothModes(alt, Press(k.code, shift, false, true)),
                    "Alt with Shift is Alt (" + k.name + ")");
        }
        // A letter that changed with Shift would otherwise simply appear in the Shift table and
        // contradict the guide's text.
        if (k.code >= vk::KeyA && k.code < vk::KeyA + 26)
            Require(SameInBothModes(Press(k.code, true, false, false),
                                    Press(k.code, false, false, false)),
                    "a letter does the same with Shift (" + k.name + ")");
    }
}

} // namespace

std::vector<KeyGuideTable> KeyGuide() {
    const std::vector<NamedKey> keys = NamedKeys();
    // Comes first because the loop below lists only the presses that these rules make
    // representative.
    CheckRules(keys);

    TableBuilder alone("Keys alone");
    TableBuilder shift("With Shift");
    TableBuilder ctrl("With Ctrl");
    TableBuilder alt("With Alt");
    for (const NamedKey& k : keys) {
        const ui::VirtualKey plain = Press(k.code, false, false, false);
        if (DoesSomething(plain)) alone.Add(k.name, DescribeModes(plain));
        // With Shift a PC's keypad gives its other keys (arrows, Home, ...),
        // so only the main keyboard's shifted keys are listed, where they
        // differ from the key alone.
        const ui::VirtualKey shifted = Press(k.code, true, false, false);
        // A key that works alone but does nothing with Shift gets no row here, since the shifted
        // press itself must do something.
        if (!IsKeypad(k.code) && DoesSomething(shifted) && !SameInBothModes(shifted, plain))
            shift.Add("Shift+" + k.name, DescribeModes(shifted));
        const ui::VirtualKey withCtrl = Press(k.code, false, true, false);
        if (DoesSomething(withCtrl)) ctrl.Add("Ctrl+" + k.name, DescribeModes(withCtrl));
        const ui::VirtualKey withAlt = Press(k.code, false, false, true);
        if (DoesSomething(withAlt)) alt.Add("Alt+" + k.name, DescribeModes(withAlt));
    }
    // Joining has to wait until the loop has added every key, because it needs all eight finished
    // rows next to each other.
    ctrl.JoinSlots("Ctrl+", "stores the display's text in slot ",
                   "stores the display's text in the slot of that number");
    alt.JoinSlots("Alt+", "inserts the text of slot ",
                  "inserts the text of the slot of that number");
    return {alone.Take(), shift.Take(), ctrl.Take(), alt.Take()};
}

namespace {

// Calls out(text, literal) for the pieces of a guide text, the backquoted
// ones with literal set.
template <typename Out> void Pieces(const std::string& text, Out out) {
    // The text "inserts `\"sin \"`; after" gives three calls: the words before the literal, the
    // literal without its backquotes, and the rest. The plain piece is empty when a literal begins
    // the text.
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('`', at);
        if (open == std::string::npos) {
            out(text.substr(at), false);
            return;
        }
        const std::size_t close = text.find('`', open + 1);
        if (close == std::string::npos) throw KeyGuideError("an unclosed literal in: " + text);
        out(text.substr(at, open - at), false);
        out(text.substr(open + 1, close - open - 1), true);
        at = close + 1;
    }
}

std::string MarkdownCell(const std::string& text) {
    std::string cell;
    Pieces(text, [&](const std::string& piece, bool literal) {
        if (literal) {
            cell += "`" + piece + "`";
            return;
        }
        for (const char c : piece) {
            // An unescaped "|" would end the table cell, and the others could start markup:
            // "keypad *" is written as "keypad \*". Literals skip this because backslashes are not
            // escapes inside a code span.
            if (c == '\\' || c == '*' || c == '_' || c == '|' || c == '`' || c == '<') cell += '\\';
            cell += c;
        }
    });
    return cell;
}

// Roff text: backslashes, minus signs and characters beyond ASCII escaped,
// blanks of a literal kept, and a leading "\&" so that no line starts a
// request.
std::string RoffText(const std::string& text) {
    // The tables are declared with tab(@), so an "@" in a text would be read as the start of
    // another column.
    if (text.find('@') != std::string::npos)
        throw KeyGuideError("\"@\" separates the table's cells: " + text);
    std::string out = "\\&";
    Pieces(text, [&](const std::string& piece, bool literal) {
        // Literals are set in bold, and the font returns to roman after the piece.
        if (literal) out += "\\fB";
        for (std::size_t at = 0; at < piece.size();) {
            // Decodes whole characters, since an escape names a code point and not a byte. The
            // loop ends only because each decoded length moves the position forward.
            const Utf8Char next = DecodeUtf8(piece, at);
            at += next.length;
            const char32_t c = next.character;
            if (c == '\\')
                out += "\\e";
            else if (c == '-')
                out += "\\-";
            else if (c == '\'' || c == '`')
                out += c == '\'' ? "\\(aq" : "\\(ga";
            else if (c == '"')
                out += literal ? "\\(dq" : "\"";
            else if (c == ' ' && literal)
                out += "\\ ";
            else if (c < 0x80)
                out += static_cast<char>(c);
            else {
                // Sixteen bytes are enough: three for the opening, at most eight hex digits, the
                // bracket and the final zero make 13. Pi, U+03C0, becomes \[u03C0].
                char name[16];
                std::snprintf(name, sizeof name, "\\[u%04X]", static_cast<unsigned>(c));
                out += name;
            }
        }
        if (literal) out += "\\fR";
    });
    return out;
}

} // namespace

std::string KeyGuideMarkdown(const std::vector<KeyGuideTable>& tables) {
    std::string md;
    for (const KeyGuideTable& table : tables) {
        // Puts a blank line between tables but none before the first, so the output starts with a
        // heading.
        if (!md.empty()) md += "\n";
        md += "### " + table.title + "\n\n| Key | What it does |\n|---|---|\n";
        for (const KeyGuideRow& row : table.rows)
            md += "| " + MarkdownCell(row.keys) + " | " + MarkdownCell(row.action) + " |\n";
    }
    return md;
}

std::string KeyGuideRoff(const std::vector<KeyGuideTable>& tables) {
    std::string roff;
    for (const KeyGuideTable& table : tables) {
        // nokeep: rows kept together by diversions break a continuous
        // rendering (man's) into 66-line pages with blank lines.
        roff += ".SS " + table.title + "\n.TS\ntab(@) nokeep;\nlb lb\nl lx.\nKey@What it does\n_\n";
        // The action goes into a T{ ... T} text block so that a long sentence can wrap within its
        // column. The closing T} has to start a line of its own.
        for (const KeyGuideRow& row : table.rows)
            roff += RoffText(row.keys) + "@T{\n" + RoffText(row.action) + "\nT}\n";
        roff += ".TE\n";
    }
    return roff;
}

} // namespace tav

// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/terminal_face.h"

#include "tools/eval_session.h"
#include "tools/history_file.h"
#include "tools/line_reader.h"
#include "tools/terminal_style.h"

#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
// Readline's headers need stdio.h first.
#include <readline/history.h>
#include <readline/readline.h>

namespace tav {
namespace {

constexpr const char* kPrompt = "> ";

// What Tab completes: the engine's function names, the commands, and two
// spelled names that become the signs the engine reads.
struct Completion {
    const char* typed;
    const char* inserted;
};
constexpr std::array<Completion, 20> kCompletions = {{
    {"abs", "abs"},     {"arccos", "arccos"}, {"arcsin", "arcsin"}, {"arctan", "arctan"},
    {"cos", "cos"},     {"cosh", "cosh"},     {"int", "int"},       {"ln", "ln"},
    {"log", "log"},     {"sin", "sin"},       {"sinh", "sinh"},     {"tan", "tan"},
    {"tanh", "tanh"},   {"pi", "\u03C0"},     {"sqrt", "\u221A"},   {":deg", ":deg"},
    {":help", ":help"}, {":quit", ":quit"},   {":rad", ":rad"},     {":x", ":x"},
}};

// A name ends at an operator, a parenthesis, a digit, a point or a blank.
char kWordBreaks[] = " +-*/^!().0123456789";

char* NextCompletion(const char* text, int state) {
    static std::size_t next = 0;
    if (state == 0) next = 0;
    const std::string_view typed(text);
    while (next < kCompletions.size()) {
        const Completion& c = kCompletions[next++];
        if (std::string_view(c.typed).substr(0, typed.size()) == typed) return ::strdup(c.inserted);
    }
    return nullptr;
}

char** Complete(const char* text, int, int) {
    rl_attempted_completion_over = 1;   // no file names
    rl_completion_append_character = 0; // set anew before every completion
    return rl_completion_matches(text, NextCompletion);
}

// Ctrl+C drops the line being typed and starts a new one, as in a shell.
// Readline restores the terminal around the signal and then calls the hook.
volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
    interrupted = 1;
}

int AfterSignal() {
    if (interrupted != 0) {
        interrupted = 0;
        rl_replace_line("", 0);
        rl_crlf();
        rl_on_new_line();
        rl_redisplay();
    }
    return 0;
}

// The engine's texts come in as UTF-8 whatever the locale; the line editor
// and the column count follow the locale's character type, so one that is
// not UTF-8 gives way to C.UTF-8 where the system has it.
void UseUtf8CharacterType() {
    std::setlocale(LC_CTYPE, "");
    if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
}

int TerminalColumns() {
    int rows = 0;
    int columns = 0;
    rl_get_screen_size(&rows, &columns);
    return columns;
}

bool Print(std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
           std::fflush(stdout) == 0;
}

} // namespace

bool InputAndOutputAreATerminal() {
    return ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1;
}

int RunTerminalFace(Engine& engine) {
    UseUtf8CharacterType();
    EvalSession session(engine, TerminalStyle(STDOUT_FILENO));

    rl_readline_name = "tavcalc-eval";
    rl_attempted_completion_function = Complete;
    rl_completer_word_break_characters = kWordBreaks;
    rl_signal_event_hook = AfterSignal;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);

    using_history();
    stifle_history(kMaxHistoryLines);
    std::string why;
    const std::string historyPath = PrepareHistoryFile(why);
    if (historyPath.empty())
        std::fprintf(stderr, "tavcalc-eval: the history is not kept: %s\n", why.c_str());
    else
        read_history(historyPath.c_str());

    bool written = Print(session.Greeting());
    std::string out;
    for (bool going = written; going;) {
        const std::unique_ptr<char, decltype(&std::free)> typed(readline(kPrompt), &std::free);
        if (!typed) {
            // Ctrl+D: the shell's prompt starts on a line of its own.
            written = Print("\n");
            break;
        }
        const std::string_view line(typed.get());
        if (!IsBlankLine(line) && line.size() <= kMaxLineBytes) {
            add_history(typed.get());
            if (!historyPath.empty()) append_history(1, historyPath.c_str());
        }
        out.clear();
        going = session.Handle(line, TerminalColumns(), out);
        written = Print(out);
        going = going && written;
    }
    if (!historyPath.empty()) history_truncate_file(historyPath.c_str(), kMaxHistoryLines);
    clear_history();
    if (!written) {
        std::fprintf(stderr, "tavcalc-eval: cannot write the output: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}

} // namespace tav

// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// tavcalc-eval at a terminal, run on a pseudo-terminal: the prompt when
// nothing else is asked for, the caret under the right column, the commands,
// the keys (Up, Tab, Ctrl+C, Ctrl+D), colours and NO_COLOR, and the history
// kept between sessions.
#include "tests/tools/pty_session.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace tav::test {
namespace {

namespace fs = std::filesystem;

// Gives each test a home folder of its own, so that a history written by one cannot reach another.
// Start returns once the first prompt has been read, and Type then sends one line and reads up to
// the next prompt. Every prompt has to be consumed exactly once: one left unread would end the
// next Type too early. A line that ends the program goes through Send and WaitForExit instead,
// since no prompt follows it.
class TerminalFace : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array.
        char path[] = "/tmp/tavcalc-eval-home-XXXXXX";
        ASSERT_NE(mkdtemp(path), nullptr);
        home_ = path;
    }
    void TearDown() override { fs::remove_all(home_); }

    // A clean environment: a home of the test's own, no inputrc, a UTF-8
    // character type; the sanitizers' options pass through.
    std::vector<std::string> Env(const std::vector<std::string>& extra = {}) const {
        std::vector<std::string> env = {"HOME=" + home_.string(), "LC_ALL=C.UTF-8",
                                        "INPUTRC=/dev/null"};
        // A TERM among the extra entries replaces the default, so the environment never holds the
        // name twice.
        bool term = false;
        for (const std::string& e : extra) {
            env.push_back(e);
            term = term || e.rfind("TERM=", 0) == 0;
        }
        if (!term) env.push_back("TERM=xterm-256color");
        for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
            if (const char* value = std::getenv(name))
                env.push_back(std::string(name) + "=" + value);
        return env;
    }

    std::unique_ptr<PtySession> Start(const std::vector<std::string>& args = {},
                                      const std::vector<std::string>& env = {},
                                      unsigned short columns = 80) {
        auto s = std::make_unique<PtySession>(TAVCALC_EVAL_PATH, args, Env(env), columns);
        // The greeting comes before the first prompt, so tests can look for it in shown() as soon
        // as Start returns. ASSERT_TRUE cannot be used in a function that returns a value.
        EXPECT_TRUE(s->WaitFor("> ")) << s->shown();
        return s;
    }

    // Types a line and returns the lines printed for it, up to the next prompt.
    static std::vector<std::string> Type(PtySession& s, const std::string& keys) {
        // Taken before the keys are sent, so that the text begins with their echo. For "2 + 3" the
        // split gives the echo, " 5." and "> ", of which " 5." is left; an empty line leaves
        // nothing.
        const std::size_t from = s.shown().size();
        s.Send(keys + "\r");
        EXPECT_TRUE(s.WaitFor("> ")) << s.shown();
        std::vector<std::string> lines(1);
        for (const char c : WithoutEscapes(s.shown().substr(from))) {
            if (c == '\n')
                lines.emplace_back();
            else if (c != '\r')
                lines.back() += c;
        }
        // The first line is the echo of the keys, the last the next prompt.
        lines.erase(lines.begin());
        if (!lines.empty()) lines.pop_back();
        return lines;
    }

    fs::path home_;
};

using Lines = std::vector<std::string>;

TEST_F(TerminalFace, TheCaretStandsUnderTheFault) {
    auto s = Start();
    EXPECT_EQ(Type(*s, "2 + )"), (Lines{"2 + )", "    ^", "Missing a Factor or Term"}));
    // The root sign and pi are three and two bytes but one column each.
    EXPECT_EQ(Type(*s, "\u221A4 * \u03C0 + )"),
              (Lines{"\u221A4 * \u03C0 + )", "         ^", "Missing a Factor or Term"}));
    // A character of two columns moves the caret by two.
    EXPECT_EQ(Type(*s, "2+\u4E2D\u4E2D"), (Lines{"2+\u4E2D\u4E2D", "    ^", "Syntax Error"}));
}

TEST_F(TerminalFace, AnswersAsTheDisplayShowsThem) {
    auto s = Start();
    EXPECT_EQ(Type(*s, "2 + 3"), Lines{" 5."});
    EXPECT_EQ(Type(*s, "1 / 4"), Lines{" .25"});
    EXPECT_EQ(Type(*s, "6.022E23"), Lines{" 6.022E+23"});
    EXPECT_EQ(Type(*s, ""), Lines{}) << "an empty line does nothing";
}

TEST_F(TerminalFace, TheCommandsSetTheModesAndX) {
    // The 1 given for x must survive the changes of mode, and the refused ":x abc" must leave 2.5
    // in place.
    auto s = Start({"--x", "1"});
    EXPECT_EQ(Type(*s, ":rad"), Lines{"RAD: angles in radians"});
    EXPECT_EQ(Type(*s, "arccos(-1)"), Lines{" 3.14159265358979"});
    EXPECT_EQ(Type(*s, ":deg"), Lines{"DEG: angles in degrees"});
    EXPECT_EQ(Type(*s, "arccos(-1)"), Lines{" 180."});
    EXPECT_EQ(Type(*s, "x"), Lines{" 1."}) << "x from the command line";
    EXPECT_EQ(Type(*s, ":x 2.5"), Lines{"x = 2.5"});
    EXPECT_EQ(Type(*s, "x * 2"), Lines{" 5."});
    EXPECT_EQ(Type(*s, ":x abc"), Lines{"Not a finite number: abc; x = 2.5 as before."});
    EXPECT_EQ(Type(*s, ":foo"), Lines{"Unknown command :foo; :help lists the commands."});
    s->Send(":quit\r");
    EXPECT_EQ(s->WaitForExit(), 0);
}

TEST_F(TerminalFace, RadiansFromTheCommandLine) {
    auto s = Start({"--rad"});
    EXPECT_NE(s->shown().find("RAD"), std::string::npos) << "the greeting names the mode";
    EXPECT_EQ(Type(*s, "arccos(-1)"), Lines{" 3.14159265358979"});
}

TEST_F(TerminalFace, CtrlDEnds) {
    auto s = Start();
    Type(*s, "1");
    // The byte that Ctrl+D sends. Type has already waited for a new prompt, so it arrives on an
    // empty line.
    s->Send("\x04");
    EXPECT_EQ(s->WaitForExit(), 0);
}

TEST_F(TerminalFace, UpRecallsAnEarlierLine) {
    auto s = Start();
    EXPECT_EQ(Type(*s, "6 * 7"), Lines{" 42."});
    EXPECT_EQ(Type(*s, "1 + 1"), Lines{" 2."});
    // ESC [ A is the Up key. The first goes back to "1 + 1", the second to "6 * 7", and the return
    // added by Type runs that line.
    const Lines recalled = Type(*s, "\x1b[A\x1b[A");
    ASSERT_FALSE(recalled.empty());
    EXPECT_EQ(recalled.back(), " 42.");
}

// A newline at the end of the file adds no empty line. A file that cannot be opened gives an empty
// list, which fails the comparisons made with it.
std::vector<std::string> FileLines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST_F(TerminalFace, TabCompletesNamesAndSpellsTheSigns) {
    auto s = Start();
    // The completed arcsin(1) is 90 in degrees, and the root of 16 times pi is 12.566..., so the
    // answers show that the completed text is understood. The history then shows the exact
    // characters Tab put in.
    EXPECT_EQ(Type(*s, "arcs\t(1)"), Lines{" 90."});
    EXPECT_EQ(Type(*s, "sqrt\t16 * pi\t"), Lines{" 12.5663706143592"});
    s->Send("\x04");
    // The file is read only after the program has ended, so that the read cannot overtake the
    // write.
    ASSERT_EQ(s->WaitForExit(), 0);
    // Just the names, without a blank after them.
    EXPECT_EQ(FileLines(home_ / ".local/state/tavcalc/history"),
              (Lines{"arcsin(1)", "\u221A16 * \u03C0"}));
}

TEST_F(TerminalFace, CtrlCDropsTheLine) {
    auto s = Start();
    s->Send("12");
    ASSERT_TRUE(s->WaitFor("12")) << "the line editor has taken the keys";
    s->Send("\x03");
    // Consumes the prompt that follows Ctrl+C, which Type would otherwise take for the end of its
    // own output. Had the 12 stayed in the line, "123 + 4" would give 127 and not 7.
    EXPECT_TRUE(s->WaitFor("> "));
    EXPECT_EQ(Type(*s, "3 + 4"), Lines{" 7."});
}

TEST_F(TerminalFace, ALongLineIsCutToTheTerminal) {
    auto s = Start({}, {}, 40);
    std::string line;
    for (int i = 0; i < 40; ++i)
        line += "1+";
    // 81 characters on a terminal of 40 columns. The lines are the cut expression, the caret and
    // the message; the size check guards the indexing below.
    const Lines shown = Type(*s, line + ")");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_LE(shown[0].size(), 39u);
    // The caret line is blanks and then ^, so its length less one is the caret's column. The cut
    // line is plain ASCII here, so that column is also a byte index.
    EXPECT_EQ(shown[0][shown[1].size() - 1], ')') << shown[0] << "\n" << shown[1];
}

// Whether text holds a Select Graphic Rendition sequence, ESC [ digits and
// semicolons m: what colours and bold are written with.
bool HoldsRendition(const std::string& text) {
    for (std::size_t at = text.find("\x1b["); at != std::string::npos;
         at = text.find("\x1b[", at + 1)) {
        // For "\x1b[31m" the scan stops at the m and finds a rendition; for "\x1b[?25h" it stops
        // at the question mark and the search moves on. A sequence broken off at the end of the
        // text gives npos and does not count.
        const std::size_t end = text.find_first_not_of("0123456789;", at + 2);
        if (end != std::string::npos && text[end] == 'm') return true;
    }
    return false;
}

TEST_F(TerminalFace, ColoursOnlyWhereTheTerminalHasThemAndNoColorIsUnset) {
    struct Run {
        const char* name;
        std::vector<std::string> env;
        bool colours;
    };
    // An empty NO_COLOR counts as unset. The TERM entries take the place of Env's default. Once
    // the escapes are removed, the printed lines must be the same in every row.
    for (const Run& run : {Run{"colour terminal", {}, true}, Run{"NO_COLOR", {"NO_COLOR=1"}, false},
                           Run{"NO_COLOR empty", {"NO_COLOR="}, true},
                           Run{"no colours in terminfo", {"TERM=vt100"}, false},
                           Run{"dumb terminal", {"TERM=dumb"}, false}}) {
        SCOPED_TRACE(run.name);
        auto s = Start({}, run.env);
        EXPECT_EQ(Type(*s, "2 + )"), (Lines{"2 + )", "    ^", "Missing a Factor or Term"}));
        EXPECT_EQ(Type(*s, "2 + 3"), Lines{" 5."});
        // Searches everything shown since the start, so the greeting and the prompt must be free
        // of renditions too.
        EXPECT_EQ(HoldsRendition(s->shown()), run.colours);
    }
}

TEST_F(TerminalFace, RedMarksTheCaretAndTheMessage) {
    auto s = Start();
    // Leaves out the greeting and the first prompt, so that the red found belongs to this line.
    const std::size_t from = s->shown().size();
    Type(*s, "2 + )");
    const std::string shown = s->shown().substr(from);
    const std::size_t red = shown.find("\x1b[31m^");
    ASSERT_NE(red, std::string::npos) << shown;
    // Searching on from the caret's red also checks the order: the message is coloured by a
    // sequence of its own, after the caret.
    EXPECT_NE(shown.find("\x1b[31mMissing a Factor or Term", red), std::string::npos) << shown;
}

TEST_F(TerminalFace, OtherwiseTheLinesOfAPipe) {
    {
        SCOPED_TRACE("--batch");
        // Built directly, because Start would wait for a prompt that does not come in this mode.
        PtySession s(TAVCALC_EVAL_PATH, {"--batch"}, Env());
        s.Send("2 + )\r");
        // The fields are separated by tabs, and the 5 is the position of the ")", counted from 1.
        // The terminal turns the program's newline into \r\n.
        EXPECT_TRUE(s.WaitFor("error\t13\t5\tMissing a Factor or Term\r\n")) << s.shown();
        s.Send("\x04");
        EXPECT_EQ(s.WaitForExit(), 0);
        EXPECT_EQ(s.shown().find("> "), std::string::npos);
    }
    {
        SCOPED_TRACE("an expression");
        PtySession s(TAVCALC_EVAL_PATH, {"2 + 3"}, Env());
        EXPECT_EQ(s.WaitForExit(), 0);
        // The whole output can be compared because WaitForExit drains the terminal after the
        // program has ended.
        EXPECT_EQ(s.shown(), "ok\t5\t 5.\r\n");
    }
}

// The word struct is needed, since the function stat hides the type of the same name. On failure
// the zeroed info comes back, so the checks of the mode fail as well.
struct stat Stat(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info;
}

TEST_F(TerminalFace, TheHistoryIsKeptPrivatelyAndRecalledNextTime) {
    {
        auto s = Start();
        Type(*s, "6 * 7");
        s->Send("\x04");
        ASSERT_EQ(s->WaitForExit(), 0);
    }
    const fs::path folder = home_ / ".local/state/tavcalc";
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky.
    // Each folder made on the way is checked, not just the last.
    EXPECT_EQ(Stat(home_ / ".local").st_mode & 07777, 0700u);
    EXPECT_EQ(Stat(home_ / ".local/state").st_mode & 07777, 0700u);
    EXPECT_EQ(Stat(folder).st_mode & 07777, 0700u);
    EXPECT_EQ(Stat(folder / "history").st_mode & 07777, 0600u);
    // A second process, so the recalled line can only have come from the file.
    auto s = Start();
    const Lines recalled = Type(*s, "\x1b[A");
    ASSERT_FALSE(recalled.empty());
    EXPECT_EQ(recalled.back(), " 42.");
}

TEST_F(TerminalFace, TheHistoryFollowsXdgStateHomeAndStaysBounded) {
    const fs::path state = home_ / "state";
    fs::create_directories(state / "tavcalc");
    {
        // The inner block closes the stream, so the seeded lines are on disk before the program
        // starts.
        std::ofstream seeded(state / "tavcalc/history");
        for (int i = 0; i < 1500; ++i)
            seeded << "1 + " << i << '\n';
    }
    auto s = Start({}, {"XDG_STATE_HOME=" + state.string()});
    EXPECT_EQ(Type(*s, "\x1b[A").back(), " 1500.") << "the last line of the file";
    Type(*s, "2 + 2");
    s->Send("\x04");
    ASSERT_EQ(s->WaitForExit(), 0);
    const std::vector<std::string> lines = FileLines(state / "tavcalc/history");
    // The recalled "1 + 1499" is run and stored again, then "2 + 2". With these two, 998 seeded
    // lines fit into 1000, the ones from 502 to 1499.
    ASSERT_EQ(lines.size(), 1000u);
    EXPECT_EQ(lines.front(), "1 + 502");
    EXPECT_EQ(lines.back(), "2 + 2");
    EXPECT_FALSE(fs::exists(home_ / ".local")) << "nothing in the home's default place";
}

TEST_F(TerminalFace, AHistoryThatCannotBeKeptIsSaidOnceAndTheSessionGoesOn) {
    // A folder cannot be opened for writing even by root, whom file permissions alone would not
    // stop.
    fs::create_directories(home_ / ".local/state/tavcalc/history"); // a folder in its place
    auto s = Start();
    EXPECT_NE(s->shown().find("the history is not kept"), std::string::npos) << s->shown();
    EXPECT_EQ(Type(*s, "2 + 3"), Lines{" 5."});
}

} // namespace
} // namespace tav::test

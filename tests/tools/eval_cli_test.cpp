// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// tavcalc-eval: its output format byte for byte, its options, its exit
// status when it cannot read or write, and its speed.
// The installed binary is run as a process; the rows call the same code
// in-process to keep them fast.
#include "engine/engine.h"
#include "tools/eval_cli.h"
#include "tools/line_reader.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <poll.h>
#include <sstream>
#include <streambuf>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tav {
namespace {

// Tests the command-line evaluator at two levels. RunCli calls RunEvalCli in-process with string
// streams and returns the status and both outputs. Shell and Child start the built binary for what
// needs a real process: full disks, closed pipes, signals and memory use. Expected output is
// compared byte for byte, one tab-separated line for each expression or input line.
struct CliRun {
    int status;
    std::string out;
    std::string err;
};

CliRun RunCli(std::vector<const char*> args, const std::string& input = "",
              const InteractiveFace& interactive = {}) {
    // RunEvalCli expects the program name in front, as main gets it. No null pointer follows the
    // last argument, so the count alone marks the end.
    args.insert(args.begin(), "tavcalc-eval");
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status =
        RunEvalCli(static_cast<int>(args.size()), args.data(), in, out, err, interactive);
    return {status, out.str(), err.str()};
}

struct LineCase {
    const char* name;
    std::vector<const char*> args;
    const char* out;
};
// Test names and failure output show the row name, not the bytes of the row.
void PrintTo(const LineCase& row, std::ostream* os) {
    *os << row.name;
}

class EvalLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(EvalLines, PrintsTheLine) {
    const CliRun r = RunCli(GetParam().args);
    // An expression that fails is still an answered line: rows that expect "error" also expect
    // status 0.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, GetParam().out);
}

const LineCase kLines[] = {
    {"sum", {"2 + 3"}, "ok\t5\t 5.\n"},
    {"missing_factor", {"2 + )"}, "error\t13\t5\tMissing a Factor or Term\n"},
    {"overflow", {"1E300*1E300"}, "error\t15\t11\tOverflow, Too Big Result\n"},
    {"seventeen_digits", {"1/3"}, "ok\t0.33333333333333331\t .333333333333333\n"},
    {"degrees_by_default", {"arcsin(1)"}, "ok\t90\t 90.\n"},
    {"radians", {"--rad", "arccos(-1)"}, "ok\t3.1415926535897931\t 3.14159265358979\n"},
    {"x_value", {"--x", "2.5", "x*2"}, "ok\t5\t 5.\n"},
    {"negative_x_value", {"--x", "-1e-300", "x"}, "ok\t-1e-300\t-1E-300.\n"},
    {"x_value_with_equals", {"--x=-4", "abs(x)"}, "ok\t4\t 4.\n"},
    {"root_and_pi_from_utf8", {"\u221A(16)*\u03C0"}, "ok\t12.566370614359172\t 12.5663706143592\n"},
    {"unmapped_character_keeps_position", {"2+\u20AC"}, "error\t1\t3\tSyntax Error\n"},
    {"leading_minus_is_an_expression", {"-2^2"}, "ok\t-4\t-4.\n"},
    {"options_end", {"--", "--3"}, "error\t13\t2\tMissing a Factor or Term\n"},
    {"several_arguments", {"1", "2"}, "ok\t1\t 1.\nok\t2\t 2.\n"},
    {"large_number_message",
     {"1"
      "0000000000"
      "0000000000"
      "0000000000"
      "0000000000"
      "00000"},
     "error\t4\t46\tLarge Number,  maximum 45 digits\n"},
};

INSTANTIATE_TEST_SUITE_P(Table, EvalLines, ::testing::ValuesIn(kLines),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(EvalInput, EachLineAsItStands) {
    // Five input lines must give five output lines. The CR before the LF is dropped, the empty
    // line gets its own error at position 0, blanks around 7 do no harm, and the last line counts
    // although no line end follows it.
    const CliRun r = RunCli({}, "2 + 3\r\n\n 7 \nsin\n4!");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "ok\t5\t 5.\n"
                     "error\t7\t0\tUnexpected End\n"
                     "ok\t7\t 7.\n"
                     "error\t12\t4\tArgument Missed\n"
                     "ok\t24\t 24.\n");
}

TEST(EvalInput, GeneralErrorDescriptionGoesToStandardError) {
    // The output line keeps its fixed form with the general message; the reason goes to the other
    // stream, so a program that reads the lines never meets it.
    const CliRun r = RunCli({"0^-1"});
    EXPECT_EQ(r.out, "error\t19\t5\tGeneral Error\n");
    EXPECT_EQ(r.err, "tavcalc-eval: Division by zero\n");
}

TEST(EvalOptions, UnknownOrBadOptionIsAUsageError) {
    // The cases are an unknown option, --x without a value, --x with a bad one, and an unknown
    // option after a good --x. In the last, the expression 2 must not be answered.
    for (const auto& args : std::vector<std::vector<const char*>>{
             {"--deg"}, {"--x"}, {"--x", "abc"}, {"--x", "1", "--verbose", "2"}}) {
        const CliRun r = RunCli(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("usage: tavcalc-eval"), std::string::npos);
    }
}

TEST(EvalOptions, XMustBeAFiniteNumber) {
    for (const char* value : {"nan", "NaN", "-nan", "inf", "-inf", "+inf", "infinity", "1e400"}) {
        for (const bool equals : {false, true}) {
            // The string is named because RunCli gets only a pointer into it.
            const std::string joined = std::string("--x=") + value;
            const CliRun r = equals ? RunCli({joined.c_str(), "x"}) : RunCli({"--x", value, "x"});
            EXPECT_EQ(r.status, 2) << value;
            EXPECT_EQ(r.out, "") << value;
            // Only the first line of the message is compared; it must repeat the value as typed.
            EXPECT_EQ(r.err.substr(0, r.err.find('\n')),
                      std::string("tavcalc-eval: not a finite number for --x: ") + value);
        }
    }
    // The largest finite double is still accepted, while 1e400 above is beyond the range of a
    // double.
    EXPECT_EQ(RunCli({"--x", "1.7976931348623157e308", "x"}).status, 0) << "the largest double";
}

TEST(EvalOptions, ShortHelpIsHelpAndVersionIsTheProjects) {
    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: tavcalc-eval"), std::string::npos);
    EXPECT_NE(help.out.find("--version"), std::string::npos);
    // The expression after -h is not evaluated, as the output must equal that of --help alone.
    const CliRun shortHelp = RunCli({"-h", "1+2"});
    EXPECT_EQ(shortHelp.status, 0);
    EXPECT_EQ(shortHelp.out, help.out);
    const CliRun version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "tavcalc-eval " TAVCALC_VERSION "\n");
    const CliRun afterTheOptions = RunCli({"--", "-h"});
    EXPECT_EQ(afterTheOptions.out.substr(0, 6), "error\t") << "after -- it is an expression";
    EXPECT_EQ(afterTheOptions.out.find("usage"), std::string::npos);
}

// The limit is written out here, so this text and the position 1048576 expected below have to
// change together with kMaxLineBytes.
const std::string kTooLong = "error\t0\t0\tLine Too Long, maximum 1048576 bytes\n";

TEST(EvalInput, ALineOverTheLimitHasAnErrorLineAndTheNextLineGoesOn) {
    // A line of exactly the limit still reaches the evaluator and gets an ordinary error, and the
    // CR after it does not count towards the limit. One or two bytes more give the fixed error
    // line instead, also for the last line, which has no line end.
    const std::string atTheLimit(kMaxLineBytes, '1');
    const CliRun r =
        RunCli({}, atTheLimit + "\r\n" + atTheLimit + "1\n2 + 3\n" + atTheLimit + "12");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "error\t4\t1048576\tLarge Number,  maximum 45 digits\n" + kTooLong +
                         "ok\t5\t 5.\n" + kTooLong);
    EXPECT_EQ(r.err, "");
}

// The face that RunEvalCli chooses: the prompt at a terminal when no
// expression is given or when asked for, the lines otherwise.
TEST(EvalFace, ThePromptOnlyAtATerminalWithoutExpressionsOrWhenAskedFor) {
    // atTerminal is what the program is told; prompt is what it is expected to choose.
    struct Choice {
        const char* name;
        std::vector<const char*> args;
        bool atTerminal;
        bool prompt;
    };
    for (const Choice& c : {Choice{"a terminal", {}, true, true},
                            Choice{"a terminal with options", {"--rad", "--x", "3"}, true, true},
                            Choice{"a pipe", {}, false, false},
                            Choice{"an expression at a terminal", {"1"}, true, false},
                            Choice{"--batch at a terminal", {"--batch"}, true, false},
                            Choice{"--interactive in a pipe", {"--interactive"}, false, true},
                            Choice{"twice the same", {"--batch", "--batch"}, true, false}}) {
        SCOPED_TRACE(c.name);
        bool prompted = false;
        int angleMode = 0;
        double x = 0;
        // Stands in for the prompt and notes the engine's settings at the moment it is called,
        // which shows that the options were applied before. Its result, 7, must come back as the
        // exit status.
        const InteractiveFace face{c.atTerminal, [&](Engine& engine) {
                                       prompted = true;
                                       angleMode = engine.AngleMode;
                                       x = engine.XValue;
                                       return 7;
                                   }};
        const CliRun r = RunCli(c.args, "2\n", face);
        EXPECT_EQ(prompted, c.prompt);
        if (c.prompt) {
            EXPECT_EQ(r.status, 7) << "the prompt's exit status";
            EXPECT_EQ(r.out, "");
            // The size is tested first because the first row has no arguments. Without --rad the
            // engine is expected in degrees with x at 0.
            const bool rad = c.args.size() > 0 && std::string(c.args[0]) == "--rad";
            EXPECT_EQ(angleMode, rad ? kRadians : kDegrees);
            EXPECT_EQ(x, rad ? 3.0 : 0.0);
        } else {
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.out.substr(0, 3), "ok\t");
        }
    }
}

TEST(EvalFace, BatchAndInteractiveTogetherOrWithExpressionsAreUsageErrors) {
    for (const auto& args : std::vector<std::vector<const char*>>{
             {"--batch", "--interactive"}, {"--interactive", "--batch"}, {"--interactive", "1"}}) {
        bool prompted = false;
        // The input is said to be a terminal, so the conflict between the arguments is the only
        // reason left for the prompt not to start.
        const CliRun r = RunCli(args, "", {true, [&](Engine&) {
                                               prompted = true;
                                               return 0;
                                           }});
        EXPECT_EQ(r.status, 2) << args[0] << " " << args[1];
        EXPECT_FALSE(prompted);
        EXPECT_NE(r.err.find("usage: tavcalc-eval"), std::string::npos);
    }
}

// A stream whose every write fails with ENOSPC, as on a full disk, or whose
// every read fails with EIO.
class FailingBuffer : public std::streambuf {
protected:
    // The buffer never gets a put area, so a single character arrives here at once. errno is set
    // because the expected message names the cause.
    int_type overflow(int_type) override {
        errno = ENOSPC;
        return traits_type::eof();
    }
    // A count of 0 is less than was asked for, and the stream takes that as a failed write.
    std::streamsize xsputn(const char*, std::streamsize) override {
        errno = ENOSPC;
        return 0;
    }
    int_type underflow() override {
        errno = EIO;
        // Returning eof would look like the ordinary end of the input; the exception makes the
        // stream set badbit.
        throw std::ios_base::failure("read"); // as a file buffer reports a failed read
    }
};

TEST(EvalFailures, OutputThatCannotBeWrittenExitsWithOneAndSaysWhy) {
    // Covers each source of output: an expression, lines from standard input, both forms of help,
    // and the version.
    for (const auto& args :
         std::vector<std::vector<const char*>>{{"1+2"}, {}, {"--help"}, {"-h"}, {"--version"}}) {
        SCOPED_TRACE(args.empty() ? "standard input" : args[0]);
        FailingBuffer full;
        std::ostream out(&full);
        std::istringstream in("1+2\n");
        std::ostringstream err;
        std::vector<const char*> argv = {"tavcalc-eval"};
        argv.insert(argv.end(), args.begin(), args.end());
        EXPECT_EQ(RunEvalCli(static_cast<int>(argv.size()), argv.data(), in, out, err), 1);
        EXPECT_EQ(err.str(), "tavcalc-eval: cannot write the output: No space left on device\n");
    }
}

TEST(EvalFailures, InputThatCannotBeReadExitsWithOneAndSaysWhy) {
    FailingBuffer broken;
    std::istream in(&broken);
    std::ostringstream out, err;
    const char* argv[] = {"tavcalc-eval"};
    EXPECT_EQ(RunEvalCli(1, argv, in, out, err), 1);
    EXPECT_EQ(err.str(), "tavcalc-eval: cannot read the input: Input/output error\n");
    // The failed read must not be answered as if it were an empty line.
    EXPECT_EQ(out.str(), "");
}

struct ShellRun {
    int status; // the exit status, or 128 + the signal
    std::string err;
};

// Runs a shell command line with the binary as $EVAL; its standard error
// goes to a file that is read back.
ShellRun Shell(const std::string& line) {
    // An array, not a pointer to a literal, because mkstemp writes the chosen name into it.
    char errPath[] = "/tmp/tavcalc-eval-err-XXXXXX";
    const int fd = mkstemp(errPath);
    // Only the name is needed from here on; the shell opens the file itself.
    close(fd);
    // The parentheses make the redirection cover every command of the line, not only the last.
    // EVAL is exported so that the line can say "$EVAL" whatever the path is.
    const std::string command =
        "EVAL='" TAVCALC_EVAL_PATH "'; export EVAL; (" + line + ") 2>'" + errPath + "'";
    const int status = std::system(command.c_str());
    std::string err;
    if (FILE* f = std::fopen(errPath, "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, f))
            err += buf;
        std::fclose(f);
    }
    std::remove(errPath);
    // -1 stands for a shell that did not exit normally. When the shell runs a command that a
    // signal ends, it reports 128 plus the signal as its own exit status.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, err};
}

TEST(EvalProcess, AFullDiskOrAFolderForInputExitsWithOne) {
    // Writes to /dev/full fail with ENOSPC, so no disk has to be filled.
    const ShellRun full = Shell("\"$EVAL\" 1+2 >/dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "tavcalc-eval: cannot write the output: No space left on device\n");
    const ShellRun fullFromInput = Shell("printf '1\\n2\\n' | \"$EVAL\" >/dev/full");
    EXPECT_EQ(fullFromInput.status, 1);
    EXPECT_EQ(fullFromInput.err, full.err);
    // A folder can be opened for reading; it is the read that fails, with EISDIR.
    const ShellRun folder = Shell("\"$EVAL\" </ >/dev/null");
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.err, "tavcalc-eval: cannot read the input: Is a directory\n");
}

// A reader that goes away is no error to report: the pipe's signal ends the
// program, or, where the signal is ignored, it ends with 1 and says nothing.
TEST(EvalProcess, ABrokenPipeStaysSilent) {
    // $? is the status of the last command in the pipeline, the evaluator. It goes to descriptor 3
    // because standard output is the pipe that breaks. 100000 answers of 9 bytes make about 900
    // kB, more than a pipe usually holds, so the evaluator is still writing when head has gone.
    const std::string pipeline = "yes 1+2 | head -n 100000 | \"$EVAL\"; echo $? >&3";
    for (const bool ignored : {false, true}) {
        SCOPED_TRACE(ignored ? "SIGPIPE ignored" : "SIGPIPE");
        char statusPath[] = "/tmp/tavcalc-eval-status-XXXXXX";
        close(mkstemp(statusPath));
        // An ignored signal stays ignored in the programs the shell starts, so the write then
        // fails with an error instead of ending the process.
        const std::string line = std::string(ignored ? "trap '' PIPE; " : "") + "{ " + pipeline +
                                 "; } 3>'" + statusPath + "' | head -n 1 >/dev/null";
        Shell(line);
        std::string status;
        if (FILE* f = std::fopen(statusPath, "r")) {
            char buf[32];
            if (std::fgets(buf, sizeof buf, f)) status = buf;
            std::fclose(f);
        }
        std::remove(statusPath);
        // 141 is 128 + 13, the number of SIGPIPE.
        EXPECT_EQ(status, ignored ? "1\n" : "141\n");
        const ShellRun run = Shell(line);
        // Searches for the program's name and does not demand silence, because other commands in
        // the pipeline may report the broken pipe themselves.
        EXPECT_EQ(run.err.find("tavcalc-eval"), std::string::npos) << run.err;
    }
}

TEST(EvalProcess, TheInstalledBinaryPrintsTheSameBytes) {
    FILE* p = popen("printf '2 + 3\\n2 + )\\n1E300*1E300\\n' | '" TAVCALC_EVAL_PATH "'", "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p))
        out += buf;
    // pclose gives the status of the shell, which is that of the evaluator at the end of the
    // pipeline; two failed expressions leave it at 0.
    EXPECT_EQ(pclose(p), 0);
    EXPECT_EQ(out, "ok\t5\t 5.\n"
                   "error\t13\t5\tMissing a Factor or Term\n"
                   "error\t15\t11\tOverflow, Too Big Result\n");
}

TEST(EvalProcess, UnknownOptionExitsWithTwo) {
    const int status = std::system("'" TAVCALC_EVAL_PATH "' --nope 2>/dev/null >/dev/null");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

// The binary run with its standard input from inputFd (and feedFd, the
// test's end of that input, closed in it) and its output in a pipe; killed at
// the end unless it has ended.
class Child {
public:
    // Call it with feedFd whenever the input is a pipe whose writing end the test holds. The
    // forked process inherits that end, and while it kept it open it would never see the end of
    // its own input.
    explicit Child(int inputFd, int feedFd = -1) {
        int outPipe[2];
        EXPECT_EQ(pipe(outPipe), 0);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(inputFd, 0);
            dup2(outPipe[1], 1);
            close(outPipe[0]);
            close(outPipe[1]);
            if (feedFd >= 0) close(feedFd);
            execl(TAVCALC_EVAL_PATH, TAVCALC_EVAL_PATH, static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit skips the exit handlers and buffered output
            // copied from the test process.
            _exit(127);
        }
        // With this copy open, read would never report the end of the output after the program has
        // ended.
        close(outPipe[1]);
        out_ = outPipe[0];
    }
    ~Child() {
        // Wait sets pid_ to -1, and kill with -1 would signal every process the user may signal.
        // The waitpid after it removes the ended process from the process table.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(out_);
    }
    // Reads its output until it holds text; false when it ends first or
    // holds nothing new for 10 s.
    bool ReadUntil(const std::string& text) {
        char buf[256];
        // The text is looked for in everything read so far, so output that came with an earlier
        // call is found without waiting. It may also be split between two reads.
        while (out.find(text) == std::string::npos) {
            pollfd ready{out_, POLLIN, 0};
            // The 10 s start again with each piece of output; they do not limit the whole call.
            if (poll(&ready, 1, 10000) != 1) return false;
            const ssize_t n = read(out_, buf, sizeof buf);
            if (n <= 0) return false;
            out.append(buf, static_cast<std::size_t>(n));
        }
        return true;
    }
    // Its peak resident memory so far (of the program, not of the test
    // that forked it), or -1 when it has ended.
    long HighWaterKiB() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        // The number follows the six characters of "VmHWM:"; stol skips the blanks and stops at
        // the unit. A process that has ended but was not waited for has no such line, which leads
        // to -1.
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
        return -1;
    }
    // Blocks until the program ends, so its input must be closed first. The result is the raw wait
    // status, in which 0 means a normal exit with 0. Clearing pid_ tells the destructor that
    // nothing is left to kill.
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

    std::string out;

private:
    pid_t pid_ = -1;
    int out_ = -1;
};

// write may take only part of the bytes, so the rest is offered again. A failed ASSERT returns
// from this function only, not from the calling test.
void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        ASSERT_GT(n, 0);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// An over-long line is skipped, not kept: a line of 64 MiB costs the
// program less than half of that.
TEST(EvalProcess, ALongLineTakesLittleMemory) {
    constexpr std::size_t kLine = 64u << 20;
    int inPipe[2];
    ASSERT_EQ(pipe(inPipe), 0);
    Child child(inPipe[0], inPipe[1]);
    close(inPipe[0]);
    const std::string chunk(64 * 1024, '1');
    // 64 MiB in chunks of 64 KiB are 1024 writes. Each blocks while the pipe is full, so the loop
    // runs at the pace at which the program reads.
    for (std::size_t written = 0; written < kLine; written += chunk.size())
        WriteAll(inPipe[1], chunk);
    WriteAll(inPipe[1], "\n2 + 3\n");
    // The pipe holds no more than a few pages: the program has read nearly
    // all of the line.
    EXPECT_LT(child.HighWaterKiB(), static_cast<long>(kLine / 2 / 1024));
    // The memory is read before this line, while the program waits for more input and still has
    // its /proc entry. Closing the last writing end gives it the end of input, without which Wait
    // would not return.
    close(inPipe[1]);
    ASSERT_TRUE(child.ReadUntil("ok\t5\t 5.\n")) << child.out;
    EXPECT_EQ(child.out, kTooLong + "ok\t5\t 5.\n");
    EXPECT_EQ(child.Wait(), 0);
}

// An endless line is answered as soon as it passes the limit, and reading
// on takes no more memory.
TEST(EvalProcess, AnEndlessLineIsAnsweredAndCostsNoMemory) {
    // Gives zero bytes without end and never a newline, so the error line can only come from the
    // limit, not from the end of the line.
    const int zero = open("/dev/zero", O_RDONLY);
    ASSERT_GE(zero, 0);
    Child child(zero);
    close(zero);
    EXPECT_TRUE(child.ReadUntil(kTooLong));
    EXPECT_EQ(child.out, kTooLong);
    // A second of reading /dev/zero: gigabytes, were they kept.
    usleep(1000000);
    const long highWater = child.HighWaterKiB();
    // HighWaterKiB gives -1 for an ended program, which would pass the upper bound alone. That
    // bound is 64 * 1024 KiB, or 64 MiB. The program never ends by itself here; the destructor of
    // Child kills it.
    EXPECT_GT(highWater, 0) << "the program is still reading";
    EXPECT_LT(highWater, 64 * 1024);
}

TEST(EvalSpeed, TenThousandLinesWellUnderASecond) {
    std::string input;
    for (int i = 0; i < 10000; ++i)
        input += "sin(" + std::to_string(i) + ") * 3 + (2 - 1) / 4\n";
    // The input is built before the clock starts, so only the run is timed.
    const auto start = std::chrono::steady_clock::now();
    const CliRun r = RunCli({}, input);
    const auto took = std::chrono::steady_clock::now() - start;
    // Shows that all lines were answered, since a run that stopped early would be fast as well.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 10000);
    EXPECT_LT(took, std::chrono::milliseconds(250));
}

} // namespace
} // namespace tav

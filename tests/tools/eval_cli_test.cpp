// tavcalc-eval: its output format byte for byte, its options and its speed.
// The installed binary is run as a process; the rows call the same code
// in-process to keep them fast.
#include "eval_cli.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace tav {
namespace {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

CliRun RunCli(std::vector<const char*> args, const std::string& input = "") {
    args.insert(args.begin(), "tavcalc-eval");
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunEvalCli(static_cast<int>(args.size()), args.data(), in, out, err);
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
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EvalInput, EachLineAsItStands) {
    const CliRun r = RunCli({}, "2 + 3\r\n\n 7 \nsin\n4!");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "ok\t5\t 5.\n"
                     "error\t7\t0\tUnexpected End\n"
                     "ok\t7\t 7.\n"
                     "error\t12\t4\tArgument Missed\n"
                     "ok\t24\t 24.\n");
}

TEST(EvalInput, GeneralErrorDescriptionGoesToStandardError) {
    const CliRun r = RunCli({"0^-1"});
    EXPECT_EQ(r.out, "error\t19\t5\tGeneral Error\n");
    EXPECT_EQ(r.err, "tavcalc-eval: Division by zero\n");
}

TEST(EvalOptions, UnknownOrBadOptionIsAUsageError) {
    for (const auto& args : std::vector<std::vector<const char*>>{
             {"--deg"}, {"--x"}, {"--x", "abc"}, {"--x", "1", "--verbose", "2"}}) {
        const CliRun r = RunCli(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("usage: tavcalc-eval"), std::string::npos);
    }
}

TEST(EvalProcess, TheInstalledBinaryPrintsTheSameBytes) {
    FILE* p = popen("printf '2 + 3\\n2 + )\\n1E300*1E300\\n' | '" TAVCALC_EVAL_PATH "'", "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p))
        out += buf;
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

TEST(EvalSpeed, TenThousandLinesWellUnderASecond) {
    std::string input;
    for (int i = 0; i < 10000; ++i)
        input += "sin(" + std::to_string(i) + ") * 3 + (2 - 1) / 4\n";
    const auto start = std::chrono::steady_clock::now();
    const CliRun r = RunCli({}, input);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 10000);
    EXPECT_LT(took, std::chrono::milliseconds(250));
}

} // namespace
} // namespace tav

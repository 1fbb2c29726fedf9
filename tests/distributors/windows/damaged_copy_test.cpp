// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A list file that cannot be read stops the program: a beep, the message,
// and the end, with every window closed and nothing written.
#include "distributors/windows/damaged_copy.h"
#include "distributors/windows/enter_dist.h"
#include "distributors/windows/show_reg_describe.h"
#include "tests/distributors/support/faulty_file_system.h"
#include "tests/distributors/windows/scheme_fixture.h"
#include "ui/beep.h"
#include "ui/message_box.h"
#include "ui/modal.h"

#include <optional>

namespace tav::scheme::testing {
namespace {

class DamagedCopyTest : public SchemeTest {
protected:
    static void ExpectTheStopMessage() {
        ASSERT_FALSE(ui::ShownMessages().empty());
        const ui::MessageRecord& m = ui::ShownMessages().back();
        EXPECT_EQ(m.text, "It was Detected That This Copy of the Program was DAMAGED! or it's "
                          "incomplete!  Please, Try to Get A Correct Copy.  Thank You.");
        EXPECT_EQ(m.caption, "Tav Calculator");
        EXPECT_EQ(m.buttons, ui::MsgButtons::Ok);
        EXPECT_EQ(m.icon, ui::MsgIcon::None);
    }
    // The list window and a filled entry window over it, with a list file
    // that cannot be opened any more from the success message on.
    void OpenFilledEntry() {
        WriteList(NumberedEntries());
        UseFiles(faulty_);
        ASSERT_NO_FATAL_FAILURE(OpenListWindow());
        ASSERT_NO_FATAL_FAILURE(OpenEntry(/*activate=*/false));
        FillEntry({"Ada", "", "London", "", "", "Cash", "", ""});
        answer_.emplace([this](const ui::MessageRecord& m) {
            if (m.caption == "Successful")
                faulty_.Fail(FileOp::Open, faulty_.Calls(FileOp::Open) + 1, true);
            return YesThenOk(m);
        });
    }

    FaultyFileSystem faulty_;
    // Yes to the confirmation, OK to everything else.
    std::optional<ui::ScopedMessageResponder> answer_{std::in_place, YesThenOk};
};

TEST_F(DamagedCopyTest, AnUnreadableListFileEndsTheProgramBeforeTheListWindowShows) {
    folder_.MakeFolder(ListFileName); // exists, but reading it fails
    const std::vector<std::string> names = folder_.Names();
    ui::QueueModalAction([](QDialog* welcome) { Click(welcome, "ContinueBtn"); });
    ShowRegDescribe(nullptr);
    EXPECT_EQ(TakeEnds(), std::vector<int>{kDamagedCopyExitStatus});
    EXPECT_EQ(ui::BeepCount(), 1);
    ASSERT_EQ(ui::ShownMessages().size(), 1u);
    ExpectTheStopMessage();
    ASSERT_EQ(ui::ShownModals().size(), 1u) << "the list window never shows";
    EXPECT_TRUE(VisibleWindows().isEmpty());
    EXPECT_EQ(folder_.Names(), names) << "nothing written";
}

TEST_F(DamagedCopyTest, AListThatCannotBeReadBackAfterAnInsertionStopsBeforeTheCopyNumber) {
    ASSERT_NO_FATAL_FAILURE(OpenFilledEntry());
    Click(entry_, "OKBotton");

    EXPECT_EQ(TakeEnds(), std::vector<int>{kDamagedCopyExitStatus});
    EXPECT_EQ(ui::BeepCount(), 1);
    ASSERT_EQ(ui::ShownMessages().size(), 3u) << "confirmation, success, the stop";
    ExpectTheStopMessage();
    EXPECT_EQ(folder_.State(CopyNumberFileName), TempFolder::Missing) << "nothing more written";
    EXPECT_TRUE(VisibleWindows().isEmpty()) << VisibleWindows().join(' ');
}

TEST_F(DamagedCopyTest, TheProgramsOwnEndLeavesTheProcessAtOnce) {
    ASSERT_NO_FATAL_FAILURE(OpenFilledEntry());
    GTEST_FLAG_SET(death_test_style, "fast"); // the child shares this test's folder
    EXPECT_EXIT(
        {
            ScopedProgramEnd real(&EndTheProcess);
            Click(entry_, "OKBotton");
            std::fprintf(stderr, "still running\n");
            std::exit(99);
        },
        ::testing::ExitedWithCode(kDamagedCopyExitStatus), "");
    // The child inserted the entry, then stopped before the copy number.
    EXPECT_EQ(ScrambleText(ListFromBytes(folder_.State(ListFileName))[9].NameField).substr(0, 3),
              "Ada");
    EXPECT_EQ(folder_.State(CopyNumberFileName), TempFolder::Missing);
    for (const std::string& name : folder_.Names())
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

} // namespace
} // namespace tav::scheme::testing

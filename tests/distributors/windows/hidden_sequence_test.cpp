// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The hidden sequence of the list window: AccessKey1, then AccessKey2 less
// than one second later, on the clock in seconds since midnight.
#include "distributors/windows/hidden_sequence.h"
#include "distributors/windows/reg_menu.h"
#include "tests/distributors/windows/scheme_fixture.h"
#include "ui/modal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>

namespace tav::scheme::testing {
namespace {

// Tests the two-key sequence that opens the maintenance window, first in HiddenSequence alone and
// then through the list window. The first part passes each character with its time to Typed, which
// returns true when the sequence is complete, and calls Closed after that to disarm it. The second
// part sets clock_ by hand and sends key presses to the focused control, so it also shows that the
// window notices the keys and yet lets them through.
struct Typing {
    char32_t c;
    double at;
};

struct SequenceCase {
    const char* name;
    std::vector<Typing> typed;
    std::vector<bool> opens; // after each character
};

class HiddenSequenceLogic : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(HiddenSequenceLogic, OpensOnlyWithinOneSecond) {
    const SequenceCase& c = GetParam();
    HiddenSequence sequence;
    std::vector<bool> opens;
    for (const Typing& t : c.typed) {
        const bool open = sequence.Typed(t.c, t.at);
        opens.push_back(open);
        // Stands for the maintenance window closing again; without it ClosingDisarms could not
        // expect the third character to do nothing.
        if (open) sequence.Closed();
    }
    EXPECT_EQ(opens, c.opens);
}

constexpr char32_t K1 = AccessKey1;
constexpr char32_t K2 = AccessKey2;

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenSequenceLogic,
    ::testing::Values(
        SequenceCase{"WithinOneSecond", {{K1, 100.0}, {K2, 100.9}}, {false, true}},
        SequenceCase{"AtOnce", {{K1, 100.0}, {K2, 100.0}}, {false, true}},
        SequenceCase{"ExactlyOneSecondIsLate", {{K1, 100.0}, {K2, 101.0}}, {false, false}},
        SequenceCase{"Late", {{K1, 100.0}, {K2, 102.5}}, {false, false}},
        SequenceCase{"LateStaysArmedForANewSecond",
                     {{K1, 100.0}, {K2, 102.5}, {K1, 103.0}, {K2, 103.5}},
                     {false, false, false, true}},
        SequenceCase{"SecondKeyAlone", {{K2, 100.0}}, {false}},
        SequenceCase{"SecondKeyFirst", {{K2, 100.0}, {K1, 100.2}}, {false, false}},
        SequenceCase{"OtherCharactersChangeNothing",
                     {{K1, 100.0}, {U'x', 100.3}, {K2, 100.6}},
                     {false, false, true}},
        SequenceCase{"FirstKeyTwiceRestartsTheSecond",
                     {{K1, 100.0}, {K1, 100.8}, {K2, 101.5}},
                     {false, false, true}},
        SequenceCase{
            "ClosingDisarms", {{K1, 100.0}, {K2, 100.5}, {K2, 100.7}}, {false, true, false}},
        SequenceCase{"AcrossMidnight", {{K1, 86399.6}, {K2, 0.3}}, {false, true}},
        SequenceCase{"AcrossMidnightLate", {{K1, 86399.6}, {K2, 0.7}}, {false, false}},
        SequenceCase{"LatinSmallEIsNotTheKey", {{K1, 100.0}, {U'e', 100.2}}, {false, false}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(HiddenSequenceKeys, AreAPrintable7BitCharacterAndAnUpperHalfSingleByteOne) {
    EXPECT_GT(AccessKey1, U' ');
    EXPECT_LT(AccessKey1, U'\x7F');
    EXPECT_GE(AccessKey2, U'\x80');
    EXPECT_LE(AccessKey2, U'\xFF');
    EXPECT_EQ(Windows1252Byte(AccessKey2), 0xE9);
}

// The list window sees the typed characters before its controls do.
class HiddenSequenceWindow : public SchemeTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenListWindow());
        focused_ = menu_->focusWidget();
        // Put on the control itself, so reached_ records only keys that the window has let
        // through.
        focused_->installEventFilter(&reached_);
    }

    // Types c into the control that has the focus, as the keyboard does.
    void Type(char32_t c, double at) {
        // Set before the key is sent, because the time counts at the moment the window handles the
        // key.
        clock_ = at;
        TypeText(menu_->focusWidget(), QString::fromUcs4(&c, 1));
        QCoreApplication::processEvents();
    }

    // Looks in the record of shown windows, since the window itself is closed again by the time of
    // the check.
    bool MaintenanceOpened() const {
        for (const ui::ModalRecord& r : ui::ShownModals())
            if (r.objectName == "AutherControl") return true;
        return false;
    }

    // Counts what reaches the focused control.
    struct ReachedFilter : QObject {
        QString chars;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress) chars += static_cast<QKeyEvent*>(event)->text();
            // False lets the event go on; the filter only watches.
            return false;
        }
    } reached_;

    QWidget* focused_ = nullptr;
};

TEST_F(HiddenSequenceWindow, WithinOneSecondOpensTheMaintenanceWindow) {
    bool listStillBeneath = false;
    // Queued before the keys, because it runs while the maintenance window is up; it has to close
    // that window for the key press to return.
    ui::QueueModalAction([&](QDialog* shown) {
        EXPECT_EQ(shown->objectName(), "AutherControl");
        listStillBeneath = menu_->isVisible();
        shown->close();
    });
    Type(AccessKey1, 100.0);
    EXPECT_TRUE(menu_->Sequence().Armed());
    Type(AccessKey2, 100.8);
    EXPECT_TRUE(MaintenanceOpened());
    EXPECT_TRUE(listStillBeneath);
    EXPECT_FALSE(menu_->Sequence().Armed()) << "closing the maintenance window disarms";
    EXPECT_EQ(reached_.chars, QStringLiteral("#\u00E9")) << "the characters reach the control";
    EXPECT_EQ(focused_, menu_->ListScroll());
}

TEST_F(HiddenSequenceWindow, LateDoesNothing) {
    Type(AccessKey1, 100.0);
    Type(AccessKey2, 101.2);
    EXPECT_FALSE(MaintenanceOpened());
    EXPECT_TRUE(menu_->Sequence().Armed());
    EXPECT_EQ(reached_.chars.size(), 2);
}

TEST_F(HiddenSequenceWindow, TheSecondKeyAloneDoesNothing) {
    Type(AccessKey2, 100.0);
    Type(AccessKey2, 100.2);
    EXPECT_FALSE(MaintenanceOpened());
    EXPECT_FALSE(menu_->Sequence().Armed());
}

TEST_F(HiddenSequenceWindow, AcrossMidnightWithinOneSecondOpens) {
    ui::QueueModalAction([](QDialog* shown) { shown->close(); });
    Type(AccessKey1, 86399.7);
    Type(AccessKey2, 0.4);
    EXPECT_TRUE(MaintenanceOpened());
}

TEST_F(HiddenSequenceWindow, AcrossMidnightLateDoesNothing) {
    Type(AccessKey1, 86399.7);
    Type(AccessKey2, 1.0);
    EXPECT_FALSE(MaintenanceOpened());
}

TEST_F(HiddenSequenceWindow, WorksWhateverControlHasTheFocus) {
    QWidget* button = menu_->findChild<QWidget*>("WantBeDist");
    button->setFocus();
    ASSERT_EQ(menu_->focusWidget(), button);
    ui::QueueModalAction([](QDialog* shown) { shown->close(); });
    Type(AccessKey1, 100.0);
    Type(AccessKey2, 100.1);
    EXPECT_TRUE(MaintenanceOpened());
    // An ignored key press goes on from the button to its parents in Qt, so the window can meet
    // the same press more than once.
    EXPECT_EQ(ui::ShownModals().size(), 1u) << "opened once, though the key went up the parents";
}

TEST_F(HiddenSequenceWindow, TheArmingDoesNotSurviveReopeningTheListWindow) {
    Type(AccessKey1, 100.0);
    ASSERT_TRUE(menu_->Sequence().Armed());
    ASSERT_NO_FATAL_FAILURE(OpenListWindow());
    EXPECT_FALSE(menu_->Sequence().Armed());
    // Only 0.3 seconds after the first key, so time alone would let it open; the reopening is what
    // dropped the arming.
    Type(AccessKey2, 100.3);
    EXPECT_FALSE(MaintenanceOpened());
}

} // namespace
} // namespace tav::scheme::testing

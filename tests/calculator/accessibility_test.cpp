// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the calculator window gives a screen reader: every key named and
// described from the one key table, and each new answer or error announced
// (the trees over the real bridge are the end-to-end accessibility test's).
#include "calculator/key_access.h"
#include "tests/calculator/calculator_fixture.h"
#include "ui/accessibility.h"
#include "ui/button3d.h"

#include <vector>

namespace tav::testing {
namespace {

// Checks the accessible name and description of every key against the key table, and records what
// the announcer says while keys are typed or the window is driven directly. A watcher set up after
// the window exists appends the announcer's text to a list at each show event, and the tests
// compare that list in order. Announcements made during start-up are therefore not in it.
class CalculatorAccess : public CalculatorTest {
protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        ui::testing::WatchAccessibleEvents([this](const QAccessibleEvent& event) {
            if (event.object() == Announcer() && event.type() == QAccessible::ObjectShow)
                announced_.push_back(Announcer()->Text());
        });
    }
    void TearDown() override {
        // The callback holds a pointer to this fixture and looks up the announcer in the window,
        // so it is replaced before the base class deletes the window.
        ui::testing::WatchAccessibleEvents({});
        CalculatorTest::TearDown();
    }

    ui::Announcer* Announcer() { return Find<ui::Announcer>("AnsAnnouncer"); }

    std::vector<QString> announced_;
};

TEST_F(CalculatorAccess, EveryKeyHasTheNameAndShortcutOfTheTable) {
    const QList<ui::Button3D*> keys = Window().findChildren<ui::Button3D*>();
    // Equal counts catch a table entry that has no key; the lookup in the loop catches a key that
    // has no entry.
    ASSERT_EQ(keys.size(), static_cast<qsizetype>(KeyAccessTable().size()))
        << "a key without an entry, or an entry without a key";
    for (const ui::Button3D* key : keys) {
        const KeyAccess* access = KeyAccessOf(key->objectName().toStdString());
        ASSERT_NE(access, nullptr) << key->objectName() << " is not in the table";
        EXPECT_EQ(key->accessibleName().toStdString(), access->name);
        EXPECT_EQ(key->accessibleDescription().toStdString(), access->description);
        EXPECT_FALSE(key->accessibleDescription().isEmpty()) << access->name;
    }
}

struct AnnounceCase {
    const char* name;
    const char* keys;
    std::vector<const char*> announced; // in order, without the display's blanks
};

void PrintTo(const AnnounceCase& c, std::ostream* os) {
    *os << c.name;
}

class Announces : public CalculatorAccess, public ::testing::WithParamInterface<AnnounceCase> {};

TEST_P(Announces, EachNewAnswerOrError) {
    const AnnounceCase& c = GetParam();
    Type(c.keys);
    std::vector<QString> expected;
    for (const char* text : c.announced)
        expected.push_back(QString::fromUtf8(text));
    EXPECT_EQ(announced_, expected);
}

// The second "=" in "2+3==" evaluates again and must be announced again, although the text "5."
// has not changed. Keys that only move the caret announce nothing.
const AnnounceCase kAnnounce[] = {
    {"an answer", "2+3=", {"5."}},
    {"an error", "2+)=", {"Missing a Factor or Term"}},
    {"the same answer twice", "2+3==", {"5.", "5."}},
    {"an empty expression is not evaluated", "=", {}},
    {"keys that do not evaluate", "2+3<<", {}},
};

// No name generator is given, because these names contain blanks, which test names do not allow;
// the cases are numbered instead.
INSTANTIATE_TEST_SUITE_P(Display, Announces, ::testing::ValuesIn(kAnnounce));

TEST_F(CalculatorAccess, AFailedPlotIsAnnouncedAndAModeSwitchIsNot) {
    Window().SetMode(2);
    Window().SetMode(1);
    EXPECT_TRUE(announced_.empty()) << "the display's reset is no answer";
    // The list is still empty here, so the exact comparison below also shows that the error is
    // announced just once.
    Window().ShowPlotError("Syntax Error", 1);
    EXPECT_EQ(announced_, std::vector<QString>{"Syntax Error"});
}

} // namespace
} // namespace tav::testing

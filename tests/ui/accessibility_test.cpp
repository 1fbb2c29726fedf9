// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Screen-reader access of the ui layer, read from the accessible interfaces
// and from the events that the layer sends to the bridge. (Qt's own events,
// such as a hidden label's, are seen only on a real bridge: the end-to-end
// accessibility test.)
#include "tests/ui/support/ui_test_support.h"
#include "ui/accessibility.h"

#include <QAccessibleInterface>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <memory>
#include <vector>

namespace tav::ui {
namespace {

// One accessible event reduced to what the tests compare. The object pointer is used only to
// match, so it may outlive the widget as long as nobody follows it.
struct Recorded {
    QObject* object;
    QAccessible::Event type;
    bool checkedChanged;
};

// Shared by the callback, which is a plain function, and the fixture. It lives for the whole
// process, so each test must leave it empty.
std::vector<Recorded>& Events() {
    static std::vector<Recorded> events;
    return events;
}

// The cast is valid only after the type check, because only a StateChanged event is of the class
// that carries the changed states.
void Record(const QAccessibleEvent& event) {
    bool checked = false;
    if (event.type() == QAccessible::StateChanged)
        checked = static_cast<const QAccessibleStateChangeEvent&>(event).changedStates().checked;
    Events().push_back({event.object(), event.type(), checked});
}

// Records from before the first widget exists until the last one is gone. A test builds its
// widgets on strip_, acts on them, and then reads the events of one object with Take.
class Accessibility : public ui::testing::UiTest {
protected:
    void SetUp() override {
        testing::WatchAccessibleEvents(Record);
        strip_ = std::make_unique<QWidget>();
        strip_->resize(200, 50);
    }
    // The strip goes first, while the callback is still set, as its end may send events too. The
    // list is emptied last, so no pointer to a deleted widget reaches the next test.
    void TearDown() override {
        strip_.reset();
        testing::WatchAccessibleEvents({});
        Events().clear();
        ui::testing::UiTest::TearDown();
    }

    // The events for `object` since the last call, in order.
    std::vector<Recorded> Take(QObject* object) {
        std::vector<Recorded> taken;
        for (const Recorded& e : Events())
            if (e.object == object) taken.push_back(e);
        // Drops the events of other objects as well, so a second call for another object finds
        // nothing from before this one.
        Events().clear();
        return taken;
    }

    // Qt keeps one interface for each object until it is replaced, so a pointer must be fetched
    // again after a call that replaces it.
    static QAccessibleInterface* Iface(QWidget* w) {
        return QAccessible::queryAccessibleInterface(w);
    }

    // Parent and owner of the widgets that the tests create with new.
    std::unique_ptr<QWidget> strip_;
};

TEST_F(Accessibility, AnIndicatorSaysOnOrOffAndStaysOnTheScreen) {
    auto* deg = new QLabel("DEG", strip_.get());
    deg->setGeometry(10, 30, 30, 10);
    MakeIndicator(deg, "Degrees");
    strip_->show();
    QAccessibleInterface* iface = Iface(deg);
    EXPECT_EQ(iface->role(), QAccessible::StaticText);
    EXPECT_EQ(iface->text(QAccessible::Name), "Degrees: on");
    EXPECT_EQ(iface->text(QAccessible::Description), "DEG");
    EXPECT_TRUE(iface->state().checked);
    // Throws away what building and first showing sent, so that the next Take holds only the
    // effect of hide().
    Take(deg);

    deg->hide();
    EXPECT_EQ(iface->text(QAccessible::Name), "Degrees: off");
    EXPECT_FALSE(iface->state().checked);
    EXPECT_FALSE(iface->state().invisible) << "off is a blank place on the strip, still there";
    // The rectangle is in screen coordinates and must be the place in the strip, although the
    // label itself is hidden.
    EXPECT_EQ(iface->rect(), QRect(strip_->mapToGlobal(QPoint(10, 30)), QSize(30, 10)));
    // Qt's own "hidden" is taken back, and the new name and state are told.
    const std::vector<Recorded> hidden = Take(deg);
    // Stops the test here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(hidden.size(), 3u);
    EXPECT_EQ(hidden[0].type, QAccessible::ObjectShow);
    EXPECT_EQ(hidden[1].type, QAccessible::NameChanged);
    EXPECT_EQ(hidden[2].type, QAccessible::StateChanged);
    // A state event alone would not do: it must say that the checked state is what changed.
    EXPECT_TRUE(hidden[2].checkedChanged);

    deg->show();
    EXPECT_EQ(iface->text(QAccessible::Name), "Degrees: on");
    EXPECT_TRUE(iface->state().checked);
    const std::vector<Recorded> shown = Take(deg);
    ASSERT_EQ(shown.size(), 2u) << "Qt tells the showing itself";
    EXPECT_EQ(shown[0].type, QAccessible::NameChanged);
    EXPECT_EQ(shown[1].type, QAccessible::StateChanged);
}

// Hidden has two meanings for an indicator: its own hiding means off, and only the hiding of its
// strip takes it off the screen.
TEST_F(Accessibility, AnIndicatorIsOffTheScreenWithItsStrip) {
    auto* rad = new QLabel("RAD", strip_.get());
    MakeIndicator(rad, "Radians");
    rad->hide();
    EXPECT_TRUE(Iface(rad)->state().invisible); // the strip is not shown
    EXPECT_EQ(Iface(rad)->rect(), QRect());
    // Shows the strip while the label stays hidden, so the change seen next comes from the strip
    // alone.
    strip_->show();
    EXPECT_FALSE(Iface(rad)->state().invisible);
    EXPECT_EQ(Iface(rad)->text(QAccessible::Name), "Radians: off");
}

TEST_F(Accessibility, AnInterfaceMadeBeforeTheLayerHadItsSayIsReplaced) {
    // A label's text event makes Qt's interface while the label is built.
    auto* label = new QLabel("HYP", strip_.get());
    // This check also makes sure that an interface exists already, which is the condition under
    // test.
    ASSERT_EQ(Iface(label)->text(QAccessible::Name), "HYP");
    MakeIndicator(label, "Hyperbolic");
    EXPECT_EQ(Iface(label)->text(QAccessible::Name), "Hyperbolic: on");

    auto* panel = new QWidget(strip_.get());
    panel->setAccessibleName("Display");
    // The query creates the default interface, so the role set next has to replace it rather than
    // be there first.
    ASSERT_NE(Iface(panel)->role(), QAccessible::StatusBar);
    SetAccessibleRole(panel, QAccessible::StatusBar);
    EXPECT_EQ(Iface(panel)->role(), QAccessible::StatusBar);
    // The new interface must still pick up the name given to the widget before the role was set.
    EXPECT_EQ(Iface(panel)->text(QAccessible::Name), "Display");
}

TEST_F(Accessibility, TheAnnouncerIsANotificationThatIsShownAtEachText) {
    auto* announcer = new Announcer(strip_.get());
    strip_->show();
    EXPECT_FALSE(announcer->isVisible()) << "never on the screen";
    EXPECT_EQ(announcer->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(Iface(announcer)->role(), QAccessible::Notification);
    // Clears the events of building and showing, so that each round below counts only its own.
    Take(announcer);

    for (int i = 0; i < 2; ++i) { // the same text twice is spoken twice
        announcer->Announce("5.");
        EXPECT_EQ(Iface(announcer)->text(QAccessible::Name), "5.");
        const std::vector<Recorded> told = Take(announcer);
        ASSERT_EQ(told.size(), 2u) << "round " << i;
        // The name comes before the showing, so a reader that reacts to the showing finds the new
        // text already there.
        EXPECT_EQ(told[0].type, QAccessible::NameChanged);
        EXPECT_EQ(told[1].type, QAccessible::ObjectShow);
    }
}

// The key's face is the root sign, given as its three UTF-8 bytes; the spoken name must replace
// it.
TEST_F(Accessibility, NamesAndDescriptionsAreTheGivenOnes) {
    auto* key = new QPushButton("\xE2\x88\x9A", strip_.get());
    SetAccessible(key, "square root", "Shortcut: R");
    EXPECT_EQ(Iface(key)->text(QAccessible::Name), "square root");
    EXPECT_EQ(Iface(key)->text(QAccessible::Description), "Shortcut: R");
    SetAccessible(key, "root"); // an empty description keeps the one there
    EXPECT_EQ(Iface(key)->text(QAccessible::Description), "Shortcut: R");
}

} // namespace
} // namespace tav::ui

// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Moving between the scheme's windows, as a user does from the About menu.
#include "distributors/windows/auther_control.h"
#include "distributors/windows/enter_dist.h"
#include "distributors/windows/how_make_money.h"
#include "distributors/windows/profit_example.h"
#include "distributors/windows/reg_describe.h"
#include "distributors/windows/reg_menu.h"
#include "distributors/windows/show_reg_describe.h"
#include "tests/distributors/windows/scheme_fixture.h"
#include "tests/ui/support/window_system_close.h"
#include "ui/design_label.h"
#include "ui/modal.h"
#include "ui/twips.h"

#include <QApplication>
#include <QTest>

namespace tav::scheme::testing {
namespace {

// Walks through the scheme's windows and checks which of them open, close or refuse to close, and
// where they stand. In the walk-through, actions are queued before ShowRegDescribe runs and each
// modal window takes the next one as it opens, so the queue order must be the opening order. A
// click that opens a modal window returns only after that window has closed, so the later actions
// run nested inside the earlier ones. The other tests build their windows directly and need no
// queue.
class NavigationTest : public SchemeTest {
protected:
    static QStringList Captions(const QDialog* menu) {
        QStringList texts;
        // The windows above it are its children too.
        for (const auto* label : menu->findChildren<ui::DesignLabel*>())
            if (label->window() == menu) texts << label->objectName() + "=" + label->text();
        return texts;
    }
};

TEST_F(NavigationTest, WelcomeThenListThenExplanationAndExampleAndBack) {
    WriteList(NumberedEntries());
    QStringList before, afterExample, afterExplanation;
    ui::QueueModalAction([&](QDialog* welcome) {
        EXPECT_EQ(welcome->objectName(), "RegDescribe");
        EXPECT_EQ(welcome->windowTitle(), " ");
        Click(welcome, "ContinueBtn");
    });
    ui::QueueModalAction([&](QDialog* menu) {
        EXPECT_EQ(VisibleWindows(), QStringList{"RegMenu"})
            << "the welcome window was closed first";
        before = Captions(menu);
        Click(menu, "HowMakeMoneyBtn");
        afterExplanation = Captions(menu);
        Click(menu, "OkBotton");
    });
    ui::QueueModalAction([&](QDialog* how) {
        EXPECT_EQ(how->windowTitle(), "\" How to Make Money with This Program ? \"");
        Click(how, "ExampleOfProfitBtn");
        EXPECT_TRUE(how->isVisible()) << "closing the example returns to the explanation";
        // The explanation's parent is the list window, so this reads the list while the
        // explanation still stands over it.
        afterExample = Captions(qobject_cast<QDialog*>(how->parentWidget()));
        Click(how, "OKBtn");
    });
    ui::QueueModalAction([&](QDialog* example) {
        EXPECT_EQ(example->windowTitle(), "\" Disributer's Profits Example \"");
        Click(example, "OKBotton");
    });

    ShowRegDescribe(nullptr);

    EXPECT_EQ(ShownModalNames(),
              QStringList({"RegDescribe", "RegMenu", "HowMakeMoney", "ProfitExample"}));
    // Without this, three empty snapshots would compare equal and the two checks below would pass
    // without having seen a list.
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(afterExample, before);
    EXPECT_EQ(afterExplanation, before) << "the list is unchanged";
    EXPECT_TRUE(VisibleWindows().isEmpty());
    // Looks at hidden windows too, which VisibleWindows leaves out: a window that was closed but
    // not deleted is still found here.
    for (const QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->inherits("tav::scheme::SchemeWindow"))
            << w->objectName() << " was not destroyed";
}

TEST_F(NavigationTest, TheWelcomeWindowHasNoWayOutButOk) {
    RegDescribe welcome(nullptr);
    welcome.show();
    // A plain QDialog closes on Esc, so the window has to hold the key off itself.
    QTest::keyClick(&welcome, Qt::Key_Escape);
    EXPECT_TRUE(welcome.isVisible()) << "Esc closes nothing";
    EXPECT_FALSE(welcome.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(welcome.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(welcome.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(NavigationTest, TheWelcomeWindowRefusesTheWindowSystemsClose) {
    if (!ui::testing::CanSendWindowSystemClose())
        GTEST_SKIP() << "the window system's close needs an X server; the X11 run covers it";
    RegDescribe welcome(nullptr);
    welcome.show();
    // The close goes through the window system, so the window must be on the screen there first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&welcome));
    ASSERT_TRUE(ui::testing::SendWindowSystemClose(welcome));
    EXPECT_TRUE(welcome.isVisible()) << "refused";
    // The program's own closing goes on.
    EXPECT_TRUE(welcome.close());
    EXPECT_FALSE(welcome.isVisible());
}

TEST_F(NavigationTest, ClientAreasHaveTheDesignSizesAndPlaces) {
    // Parent of the last four windows below. Each is deleted by its unique_ptr at the end of its
    // pass, which also takes it off the menu's child list, so the menu does not delete it again.
    RegMenu menu(nullptr);
    struct Design {
        std::function<QDialog*()> make;
        const char* name;
        double left, top, width, height;
    };
    const std::vector<Design> designs = {
        {[] { return new RegDescribe(nullptr); }, "RegDescribe", 1230, 1395, 7335, 5235},
        {[] { return new RegMenu(nullptr); }, "RegMenu", 165, 450, 9255, 6615},
        {[&] { return new HowMakeMoney(&menu); }, "HowMakeMoney", 240, 375, 9150, 6660},
        {[&] { return new ProfitExample(&menu); }, "ProfitExample", 225, 390, 9135, 6675},
        {[&] { return new EnterDist(&menu); }, "EnterDist", 1515, 375, 6960, 6690},
        {[&] { return new AutherControl(&menu); }, "AutherControl", 1380, 1635, 7530, 4650},
    };
    for (const Design& d : designs) {
        std::unique_ptr<QDialog> window(d.make());
        window->show();
        EXPECT_EQ(window->objectName(), d.name);
        // The cast is unchecked and holds because each factory above makes a SchemeWindow.
        EXPECT_EQ(static_cast<SchemeWindow*>(window.get())->Client()->size(),
                  ui::TwipsRect(0, 0, d.width, d.height).size())
            << d.name;
        // The zero-sized rectangle serves just to convert the corner from twips.
        EXPECT_EQ(window->pos(), ui::TwipsRect(d.left, d.top, 0, 0).topLeft()) << d.name;
    }
}

TEST_F(NavigationTest, OnlyTheMaintenanceWindowCanBeResized) {
    RegMenu menu(nullptr);
    AutherControl maintenance(&menu);
    maintenance.show();
    // Room on both sides of the present width is what makes the window resizable; a fixed size has
    // equal limits, as the list window shows below.
    EXPECT_LT(maintenance.minimumWidth(), maintenance.width());
    EXPECT_GT(maintenance.maximumWidth(), maintenance.width());
    maintenance.resize(maintenance.width() + 100, maintenance.height() + 50);
    EXPECT_EQ(maintenance.findChild<QWidget*>("KeptDist")->geometry(),
              ui::TwipsRect(180, 3000, 7275, 1395))
        << "the controls keep their places";
    menu.show();
    EXPECT_EQ(menu.minimumSize(), menu.maximumSize());
}

} // namespace
} // namespace tav::scheme::testing

// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The real "Save Image…" dialog of a drawing area, headless: Qt's widget
// dialog, as the program shows it where the desktop has no file dialog of
// its own. It must not delete, rename or move a file or folder, whatever the
// user presses there (a confirmation answered "Yes" included); it may make a
// new folder, and it keeps no settings of its own.
#include "tests/ui/support/ui_test_support.h"
#include "ui/drawing_area.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace tav::ui {
namespace {

// Opens the drawing area's save dialog, acts in it as a user would and compares the folder on disk
// with a snapshot taken in SetUp. InDialog carries the tests: SaveImageAs() blocks while the
// dialog is up, so the test's steps run from a timer inside the dialog's own event loop. An
// Answerer, where a test has one, answers boxes and prompts from a second timer, so that a
// confirmation cannot hide a change. File listings and dialogs arrive late, hence this helper,
// which lets events run in steps of 10 ms until the condition holds or the time is up.
bool WaitUntil(const std::function<bool()>& done, int ms = 5000) {
    for (int waited = 0; !done(); waited += 10) {
        if (waited >= ms) return false;
        QTest::qWait(10);
    }
    return true;
}

// Every file and folder under `root`, with the size of each file.
std::map<std::string, qint64> Tree(const QString& root) {
    // Paths are relative to the root and a folder counts as -1, so a file replaced by a folder of
    // the same name shows as a difference, even if the file was empty.
    std::map<std::string, qint64> tree;
    // Hidden and system entries are listed too, so a file renamed to a hidden name or a stray dot
    // file also shows up.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        tree[QDir(root).relativeFilePath(it.filePath()).toStdString()] =
            it.fileInfo().isDir() ? -1 : it.fileInfo().size();
    }
    return tree;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failure here leaves just this helper and SetUp goes on; its count of five entries then
    // stops the test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Menu texts mark their shortcut letter with an ampersand, so "&Delete" has to become "Delete"
// before it is searched.
QString Plain(QString text) {
    return text.remove(QLatin1Char('&'));
}

// Answers every box and prompt that comes up while it lives as a user bent
// on going on would: "Yes" (or OK) to a message box, `folderName` to a
// prompt for a name. It records what each said.
class Answerer {
public:
    // Modal boxes run event loops of their own, and the timer keeps firing inside them. That is
    // how a box gets its answer while the code that opened it is blocked.
    explicit Answerer(QString folderName = QString()) : folderName_(std::move(folderName)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerAll(); });
        timer_.start(20);
    }
    const QStringList& Seen() const { return seen_; }

private:
    void AnswerAll() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // A closed box can stay in the list until it is deleted; skipping hidden ones keeps it
            // from being answered and recorded twice.
            if (!top->isVisible()) continue;
            if (auto* box = qobject_cast<QMessageBox*>(top)) {
                seen_ << box->text();
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                // A box with neither Yes nor OK is rejected, so that it cannot hold up the test.
                if (yes == nullptr) yes = box->button(QMessageBox::Ok);
                if (yes != nullptr)
                    yes->click();
                else
                    box->reject();
            } else if (auto* prompt = qobject_cast<QInputDialog*>(top)) {
                seen_ << prompt->labelText();
                prompt->setTextValue(folderName_);
                prompt->accept();
            }
        }
    }
    QString folderName_;
    QStringList seen_;
    // Declared last, so it is destroyed first and cannot fire into members that are already gone.
    QTimer timer_;
};

// Gives each test a fresh folder with known contents, a snapshot of it and a drawing area whose
// dialog InDialog() opens.
class SaveDialog : public testing::UiTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        // Where Qt's dialog would keep its settings (QtProject.conf).
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath("keep/inner"));
        WriteFile(folder.filePath("keep/notes.txt"), "notes\n");
        WriteFile(folder.filePath("keep/inner/deep.txt"), "deep\n");
        WriteFile(folder.filePath("old.png"), "not really a PNG\n");
        before = Tree(folder.path());
        // The five are keep, keep/inner, keep/inner/deep.txt, keep/notes.txt and old.png. An
        // incomplete start would weaken the later comparisons.
        ASSERT_EQ(before.size(), 5u);
        area = new DrawingArea(&window);
        window.resize(200, 200);
    }

    // Opens the Save Image dialog of the drawing area, in the test's folder,
    // runs `act` in it with the dialog's list view, then cancels it.
    void InDialog(const std::function<void(QFileDialog*, QListView*)>& act) {
        // A null responder means that no prepared file name is given and the real dialog comes up.
        ScopedSaveFileNameResponder realDialog(nullptr);
        bool ran = false;
        // Must be queued before SaveImageAs(), which does not return until the dialog closes. The
        // timer fires once the dialog's loop runs.
        QTimer::singleShot(0, [&] {
            QFileDialog* dialog = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QFileDialog*>(top); d != nullptr && d->isVisible())
                    dialog = d;
            if (dialog == nullptr) {
                ADD_FAILURE() << "no file dialog is shown";
                return;
            }
            // Qt's widget dialog names its list "listView". Without it there is nothing to drive,
            // so the dialog is rejected to let SaveImageAs() return.
            auto* list = dialog->findChild<QListView*>("listView");
            if (list == nullptr) {
                ADD_FAILURE() << "not Qt's widget dialog";
                dialog->reject();
                return;
            }
            dialog->setDirectory(folder.path());
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            // The file system model reads folders in the background, so the rows come after
            // setDirectory(). It is two rows and not five because just keep and old.png lie at the
            // top level.
            EXPECT_TRUE(WaitUntil([&] { return list->model()->rowCount(list->rootIndex()) == 2; }))
                << "the folder's two entries listed";
            // An ASSERT that fails inside act returns from act alone, so the dialog below is still
            // closed and the test does not hang.
            act(dialog, list);
            ran = true;
            if (dialog->isVisible()) dialog->reject();
        });
        area->SaveImageAs();
        // Catches the case in which the dialog never appeared or was not the expected one, where
        // the test's steps did not run.
        EXPECT_TRUE(ran);
        QTest::qWait(50); // let a late removal happen before the tree is read
    }

    // Gives an invalid index when the view's model is not a QFileSystemModel, so callers that
    // depend on the entry should check it.
    static QModelIndex IndexOf(QAbstractItemView* view, const QString& path) {
        auto* model = qobject_cast<QFileSystemModel*>(view->model());
        return model != nullptr ? model->index(path) : QModelIndex();
    }

    // Sets both the current index and the selection, since editing works on the current item and
    // deleting on the selected rows.
    static void Select(QAbstractItemView* view, const QModelIndex& index) {
        view->setFocus();
        view->setCurrentIndex(index);
        view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
    }

    // Kept apart from the folder under test, so that settings written here cannot disturb the
    // comparison of the tree.
    QTemporaryDir home;
    QTemporaryDir folder;
    std::map<std::string, qint64> before;
    QWidget window;
    DrawingArea* area = nullptr;
};

TEST_F(SaveDialog, TheDeleteKeyRemovesNothing) {
    // With a "Yes" to each question, a delete that asks first would go through and show in the
    // tree. The test also demands that nothing was asked.
    Answerer yes;
    InDialog([&](QFileDialog* dialog, QListView* list) {
        for (const char* name : {"keep", "old.png"}) {
            Select(list, IndexOf(list, folder.filePath(name)));
            QTest::keyClick(list, Qt::Key_Delete);
            QTest::qWait(50);
        }
        // The same in the detail view.
        auto* details = dialog->findChild<QAbstractButton*>("detailModeButton");
        ASSERT_NE(details, nullptr);
        details->click();
        auto* tree = dialog->findChild<QTreeView*>("treeView");
        ASSERT_NE(tree, nullptr);
        ASSERT_TRUE(tree->isVisible());
        for (const char* name : {"keep", "old.png"}) {
            Select(tree, IndexOf(tree, folder.filePath(name)));
            QTest::keyClick(tree, Qt::Key_Delete);
            // Shift+Delete is a common key for deleting without the trash, so it is pressed as
            // well.
            QTest::keyClick(tree, Qt::Key_Delete, Qt::ShiftModifier);
            QTest::qWait(50);
        }
    });
    EXPECT_EQ(Tree(folder.path()), before);
    EXPECT_TRUE(yes.Seen().isEmpty()) << "asked: " << yes.Seen().join(" | ").toStdString();
}

// The detail view's Type and Date Modified columns are as wide as the
// texts the model gives them, so neither shows cut.
TEST_F(SaveDialog, TheDetailViewShowsTypesAndDatesWhole) {
    InDialog([&](QFileDialog* dialog, QListView*) {
        auto* details = dialog->findChild<QAbstractButton*>("detailModeButton");
        ASSERT_NE(details, nullptr);
        details->click();
        auto* tree = dialog->findChild<QTreeView*>("treeView");
        ASSERT_NE(tree, nullptr);
        const QFontMetrics metrics(tree->font());
        const QModelIndex image = IndexOf(tree, folder.filePath("old.png"));
        ASSERT_TRUE(image.isValid());
        // In QFileSystemModel the columns are name, size, type and date modified, counted from 0.
        for (const int column : {2, 3}) {
            const QString text = image.siblingAtColumn(column).data().toString();
            ASSERT_FALSE(text.isEmpty()) << "column " << column;
            // The header's section must be wider than the text as measured in the view's own font;
            // equal is not enough, as a cell also needs some margin.
            EXPECT_GT(tree->header()->sectionSize(column), metrics.horizontalAdvance(text))
                << "column " << column << ": " << text;
        }
    });
}

// The editor a rename opens in the view, if any.
QLineEdit* RenameEditor(QAbstractItemView* view) {
    // Item views put their editors inside the viewport. A closed editor may linger there hidden
    // until it is deleted, so it must also be visible.
    for (auto* edit : view->viewport()->findChildren<QLineEdit*>())
        if (edit->isVisible()) return edit;
    return nullptr;
}

void TypeNewName(QAbstractItemView* view) {
    // The result is ignored on purpose: no editor is the outcome the tests hope for, and then
    // nothing is typed. The short limit keeps that case quick.
    WaitUntil([&] { return RenameEditor(view) != nullptr; }, 200);
    if (QLineEdit* editor = RenameEditor(view)) {
        // Typing replaces the selected old name, and Return commits the edit, so a rename that is
        // possible really happens and shows in the tree.
        editor->selectAll();
        QTest::keyClicks(editor, "renamed");
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::qWait(50);
    }
}

TEST_F(SaveDialog, TheContextMenuOffersNoDeleteOrRename) {
    Answerer yes;
    QStringList offered;
    InDialog([&](QFileDialog*, QListView* list) {
        for (const char* name : {"keep", "old.png"}) {
            const QModelIndex index = IndexOf(list, folder.filePath(name));
            Select(list, index);
            // The rectangle is in viewport coordinates, which is what the event's position needs;
            // its global position is mapped separately below.
            const QPoint at = list->visualRect(index).center();
            // The menu runs a loop of its own: read it from inside, then close it.
            std::vector<QPointer<QAction>> changing;
            bool shown = false;
            QTimer reader;
            QObject::connect(&reader, &QTimer::timeout, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                // The timer may tick before the menu is up; it then simply waits for the next
                // tick.
                if (menu == nullptr) return;
                shown = true;
                for (QAction* action : menu->actions()) {
                    // Disabled and hidden actions are passed over, since a user cannot choose
                    // them.
                    if (!action->isVisible() || !action->isEnabled() || action->isSeparator())
                        continue;
                    offered << Plain(action->text());
                    if (offered.back().contains("Delete") || offered.back().contains("Rename"))
                        changing.emplace_back(action);
                }
                // Ends the menu's own loop, so that the sendEvent() below can return.
                menu->close();
            });
            reader.start(20);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at,
                                    list->viewport()->mapToGlobal(at));
            QApplication::sendEvent(list->viewport(), &event);
            ASSERT_TRUE(WaitUntil([&] { return shown; })) << "no context menu";
            reader.stop();
            // Whatever is offered for changing the entry, taken as a user would.
            for (const QPointer<QAction>& action : changing) {
                // The menu may have deleted its actions when it closed; the QPointer is then null.
                if (action == nullptr) continue;
                // An earlier action may have moved the selection, so the entry is selected again
                // before the next one is triggered.
                Select(list, IndexOf(list, folder.filePath(name)));
                action->trigger();
                QTest::qWait(50);
                TypeNewName(list);
            }
        }
    });
    EXPECT_EQ(Tree(folder.path()), before);
    EXPECT_TRUE(offered.filter("Delete").isEmpty()) << offered.join(" | ").toStdString();
    EXPECT_TRUE(offered.filter("Rename").isEmpty()) << offered.join(" | ").toStdString();
    // Without this, a menu that was empty or never read would pass the two checks above.
    EXPECT_FALSE(offered.isEmpty()) << "the menu offers nothing at all";
    EXPECT_TRUE(yes.Seen().isEmpty()) << "asked: " << yes.Seen().join(" | ").toStdString();
}

TEST_F(SaveDialog, EditingANameInTheViewRenamesNothing) {
    InDialog([&](QFileDialog* dialog, QListView* list) {
        for (const char* name : {"keep", "old.png"}) {
            Select(list, IndexOf(list, folder.filePath(name)));
            // F2 is the usual edit key of Qt's item views. If it opens an editor, TypeNewName()
            // carries the rename through.
            QTest::keyClick(list, Qt::Key_F2);
            QTest::qWait(50);
            TypeNewName(list);
        }
        auto* details = dialog->findChild<QAbstractButton*>("detailModeButton");
        ASSERT_NE(details, nullptr);
        details->click();
        auto* tree = dialog->findChild<QTreeView*>("treeView");
        ASSERT_NE(tree, nullptr);
        Select(tree, IndexOf(tree, folder.filePath("keep")));
        QTest::keyClick(tree, Qt::Key_F2);
        QTest::qWait(50);
        TypeNewName(tree);
    });
    EXPECT_EQ(Tree(folder.path()), before);
}

TEST_F(SaveDialog, DroppingAFileOnAFolderMovesNothing) {
    InDialog([&](QFileDialog* dialog, QListView* list) {
        // The casts give both views one type, which the list in braces needs. The tree view may be
        // missing, hence the null check inside.
        for (QAbstractItemView* view :
             {static_cast<QAbstractItemView*>(list),
              static_cast<QAbstractItemView*>(dialog->findChild<QTreeView*>("treeView"))}) {
            ASSERT_NE(view, nullptr);
            // What a drop of old.png on keep/ hands the view's model, for a
            // move and for a copy.
            for (Qt::DropAction action : {Qt::MoveAction, Qt::CopyAction, Qt::LinkAction}) {
                QMimeData data;
                data.setUrls({QUrl::fromLocalFile(folder.filePath("old.png"))});
                // Row and column -1 with a valid parent mean a drop on the item itself, here the
                // folder keep. The return value is not checked, because the tree on disk decides.
                view->model()->dropMimeData(&data, action, -1, -1,
                                            IndexOf(view, folder.filePath("keep")));
            }
            // Fails just when a view both starts drags and takes drops; one of the two alone is
            // accepted.
            EXPECT_FALSE(view->dragEnabled() && view->acceptDrops())
                << "drag and drop inside the dialog";
        }
    });
    EXPECT_EQ(Tree(folder.path()), before);
}

// The toolbar's "Create New Folder" button, as a user finds it.
QAbstractButton* NewFolderButton(QFileDialog* dialog) {
    QAbstractButton* found = nullptr;
    // Found by its English tool tip, so the test depends on the dialog being untranslated.
    for (auto* button : dialog->findChildren<QToolButton*>())
        if (button->isVisible() && button->toolTip() == "Create New Folder") found = button;
    return found;
}

TEST_F(SaveDialog, NewFolderAsksForTheNameAndGoesIntoIt) {
    Answerer name("plots");
    InDialog([&](QFileDialog* dialog, QListView*) {
        QAbstractButton* button = NewFolderButton(dialog);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        button->click();
        // The dialog's directory changes after the prompt is answered, so the test waits for it to
        // become the new folder.
        EXPECT_TRUE(WaitUntil([&] { return dialog->directory().dirName() == "plots"; }));
    });
    EXPECT_TRUE(QFileInfo(folder.filePath("plots")).isDir());
    auto after = Tree(folder.path());
    // Taking out the new folder must leave exactly the old tree, so nothing else was made, changed
    // or removed.
    after.erase("plots");
    EXPECT_EQ(after, before);
    ASSERT_EQ(name.Seen().size(), 1);
}

// One name typed at the prompt that must be refused; the label becomes the end of the test's name.
struct BadName {
    const char* label;
    const char* name;
    const char* said; // part of the message
};

// SaveDialog is already a test fixture, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class NewFolderRefuses : public SaveDialog, public ::testing::WithParamInterface<BadName> {};

TEST_P(NewFolderRefuses, ANameItCannotMake) {
    // Two answers are needed: the Answerer fills in the prompt for the name, while the refusal
    // comes through the program's own message box, which this responder answers.
    ScopedMessageResponder ok([](const MessageRecord&) { return MsgResult::Ok; });
    Answerer name(GetParam().name);
    InDialog([&](QFileDialog* dialog, QListView*) {
        QAbstractButton* button = NewFolderButton(dialog);
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_TRUE(WaitUntil([&] { return !ShownMessages().empty(); }));
        // A refused name must leave the dialog in the folder it was in.
        EXPECT_EQ(QDir(dialog->directory()).absolutePath(), QDir(folder.path()).absolutePath());
    });
    EXPECT_EQ(Tree(folder.path()), before);
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_TRUE(ShownMessages()[0].text.contains(GetParam().said))
        << ShownMessages()[0].text.toStdString();
    EXPECT_EQ(ShownMessages()[0].icon, MsgIcon::Exclamation);
}

// The names keep and old.png exist from SetUp, one as a folder and one as a file. In "a/b" the
// slash itself is the trouble, and the message must quote it.
INSTANTIATE_TEST_SUITE_P(Names, NewFolderRefuses,
                         ::testing::Values(BadName{"AFolderOfThatName", "keep", "File exists"},
                                           BadName{"AFileOfThatName", "old.png", "File exists"},
                                           BadName{"ASlash", "a/b", "\"/\""}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(SaveDialog, KeepsNoSettingsOfItsOwn) {
    InDialog([&](QFileDialog* dialog, QListView*) {
        // A change of folder gives the dialog a history that it could save when it closes.
        dialog->setDirectory(folder.filePath("keep"));
        QTest::qWait(50);
    });
    EXPECT_FALSE(QFile::exists(home.filePath(".config/QtProject.conf")))
        << "Qt's dialog wrote its history and view into the user's configuration";
}

// A Qt message handler is a plain function pointer and its lambda cannot capture, so the messages
// are collected in a static list.
std::vector<QString>& Said() {
    static std::vector<QString> said;
    return said;
}

// Runs the running test again as user nobody, and passes if it passes there.
void RunAgainAsNobody() {
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    const passwd* nobody = ::getpwnam("nobody");
    if (setpriv.isEmpty() || nobody == nullptr) GTEST_SKIP() << "no setpriv or no user nobody";
    QTemporaryDir place;
    ASSERT_TRUE(place.isValid());
    // A temporary folder is open to its owner alone, so it must be handed to nobody before the
    // child can use it.
    ASSERT_EQ(::chown(QFile::encodeName(place.path()).constData(), nobody->pw_uid, nobody->pw_gid),
              0);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child's own temporary folders and caches must land where nobody may write, not in root's
    // places.
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
        env.insert(name, place.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(place.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The filter names just the running test. Root's extra groups are dropped too, as they could
    // still grant access.
    child.start(
        setpriv,
        {QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
         QStringLiteral("--regid=%1").arg(nobody->pw_gid), "--clear-groups", "--",
         QCoreApplication::applicationFilePath(),
         QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    // By shell custom 126 means that the program could not be run and 127 that it was not found.
    // Neither says anything about the dialog, so the test is skipped.
    if (child.exitCode() == 126 || child.exitCode() == 127)
        GTEST_SKIP() << "nobody cannot run the tests here: " << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // An exit code of 0 also comes when the test was skipped or the filter matched nothing, so the
    // line for one passed test is required as well.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
}

// Qt's file system watcher says on standard error that it failed for every
// folder it may not watch, such as one the user cannot read; the program
// writes nothing there. Root may watch any folder: the test runs as nobody.
TEST_F(SaveDialog, AFolderTheUserCannotReadSaysNothing) {
    // The child runs with another user id, so it goes past this line and does not start a further
    // child.
    if (::geteuid() == 0) return RunAgainAsNobody();
    // Made inside keep and not at the top level, because InDialog() waits for exactly two entries
    // there.
    const QString locked = folder.filePath("keep/locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    // Empty permissions take away reading, writing and entering, for the owner as well.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
    Said().clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            // The offscreen platform's own, which the program never uses.
            if (!text.startsWith("This plugin does not support")) Said().push_back(text);
        });
    InDialog([&](QFileDialog* dialog, QListView*) {
        // The locked folder is entered twice, from two different places, so that a message on a
        // second visit is caught too.
        for (const QString& place : {folder.filePath("keep"), locked, folder.path(), locked}) {
            dialog->setDirectory(place);
            QTest::qWait(100);
        }
    });
    // The handler is put back before the check, so messages from later tests do not land in this
    // list.
    qInstallMessageHandler(previous);
    // Without access to it, the temporary folder could not be cleaned up reliably.
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The text after the check is evaluated on failure only, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Said().empty()) << Said().front().toStdString();
}

} // namespace
} // namespace tav::ui

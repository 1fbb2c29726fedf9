// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/file_dialog.h"

#include "ui/message_box.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBoxLayout>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QInputDialog>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <utility>

namespace tav::ui {

namespace {

std::function<QString(const QString&)>& Responder() {
    static std::function<QString(const QString&)> responder;
    return responder;
}

// Qt's widget dialog reads its history, bookmarks and view from the user's
// QtProject.conf and writes them back when it closes. The program reads and
// writes no configuration, so Qt's settings are sent where no file can be
// (/dev/null is no folder).
void KeepNoSettings() {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, QStringLiteral("/dev/null"));
}

constexpr const char* kOwnNewFolder = "NewFolderBtn";

// Makes the folder the user names in the dialog's folder and goes into it;
// a name it cannot make is refused with the reason.
void AskAndMakeFolder(QFileDialog* dialog) {
    bool ok = false;
    const QString name = QInputDialog::getText(dialog, QStringLiteral("New Folder"),
                                               QStringLiteral("Name of the new folder:"),
                                               QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    if (!ok || name.isEmpty()) return;
    QString why;
    const QString path = dialog->directory().filePath(name);
    if (name.contains(QLatin1Char('/')))
        why = QStringLiteral("a folder's name cannot hold \"/\"");
    else if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0)
        why = QString::fromLocal8Bit(std::strerror(errno));
    if (!why.isEmpty()) {
        ShowMessage(dialog,
                    QStringLiteral("The folder \"%1\" could not be made: %2").arg(name, why),
                    MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    dialog->setDirectory(path);
}

// Qt's own New Folder names the folder by renaming it in the view, which a
// read-only model refuses (and Qt disables the button for it): in its place
// a button of the same look that asks for the name first.
void ReplaceNewFolder(QFileDialog* dialog) {
    auto* qtButton = dialog->findChild<QToolButton*>(QStringLiteral("newFolderButton"));
    if (qtButton == nullptr || dialog->findChild<QToolButton*>(kOwnNewFolder) != nullptr) return;
    QBoxLayout* row = nullptr;
    for (auto* layout : dialog->findChildren<QBoxLayout*>())
        if (layout->indexOf(qtButton) >= 0) row = layout;
    if (row == nullptr) return; // a layout of another Qt: no New Folder then
    auto* own = new QToolButton(qtButton->parentWidget());
    own->setObjectName(kOwnNewFolder);
    own->setIcon(qtButton->icon());
    own->setToolTip(qtButton->toolTip());
    own->setAccessibleName(qtButton->accessibleName());
    own->setAutoRaise(qtButton->autoRaise());
    own->setIconSize(qtButton->iconSize());
    own->setVisible(qtButton->isVisibleTo(dialog));
    row->insertWidget(row->indexOf(qtButton), own);
    // Hidden, it also leaves the view's context menu.
    qtButton->hide();
    QObject::connect(own, &QToolButton::clicked, dialog, [dialog] { AskAndMakeFolder(dialog); });
}

// Qt's widget dialog, where it is the one shown, made unable to change the
// user's files: its file system model is read-only, which refuses Delete
// (that of a folder takes everything in it), Rename and the moves and copies
// of drag and drop; the Delete and Rename entries and the Delete key go as
// well, and the views neither edit names nor drag. The model does not watch
// the folders for changes. The desktop's own dialog has none of these
// widgets and is left as it is.
void MakeUnableToChangeFiles(QFileDialog* dialog) {
    const auto models = dialog->findChildren<QFileSystemModel*>();
    if (models.isEmpty()) return;
    dialog->setOption(QFileDialog::ReadOnly);
    for (QFileSystemModel* model : models) {
        model->setReadOnly(true);
        // Its watcher would say on standard error that it failed for every
        // folder the user may not read; the dialog is shown afresh each time.
        model->setOption(QFileSystemModel::DontWatchForChanges);
    }
    for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>()) {
        view->setDragDropMode(QAbstractItemView::NoDragDrop);
        view->setDragEnabled(false);
        view->setAcceptDrops(false);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    for (QShortcut* shortcut : dialog->findChildren<QShortcut*>())
        if (shortcut->keys().contains(QKeySequence(QKeySequence::Delete)))
            shortcut->setEnabled(false);
    for (QAction* action : dialog->findChildren<QAction*>())
        if (action->objectName() == QLatin1String("qt_delete_action") ||
            action->objectName() == QLatin1String("qt_rename_action"))
            action->setVisible(false);
    ReplaceNewFolder(dialog);
}

// Qt's widget dialog sizes its detail view's Type and Date Modified columns
// for texts such as "mp3Folder" and "10/29/81 02:02PM", narrower than the
// locale's dates ("28 Dec 2027 23:59:59") and the types of images, so both
// showed cut. They are widened to their longest likely text, and the dialog
// with them, so that the Name column keeps its room.
void FitDetailColumns(QFileDialog* dialog) {
    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view == nullptr || view->property("tavColumnsFitted").toBool()) return;
    view->setProperty("tavColumnsFitted", true);
    QHeaderView* header = view->header();
    if (header->count() < 4) return;
    const QFontMetrics metrics(view->font());
    // The model's own margin around a cell's text, as in its header.
    const int margin = 2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
                       metrics.horizontalAdvance(QLatin1Char(' '));
    const QString longestDate =
        QLocale().toString(QDateTime(QDate(2027, 12, 28), QTime(23, 59, 59)), QLocale::ShortFormat);
    const int wanted[] = {metrics.horizontalAdvance(QStringLiteral("PNG image File")) + margin,
                          metrics.horizontalAdvance(longestDate) + margin};
    int gained = 0;
    for (int i = 0; i < 2; ++i) {
        const int section = 2 + i;
        if (header->sectionSize(section) >= wanted[i]) continue;
        gained += wanted[i] - header->sectionSize(section);
        header->resizeSection(section, wanted[i]);
    }
    if (gained <= 0) return;
    // Never wider than the screen: there the Name column gives up its room.
    int width = dialog->width() + gained;
    if (const QScreen* screen = dialog->screen())
        width = std::min(width, screen->availableGeometry().width());
    dialog->resize(std::max(width, dialog->width()), dialog->height());
}

// No Q_OBJECT of its own: Qt gives the desktop's dialog only to a class whose
// meta-object is QFileDialog's. Qt may make its widgets as late as the
// showing (when the desktop's dialog fails), so they are made safe then.
class SaveFileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void showEvent(QShowEvent* event) override {
        MakeUnableToChangeFiles(this);
        FitDetailColumns(this);
        QFileDialog::showEvent(event);
    }
};

} // namespace

std::unique_ptr<QFileDialog> MakeSaveFileDialog(QWidget* parent, const QString& caption,
                                                const QString& filter) {
    KeepNoSettings();
    auto dialog = std::make_unique<SaveFileDialog>(parent, caption, QString(), filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    MakeUnableToChangeFiles(dialog.get());
    return dialog;
}

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& filter) {
    if (const auto& responder = Responder()) return responder(caption);
    const std::unique_ptr<QFileDialog> dialog = MakeSaveFileDialog(parent, caption, filter);
    if (dialog->exec() != QDialog::Accepted) return QString();
    const QStringList chosen = dialog->selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.front();
}

ScopedSaveFileNameResponder::ScopedSaveFileNameResponder(
    std::function<QString(const QString&)> responder)
    : responder_(Responder(), std::move(responder)) {}

} // namespace tav::ui

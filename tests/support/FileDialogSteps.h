#pragma once

// Qt's own open-file dialog the user's way (FakeUserDialogs::realOpenFileDialogs): the program's
// question comes up for real, and a step acts in it once it is the active modal window, as the user
// would: read what it lists, pick a filter, click a file, press Open.
#include "support/ActiveWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace ZelkTest {

// Runs act on the next file dialog that comes up, once it is active; a dialog act leaves open is
// rejected, so a failed step never hangs the test.
class FileDialogStep {
public:
    explicit FileDialogStep(std::function<void(QFileDialog&)> act)
        : m_act(std::move(act))
    {
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || m_busy)
                return;
            m_busy = true;
            m_timer.stop();
            if (ShowActive(dialog))
                m_act(*dialog);
            ran = true;
            if (dialog->isVisible())
                dialog->reject();
        });
        m_timer.start();
    }
    bool ran = false;

private:
    std::function<void(QFileDialog&)> m_act;
    QTimer m_timer;
    bool m_busy = false;
};

// The names the dialog's file list shows, folders among them.
inline QStringList ListedNames(QFileDialog& dialog)
{
    QStringList names;
    auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (!list || !list->model())
        return names;
    // The folder's entries come in from a thread of the model.
    const QModelIndex root = list->rootIndex();
    WaitForEffect([&] { return list->model()->rowCount(root) > 0; }, 5000);
    for (int row = 0; row < list->model()->rowCount(root); ++row)
        names << list->model()->index(row, 0, root).data().toString();
    return names;
}

// Chooses the filter whose shown name starts with the text in the file type box.
inline bool ChooseFilter(QFileDialog& dialog, const QString& start)
{
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (!types)
        return false;
    for (int i = 0; i < types->count(); ++i)
        if (types->itemText(i).startsWith(start)) {
            types->setCurrentIndex(i);
            emit types->activated(i);
            return true;
        }
    return false;
}

inline QString NameBoxText(QFileDialog& dialog)
{
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return name ? name->text() : QStringLiteral("(no name box)");
}

// Goes to the file's folder and types its name over what the name box holds, as the user does in
// the active dialog: a name only selected in the dialog is lost once the box has the focus, the
// box then keeps the name it came up with. False when the dialog has no name box.
inline bool TypeFileName(QFileDialog& dialog, const QString& path)
{
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name)
        return false;
    const QFileInfo file(path);
    dialog.setDirectory(file.absolutePath());
    name->selectAll();
    QTest::keyClicks(name, file.fileName());
    return name->text() == file.fileName();
}

// Clicks the file in the list and presses Open; false when the file is not listed.
inline bool ClickFileAndOpen(QFileDialog& dialog, const QString& name)
{
    auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (!list || !list->model())
        return false;
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(root); ++row) {
        const QModelIndex index = list->model()->index(row, 0, root);
        if (index.data().toString() != name)
            continue;
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
        auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* open = box ? box->button(QDialogButtonBox::Open) : nullptr;
        if (!open || !open->isEnabled())
            return false;
        QTest::mouseClick(open, Qt::LeftButton);
        return true;
    }
    return false;
}

} // namespace ZelkTest

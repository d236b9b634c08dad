/*
 * Gathers the program's modal questions, messages and file choices behind one replaceable object.
 * Callers reach it through Current, which gives the object set by SetCurrent or else a built-in
 * one. The methods wrap Qt's static dialogs and turn their buttons into plain results, with a
 * closed or cancelled box counted as the cautious answer. Methods that change a reference argument
 * do so only when the user accepts.
 */
#include "zelk/components/UserDialogs.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

namespace Zelk::Components {

namespace {

// Not owned: whoever sets it must keep it alive until it is replaced or reset to null.
UserDialogs* g_current = nullptr;

// The extension of a filter's first pattern ("STL (*.stl)" gives "stl"); empty for "*" and the like.
QString FilterSuffix(const QString& filter)
{
    // The added blank lets a bare "*.stl" match, as the pattern needs a separator after the
    // extension. "Images (*.png *.jpg)" gives "png"; "*.*" has no match, and neither has
    // "*.tar.gz", because a dot follows "tar".
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("\\*\\.([A-Za-z0-9_]+)[;) ]")).match(filter + QLatin1Char(' '));
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

UserDialogs::~UserDialogs() = default;

QString UserDialogs::GetOpenFileName(
    QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QStringList UserDialogs::GetOpenFileNames(
    QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
}

QString UserDialogs::GetSaveFileName(
    QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    // A name typed without an extension gets the chosen filter's, before the dialog asks whether
    // to replace a file of that name: "stage" is written as "stage.stl".
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Set once for the filter selected at the start, since filterSelected fires only when the user
    // picks another one.
    dialog.setDefaultSuffix(FilterSuffix(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& chosen) { dialog.setDefaultSuffix(FilterSuffix(chosen)); });
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // An empty string means cancelled, here and above.
    return dialog.selectedFiles().value(0);
}

void UserDialogs::ShowCritical(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

void UserDialogs::ShowWarning(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

QString UserDialogs::GetExistingDirectory(QWidget* parent, const QString& caption, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

void UserDialogs::ShowInformation(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

QString UserDialogs::GetItem(QWidget* parent, const QString& title, const QString& label,
    const QStringList& items, bool editable, bool* ok)
{
    // The first item is preselected. Callers must go by ok, because the returned text alone does
    // not show whether the user cancelled.
    return QInputDialog::getItem(parent, title, label, items, 0, editable, ok, Qt::WindowCloseButtonHint);
}

UserDialogs::Answer UserDialogs::AskYesNoCancel(QWidget* parent, const QString& title, const QString& text)
{
    const auto button = QMessageBox::question(
        parent, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
    // Closing the box with Escape reports Cancel, so only an explicit Yes or No leads on.
    return button == QMessageBox::Yes ? Answer::Yes : button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

UserDialogs::Answer UserDialogs::AskYesNoCancelDefaultYes(QWidget* parent, const QString& title, const QString& text)
{
    // Enter answers Yes here, while Escape still gives Cancel.
    const auto button = QMessageBox::question(
        parent, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    return button == QMessageBox::Yes ? Answer::Yes : button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

bool UserDialogs::AskYesNo(QWidget* parent, const QString& title, const QString& text)
{
    // Closing the box counts as No, the one button of the two that rejects.
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool UserDialogs::AskYesNoDefaultNo(QWidget* parent, const QString& title, const QString& text)
{
    // No is the default, so a hasty Enter does not agree.
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

bool UserDialogs::AskText(QWidget* parent, const QString& title, const QString& label, QString& text)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
    // The caller's text is both the initial value and the result; cancelling leaves it as it was,
    // while accepting an emptied field makes it empty.
    if (ok)
        text = answer;
    return ok;
}

bool UserDialogs::AskOkCancel(QWidget* parent, const QString& title, const QString& text)
{
    return QMessageBox::warning(
               parent, title, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
        == QMessageBox::Ok;
}

bool UserDialogs::AskRetryCancel(QWidget* parent, const QString& title, const QString& text)
{
    // Retry is the default here, unlike the Cancel of AskOkCancel.
    return QMessageBox::warning(
               parent, title, text, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry)
        == QMessageBox::Retry;
}

UserDialogs::Choice UserDialogs::AskAbortRetryIgnore(
    QWidget* parent, const QString& title, const QString& text)
{
    const auto button = QMessageBox::critical(parent, title, text,
        QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Abort);
    // Whatever is neither Retry nor Ignore becomes Abort, which is also the default button.
    return button == QMessageBox::Retry ? Choice::Retry
        : button == QMessageBox::Ignore ? Choice::Ignore
                                        : Choice::Abort;
}

bool UserDialogs::GetColor(QWidget* parent, const QString& title, QColor& color)
{
    const QColor chosen = QColorDialog::getColor(color, parent, title, QColorDialog::DontUseNativeDialog);
    // Qt returns an invalid colour on cancel; color then keeps its old value.
    if (!chosen.isValid())
        return false;
    color = chosen;
    return true;
}

bool UserDialogs::ExecDialog(QDialog* dialog)
{
    // Blocks until the dialog closes; a null dialog counts as not accepted. The dialog is not
    // deleted, so its state can still be read afterwards.
    return dialog && dialog->exec() == QDialog::Accepted;
}

void UserDialogs::ShowDialog(QDialog* dialog)
{
    // Returns at once, so the dialog must outlive this call; its result has to be taken from its
    // signals.
    if (dialog)
        dialog->show();
}

UserDialogs& UserDialogs::Current()
{
    // Built on the first call and kept until the program ends, even while another object is set.
    static UserDialogs real;
    return g_current ? *g_current : real;
}

void UserDialogs::SetCurrent(UserDialogs* dialogs)
{
    // Null brings the built-in object back. References obtained earlier from Current keep pointing
    // to the previous object.
    g_current = dialogs;
}

} // namespace Zelk::Components

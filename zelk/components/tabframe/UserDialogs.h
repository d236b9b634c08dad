#pragma once

#include <QString>
#include <QStringList>

class QColor;
class QDialog;
class QWidget;

namespace Zelk::Components {

// The questions the program asks the user: file choices and message boxes, from the main window and
// the tabs alike. Tests put their own answers in place through SetCurrent; the default shows the real
// dialogs.
class UserDialogs {
public:
    virtual ~UserDialogs();
    // The chosen file, or the empty text when the user cancelled.
    virtual QString GetOpenFileName(
        QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
    // The chosen files, none when the user cancelled.
    virtual QStringList GetOpenFileNames(
        QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
    // The chosen file name, or the empty text when the user cancelled.
    virtual QString GetSaveFileName(
        QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
    virtual void ShowCritical(QWidget* parent, const QString& title, const QString& text);
    virtual void ShowWarning(QWidget* parent, const QString& title, const QString& text);
    virtual void ShowInformation(QWidget* parent, const QString& title, const QString& text);
    enum class Answer { Yes, No, Cancel };
    // A question with Yes, No and Cancel; closing the box counts as Cancel.
    virtual Answer AskYesNoCancel(QWidget* parent, const QString& title, const QString& text);
    // The same with Yes the default button, which Return presses: for questions whose Yes is the usual
    // way on.
    virtual Answer AskYesNoCancelDefaultYes(QWidget* parent, const QString& title, const QString& text);
    // One of the items, the first one offered first; ok false when the user cancelled.
    virtual QString GetItem(QWidget* parent, const QString& title, const QString& label,
        const QStringList& items, bool editable, bool* ok);
    // A question with Yes and No; closing the box counts as No.
    virtual bool AskYesNo(QWidget* parent, const QString& title, const QString& text);
    // The same with No the default button, for questions whose Yes destroys something.
    virtual bool AskYesNoDefaultNo(QWidget* parent, const QString& title, const QString& text);
    // A line of text; false when the user cancelled.
    virtual bool AskText(QWidget* parent, const QString& title, const QString& label, QString& text);

    // A warning with Ok and Cancel, Cancel the default; true for Ok, closing the box counts as Cancel.
    virtual bool AskOkCancel(QWidget* parent, const QString& title, const QString& text);
    // A question with Ok and Cancel, Ok the default, which Return presses: for questions whose Ok is
    // the usual way on and loses nothing.
    virtual bool AskOkCancelDefaultOk(QWidget* parent, const QString& title, const QString& text);
    // A question with Retry and Cancel; true for Retry, closing the box counts as Cancel.
    virtual bool AskRetryCancel(QWidget* parent, const QString& title, const QString& text);
    enum class Choice { Abort, Retry, Ignore };
    // A question with Abort, Retry and Ignore; closing the box counts as Abort.
    virtual Choice AskAbortRetryIgnore(QWidget* parent, const QString& title, const QString& text);
    // A colour, starting from the given one; false (colour unchanged) when the user cancelled.
    virtual bool GetColor(QWidget* parent, const QString& title, QColor& color);

    // The chosen folder, or the empty text when the user cancelled.
    virtual QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& folder);
    // Runs a dialog modally; true when the user accepted it.
    virtual bool ExecDialog(QDialog* dialog);
    // Shows a dialog and returns at once; its own modality applies.
    virtual void ShowDialog(QDialog* dialog);

    // Never null. Not owned; null puts the real dialogs back.
    static UserDialogs& Current();
    static void SetCurrent(UserDialogs* dialogs);
};

} // namespace Zelk::Components

/*
 * Puts Qt's file, message, input and colour dialogs behind virtual functions, so that callers
 * reach them through Current() and a replacement can answer instead. Most functions wrap one
 * static Qt call and turn its result into a bool, an enum or a text. The file choices do more:
 * opening switches to a specially filtered dialog when a filter asks for files without an
 * extension, and saving keeps the default suffix in step with the chosen filter.
 */
#include "zelk/components/tabframe/UserDialogs.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileSystemModel>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

namespace Zelk::Components {

namespace {

// Null means the real dialogs; a replacement stays its setter's property.
UserDialogs* g_current = nullptr;

// The extension of a filter's first pattern ("STL (*.stl)" gives "stl"); empty for "*" and the like.
QString FilterSuffix(const QString& filter)
{
    // The added space gives a bare "*.stl" the closing character the expression needs. A pattern
    // with two dots, such as "*.tar.gz", does not match and gives no suffix.
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("\\*\\.([A-Za-z0-9_]+)[;) ]")).match(filter + QLatin1Char(' '));
    return match.hasMatch() ? match.captured(1) : QString();
}

// The pattern "*." names the files without an extension, as the older programs' filters write it;
// Qt's own matching would take it for names ending in a dot and list nothing.
const QString kWithoutExtension = QStringLiteral("*.");

// A filter's patterns: those in its closing brackets, else the whole text.
QStringList Patterns(const QString& filter, QString* name = nullptr)
{
    // The greedy first group makes the last brackets count: "Scans (raw) (*.)" gives the name
    // "Scans (raw) " and the pattern "*.".
    static const QRegularExpression kBracketed(QStringLiteral("^(.*)\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch match = kBracketed.match(filter);
    if (name)
        *name = match.hasMatch() ? match.captured(1) : QString();
    return (match.hasMatch() ? match.captured(2) : filter).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The whole pattern must equal "*."; "*.stl" does not count.
bool NamesFilesWithoutExtension(const QString& filter) { return Patterns(filter).contains(kWithoutExtension); }

// Lists the folders and, while a filter of files without an extension is chosen, only those files.
class WithoutExtensionProxy : public QSortFilterProxyModel {
public:
    // chosen: what the dialog's selectedNameFilter gives for such a filter.
    WithoutExtensionProxy(QFileDialog& dialog, const QStringList& chosen)
        : QSortFilterProxyModel(&dialog)
        , m_dialog(dialog)
        , m_chosen(chosen)
    {
        // Choosing another filter changes nothing in the source model, so the proxy must be told
        // to test its rows again.
        connect(&dialog, &QFileDialog::filterSelected, this, [this] { invalidateFilter(); });
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Under the other filters each row passes, and Qt's own pattern matching decides alone.
        if (!files || !m_chosen.contains(m_dialog.selectedNameFilter()))
            return true;
        // Folders stay so the user can still browse. Of the files, "IM0001" is listed, while
        // "scan.stl" and ".hidden" are left out because a dot anywhere in the name rejects them.
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        return info.isDir() || !info.fileName().contains(QLatin1Char('.'));
    }

private:
    QFileDialog& m_dialog;
    QStringList m_chosen;
};

// Qt's own dialog, whose list a proxy can narrow: the pattern becomes "*" for Qt's matching, and the
// patterns are not shown.
QString OpenWithoutExtension(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    QFileDialog dialog(parent, caption, folder);
    // A native dialog would ignore the proxy model, so Qt's own is required. The options come
    // before the other settings, as Qt asks for this one.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Pipes, devices and sockets listed too: a name typed for one would grey out Open and say
    // nothing; taken, the program tells why it cannot read it.
    dialog.setFilter(dialog.filter() | QDir::System);
    QStringList filters = filter.split(QStringLiteral(";;"));
    QStringList chosen;
    // Rewrites just the filters that hold "*.": "Raw (*.)" becomes "Raw (*)", and the rest keep
    // their text.
    for (QString& one : filters) {
        QString name;
        QStringList patterns = Patterns(one, &name);
        if (!patterns.contains(kWithoutExtension))
            continue;
        // The anchors limit the change to the exact entry "*.", so "*.stl" beside it is kept.
        patterns.replaceInStrings(QRegularExpression(QStringLiteral("^\\*\\.$")), QStringLiteral("*"));
        one = name + QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
        // Both spellings are stored, "Raw (*)" and "Raw", so the proxy recognises the filter
        // whether the dialog reports it with its patterns or without.
        chosen << one << name.simplified();
    }
    dialog.setNameFilters(filters);
    // The proxy copies the list, so it must be complete by now. The dialog is the proxy's parent
    // and deletes it.
    dialog.setProxyModel(new WithoutExtensionProxy(dialog, chosen));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

UserDialogs::~UserDialogs() = default;

QString UserDialogs::GetOpenFileName(
    QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    // A single such filter among those split at ";;" sends the whole request to Qt's own dialog;
    // otherwise the platform's dialog may be used.
    for (const QString& one : filter.split(QStringLiteral(";;")))
        if (NamesFilesWithoutExtension(one))
            return OpenWithoutExtension(parent, caption, folder, filter);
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
    // filterSelected reports only later choices, so the filter selected at the start is handled
    // here. A filter like "All (*)" gives an empty suffix, and the name then stays as typed.
    dialog.setDefaultSuffix(FilterSuffix(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& chosen) { dialog.setDefaultSuffix(FilterSuffix(chosen)); });
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty text if the list is empty, where an index would be out of range.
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
    // Callers should read ok rather than the text to learn of a cancel, since an editable box can
    // also be accepted empty.
    return QInputDialog::getItem(parent, title, label, items, 0, editable, ok, Qt::WindowCloseButtonHint);
}

UserDialogs::Answer UserDialogs::AskYesNoCancel(QWidget* parent, const QString& title, const QString& text)
{
    const auto button = QMessageBox::question(
        parent, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
    // Whatever is neither Yes nor No becomes Cancel, including Escape.
    return button == QMessageBox::Yes ? Answer::Yes : button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

UserDialogs::Answer UserDialogs::AskYesNoCancelDefaultYes(QWidget* parent, const QString& title, const QString& text)
{
    // Escape still gives Cancel here; only the button that Return presses differs from
    // AskYesNoCancel.
    const auto button = QMessageBox::question(
        parent, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    return button == QMessageBox::Yes ? Answer::Yes : button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

bool UserDialogs::AskYesNo(QWidget* parent, const QString& title, const QString& text)
{
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool UserDialogs::AskYesNoDefaultNo(QWidget* parent, const QString& title, const QString& text)
{
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

bool UserDialogs::AskText(QWidget* parent, const QString& title, const QString& label, QString& text)
{
    bool ok = false;
    // The caller's text is both the starting value and the result. It changes only on Ok, and an
    // empty line confirmed with Ok still counts as an answer.
    const QString answer = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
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

bool UserDialogs::AskOkCancelDefaultOk(QWidget* parent, const QString& title, const QString& text)
{
    return QMessageBox::question(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
        == QMessageBox::Ok;
}

bool UserDialogs::AskRetryCancel(QWidget* parent, const QString& title, const QString& text)
{
    // Retry is the default, so Return tries again.
    return QMessageBox::warning(
               parent, title, text, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry)
        == QMessageBox::Retry;
}

UserDialogs::Choice UserDialogs::AskAbortRetryIgnore(
    QWidget* parent, const QString& title, const QString& text)
{
    const auto button = QMessageBox::critical(parent, title, text,
        QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Abort);
    // Abort is the fallback, so a result other than Retry or Ignore never lets the work go on.
    return button == QMessageBox::Retry ? Choice::Retry
        : button == QMessageBox::Ignore ? Choice::Ignore
                                        : Choice::Abort;
}

bool UserDialogs::GetColor(QWidget* parent, const QString& title, QColor& color)
{
    const QColor chosen = QColorDialog::getColor(color, parent, title, QColorDialog::DontUseNativeDialog);
    // A cancelled colour dialog returns an invalid colour, which must not reach the caller's
    // variable.
    if (!chosen.isValid())
        return false;
    color = chosen;
    return true;
}

// A null dialog counts as not accepted. Only the result 1 gives true: a dialog closed with done(2)
// gives false, so callers of such a dialog need its result().
bool UserDialogs::ExecDialog(QDialog* dialog)
{
    return dialog && dialog->exec() == QDialog::Accepted;
}

// Returns while the dialog is still open, so the dialog must outlive the caller's scope; a local
// one would vanish at once.
void UserDialogs::ShowDialog(QDialog* dialog)
{
    if (dialog)
        dialog->show();
}

UserDialogs& UserDialogs::Current()
{
    // The real object is made on first use. The choice is made anew on each call, so a kept
    // reference would miss a later SetCurrent.
    static UserDialogs real;
    return g_current ? *g_current : real;
}

// Whoever sets a replacement must reset it with null before destroying it, or Current() would
// return a dead object.
void UserDialogs::SetCurrent(UserDialogs* dialogs)
{
    g_current = dialogs;
}

} // namespace Zelk::Components

/*
 * Joins two text files of a case folder in one edit box and, on saving, writes the text back to
 * the first of them. Open_ keeps the folder and the class text as read; Leave needs the one to
 * find the file to write and the other to cut the class text off the end again. The text has CR LF
 * line ends in the files and in m_classText but LF in the edit box, so it is converted on the way
 * in and on the way out.
 */
#include "programs/Byx_old/windows/NotesWindow.h"

#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/windows/PrintTarget.h"
#include "programs/older/FileLookup.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/StringUtils.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QVBoxLayout>

namespace ByxOld {

namespace {

const QString kNotesCrLf = QStringLiteral("\r\n");

// A text file read line by line, each line closed by CR LF; empty when it does not open.
QString NotesFileText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text;
    // Splitting at LF and dropping a CR before it makes files with either line end come out alike.
    // A closed last line yields one empty piece more: "a" with a line end becomes "a" and two line
    // ends here, and the trim below takes one off. "a" without a line end comes out the same, and
    // an empty file gives an empty text.
    for (QByteArray line : file.readAll().split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        text += QString::fromStdWString(Zelk::Utils::StringUtils::LocalToWString(line.toStdString())) + kNotesCrLf;
    }
    // The file's last line end closed its last line.
    if (text.endsWith(kNotesCrLf + kNotesCrLf))
        text.chop(2);
    else if (text == kNotesCrLf)
        text.clear();
    return text;
}

} // namespace

// The title bar gets no close button, so the user leaves by the two buttons or Escape, which all
// go through Leave.
NotesWindow::NotesWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmNotes"));
    setModal(true);
    resize(575, 245);
    auto* layout = new QVBoxLayout(this);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    layout->addWidget(m_text);
    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton(this);
    save->setObjectName(QStringLiteral("Command1_0"));
    auto* exit = new QPushButton(this);
    exit->setObjectName(QStringLiteral("Command1_1"));
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(exit);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, [this]() { Leave(true); });
    connect(exit, &QPushButton::clicked, this, [this]() { Leave(false); });
    // The shortcut takes Escape before QDialog's own key handling would reject the dialog, so it
    // acts like the exit button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this]() { Leave(false); });
}

void NotesWindow::Open_(const QString& caseFolder)
{
    m_folder = caseFolder;
    setWindowTitle(TextTable::Text(129));
    // Both buttons are found by the object names given in the constructor; a name changed only
    // there would make findChild return null here.
    findChild<QPushButton*>(QStringLiteral("Command1_0"))->setText(TextTable::Text(130));
    findChild<QPushButton*>(QStringLiteral("Command1_1"))->setText(TextTable::Text(131));
    const QString notes = NotesFileText(Older::FileLookup::Path(caseFolder, QStringLiteral("occnotes.txt")));
    // Kept with CR LF, the form Contents returns, because Leave compares the two.
    m_classText = NotesFileText(Older::FileLookup::Path(caseFolder, QStringLiteral("class.txt")));
    // The edit box keeps its lines apart by LF alone.
    m_text->setPlainText(QString(notes + kNotesCrLf + m_classText).replace(kNotesCrLf, QStringLiteral("\n")));
    Zelk::Components::UserDialogs::Current().ExecDialog(this);
}

QString NotesWindow::Contents() const
{
    return m_text->toPlainText().replace(QLatin1Char('\n'), kNotesCrLf);
}

void NotesWindow::Leave(bool save)
{
    QString text = Contents();
    // The class part comes off only as it was shown: an edited one stays with the notes.
    if (text.size() > m_classText.size() && text.endsWith(m_classText))
        text.chop(m_classText.size());
    if (save) {
        const QString path = Older::FileLookup::Path(m_folder, QStringLiteral("occnotes.txt"));
        QSaveFile file(path);
        const std::string bytes = Zelk::Utils::StringUtils::WStringToLocal((text + kNotesCrLf).toStdWString());
        // QSaveFile replaces the target only at commit, so if the opening, the full write or the
        // commit fails, the old notes file stays as it was.
        const bool written = file.open(QIODevice::WriteOnly)
            && file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) && file.commit();
        if (!written) {
            Zelk::Utils::Log("Byx_old: the notes could not be written to %s: %s", qPrintable(path), qPrintable(file.errorString()));
            Zelk::Components::UserDialogs::Current().ShowWarning(this, TextTable::Text(129), WriteFailedText(path));
        }
    }
    // Save and exit both accept, so the dialog's result does not tell them apart.
    accept();
}

} // namespace ByxOld

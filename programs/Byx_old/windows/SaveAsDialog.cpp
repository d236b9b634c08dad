/*
 * Copies the files of a case folder into a new numbered folder beside it and enters the typed name
 * in the patient's Casi.ini. Open_ has to run first: it derives the patient folder and the ini
 * path from the case folder, and Crea_Nuovo_Caso, run by the OK button, works from those members.
 * A failure leaves the dialog open for another try. m_newFolder, set only at the end of a complete
 * copy, tells Open_ how it went.
 */
#include "programs/Byx_old/windows/SaveAsDialog.h"

#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/windows/PrintTarget.h"
#include "programs/older/CaseNumbering.h"
#include "programs/older/IniFile.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ByxOld {

namespace {

const QString kCaseCounter = QStringLiteral("UltimaOstrane");

std::wstring Wide(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

} // namespace

SaveAsDialog::SaveAsDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSalvaNuovoCaso"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(TextTable::Text(128), this);
    label->setObjectName(QStringLiteral("Label1"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Text1"));
    layout->addWidget(label);
    layout->addWidget(m_name);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(TextTable::Text(118), this);
    ok->setObjectName(QStringLiteral("Command1_0"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(TextTable::Text(60), this);
    cancel->setObjectName(QStringLiteral("Command1_1"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this]() {
        // An empty result keeps the dialog open, so the user can change the name after the
        // message.
        if (!Crea_Nuovo_Caso().isEmpty())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString SaveAsDialog::Open_(const QString& caseName, const QString& caseFolder, const QString& xrayDate)
{
    setWindowTitle(TextTable::Text(127));
    m_name->setText(QStringLiteral("New ") + caseName);
    m_caseFolder = caseFolder;
    m_xrayDate = xrayDate;
    // Cleared on each opening, so that a cancel does not give back the folder made the time
    // before.
    m_newFolder.clear();
    // The patient folder is the one above the case's.
    QString folder = QDir::fromNativeSeparators(caseFolder);
    // Trailing separators go first, or the cut would fall behind the case's own name: "C:/P/0001/"
    // becomes "C:/P/0001", the cut is 4 and the patient folder "C:/P".
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const int cut = folder.lastIndexOf(QLatin1Char('/'));
    // Catches a path without a separator (-1) and a folder directly under the root (0), where the
    // part above would be empty.
    if (cut <= 0) {
        Zelk::Components::UserDialogs::Current().ShowCritical(parentWidget(), TextTable::Text(124), TextTable::Text(123));
        return QString();
    }
    m_patientFolder = folder.left(cut);
    m_casesIni = QDir(m_patientFolder).filePath(QStringLiteral("Casi.ini"));
    Zelk::Components::UserDialogs::Current().ExecDialog(this);
    return m_newFolder.isEmpty() ? QStringLiteral("/") : m_newFolder + QLatin1Char('/');
}

QString SaveAsDialog::Crea_Nuovo_Caso()
{
    auto& dialogs = Zelk::Components::UserDialogs::Current();
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        dialogs.ShowCritical(this, TextTable::Text(126), TextTable::Text(125));
        return QString();
    }
    // The name goes into Casi.ini only; still, one that climbs out of the folder is refused.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String(".."))) {
        dialogs.ShowCritical(this, TextTable::Text(124), TextTable::Text(123) + QStringLiteral(": ") + name);
        return QString();
    }
    const long n = Older::CaseNumbering::Next(m_casesIni, kCaseCounter);
    const QString section = Older::CaseNumbering::SectionName(QStringLiteral("Ostrane"), n);
    const QString target = QDir(m_patientFolder).filePath(section);
    // The folder first: the counter moves only once the case is there, whole.
    if (QFileInfo::exists(target) || !Zelk::Utils::FileUtils::MakeDirectory(Wide(target))) {
        Zelk::Utils::Log("Byx_old: the new case folder %s cannot be made", qPrintable(target));
        dialogs.ShowCritical(this, TextTable::Text(124), WriteFailedText(target));
        return QString();
    }
    QStringList failed;
    // Takes the files lying directly in the case folder; subfolders are not walked.
    const QFileInfoList files = QDir(m_caseFolder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& file : files)
        if (!Zelk::Utils::FileUtils::CopyFileTo(Wide(file.absoluteFilePath()), Wide(QDir(target).filePath(file.fileName()))))
            failed << file.fileName();
    // Every file has been tried by now: the log gives the number that failed, the message names
    // the first. Removing the whole tree is possible because the target did not exist before this
    // call.
    if (!failed.isEmpty()) {
        Zelk::Utils::Log("Byx_old: %d files of %s could not be copied into %s", static_cast<int>(failed.size()), qPrintable(m_caseFolder), qPrintable(target));
        Zelk::Utils::FileUtils::RemoveDirectoryTree(Wide(target));
        dialogs.ShowCritical(this, TextTable::Text(124), WriteFailedText(QDir(target).filePath(failed.first())));
        return QString();
    }
    // The order counts: the name is written only after the number is taken, and if either step
    // fails the copied folder is removed again.
    if (!Older::CaseNumbering::Take(m_casesIni, kCaseCounter, n)
        || !Older::IniFile::Write(m_casesIni, section, QStringLiteral("Nome"), name)) {
        Zelk::Utils::FileUtils::RemoveDirectoryTree(Wide(target));
        dialogs.ShowCritical(this, TextTable::Text(124), WriteFailedText(m_casesIni));
        return QString();
    }
    m_newFolder = target;
    m_caseLabel = m_name->text() + QStringLiteral(" (") + m_xrayDate + QLatin1Char(')');
    // Pads with zeros to five digits: 12 gives "00012". Being never empty, it also tells the OK
    // button to close the dialog.
    return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
}

} // namespace ByxOld

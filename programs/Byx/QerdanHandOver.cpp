/*
 * Hands a view to another program through two files and a process start. Start first checks that
 * the program is there, then has WriteFiles put the picture and its ini into the temporary folder,
 * and starts the program last. The file names are fixed and the program is given no path as an
 * argument, so both files must be in place before it runs. No state is kept between calls; a
 * failed write or start becomes an error text that Start logs and shows.
 */
#include "programs/Byx/QerdanHandOver.h"

#include "programs/Byx/Messages.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/FileReason.h"
#include "programs/older/IniFile.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/ProcessUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>

namespace Byx {

namespace {

// The finished file moved over the hand-over name; rename() replaces the name itself.
bool HandOverPlace(const QString& finished, const QString& target, QString& error)
{
    // The encoded names are temporaries that live until the call has returned, so the pointers
    // stay valid.
    if (std::rename(QFile::encodeName(finished).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    error = Messages::Get(Msg::FileNotReplaced).arg(QDir::toNativeSeparators(target)) + QStringLiteral(": ")
        + Older::FileReason::OfSystem(errno);
    return false;
}

} // namespace

QString QerdanHandOver::ProjectName(const ProjectRecord& record, const QString& viewMark)
{
    // The mark follows the caption with no separator: cognome "A", nome "B", caption "C" and mark
    // "front" give "A_B_Cfront".
    return record.paziente.cognome + QLatin1Char('_') + record.paziente.nome + QLatin1Char('_') + record.caso.caption
        + viewMark;
}

QString QerdanHandOver::ProgramPath(const OptionsRecord& options, const QString& programFolder)
{
    // The path is only put together here; ProgramFound tests whether a file stands there.
    const QString folder = options.pathQerdan.isEmpty() ? programFolder : options.pathQerdan;
    return QDir(folder).filePath(QLatin1String(kProgramName));
}

bool QerdanHandOver::WriteFiles(const QImage& picture, const ProjectRecord& record, const QString& viewMark,
    const QString& folder, QString& error)
{
    const QString bitmap = QDir(folder).filePath(QStringLiteral("Byx2Qerdan.bmp"));
    const QString ini = QDir(folder).filePath(QStringLiteral("Byx2Qerdan.ini"));
    // A folder of this user's alone, beside the targets so the move is a rename.
    QTemporaryDir work(QDir(folder).filePath(QStringLiteral("Byx2Qerdan-XXXXXX")));
    // Fails when the folder is missing or cannot be written; the targets are still untouched then.
    // When valid, the working folder and whatever is left in it go with this object on each
    // return.
    if (!work.isValid()) {
        error = QStringLiteral("No working folder can be made in %1").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    const QString freshBitmap = work.filePath(QStringLiteral("Byx2Qerdan.bmp"));
    const QString freshIni = work.filePath(QStringLiteral("Byx2Qerdan.ini"));
    if (!picture.save(freshBitmap, "BMP")) {
        error = Messages::Get(Msg::FileNotWritten).arg(QDir::toNativeSeparators(bitmap));
        return false;
    }
    // The C locale keeps the decimal point whatever the user's language: 12.5 is written "12.5",
    // never "12,5".
    const QString scale = QLocale::c().toString(double(record.allinea.pxPerMm), 'g', 7);
    if (!Older::IniFile::Write(freshIni, QStringLiteral("Export"), QStringLiteral("PxPERmm"), scale)
        || !Older::IniFile::Write(freshIni, QStringLiteral("Export"), QStringLiteral("FileName"), ProjectName(record, viewMark))) {
        error = Messages::Get(Msg::FileNotWritten).arg(QDir::toNativeSeparators(ini));
        return false;
    }
    // The ini is moved only once the bitmap is in place, and error tells which of the two moves
    // failed.
    return HandOverPlace(freshBitmap, bitmap, error) && HandOverPlace(freshIni, ini, error);
}

bool QerdanHandOver::ProgramFound(const OptionsRecord& options, const QString& programFolder, QWidget* parent)
{
    if (QFileInfo(ProgramPath(options, programFolder)).isFile())
        return true;
    Zelk::Components::UserDialogs::Current().ShowInformation(parent, Messages::Get(Msg::Brylan),
        Messages::Get(Msg::SpecifyQerdanFolder));
    return false;
}

bool QerdanHandOver::Start(const QImage& picture, const ProjectRecord& record, const QString& viewMark,
    const OptionsRecord& options, const QString& programFolder, QWidget* parent)
{
    auto& dialogs = Zelk::Components::UserDialogs::Current();
    if (!ProgramFound(options, programFolder, parent))
        return false;
    const QString program = ProgramPath(options, programFolder);
    QString error;
    if (!WriteFiles(picture, record, viewMark, QDir::tempPath(), error)) {
        Zelk::Utils::Log("QerdanHandOver: %s", qPrintable(error));
        dialogs.ShowCritical(parent, Messages::Get(Msg::Brylan), error);
        return false;
    }
    int processId = 0;
    if (!Zelk::Utils::StartProcess(QFile::encodeName(program).toStdString(), &processId, {"OpenNewProject"}, false)) {
        error = Messages::Get(Msg::ProgramNotStarted).arg(QDir::toNativeSeparators(program));
        Zelk::Utils::Log("QerdanHandOver: %s", qPrintable(error));
        dialogs.ShowCritical(parent, Messages::Get(Msg::Brylan), error);
        return false;
    }
    return true;
}

} // namespace Byx

/*
 * Supports the windows around the open project: resetting its record, saving it as another case,
 * passing window placement along, and opening models and web pages outside the program. Saving is
 * left to ProjectFile and model access to ModelLibrary. The model functions share one way of
 * failing: they return false and fill a RunError for the caller to report. An older model file is
 * the exception, since HandleModelLibraryResult deals with it by sending the user to the planning
 * program.
 */
#include "programs/Byx/ProjectHelpers.h"

#include "programs/Byx/ArchLayout.h"
#include "programs/Byx/CaseRecordWindow.h"
#include "programs/Byx/GeneralHelpers.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ModelLibrary.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/PatientArchive.h"
#include "programs/Byx/ProjectFile.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/DesktopOpen.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/ProcessUtils.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>
#include <QWidget>

namespace Byx {

namespace {

// The planning program's desktop entry, which the installed suite's study types open in.
constexpr const char* kPlanningProgramEntry = "vexaplan.desktop";

// The defaults stand for "nothing saved yet": a normal state and an invalid rectangle, which
// WindowsState_Load does not apply.
struct Placement {
    Qt::WindowStates state = Qt::WindowNoState;
    QRect geometry;
};

// One placement is shared by all windows, so the last one saved is what the next window gets.
Placement& Kept()
{
    static Placement placement;
    return placement;
}

// The model-name buffer the callers of the library hand it, and the size they tell it.
constexpr int kModelNamesBuffer = 1024;
// Smaller than the buffer by 100 bytes. The buffer starts zeroed, so names written within this
// size are still followed by a zero byte.
constexpr int kModelNamesSize = 924;
// The model library's answer for a model file in an older format.
constexpr int kOlderModelFile = 49;

} // namespace

void ProjectHelpers::Project_New(ProjectRecord& record, const OptionsRecord& options, bool full)
{
    // Starts from a default record and copies back only what is to survive, so a field added to
    // ProjectRecord is reset unless it is listed here.
    ProjectRecord fresh;
    if (!full) {
        fresh.paziente = record.paziente;
        fresh.radio = record.radio;
        fresh.caso = record.caso;
        fresh.completatoAl = record.completatoAl;
    }
    fresh.modificato = false;
    fresh.usaVariazioni = true;
    for (MeasureRecord& tooth : fresh.dente)
        tooth.enabled = 1;
    for (MeasureRecord& measure : fresh.misura)
        measure.enabled = 1;
    for (MeasureRecord& measure : fresh.misura3D)
        measure.enabled = 1;
    fresh.occ.offsetCanino = options.offsetCanino;
    fresh.occ.distanzaArchi = options.distanzaArchi;
    fresh.occ.sagomaIncisivoSup = ArchLayout::UpperIncisor();
    fresh.occ.sagomaIncisivoInf = ArchLayout::LowerIncisor();
    // Assigned last, since the lines above still read the old record.
    record = fresh;
}

bool ProjectHelpers::Project_SaveAs(ProjectRecord& record, const QString& templatePath, QWidget* parent)
{
    // Remembered before the window runs, because the window puts the new case into the same
    // record.
    const QString previous = record.caso.path;
    CaseRecordWindow window(record, parent);
    if (!window.Display(QString()))
        return false;
    QString error;
    // The copy must come before the save, or the old files could land on top of the new database.
    // A failed copy only warns; the project itself is still saved into the new case.
    if (!previous.isEmpty() && QFileInfo(previous).isDir()
        && !PatientArchive::CopyFolder(previous, record.caso.path, error))
        Zelk::Components::UserDialogs::Current().ShowWarning(parent, window.windowTitle(), error);
    return ProjectFile::Save(record, templatePath, true);
}

void ProjectHelpers::WindowsState_Save(const QWidget& window)
{
    Kept().state = window.windowState();
    Kept().geometry = window.geometry();
}

void ProjectHelpers::WindowsState_Load(QWidget& window)
{
    window.setWindowState(Kept().state);
    // Geometry is applied only to a normal window. For a maximised one it would be the full-screen
    // size, not a size to restore.
    if (Kept().state == Qt::WindowNoState && Kept().geometry.isValid())
        window.setGeometry(Kept().geometry);
}

bool ProjectHelpers::ApriModello3D(const ProjectRecord& record, const QString& programFolder)
{
    // The case folder wins if it holds a model file; otherwise the record's folder is searched,
    // and false means neither has one.
    const QString folder = GeneralHelpers::FindModelFile(record.caso.path).isEmpty() ? record.radio.path : record.caso.path;
    const QString file = GeneralHelpers::FindModelFile(folder);
    if (file.isEmpty())
        return false;
    return OpenInPlanningProgram(file, programFolder);
}

bool ProjectHelpers::OpenInPlanningProgram(const QString& modelFile, const QString& programFolder)
{
    // Where the suite is installed, the model opens as a double click on it does: xdg-open hands it
    // to the program its file type belongs to, the planning program's entry.
    const QString type = QMimeDatabase().mimeTypeForFile(modelFile).name();
    if (Older::DesktopOpen::DefaultProgram(type) == QLatin1String(kPlanningProgramEntry)) {
        // Success means only that xdg-open was started, not that the model was opened. If it
        // cannot start, the direct way below is tried.
        if (QProcess::startDetached(QStringLiteral("xdg-open"), { modelFile }))
            return true;
        Zelk::Utils::Log("Byx: xdg-open cannot be started for %s", qPrintable(modelFile));
    }
    // Without the association (a build tree) the planning program beside this one opens it.
    const QString program = QDir(programFolder).filePath(QStringLiteral("vexaplan"));
    int processId = 0;
    if (!Zelk::Utils::StartProcess(program.toStdString(), &processId, {QFile::encodeName(modelFile).toStdString()}, false)) {
        Zelk::Utils::Log("Byx: %s cannot be started for %s", qPrintable(program), qPrintable(modelFile));
        return false;
    }
    return true;
}

// Callers must look at error as well as the result: for an older model file the user has already
// been told, so false comes back with error untouched.
bool ProjectHelpers::HandleModelLibraryResult(int result, const QString& modelFile, const QString& programFolder,
    QWidget* parent, Older::RunError& error)
{
    if (result == 0)
        return true;
    if (result == kOlderModelFile) {
        // The user saves the model anew in the planning program and repeats the operation.
        Zelk::Components::UserDialogs::Current().ShowInformation(parent, Messages::Get(Msg::Warning),
            Messages::ObsoleteModelLong());
        OpenInPlanningProgram(modelFile, programFolder);
        return false;
    }
    error = Older::RunError { result, Messages::PlexaResult(result), 0 };
    return false;
}

// Only the count is wanted, but the library call fills in names as well, so it needs a full
// buffer.
bool ProjectHelpers::ContaModelli(const QString& modelFile, int& count, Older::RunError& error)
{
    QByteArray buffer(kModelNamesBuffer, '\0');
    return ModelLibrary::PlxGetModelNames(modelFile, buffer.data(), kModelNamesSize, count, error);
}

bool ProjectHelpers::ElencaModelli(const QString& modelFile, QListWidget& list, Older::RunError& error)
{
    QByteArray buffer(kModelNamesBuffer, '\0');
    int count = 0;
    if (!ModelLibrary::PlxGetModelNames(modelFile, buffer.data(), kModelNamesSize, count, error))
        return false;
    // Cleared only after the names were read, so a failure leaves the list as it was.
    list.clear();
    if (count == 0) {
        list.addItem(QStringLiteral("No name"));
        return true;
    }
    // Names lie one after another, each ended by a zero byte: "A", "B" and a count of 2 give two
    // entries. The unused rest of the buffer splits into empty pieces, which the count keeps out
    // of the list.
    const QList<QByteArray> names = buffer.split('\0');
    for (int i = 0; i < count && i < names.size(); ++i)
        list.addItem(QString::fromUtf8(names[i]));
    return true;
}

// The parts are simply joined, so the base address must end with its own slash. Language "IT" and
// topic "start" add "it/start" to it.
bool ProjectHelpers::ApriGuidaWeb(const QString& baseAddress, const QString& languageCode, const QString& topic)
{
    if (baseAddress.isEmpty())
        return false;
    return QDesktopServices::openUrl(QUrl(baseAddress + languageCode.toLower() + QLatin1Char('/') + topic));
}

bool ProjectHelpers::ApriNoteDiRilascio(const QString& releaseAddress, const QString& betaAddress, const OptionsRecord& options)
{
    // An empty address for the chosen kind gives false; the other address is not tried instead.
    const QString address = Options::LeadingNumber(options.sonoUnBetaTester) == 1 ? betaAddress : releaseAddress;
    if (address.isEmpty())
        return false;
    return QDesktopServices::openUrl(QUrl(address));
}

} // namespace Byx

// The export commands: the model as one STL file, every visible object in a file of its own, the
// study's XML export, and the cephalometric analysis definitions copied out of or removed from the
// program's folder.
#include "mainwindow/MainWindow.h"

#include "mainwindow/FileProblems.h"
#include "mainwindow/UserDialogs.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabs/cephalometry/ExportCephalometryDialog.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

// The path of a definition chosen in the list of the program's folder; empty when the user chose
// nothing.
QString ChooseCephalometryDefinition(QWidget* parent, bool deleting)
{
    // The flag is handed to the dialog, so one helper serves both the export (false) and the
    // removal (true). The selection is read while the dialog still exists, and only after it was
    // accepted; a dismissed dialog yields the empty string that callers take as "stop".
    Zelk::Components::ExportCephalometryDialog dialog(parent, deleting);
    if (!UserDialogs::Current().ExecDialog(&dialog))
        return QString();
    return dialog.GetSelectedFile();
}

} // namespace

void MainWindow::ExportActionTriggered()
{
    if (!m_study)
        return;
    const QString path = UserDialogs::Current().GetSaveFileName(this, tr("Export"), QString(), tr("STL (*.stl)"));
    Zelk::Geometry::Geometry* scene = m_study->GetCurrentGeometry();
    if (path.isEmpty() || !scene)
        return;
    // The reason for a failure is looked up only once the export has failed, so a good export
    // costs no extra look at the path.
    if (!RecordsOf(*scene).ExportToSTL(path.toStdWString())) {
        ShowFileError(this, tr("Export error"), tr("Error during exporting model"), path, GetFileWriteProblem(path));
    }
}

void MainWindow::GenerateXML()
{
    if (m_study)
        ExportStudyXml(true);
}

// True means that the file was written. False covers three cases: no study or no current geometry,
// a cancelled file dialog, and a failed write. Only the failed write shows a message, so a caller
// that gets false needs no error box of its own.
bool MainWindow::ExportStudyXml(bool occlusion)
{
    if (!m_study || !m_study->GetCurrentGeometry())
        return false;
    const QString path = UserDialogs::Current().GetSaveFileName(nullptr, tr("Save XML as"),
        QString::fromStdWString(m_study->GetXmlExportProposal()), tr("XML files (*.xml)"));
    if (path.isEmpty())
        return false;
    if (m_study->ExportXml(path.toStdWString(), occlusion))
        return true;
    ShowFileError(this, tr("Saving error"), tr("Error during saving XML file"), path, GetFileWriteProblem(path));
    return false;
}

void MainWindow::ExportVisibleObjectsSeperatelyTriggered()
{
    Zelk::Geometry::Geometry* scene = GetCurrentModel();
    if (!scene)
        return;
    const QString folder = UserDialogs::Current().GetExistingDirectory(this, tr("Export"), QString());
    if (folder.isEmpty())
        return;
    // The folder goes over as a string ending in a slash, "/out" as "/out/", so that file names
    // can be appended to it directly.
    if (!ItemsOf(*scene).ExportVisibleObjectsSeperately((folder + QLatin1Char('/')).toStdWString())) {
        // The write check takes a file's path and the user chose a folder, so a sample name inside
        // that folder stands in for the files. The message itself names the folder.
        ShowFileError(this, tr("Export error"), tr("Error during exporting objects"), folder,
            GetFileWriteProblem(QDir(folder).filePath(QStringLiteral("object.stl"))));
    }
}

void MainWindow::ExportCefalometryActionTiggered()
{
    // The three steps pass their paths on through members, not arguments. Each later step checks
    // its members again before using them, and an empty path ends the chain without a message.
    m_cephalometryExportSource = ChooseCephalometryDefinition(this, false);
    if (!m_cephalometryExportSource.isEmpty())
        ExportCefalometryActionTiggeredStep2();
}

void MainWindow::ExportCefalometryActionTiggeredStep2()
{
    if (m_cephalometryExportSource.isEmpty())
        return;
    // The proposal joins the last open path with the definition's own file name: "/defs/a.xml"
    // with the open path "/work" gives "/work/a.xml".
    const QString start = QDir(QString::fromStdWString(Settings::Instance().GetOpenPath()))
                              .filePath(QFileInfo(m_cephalometryExportSource).fileName());
    m_cephalometryExportTarget = UserDialogs::Current().GetSaveFileName(
        this, tr("Export picture"), start, tr("Cephalometry file (*.xml)"));
    if (!m_cephalometryExportTarget.isEmpty())
        ExportCefalometryActionTiggeredStep3();
}

void MainWindow::ExportCefalometryActionTiggeredStep3()
{
    if (m_cephalometryExportSource.isEmpty() || m_cephalometryExportTarget.isEmpty())
        return;
    QString target = m_cephalometryExportTarget;
    // Only a name without any suffix gets one: "ricketts" becomes "ricketts.xml", while
    // "ricketts.bak" stays as typed. The member keeps the user's text; from here on the local name
    // counts.
    if (QFileInfo(target).suffix().isEmpty())
        target += QStringLiteral(".xml");
    // The save dialog has asked about an existing file already: the copy replaces it, through a
    // temporary name so that a failed copy keeps the old one.
    const QString partial = target + QStringLiteral(".part");
    // QFile::copy refuses to overwrite, so a partial file left by an earlier run would make every
    // later copy fail.
    QFile::remove(partial);
    bool copied = QFile::copy(m_cephalometryExportSource, partial);
    if (copied) {
        // QFile::rename does not replace an existing file either, so the target has to go first.
        // This point is reached only with a complete copy on disk.
        QFile::remove(target);
        copied = QFile::rename(partial, target);
    }
    // After a successful rename there is nothing under this name and the call has no effect; after
    // a failure it clears away the remains.
    QFile::remove(partial);
    if (!copied) {
        Zelk::Utils::Log("Copying the cephalometry '%s' to '%s' failed",
            m_cephalometryExportSource.toLocal8Bit().constData(), target.toLocal8Bit().constData());
        // A copy can fail at either end. If the source cannot be read, the message names the
        // source and that reason; otherwise it names the target and what hinders writing there.
        const QString access = GetFileAccessProblem(m_cephalometryExportSource);
        ShowFileError(this, tr("Export error"), tr("Error during exporting cephalometry"),
            access.isEmpty() ? target : m_cephalometryExportSource,
            access.isEmpty() ? GetFileWriteProblem(target) : access);
    }
}

void MainWindow::DeleteCefalometryActionTiggered()
{
    m_cephalometryDeletePath = ChooseCephalometryDefinition(this, true);
    if (!m_cephalometryDeletePath.isEmpty())
        DeleteCefalometryActionTiggeredStep2();
}

void MainWindow::DeleteCefalometryActionTiggeredStep2()
{
    // The path is checked here as well, because this step is a method of its own and relies on the
    // member being set.
    if (m_cephalometryDeletePath.isEmpty())
        return;
    if (!UserDialogs::Current().AskYesNo(
            nullptr, tr("Remove?"), tr("Do you want remove this cephalometry? This action can not be undone!")))
        return;
    if (!QFile::remove(m_cephalometryDeletePath)) {
        Zelk::Utils::Log("Removing the cephalometry '%s' failed", m_cephalometryDeletePath.toLocal8Bit().constData());
        // Whether the file still exists tells the two causes apart: if it does, removal was
        // refused; if not, it had gone before the call.
        ShowFileError(this, tr("Remove error"), tr("Error during removing cephalometry"), m_cephalometryDeletePath,
            QFileInfo::exists(m_cephalometryDeletePath) ? tr("the folder does not let the file go (no permission)")
                                                        : tr("the file does not exist"));
    }
    // Reached after a failed removal too, but not after a "No", which leaves the method earlier.
    ComponentsChanged();
}

void MainWindow::CopyAttachementSTL_MacOS()
{
    if (!UserDialogs::Current().GetExistingDirectory(this, tr("Export attachements"), QString()).isEmpty())
        CopyAttachementSTL_MacOS_Step2();
}

// The attachments have no files of their own to write yet.
void MainWindow::CopyAttachementSTL_MacOS_Step2() { }

} // namespace Vexa

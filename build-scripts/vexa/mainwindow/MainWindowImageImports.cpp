// Imports that bring no mesh: a DICOM series or file as a new study, a calibrated X-ray picture as the
// volume of a new study, and a cephalometric analysis definition into the program's folder.
#include "mainwindow/MainWindow.h"

#include "mainwindow/FileProblems.h"
#include "mainwindow/MainWindowThreadLoadStudy.h"
#include "mainwindow/UserDialogs.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/pictures/ViewPictureWidget.h"
#include "zelk/images/ImageBuffer.h"
#include "zelk/layers/DicomLoader.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerContainerXRayLoader.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>

#include <memory>
#include <new>

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::Studies::Study;

// The picture of the file, or the reason there is none.
QString ReadPicture(const QString& path, QImage& picture)
{
    // The access check comes before any decoding, so a path that cannot be read is reported with
    // its own reason and not as a bad picture.
    const QString access = GetFileAccessProblem(path);
    if (!access.isEmpty())
        return access;
    QImageReader reader(path);
    // Qt's own words say little about a file that is no picture at all.
    if (!reader.canRead())
        return QCoreApplication::translate("MainWindow", "not a picture in a format the program reads");
    // canRead() judges by the start of the data only, so a truncated or damaged picture can pass
    // it and still come out null here. The null test therefore decides, and the reader's own text
    // goes into the message.
    picture = reader.read();
    if (!picture.isNull())
        return QString();
    return QCoreApplication::translate("MainWindow", "the picture could not be read (%1)").arg(reader.errorString());
}

} // namespace

void MainWindow::CreateImageImportActions(QMenu* menu)
{
    // Each row gives the menu text, the object name and the slot, and the rows' order is the
    // menu's order. QT_TR_NOOP only marks the text for the translation tools; the translation
    // itself happens in the loop through tr().
    const struct {
        const char* text;
        const char* name;
        void (MainWindow::*slot)();
    } entries[] = {
        { QT_TR_NOOP("Import DICOM files"), "ImportDICOMFilesAction", &MainWindow::ImportDICOMFilesActionTriggered },
        { QT_TR_NOOP("Import XRay file"), "ImportXRayFileAction", &MainWindow::ImportXRayFileActionTriggered },
    };
    for (const auto& entry : entries) {
        auto* action = new QAction(tr(entry.text), this);
        // The object name is not translated, so the action can be found by the same name in every
        // interface language.
        action->setObjectName(QLatin1String(entry.name));
        connect(action, &QAction::triggered, this, entry.slot);
        menu->addAction(action);
    }
    menu->addSeparator();
}

void MainWindow::ImportDICOMFilesActionTriggered()
{
    Settings& settings = Settings::Instance();
    settings.SaveSettings();
    // Here the question about the open study comes before the file dialog; the X-ray import asks
    // only after its picture has been read.
    if (!CanCloseStudy())
        return;
    m_dicomImportPath = UserDialogs::Current().GetOpenFileName(this, tr("Import DICOM files"),
        QString::fromStdWString(settings.GetOpenPath()), tr("DICOM Files (*)"));
    if (!m_dicomImportPath.isEmpty())
        ImportDICOMFilesActionTriggeredStep2();
}

void MainWindow::ImportDICOMFilesActionTriggeredStep2()
{
    if (m_dicomImportPath.isEmpty())
        return;
    Settings& settings = Settings::Instance();
    const std::wstring path = m_dicomImportPath.toStdWString();
    // Nothing is read of a file that is missing, a folder, a pipe, a device or a socket.
    QString reason = GetFileAccessProblem(m_dicomImportPath);
    Zelk::Layers::DicomLoader header;
    // Three tests in a row, each run only if the one before leaves the matter open. An access
    // problem stops before the file is parsed. A file that fails as DICOM still passes if plain
    // images are enabled and Qt can decode it. Otherwise the loader's reason is shown, or a
    // general one if it gave none.
    if (reason.isEmpty() && !header.LoadFile(path, true)
        && !(settings.IsPlainImageImportEnabled() && !QImage(m_dicomImportPath).isNull()))
        reason = header.failure.empty() ? tr("it holds no DICOM data set") : QString::fromStdString(header.failure);
    if (!reason.isEmpty()) {
        ShowFileError(this, tr("Loading error"), tr("Selected file is not valid DICOM file"), m_dicomImportPath, reason);
        return;
    }
    // The working directory changes only for a file that passed the checks, so a rejected choice
    // leaves it as it was.
    settings.SetWorkingDirectory(Zelk::Utils::FileUtils::GetDirectory(path));

    // The new study belongs to this pointer until the load has succeeded. Every early return below
    // destroys it and leaves the current study in place.
    std::unique_ptr<Study> study(new (std::nothrow) Study(false));
    if (!study) {
        UserDialogs::Current().ShowCritical(this, tr("Loading error"), tr("Error during memory allocation"));
        return;
    }
    // Every file of the folder counts, DICOM or not: the question tells the user what is there.
    const int fileCount = QFileInfo(m_dicomImportPath).dir().entryList(QDir::Files | QDir::Hidden).size();
    // A series is considered only if the folder holds more than this one file and the file has
    // exactly one frame. A single-frame slice among 120 files leads on to the branches below; a
    // file with 200 frames in the same folder is loaded alone.
    if (fileCount <= 1 || header.numberOfFrames != 1) {
        study->SetSourceDicomFile(path, this);
    } else if (settings.GetGeneral().showImportDICOMInformationDialog) {
        const QString text = tr("Patient: %1 %2\n")
                                 .arg(QString::fromStdString(header.GetPatientLastName()),
                                     QString::fromStdString(header.GetPatientFirstName()))
            + tr("Do you want to import all files from directory ?");
        // Yes takes the whole folder, No only the chosen file, and Cancel drops the import. With
        // the question switched off in the settings, the whole folder is taken without asking.
        const UserDialogs::Answer answer = UserDialogs::Current().AskYesNoCancelDefaultYes(
            this, tr("Found %1 DICOM files").arg(fileCount), text);
        if (answer == UserDialogs::Answer::Cancel)
            return;
        if (answer == UserDialogs::Answer::Yes)
            study->SetSourceDicomSeries(path, this);
        else
            study->SetSourceDicomFile(path, this);
    } else {
        study->SetSourceDicomSeries(path, this);
    }

    // The worker of the previous import is kept until the next one starts, and deleting a null
    // pointer on the first import does nothing. The new worker gets a plain pointer; the study
    // still belongs to this method.
    delete m_loadThread;
    m_loadThread = new (std::nothrow) MainWindowThreadLoadStudy(this, study.get(), 0);
    if (!m_loadThread) {
        UserDialogs::Current().ShowCritical(this, tr("Memory error"), tr("Error during memory allocation"));
        return;
    }
    // The dialog closes when the thread ends, also after a load that failed early.
    RunWorker(m_loadThread, tr("Loading DICOMs"), WorkerGL::HandOverContext);
    // Both the worker and the study have to confirm the load. The failure text is fetched from the
    // study before the return destroys it.
    if (!m_loadThread->HasLoaded() || !study->IsLoaded()) {
        ShowFileError(this, tr("Loading error"), tr("Error during loading DICOM file(s)"), m_dicomImportPath,
            GetLoadProblem(m_dicomImportPath, study->GetLoadFailure()));
        return;
    }
    // A series that lost files on the way says so: how many and why.
    const QString notice = QString::fromStdWString(study->GetLoadNotice());
    // Ownership leaves this method here and the local pointer becomes null, which is why the
    // notice was copied out beforehand.
    SetCurrentStudy(study.release(), 0);
    ShowVolumeLayout();
    // The loader's remarks are clauses joined by "; ": a sentence of the window's own leads them.
    if (!notice.isEmpty())
        UserDialogs::Current().ShowWarning(
            this, tr("Loading warning"), tr("The series was loaded with these remarks:") + QLatin1Char('\n') + notice);
}

void MainWindow::ImportXRayFileActionTriggered()
{
    Settings& settings = Settings::Instance();
    settings.SaveSettings();
    m_xrayImportPath = UserDialogs::Current().GetOpenFileName(this, tr("Import XRay file"),
        QString::fromStdWString(settings.GetOpenPath()),
        tr("Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)"));
    if (m_xrayImportPath.isEmpty())
        return;
    // A file that is no picture leaves the case alone: no save question before the error.
    QImage picture;
    const QString problem = ReadPicture(m_xrayImportPath, picture);
    if (!problem.isEmpty()) {
        ShowFileError(this, tr("Loading error"), tr("Can not open selected image file"), m_xrayImportPath, problem);
        return;
    }
    // A refusal here ends the import with the old study still open. The picture is already in
    // memory and is passed on as it is.
    if (!CanCloseStudy())
        return;
    ImportXRayFileActionTriggeredStep2(picture);
}

// The picture as read before the case was closed: the file is read once.
void MainWindow::ImportXRayFileActionTriggeredStep2(const QImage& read)
{
    // The viewer is a child of the frame, and a deleted frame takes its children along. Deleting
    // the viewer first detaches it, so neither is destroyed twice. On the first import both
    // deletes meet null pointers.
    delete m_xrayViewer;
    delete m_xrayFrame;
    // A window of its own, owned by the main window so that it goes with it.
    m_xrayFrame = new QScrollArea(this);
    // A widget with a parent would normally be embedded in it; the window flag gives the frame its
    // own title bar while the parent still owns it.
    m_xrayFrame->setWindowFlags(Qt::Window);
    m_xrayFrame->setFrameShape(QFrame::NoFrame);
    m_xrayViewer = new Zelk::Components::ViewPictureWidget(m_xrayFrame, true, false);
    m_xrayFrame->setWidget(m_xrayViewer);
    // This method returns as soon as the window is shown. The import continues in the connected
    // slot once the viewer reports the calibration as done.
    connect(m_xrayViewer, &Zelk::Components::ViewPictureWidget::CalibrationDone, this,
        &MainWindow::ImportXRayFileCalibrationDoneSlot);
    m_xrayViewer->SetCalibrationMode(true);
    m_xrayViewer->ShowAdjustments(true);
    m_xrayViewer->SetImage(read);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    // Width and height are limited separately, after the picture has been set. On a desktop 1920
    // wide, a viewer of 3000 gets a frame of 1820, while one of 1900 keeps its width. The scroll
    // area makes the rest reachable.
    const int width = m_xrayViewer->width() > desktop.width() ? desktop.width() - 100 : m_xrayViewer->width();
    const int height = m_xrayViewer->height() > desktop.height() ? desktop.height() - 100 : m_xrayViewer->height();
    m_xrayFrame->resize(width, height);
    // show() does not block, so modality is what keeps the other windows from taking input while
    // the calibration is open. Qt applies it when a window is shown, so it has to be set before
    // show().
    m_xrayFrame->setWindowModality(Qt::ApplicationModal);
    m_xrayFrame->show();
}

void MainWindow::ImportXRayFileCalibrationDoneSlot()
{
    if (!m_xrayViewer)
        return;
    // The picture is taken from the viewer, not from the file, which is not opened again.
    QImage picture = m_xrayViewer->GetImage();
    if (picture.isNull())
        return;
    // Grey, indexed and alpha pictures are brought to 32-bit RGB first, so the buffer is filled
    // from one pixel layout whatever the file held.
    if (picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    std::unique_ptr<Study> study(new (std::nothrow) Study(true));
    if (!study) {
        UserDialogs::Current().ShowCritical(this, tr("Loading error"), tr("Error during memory allocation"));
        return;
    }
    Zelk::Images::ImageBuffer buffer;
    if (buffer.FillFromImage(picture)) {
        Zelk::Layers::LayerContainerXRayLoader loader;
        // The loader writes into the layer container of the new study, so the study has to exist
        // before the loader runs.
        loader.SetImage(buffer);
        if (!loader.Execute(&study->GetLayerContainer()))
            Zelk::Utils::Log("The X-ray picture %s gave no volume", m_xrayImportPath.toLocal8Bit().constData());
    }
    SetCurrentStudy(study.release(), 0);
    ShowVolumeLayout();
}

void MainWindow::ImportCefalometryActionTiggered()
{
    m_cephalometryImportPath = UserDialogs::Current().GetOpenFileName(this, tr("Pick cefalometry file"),
        QString::fromStdWString(Settings::Instance().GetOpenPath()), tr("Cefalometry files (*.xml)"));
    if (!m_cephalometryImportPath.isEmpty())
        ImportCefalometryActionTiggeredStep2();
}

void MainWindow::ImportCefalometryActionTiggeredStep2()
{
    if (m_cephalometryImportPath.isEmpty())
        return;
    const QString folder = QString::fromStdWString(Settings::Instance().GetCephalometryDirectory());
    // The definition keeps its file name in the program's folder, so two files of the same name
    // from different places share one target. That is the case the question below is about.
    const QString target = QDir(folder).filePath(QFileInfo(m_cephalometryImportPath).fileName());
    bool copy = true;
    if (QFileInfo::exists(target))
        copy = UserDialogs::Current().AskYesNo(
            this, tr("Cephalometry"), tr("Cephalometry with that name already exist. Do you want to continue?"));
    // A file picked from the program's own folder is its own target. The question still appears,
    // since the target exists, but a "Yes" then copies nothing.
    if (copy && QFileInfo(target) != QFileInfo(m_cephalometryImportPath)) {
        // The folder may not exist yet. The result is not tested here: without the folder the copy
        // below fails and reports it.
        QDir().mkpath(folder);
        // "Yes" replaces the definition; the old one stays until the new one is complete.
        const QString partial = target + QStringLiteral(".part");
        // As in the export, a leftover partial file has to go first, because QFile::copy does not
        // overwrite.
        QFile::remove(partial);
        bool copied = QFile::copy(m_cephalometryImportPath, partial);
        if (copied) {
            // Renaming needs a free name, so the old definition is removed only now that the copy
            // under the temporary name is complete.
            QFile::remove(target);
            copied = QFile::rename(partial, target);
        }
        QFile::remove(partial);
        if (!copied) {
            Zelk::Utils::Log("Copying the cephalometry '%s' to '%s' failed",
                m_cephalometryImportPath.toLocal8Bit().constData(), target.toLocal8Bit().constData());
            // An unreadable source is named with its own reason; if the source is readable, the
            // target and its write problem are shown.
            const QString access = GetFileAccessProblem(m_cephalometryImportPath);
            ShowFileError(this, tr("Import error"), tr("Error during importing cephalometry"),
                access.isEmpty() ? target : m_cephalometryImportPath,
                access.isEmpty() ? GetFileWriteProblem(target) : access);
        }
    }
    // This runs on every path that gets past the first check, including a "No" and a failed copy.
    ComponentsChanged();
}

} // namespace Vexa

/*
 * Turns a 3D model into the project's two occlusal pictures. Acquire first checks its
 * preconditions, then lets the model library write both views into the project folder and loads
 * them, and only then changes the record. The canvas works on the record's own pictures, which are
 * saved at the end.
 */
#include "programs/Byx/ModelAcquisition.h"

#include "programs/Byx/ImageCanvas.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ModelLibrary.h"
#include "programs/Byx/ModelMeasures.h"
#include "programs/Byx/ProjectHelpers.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/FileLookup.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

namespace Byx {

namespace {

QString Title() { return QStringLiteral("Byx"); }

// The picture written whole or not at all, so a failed save leaves the older file as it was.
bool SavePicture(const QImage& picture, const QString& path)
{
    // The data goes to a temporary file that takes the place of the target in commit. Leaving
    // before commit discards it.
    QSaveFile file(path);
    // A device has no file extension to tell the format from, so it is named here.
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "BMP"))
        return false;
    return file.commit();
}

} // namespace

QString ModelAcquisition::ModelFileEntry(const QString& modelFile, const QString& patientFolder)
{
    // Both paths are made absolute and cleaned, so that "..", doubled separators or a closing one
    // can't spoil the comparison of their beginnings.
    const QString file = QDir::cleanPath(QFileInfo(modelFile).absoluteFilePath());
    if (patientFolder.isEmpty())
        return file;
    const QString folder = QDir::cleanPath(QFileInfo(patientFolder).absoluteFilePath());
    // The added separator keeps similar folder names apart: with folder "/p/12", "/p/12/a.stl"
    // becomes "/a.stl", while "/p/123/a.stl" stays whole.
    if (file.startsWith(folder + QLatin1Char('/')))
        return file.mid(folder.size());
    return file;
}

bool ModelAcquisition::Acquire(ProjectRecord& record, ImageCanvas& canvas, const QString& modelFile, int dpi,
    int modelIndex, const QString& programFolder, QWidget* parent, Older::RunError& error)
{
    auto& dialogs = Zelk::Components::UserDialogs::Current();
    if (record.completatoAl > 0) {
        dialogs.ShowCritical(parent, Title(), Messages::Get(Msg::ImagesLocked));
        return false;
    }
    if (!QFileInfo(modelFile).isFile()) {
        dialogs.ShowWarning(parent, Title(), Messages::Get(Msg::ModelsFileMissing));
        return false;
    }
    if (!QFileInfo(record.caso.path).isDir()) {
        dialogs.ShowWarning(parent, Title(), Messages::Get(Msg::ProjectFolderMissing));
        return false;
    }
    // Two kinds of failure are told apart: the call itself fails and fills error, or it goes
    // through and the library's own code in result is judged by the next step.
    int result = -1;
    if (!ModelLibrary::PlxCreateObjects(modelFile, record.caso.path, dpi, modelIndex, result, error))
        return false;
    if (!ProjectHelpers::HandleModelLibraryResult(result, modelFile, programFolder, parent, error))
        return false;

    const QDir folder(record.caso.path);
    const QImage upper(Older::FileLookup::Path(record.caso.path, QStringLiteral("UPPER_OCCLUSAL.bmp")));
    const QImage lower(Older::FileLookup::Path(record.caso.path, QStringLiteral("LOWER_OCCLUSAL.bmp")));
    // Both pictures are loaded before the record is touched, so an unreadable one leaves the old
    // project data in place. If both are unreadable, the message names the upper one.
    if (upper.isNull() || lower.isNull()) {
        error.number = 53;
        error.description = Messages::Get(Msg::ModelPictureUnreadable)
                                .arg(QDir::toNativeSeparators(folder.filePath(
                                    QString::fromLatin1(upper.isNull() ? "UPPER_OCCLUSAL.bmp" : "LOWER_OCCLUSAL.bmp"))));
        return false;
    }
    record.modificato = true;
    record.caso.modelNumber = modelIndex;
    // The upper view seen from below: a half turn; the lower one only top to bottom.
    record.sup.picture = upper.convertToFormat(QImage::Format_RGB32);
    // The canvas gets the address of the record's picture, so view and picture are set before the
    // flips that act on them. View 1 goes with the upper picture, 3 with the lower.
    canvas.SetVistaAttiva(1);
    canvas.SetPicture(&record.sup.picture);
    canvas.Flip_O();
    canvas.Flip_V();
    canvas.Stamp_D();
    record.inf.picture = lower.convertToFormat(QImage::Format_RGB32);
    canvas.SetVistaAttiva(3);
    canvas.SetPicture(&record.inf.picture);
    canvas.Flip_V();
    canvas.Stamp_D();

    // An inch has 25.4 mm, so 254 dpi gives 10 pixels per millimetre.
    record.allinea.pxPerMm = float(dpi / 25.4);
    record.model3D.isModel3D = -1;
    record.model3D.dpi = int16_t(dpi);
    record.model3D.file = ModelFileEntry(modelFile, record.paziente.path);
    // The call gets nothing but the record, so the model's number, file and resolution are entered
    // before it.
    ModelMeasures::legge_misure_dal_modello(record);

    // The lower picture is written only when the upper one was saved.
    const bool saved = SavePicture(record.sup.picture, folder.filePath(QStringLiteral("sup.bmp")))
        && SavePicture(record.inf.picture, folder.filePath(QStringLiteral("inf.bmp")));
    if (!saved) {
        error.number = 75;
        error.description = Messages::Get(Msg::ModelPicturesNotSaved).arg(QDir::toNativeSeparators(record.caso.path));
        return false;
    }
    // The canvas was left on the lower picture, so the upper view is set again.
    canvas.SetVistaAttiva(1);
    canvas.SetPicture(&record.sup.picture);
    return true;
}

} // namespace Byx

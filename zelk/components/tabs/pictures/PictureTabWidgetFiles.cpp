// The pictures tab's traffic with the file system: pictures of the view on screen, picture files
// added to the study in batches, study pictures and picture files exported one by one or all at once.
#include "zelk/components/tabs/pictures/PictureTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/pictures/PictureListView.h"
#include "zelk/components/pictures/ShownLayout.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabframe/WhereAddResources.h"
#include "zelk/components/tabs/pictures/PictureInfoDialog.h"
#include "zelk/components/tabs/pictures/TakePictureDialog.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/geometry/SceneCephalometry.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/ExternalImage.h"
#include "zelk/images/HistoryCommandExternalImage.h"
#include "zelk/images/InternalImage.h"
#include "zelk/images/PictureSideFile.h"
#include "zelk/studies/Study.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryFile>

#include <memory>
#include <vector>

namespace Zelk::Components {

namespace {

using Settings = ApplicationSettings::ApplicationSettings;

// The file extension of a stored picture's own format, so that an export keeps PNG as PNG.
QString StoredPictureSuffix(const std::string& bytes)
{
    // Wraps the bytes without copying them. That holds because the caller's string outlives this
    // local array and the buffer only reads.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<int>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The format is recognized from the content, not from a name. "jpeg" becomes "jpg", "tiff"
    // becomes "tif" and "png" stays "png"; empty or unrecognized bytes also end up as "jpg".
    const QByteArray format = QImageReader(&buffer).format().toLower();
    if (format == "jpeg" || format.isEmpty())
        return QStringLiteral("jpg");
    if (format == "tiff")
        return QStringLiteral("tif");
    return QString::fromLatin1(format);
}

// A picture's name as one file-name component; stored names may hold anything.
QString ExportBaseName(const std::wstring& name)
{
    // A name of which nothing is left becomes "picture", so an export never proposes a bare
    // extension such as ".jpg".
    const QString safe = QString::fromStdWString(Geometry::MakeExportFileName(name));
    return safe.isEmpty() ? QStringLiteral("picture") : safe;
}

} // namespace

// Null tells the caller to stop.
Geometry::Geometry* PictureTabWidget::AskTargetModel()
{
    Studies::Study* study = GetStudy();
    if (!study)
        return nullptr;
    // With the first model current, both answers would name the same model, so the question is
    // left out.
    if (study->GetCurrentGeometryIndex() == 0)
        return study->GetGeometry(0);
    WhereAddResources where(study, GetMainWindow());
    if (!UserDialogs::Current().ExecDialog(&where))
        return nullptr;
    // Answer 1 means the current model; any other answer means the first.
    return where.GetAnswer() == 1 ? study->GetCurrentGeometry() : study->GetGeometry(0);
}

void PictureTabWidget::TakePictureActionTriggered()
{
    TakePicture();
}

// Two ways share one dialog: a picture inside the study goes through a temporary file into the
// target model, the other way writes a lasting file and its side file into the picture folder.
// Without a study the target stays null and the method still goes on, since the file way needs no
// model.
void PictureTabWidget::TakePicture()
{
    Studies::Study* study = GetStudy();
    Geometry::Geometry* target = nullptr;
    if (study && !(target = AskTargetModel()))
        return;
    QWidget* window = GetMainWindow();
    if (!window)
        return;
    Settings& settings = Settings::Instance();
    TakePictureDialog dialog(window);
    BaseViewWidget* layout = FindShownLayout(window);
    // The dialog starts from the size of the layout on screen, or from 800 x 600 when none is
    // shown.
    dialog.SetSize(layout ? layout->GetWidth() : 800, layout ? layout->GetHeight() : 600, study != nullptr);
    const QDir folder(QString::fromStdWString(settings.GetImagesDirectory()));
    QString path;
    // Left only by cancelling, by choosing the study, or by a name still free in the picture
    // folder. After a refusal the same dialog object runs again.
    for (;;) {
        if (!UserDialogs::Current().ExecDialog(&dialog))
            return;
        // The name becomes a file name, in the picture folder or the temporary one.
        if (!IsUsableName(dialog.GetName())) {
            UserDialogs::Current().ShowInformation(
                window, tr("Picture name"), RefusedNameText(dialog.GetName()));
            continue;
        }
        // A picture stored in the study needs no free file name, so this comes before the check of
        // the folder and path stays empty.
        if (dialog.IsInsideModelFile())
            break;
        path = folder.filePath(dialog.GetName() + QStringLiteral(".jpg"));
        // A picture of the folder is never overwritten.
        if (!QFileInfo::exists(path))
            break;
        UserDialogs::Current().ShowInformation(
            window, tr("Picture already exists"), tr("Please change name of the picture"));
    }
    // Looked up again because the dialog ran an event loop since the first lookup, and the earlier
    // pointer may no longer be the layout shown.
    layout = FindShownLayout(window);
    // Reports its own failure, a missing layout included, so callers just return when it gives
    // false.
    const auto saveShot = [&](const QString& file) {
        if (layout
            && layout->SaveScreenShot(
                dialog.GetPixelWidth(), dialog.GetPixelHeight(), dialog.GetQuality(), file))
            return true;
        UserDialogs::Current().ShowCritical(
            window, tr("Take picture"), tr("The picture of the view could not be saved to %1.").arg(file));
        return false;
    };
    if (dialog.IsInsideModelFile()) {
        // A file of its own in the temporary folder, gone when this ends, whatever the name.
        const QDir temporary(QString::fromStdWString(settings.GetTemporaryDirectory()));
        // QTemporaryFile does not create missing folders, so the folder has to exist first.
        QDir().mkpath(temporary.path());
        QTemporaryFile shot(temporary.filePath(QStringLiteral("screenshot-XXXXXX.jpg")));
        if (!shot.open()) {
            UserDialogs::Current().ShowCritical(
                window, tr("Take picture"), tr("No temporary file can be made in %1.").arg(temporary.path()));
            return;
        }
        // Closing frees the file for the writer, which opens it by name. The name stays reserved,
        // and the file is removed when shot is destroyed, on the error returns too.
        shot.close();
        if (!saveShot(shot.fileName()))
            return;
        auto picture = std::make_unique<Images::InternalImage>(-1);
        if (!picture->LoadFromFile(
                shot.fileName(), dialog.GetName().toStdWString(), dialog.GetDescription().toStdWString())) {
            UserDialogs::Current().ShowCritical(
                window, tr("Add picture to the model"), tr("File load error"));
            return;
        }
        const QDate today = QDate::currentDate();
        picture->SetDate(today.day(), today.month(), today.year(), true);
        if (!study || !target)
            return;
        // The model's records own the picture from here on. Numbering follows, since it has to
        // count the new picture.
        Geometry::RecordsOf(*target).AddInternalImage(picture.release(), nullptr, true);
        study->NumberInternalImages();
        return;
    }
    QDir().mkpath(folder.path());
    if (!saveShot(path))
        return;
    // The side file names the study by its file name alone, without folders; the text is empty
    // when no study is open.
    const QString model
        = study ? QFileInfo(QString::fromStdWString(study->GetStudyPath())).fileName() : QString();
    const QString side = Images::PictureSideFile::PathFor(path);
    // A side file that cannot be written does not undo the picture: the undo step then covers the
    // picture alone.
    const bool sideWritten = Images::PictureSideFile::Write(side, model, dialog.GetDescription());
    // Undo parks the picture and its side file; redo brings them back.
    using Command = History::Images::HistoryCommandExternalImage;
    // Picture and side file share one set, so undo and redo move them together and never leave one
    // without the other.
    auto set = std::make_unique<History::HistorySet>();
    set->AddCommand(new Command(
        set.get(), Command::InUse, this, path.toStdWString(), Command::MakeParkingPath(path.toStdWString())));
    if (sideWritten)
        set->AddCommand(new Command(set.get(), Command::InUse, this, side.toStdWString(),
            Command::MakeParkingPath(side.toStdWString())));
    History::HistoryManager::Instance().AddHistorySet(set.release());
    // The file was written here and not through a picture file object, so the tab gives itself
    // both notices.
    NotifyComponentsChanged();
    NotifyPicturesChanged();
}

// Shows one information dialog per chosen file and adds each accepted picture to the same model,
// which is asked for once before the files are chosen.
void PictureTabWidget::AddPictureActionTriggered()
{
    Studies::Study* study = GetStudy();
    Geometry::Geometry* target = study ? AskTargetModel() : nullptr;
    if (!target)
        return;
    Settings& settings = Settings::Instance();
    const QStringList files = UserDialogs::Current().GetOpenFileNames(nullptr, tr("Add picture to the model"),
        QString::fromStdWString(settings.GetImagePath()),
        tr("Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)"));
    if (files.isEmpty())
        return;
    // The whole batch is one undo step.
    auto set = std::make_unique<History::HistorySet>();
    // Carries the prefix of the last accepted dialog into the next one; a skipped file leaves it
    // as it was.
    QString prefix;
    QString lastFolder;
    for (int i = 0; i < files.size(); ++i) {
        const QFileInfo file(files[i]);
        // Taken before loading, so the folder is remembered even if the file turns out to be
        // unreadable.
        lastFolder = file.absolutePath();
        QImage image;
        // An unreadable file is reported and skipped; the rest of the batch goes on.
        if (!image.load(file.filePath())) {
            UserDialogs::Current().ShowCritical(GetMainWindow(), tr("Add picture to the model"),
                tr("File load error. Format is not recognizable.") + QLatin1Char('\n') + file.filePath());
            continue;
        }
        // The last argument tells the dialog that this is the final file: with three files it is
        // true at i = 2.
        PictureInfoDialog dialog(GetMainWindow(), image, i + 1 == files.size());
        dialog.SetPrefix(prefix);
        // Only the last extension is cut off: "scan.front.jpg" proposes "scan.front".
        dialog.SetName(file.completeBaseName());
        const bool accepted = UserDialogs::Current().ExecDialog(&dialog);
        // Tested before the plain refusal, which skips just one file. Pictures accepted earlier
        // stay in the study, and their set is still recorded below.
        if (dialog.result() == PictureInfoDialog::kCancelAll)
            break;
        if (!accepted)
            continue;
        prefix = dialog.GetPrefix();
        auto picture = std::make_unique<Images::InternalImage>(-1);
        // What is stored is the dialog's working picture, not the image loaded above.
        const QImage* working = dialog.GetWorkingPicture().GetImage();
        if (!working
            || !picture->LoadFromImage(*working, dialog.GetFullName().toStdWString(),
                dialog.GetDescription().toStdWString(), true, dialog.IsXRay())) {
            UserDialogs::Current().ShowCritical(this, tr("Add picture to the model"),
                tr("File load error") + QLatin1Char('\n') + file.filePath());
            continue;
        }
        picture->SetCalibrated(dialog.IsCalibrated());
        const QDate date = dialog.GetDate();
        picture->SetDate(date.day(), date.month(), date.year(), true);
        picture->SetCephalogram(dialog.IsCephalometry());
        // The records take ownership in the next call; the plain pointer is kept to find the
        // picture again for the X-ray index.
        Images::InternalImage* added = picture.release();
        Geometry::RecordsOf(*target).AddInternalImage(added, set.get(), true);
        study->NumberInternalImages();
        // The X-ray index is a position among all models' pictures, which exists only once the
        // picture is in its model. Locate must therefore run after the adding.
        if (dialog.IsCephalometry())
            Geometry::CephalometryOf(*target).SetXRayIndex(Locate(added).inStudy, true, set.get());
    }
    // If nothing was added, the set is dropped, which keeps an empty step out of the history.
    if (!set->IsEmpty()) {
        History::HistoryManager::Instance().AddHistorySet(set.release());
        // The window offers Undo once it hears of the step.
        Geometry::NotificationsOf(*target).NotifyComponentsChanged();
    }
    settings.SetImagePath(lastFolder.toStdWString());
    UpdateImages();
}

// Exports the selected study picture, or else the selected picture file. Past the first check, a
// null picture means that file is set.
void PictureTabWidget::ExportPictureActionTriggered()
{
    const Images::InternalImage* picture = GetSelectedPicture();
    Images::ExternalImage* file = GetSelectedFile();
    if (!picture && !file)
        return;
    Settings& settings = Settings::Instance();
    // A study picture has no path, so its extension comes from its bytes. PNG data named "Front"
    // is proposed as "Front.png", and the filter offers *.png alone.
    const QString suffix = picture ? StoredPictureSuffix(picture->GetData())
                                   : QFileInfo(QString::fromStdWString(file->GetPath())).suffix();
    const QString proposed = QDir(QString::fromStdWString(settings.GetExportImagePath()))
                                 .filePath(ExportBaseName(picture ? picture->GetName() : file->GetName())
                                     + QLatin1Char('.') + suffix);
    const QString path = UserDialogs::Current().GetSaveFileName(
        this, tr("Export picture"), proposed, tr("Image files (*.%1)").arg(suffix));
    if (path.isEmpty())
        return;
    // Either writes a whole file or leaves the one that was there.
    const bool written = picture ? picture->SaveToFile(path) : file->SaveCopyAs(path.toStdWString());
    if (!written)
        UserDialogs::Current().ShowCritical(this, tr("Export picture"), tr("File save error: %1").arg(path));
    // The chosen folder is remembered even when writing failed.
    settings.SetExportImagePath(QFileInfo(path).absolutePath().toStdWString());
}

void PictureTabWidget::ExportAllPictureActionTriggered()
{
    Settings& settings = Settings::Instance();
    const QString folder = UserDialogs::Current().GetExistingDirectory(
        this, tr("Export picture"), QString::fromStdWString(settings.GetExportImagePath()));
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    // The study's pictures as listed; picture files are files already.
    for (const Images::InternalImage* picture : m_list->GetPictureList()) {
        const QString base = ExportBaseName(picture->GetName());
        const QString suffix = QLatin1Char('.') + StoredPictureSuffix(picture->GetData());
        QString target = dir.filePath(base + suffix);
        // Counts up until a name is free: with "a.jpg" and "a_1.jpg" present the picture goes to
        // "a_2.jpg". Files written earlier in this loop count too, so study pictures of equal name
        // do not replace each other.
        for (int n = 1; QFileInfo::exists(target); ++n)
            target = dir.filePath(base + QLatin1Char('_') + QString::number(n) + suffix);
        // A failure is reported for this picture alone, and the loop goes on with the next.
        if (!picture->SaveToFile(target))
            UserDialogs::Current().ShowCritical(
                this, tr("Export picture"), tr("File save error: %1").arg(target));
    }
    settings.SetExportImagePath(folder.toStdWString());
}

} // namespace Zelk::Components

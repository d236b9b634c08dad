/*
 * Edits a picture file in place and keeps its XML side file, cached pixels and undo steps in line
 * with it. Edits of the pixels start from GetImage and end in SaveEdited, which writes the file,
 * refreshes the cache and notifies the observers. Recorded edits also hand the history a command,
 * made for the first observer; without an observer nothing is recorded. Remove and SetInfo work on
 * the files themselves and group their steps in one history set. ExternalImageList builds such
 * pictures from the image files of a folder.
 */
#include "zelk/images/ExternalImage.h"

#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/ExternalImageObserver.h"
#include "zelk/images/HistoryCommandExternalImage.h"
#include "zelk/images/PictureDecoding.h"
#include "zelk/images/PictureSideFile.h"
#include "zelk/images/PictureTone.h"
#include "zelk/images/PictureTurn.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>

namespace Zelk::Images {

using History::HistoryManager;
using History::HistorySet;
using History::Images::HistoryCommandExternalImage;
using Utils::FileUtils;

namespace {

QString Q(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

// QSaveFile writes to a temporary file and replaces the target only in commit, so a failed or
// short write leaves the old file as it was.
bool WriteWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

ExternalImage::ExternalImage(std::wstring path, std::wstring name, std::wstring description, std::wstring model)
    : m_path(std::move(path))
    , m_name(std::move(name))
    , m_description(std::move(description))
    , m_model(std::move(model))
{
}

ExternalImage::~ExternalImage() = default;

// The pointer is kept without ownership, so an observer must stay alive for as long as this
// picture may notify it.
void ExternalImage::AddObserver(ExternalImageObserver* observer)
{
    if (observer)
        m_observers.push_back(observer);
}

// The observer that history commands are made for. Null switches the edits below to their path
// without undo.
ExternalImageObserver* ExternalImage::FirstObserver() const
{
    return m_observers.empty() ? nullptr : m_observers.front();
}

void ExternalImage::NotifyComponentsChanged()
{
    // Observers are called in the order they were added. One that adds another during the call
    // would invalidate this loop, since the vector may reallocate.
    for (ExternalImageObserver* observer : m_observers)
        observer->NotifyComponentsChanged();
}

void ExternalImage::NotifyPicturesChanged()
{
    for (ExternalImageObserver* observer : m_observers)
        observer->NotifyPicturesChanged();
}

std::wstring ExternalImage::GetInfoFilePath(const std::wstring& picturePath)
{
    return PictureSideFile::PathFor(Q(picturePath)).toStdWString();
}

void ExternalImage::ReadInfoFile(const std::wstring& infoPath, std::wstring& model, std::wstring& description)
{
    QString readModel;
    QString readDescription;
    PictureSideFile::Read(Q(infoPath), readModel, readDescription);
    model = readModel.toStdWString();
    description = readDescription.toStdWString();
}

// The target is built from m_name, not from the file name in m_path, so SetInfo has to set the new
// name before it calls this.
bool ExternalImage::WriteInfoFile() const
{
    const QString target = QDir(QFileInfo(Q(m_path)).absolutePath()).filePath(Q(m_name) + QStringLiteral(".xml"));
    return PictureSideFile::Write(target, Q(m_model), Q(m_description));
}

// Decodes the file only when its time or size differs from the cached stamp, so a change made by
// another program is picked up too. Null means the file could not be decoded. The pointer belongs
// to the cache and is valid only until the next reload or save.
const QImage* ExternalImage::GetImage()
{
    const QFileInfo info(Q(m_path));
    if (m_image && info.lastModified() == m_imageTime && info.size() == m_imageSize)
        return m_image.get();
    m_image.reset();
    QImage decoded;
    if (!DecodePictureFile(Q(m_path), decoded, "ExternalImage::GetImage load image error"))
        return nullptr;
    m_image = std::make_unique<QImage>(std::move(decoded));
    m_imageTime = info.lastModified();
    m_imageSize = info.size();
    return m_image.get();
}

// Keeps its own stamp, apart from the full picture's, so a thumbnail can be made and reused
// without the full picture ever being decoded into the cache.
const QImage* ExternalImage::GetSmallImageVersion()
{
    const QFileInfo info(Q(m_path));
    const bool unchanged = info.lastModified() == m_thumbnailTime && info.size() == m_thumbnailSize;
    if (m_thumbnail && unchanged)
        return m_thumbnail.get();
    m_thumbnail.reset();
    QImage small;
    if (!DecodePictureFile(Q(m_path), small, "ExternalImage::GetSmallImageVersion load image error", ThumbnailSize))
        return nullptr;
    m_thumbnail = std::make_unique<QImage>(std::move(small));
    m_thumbnailTime = info.lastModified();
    m_thumbnailSize = info.size();
    return m_thumbnail.get();
}

// The two corners may come in either order and both belong to the result, hence the + 1. With a =
// (10, 5) and b = (4, 9) the copy starts at (4, 5) and is 7 wide and 5 high. A null image means
// the file could not be decoded.
QImage ExternalImage::GetCroppedImage(QPoint a, QPoint b)
{
    const QImage* decoded = GetImage();
    if (!decoded)
        return QImage();
    return decoded->copy(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()) + 1,
        std::abs(a.y() - b.y()) + 1);
}

bool ExternalImage::SaveEdited(const QImage& edited)
{
    const QString path = Q(m_path);
    // The file keeps the format its name promises; a name no writer knows keeps its content's format.
    QByteArray format = PictureFormatForPath(path);
    if (format.isEmpty())
        format = QImageReader::imageFormat(path);
    // The picture is encoded in memory first, so an encoding failure is found before the file is
    // touched.
    std::string bytes;
    if (format.isEmpty() || !EncodePicture(edited, format.constData(), format == "jpg" ? 100 : -1, bytes)) {
        Utils::Log("ExternalImage: cannot encode the edited picture %s", qPrintable(path));
        return false;
    }
    if (!WriteWhole(path, QByteArray::fromStdString(bytes))) {
        Utils::Log("ExternalImage: cannot write the edited picture %s", qPrintable(path));
        return false;
    }
    // The cache takes the edited pixels with the new file's stamp, so the next GetImage needs no
    // decoding. For a lossy format these pixels can differ slightly from what a fresh decode would
    // give. The thumbnail is dropped and made again on demand.
    const QFileInfo info(path);
    m_image = std::make_unique<QImage>(edited);
    m_imageTime = info.lastModified();
    m_imageSize = info.size();
    m_thumbnail.reset();
    NotifyComponentsChanged();
    NotifyPicturesChanged();
    return true;
}

// Computes the turned or mirrored picture without changing the file or the cache. A value that
// matches no case is treated as a horizontal mirror.
bool ExternalImage::Transformed(int transform, QImage& edited)
{
    const QImage* decoded = GetImage();
    if (!decoded)
        return false;
    switch (transform) {
    case HistoryCommandExternalImage::RotatedLeft:
        edited = MirrorAndTurn(*decoded, -90);
        break;
    case HistoryCommandExternalImage::RotatedRight:
        edited = MirrorAndTurn(*decoded, 90);
        break;
    case HistoryCommandExternalImage::MirroredVertically:
        // QImage::mirrored takes the horizontal flag first and the vertical one second.
        edited = decoded->mirrored(false, true);
        break;
    default:
        edited = decoded->mirrored(true, false);
        break;
    }
    return true;
}

bool ExternalImage::Transform(int transform)
{
    QImage edited;
    if (!Transformed(transform, edited))
        return false;
    // Read before the file changes: the step keeps the bytes as they are now.
    std::unique_ptr<HistoryCommandExternalImage> command;
    if (FirstObserver())
        command = std::make_unique<HistoryCommandExternalImage>(nullptr, transform, FirstObserver(), m_path);
    if (!SaveEdited(edited))
        return false;
    // The step is recorded only once the file has really changed; on the failure return above, the
    // unique_ptr frees the unused command.
    if (command)
        HistoryManager::Instance().AddCommand(command.release());
    return true;
}

// Leaves no undo step, but observers are still notified through SaveEdited.
bool ExternalImage::TransformUnrecorded(int transform)
{
    QImage edited;
    return Transformed(transform, edited) && SaveEdited(edited);
}

bool ExternalImage::MirrorHorizontally()
{
    return Transform(HistoryCommandExternalImage::MirroredHorizontally);
}

bool ExternalImage::MirrorHorizontallyUnrecorded()
{
    return TransformUnrecorded(HistoryCommandExternalImage::MirroredHorizontally);
}

bool ExternalImage::MirrorVertically()
{
    return Transform(HistoryCommandExternalImage::MirroredVertically);
}

bool ExternalImage::MirrorVerticallyUnrecorded()
{
    return TransformUnrecorded(HistoryCommandExternalImage::MirroredVertically);
}

bool ExternalImage::RotateLeft()
{
    return Transform(HistoryCommandExternalImage::RotatedLeft);
}

bool ExternalImage::RotateLeftUnrecorded()
{
    return TransformUnrecorded(HistoryCommandExternalImage::RotatedLeft);
}

bool ExternalImage::RotateRight()
{
    return Transform(HistoryCommandExternalImage::RotatedRight);
}

bool ExternalImage::RotateRightUnrecorded()
{
    return TransformUnrecorded(HistoryCommandExternalImage::RotatedRight);
}

// Saves an edit that cannot be undone by a reverse operation: the old file is copied aside first,
// and the command remembers both paths. If the copy cannot be made, the edit is refused, as there
// would be nothing to go back to.
bool ExternalImage::EditWithKeptCopy(const QImage& edited)
{
    // Also catches a failed GetCroppedImage, whose null image Crop passes straight on.
    if (edited.isNull())
        return false;
    ExternalImageObserver* observer = FirstObserver();
    if (!observer)
        return SaveEdited(edited);
    // The side file is not touched by an edit, so only the picture needs its copy.
    const std::wstring kept = HistoryCommandExternalImage::MakeParkingPath(m_path);
    if (!FileUtils::CopyFileTo(m_path, kept)) {
        Utils::Log("ExternalImage: cannot keep a copy of %s", qPrintable(Q(m_path)));
        return false;
    }
    if (!SaveEdited(edited)) {
        // No command will refer to the copy now, so it would otherwise stay behind on disk.
        FileUtils::DeleteFile(kept);
        return false;
    }
    HistoryManager::Instance().AddCommand(
        new HistoryCommandExternalImage(nullptr, HistoryCommandExternalImage::KeptCopy, observer, kept, m_path));
    return true;
}

bool ExternalImage::Crop(QPoint a, QPoint b)
{
    return EditWithKeptCopy(GetCroppedImage(a, b));
}

bool ExternalImage::SetImage(const QImage& image)
{
    if (!GetImage())
        return false;
    // A deep copy, so the cached picture shares no pixel memory with the caller's image. The check
    // above means that only a picture that can still be decoded is replaced.
    return EditWithKeptCopy(image.copy());
}

bool ExternalImage::RotateAndMirror(int angle, bool mirrorHorizontally, bool mirrorVertically)
{
    const QImage* decoded = GetImage();
    if (!decoded)
        return false;
    return EditWithKeptCopy(MirrorAndTurn(*decoded, angle, mirrorHorizontally, mirrorVertically));
}

bool ExternalImage::Adjust(int brightness, int contrast, int gamma)
{
    const QImage* decoded = GetImage();
    if (!decoded)
        return false;
    return EditWithKeptCopy(PictureTone::Adjust(*decoded, brightness, contrast, gamma));
}

// Unlike Adjust, the three single-tone edits go straight to SaveEdited: no copy is kept and no
// undo step is made. Each call works on the result of the one before, so repeated calls add up.
bool ExternalImage::AdjustBrightness(int brightness)
{
    const QImage* decoded = GetImage();
    return decoded && SaveEdited(PictureTone::ApplyToneTable(*decoded, brightness, PictureTone::Brightness));
}

bool ExternalImage::AdjustContrast(int contrast)
{
    const QImage* decoded = GetImage();
    return decoded && SaveEdited(PictureTone::ApplyToneTable(*decoded, contrast, PictureTone::Contrast));
}

bool ExternalImage::AdjustGamma(int gamma)
{
    const QImage* decoded = GetImage();
    return decoded && SaveEdited(PictureTone::ApplyToneTable(*decoded, gamma, PictureTone::Gamma));
}

// With an observer the files are renamed to parking paths, so undo can bring them back; without
// one they are deleted for good. The object keeps its path and stays in its list, and the
// observers are told afterwards.
bool ExternalImage::Remove()
{
    const std::wstring side = GetInfoFilePath(m_path);
    const bool hasSide = FileUtils::FileExists(side);
    ExternalImageObserver* observer = FirstObserver();
    if (!observer) {
        if (!FileUtils::DeleteFile(m_path)) {
            Utils::Log("ExternalImage: cannot delete %s", qPrintable(Q(m_path)));
            return false;
        }
        if (hasSide)
            FileUtils::DeleteFile(side);
    } else {
        // The set puts picture and side file into a single undo step. If the picture cannot be
        // moved, the empty set is freed on return and nothing is recorded.
        auto set = std::make_unique<HistorySet>();
        const std::wstring parked = HistoryCommandExternalImage::MakeParkingPath(m_path);
        if (!FileUtils::RenameFile(m_path, parked)) {
            Utils::Log("ExternalImage: cannot move %s away", qPrintable(Q(m_path)));
            return false;
        }
        set->AddCommand(
            new HistoryCommandExternalImage(set.get(), HistoryCommandExternalImage::Parked, observer, parked, m_path));
        if (hasSide) {
            const std::wstring parkedSide = HistoryCommandExternalImage::MakeParkingPath(side);
            // A side file that cannot be moved is only logged, because the picture is already away
            // and its removal stands.
            if (FileUtils::RenameFile(side, parkedSide))
                set->AddCommand(new HistoryCommandExternalImage(
                    set.get(), HistoryCommandExternalImage::Parked, observer, parkedSide, side));
            else
                Utils::Log("ExternalImage: cannot move the side file %s away", qPrintable(Q(side)));
        }
        HistoryManager::Instance().AddHistorySet(set.release());
    }
    NotifyComponentsChanged();
    NotifyPicturesChanged();
    return true;
}

// Changes name and description together as one undo step: rename the picture, move the old side
// file away, then write a new one. The new name comes without an extension. Both checks at the
// start return before any file is touched.
bool ExternalImage::SetInfo(const std::wstring& newName, const std::wstring& newDescription)
{
    if (newName == m_name && newDescription == m_description)
        return true;
    const QString name = Q(newName);
    // A separator or ".." could lead the new path out of the picture's folder. The test is strict,
    // so a name such as "a..b" is refused as well.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QStringLiteral(".."))) {
        Utils::Log("ExternalImage::SetInfo: \"%s\" is no file name", qPrintable(name));
        return false;
    }
    const QFileInfo info(Q(m_path));
    const QString suffix = info.suffix();
    // Only the last extension is carried over: "scan.v2.jpg" renamed to "front" becomes
    // "front.jpg".
    const std::wstring newPath = QDir(info.absolutePath())
                                     .filePath(suffix.isEmpty() ? name : name + QLatin1Char('.') + suffix)
                                     .toStdWString();
    const bool nameChanged = Q(newPath) != info.absoluteFilePath();
    ExternalImageObserver* observer = FirstObserver();
    auto set = std::make_unique<HistorySet>();
    if (nameChanged) {
        // An existing file is never renamed over. This return comes before the members change, so
        // the object still matches its file.
        if (FileUtils::FileExists(newPath) || !FileUtils::RenameFile(m_path, newPath)) {
            Utils::Log("ExternalImage::SetInfo: cannot rename %s", qPrintable(Q(m_path)));
            return false;
        }
        // The command needs both paths, so it is made while m_path still holds the old one.
        if (observer)
            set->AddCommand(new HistoryCommandExternalImage(
                set.get(), HistoryCommandExternalImage::Renamed, observer, newPath, m_path));
    }
    // Must be worked out before m_path changes, or it would name the new side file.
    const std::wstring oldSide = GetInfoFilePath(m_path);
    m_name = newName;
    m_description = newDescription;
    m_path = newPath;
    // The old side file goes first because, when only the description changes, the new one is
    // written to the same path. Parking it keeps the old text for undo.
    if (FileUtils::FileExists(oldSide)) {
        if (!observer) {
            FileUtils::DeleteFile(oldSide);
        } else {
            const std::wstring parked = HistoryCommandExternalImage::MakeParkingPath(oldSide);
            if (FileUtils::RenameFile(oldSide, parked))
                set->AddCommand(new HistoryCommandExternalImage(
                    set.get(), HistoryCommandExternalImage::Parked, observer, parked, oldSide));
        }
    }
    // The new side file is recorded as in use, together with a parking path it can be moved to on
    // undo.
    if (WriteInfoFile() && observer) {
        const std::wstring newSide = GetInfoFilePath(m_path);
        set->AddCommand(new HistoryCommandExternalImage(set.get(), HistoryCommandExternalImage::InUse, observer,
            newSide, HistoryCommandExternalImage::MakeParkingPath(newSide)));
    }
    // A set without steps is not handed over, so no empty undo step appears; the unique_ptr frees
    // it.
    if (observer && !set->IsEmpty())
        HistoryManager::Instance().AddHistorySet(set.release());
    NotifyComponentsChanged();
    NotifyPicturesChanged();
    return true;
}

// Copies the file's bytes without decoding them, so the copy is identical whatever the format, and
// a name with another extension does not convert it.
bool ExternalImage::SaveCopyAs(const std::wstring& target) const
{
    QFile source(Q(m_path));
    if (!source.open(QIODevice::ReadOnly)) {
        Utils::Log("ExternalImage::SaveCopyAs: cannot read %s", qPrintable(Q(m_path)));
        return false;
    }
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError || !WriteWhole(Q(target), bytes)) {
        Utils::Log("ExternalImage::SaveCopyAs: cannot write %s", qPrintable(Q(target)));
        return false;
    }
    return true;
}

void ExternalImageList::Load(bool fromImagesFolder, bool fromStudyFolder, const std::wstring& studyFolder,
    const std::wstring& /*studyFileName*/, const std::wstring& imagesFolder)
{
    // Destroys the pictures loaded before, so pointers to them must not be kept across a Load.
    m_pictures.clear();
    if (fromImagesFolder)
        LoadFolder(imagesFolder);
    if (fromStudyFolder)
        LoadFolder(studyFolder);
}

// Appends to the list, sorted by name without regard to case. A picture's name is its file name
// less the last extension, so "scan.v2.jpg" is named "scan.v2", which matches how SetInfo puts a
// file name together.
void ExternalImageList::LoadFolder(const std::wstring& folder)
{
    const QDir dir(Q(folder));
    const QStringList files = dir.entryList({ "*.jpg", "*.jpeg", "*.jpe", "*.jfif", "*.png", "*.bmp", "*.tif", "*.tiff" },
        QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        const std::wstring path = dir.filePath(file).toStdWString();
        std::wstring model;
        std::wstring description;
        ExternalImage::ReadInfoFile(ExternalImage::GetInfoFilePath(path), model, description);
        auto picture = std::make_unique<ExternalImage>(
            path, QFileInfo(file).completeBaseName().toStdWString(), std::move(description), std::move(model));
        // Pictures get the observer the list has at this moment, so it has to be set before
        // loading; a null one is ignored and leaves their edits without undo.
        picture->AddObserver(m_observer);
        m_pictures.push_back(std::move(picture));
    }
}

} // namespace Zelk::Images

#pragma once

#include <QDateTime>
#include <QPoint>

#include <memory>
#include <string>
#include <vector>

class QImage;

namespace Zelk::Images {

class ExternalImageObserver;

// A picture file in a folder with its XML side file (the picture's name with ".xml"), which holds
// the study it was taken from and a description. Every edit writes the file in place, in the format
// of its own extension; with an observer it is undone through the file: the transforms keep the
// old bytes, the other edits a copy in the temporary folder, a removal parks both files there.
class ExternalImage {
public:
    ExternalImage(std::wstring path, std::wstring name, std::wstring description, std::wstring model);
    ~ExternalImage();
    ExternalImage(const ExternalImage&) = delete;
    ExternalImage& operator=(const ExternalImage&) = delete;

    const std::wstring& GetPath() const { return m_path; }
    // The file name without its extension.
    const std::wstring& GetName() const { return m_name; }
    const std::wstring& GetDescription() const { return m_description; }
    // The file name of the study the picture was taken from; empty when none.
    const std::wstring& GetModel() const { return m_model; }

    // Not owned; the first one hears of undo and redo.
    void AddObserver(ExternalImageObserver* observer);
    void RemoveAllObservers() { m_observers.clear(); }

    // The decoded file, cached while the file stays as it was; null when it cannot be read, does not
    // decode or exceeds the size limits (the next call tries again).
    const QImage* GetImage();
    // 150 pixels high, the width in proportion, decoded at that size and kept while the file stays as
    // it was; null when the picture does not load.
    const QImage* GetSmallImageVersion();
    // The rectangle spanned by the two corners, both included; a null picture when it does not load.
    QImage GetCroppedImage(QPoint a, QPoint b);

    // Transforms with an undo step (when there is an observer) that restores the bytes; the
    // Unrecorded ones keep no step.
    bool MirrorHorizontally();
    bool MirrorHorizontallyUnrecorded();
    bool MirrorVertically();
    bool MirrorVerticallyUnrecorded();
    bool RotateLeft();
    bool RotateLeftUnrecorded();
    bool RotateRight();
    bool RotateRightUnrecorded();
    // Edits whose undo step (with an observer) exchanges the file with a copy kept from before.
    bool Crop(QPoint a, QPoint b);
    bool SetImage(const QImage& image);
    // Mirrors by the flags first, then turns by angle degrees.
    bool RotateAndMirror(int angle, bool mirrorHorizontally, bool mirrorVertically);
    // Brightness (neutral 0), contrast and gamma (neutral 100); neutral steps are skipped.
    bool Adjust(int brightness, int contrast, int gamma);
    // One tone step each, without undo.
    bool AdjustBrightness(int brightness);
    bool AdjustContrast(int contrast);
    bool AdjustGamma(int gamma);

    // Takes the picture and its side file out of the folder: parked in the temporary folder as one
    // undo step with an observer, deleted without one. False when the picture file stays.
    bool Remove();
    // Renames the file (keeping its extension) and rewrites the side file, as one undo step with an
    // observer. True without touching a file when both are as they were; false, changing nothing,
    // when the name holds a folder separator or "..", or the new name is taken or cannot be moved to.
    bool SetInfo(const std::wstring& newName, const std::wstring& newDescription);
    // Writes the side file beside the picture from the name, model and description.
    bool WriteInfoFile() const;
    // A copy of the picture file at target, replacing what was there only once the copy is whole.
    bool SaveCopyAs(const std::wstring& target) const;

    void NotifyComponentsChanged();
    void NotifyPicturesChanged();

    // The side file of a picture path: the path cut before its last dot, plus ".xml".
    static std::wstring GetInfoFilePath(const std::wstring& picturePath);
    // Reads Model and Description of the side file's root element; a missing, malformed or
    // oversized file, or a missing attribute, leaves the text empty (PictureSideFile::Read).
    static void ReadInfoFile(const std::wstring& infoPath, std::wstring& model, std::wstring& description);

private:
    // The picture transformed into edited; false when it does not load.
    bool Transformed(int transform, QImage& edited);
    bool Transform(int transform);
    bool TransformUnrecorded(int transform);
    bool EditWithKeptCopy(const QImage& edited);
    bool SaveEdited(const QImage& edited);
    ExternalImageObserver* FirstObserver() const;

    std::wstring m_path;
    std::wstring m_name;
    std::wstring m_description;
    std::wstring m_model;
    std::vector<ExternalImageObserver*> m_observers;
    std::unique_ptr<QImage> m_image;
    std::unique_ptr<QImage> m_thumbnail;
    // The file as the cached picture was read: a change on disk (an undo, another program) reloads.
    QDateTime m_imageTime;
    qint64 m_imageSize = -1;
    QDateTime m_thumbnailTime;
    qint64 m_thumbnailSize = -1;
};

// The picture files of the images folder and the study's folder, in name order ignoring letter case;
// owns them.
class ExternalImageList {
public:
    explicit ExternalImageList(ExternalImageObserver* observer)
        : m_observer(observer)
    {
    }

    // Lists the folders afresh: "*.jpg", "*.jpeg", "*.jpe", "*.jfif", "*.png", "*.bmp", "*.tif",
    // "*.tiff", each with its side file. Every picture is listed whatever study its side file names.
    void Load(bool fromImagesFolder, bool fromStudyFolder, const std::wstring& studyFolder,
        const std::wstring& studyFileName, const std::wstring& imagesFolder);
    const std::vector<std::unique_ptr<ExternalImage>>& GetPictures() const { return m_pictures; }

private:
    void LoadFolder(const std::wstring& folder);

    ExternalImageObserver* m_observer;
    std::vector<std::unique_ptr<ExternalImage>> m_pictures;
};

} // namespace Zelk::Images

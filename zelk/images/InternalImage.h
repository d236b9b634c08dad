#pragma once

#include "zelk/images/InternalImageRecord.h"
#include "zelk/utils/LifeToken.h"

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QVector>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Zelk::Cephalometry {
class Cephalometry;
}

class QImage;

namespace Zelk::Images {

class InternalImageObserver;

// A picture kept by a model: its encoded bytes exactly as stored (JPEG, PNG, ...), never re-encoded
// on the way through a study file, with its texts, flags, date and order number. The decoded
// picture and its thumbnail are caches made on first use; any change of the bytes drops both.
// The edits with undo live with the scene (zelk/geometry/PictureEdits.h).
class InternalImage {
public:
    explicit InternalImage(int number = -1);
    ~InternalImage();
    InternalImage(const InternalImage&) = delete;
    InternalImage& operator=(const InternalImage&) = delete;

    // Sizes the encoded data (zeroed) and sets the texts; false when the memory is not there.
    bool Allocate(std::size_t size, std::wstring name, std::wstring description);
    // Writable access drops the decoded caches, since the caller may change the bytes.
    std::string& GetData();
    const std::string& GetData() const { return m_data; }
    // Takes the bytes over and drops the caches.
    void SetData(std::string bytes);

    // Fills the picture from a file: the file's own bytes when the picture fits the stored size
    // (PictureLimits), else the picture scaled to it as JPEG. Reads and checks into a buffer first:
    // a failure logs why and leaves the picture as it was.
    bool LoadFromFile(const QString& path, std::wstring name, std::wstring description);
    // Fills the picture from a decoded one: JPEG at the encoder's default quality when it is scaled
    // to the stored size (allowScale, the X-ray switch for cephalometry), else at quality 100. Clears
    // the cephalogram flag on success.
    bool LoadFromImage(
        const QImage& picture, std::wstring name, std::wstring description, bool allowScale, bool cephalometry);
    // Writes the stored bytes unchanged; the file that was there survives a failure.
    bool SaveToFile(const QString& path) const;

    // The decoded picture, cached; null when the bytes do not decode or exceed the size limits.
    const QImage* GetImage() const;
    // 150 pixels high, the width in proportion; cached; null when the picture does not decode. Decoded
    // at that size from the bytes, so a list of thumbnails keeps no whole picture.
    const QImage* GetSmallImageVersion() const;
    // The picture fitted into room (never enlarged), decoded at that size and not kept; a null
    // picture when it does not decode.
    QImage GetImageToFit(const QSize& room) const;
    // The rectangle spanned by the two corners, both included; a null picture when it does not decode.
    QImage GetCroppedImage(QPoint a, QPoint b) const;

    const std::wstring& GetName() const { return m_name; }
    const std::wstring& GetDescription() const { return m_description; }
    int GetNumber() const { return m_number; }
    void SetNumber(int number) { m_number = number; }
    bool IsCalibrated() const { return m_calibrated; }
    void SetCalibrated(bool value) { m_calibrated = value; }
    bool IsCephalogram() const { return m_cephalogram; }
    void SetCephalogram(bool value) { m_cephalogram = value; }
    bool IsNoseDirectionRight() const { return m_noseRight; }
    void SetNoseDirectionRight(bool value) { m_noseRight = value; }
    bool IsSmileDesign() const { return m_smileDesign; }
    void SetSmileDesign(bool value) { m_smileDesign = value; }
    // Where the last study listing found the picture: the scene's index and the place in its list.
    int GetModelIndex() const { return m_modelIndex; }
    int GetIndexInModel() const { return m_indexInModel; }
    void SetListPlace(int modelIndex, int indexInModel)
    {
        m_modelIndex = modelIndex;
        m_indexInModel = indexInModel;
    }
    // Day, month, year; all 0 is a date that is not valid.
    void SetDate(int day, int month, int year, bool hasDate);
    void GetDate(int& day, int& month, int& year) const;
    bool HasDate() const { return m_hasDate; }
    // Everything but the bytes; no notification.
    InternalImageRecord GetRecord() const;
    void SetRecord(const InternalImageRecord& record);

    // The cephalometric analysis traced on the picture, at most one; owned.
    Cephalometry::Cephalometry* GetCephalometry() const { return m_cephalometry.get(); }
    void SetCephalometry(std::unique_ptr<Cephalometry::Cephalometry> analysis);
    // Hands the analysis over to the caller; the picture keeps none.
    std::unique_ptr<Cephalometry::Cephalometry> TakeCephalometry();

    // Not owned; the scene that keeps the picture hears of its changes.
    void AddObserver(InternalImageObserver* observer);
    void ClearObservers() { m_observers.clear(); }
    const std::vector<InternalImageObserver*>& GetObservers() const { return m_observers; }
    // Tells every observer that the picture changed.
    void NotifyChanged();
    // One notice to every observer, in the order they were added.
    void NotifyGeometryChanged();
    void NotifyComponentsChanged();
    void NotifyRepaint();
    void NotifyPicturesChanged();
    void NotifyModified();

    // The decoded picture with brightness, contrast and gamma applied; the caller owns it. Null
    // when the bytes do not decode or exceed the size limits.
    QImage* GetAdjustedImage(int brightness, int contrast, int gamma) const;
    // The polygon, in picture coordinates, that clips the picture where the scene overlays it.
    const QVector<QPointF>& GetMaskPoints() const { return m_maskPoints; }
    void SetMaskPoints(QVector<QPointF> points) { m_maskPoints = std::move(points); }
    // Expires with the picture; undo steps check it before they touch the picture.
    std::weak_ptr<const void> WatchLife() const { return m_lifeToken.Watch(); }

private:
    void DropCaches() const;

    int m_number;
    std::string m_data;
    std::wstring m_name;
    std::wstring m_description;
    bool m_calibrated = false;
    bool m_cephalogram = false;
    bool m_noseRight = true;
    bool m_smileDesign = false;
    int m_modelIndex = -1;
    int m_indexInModel = -1;
    int m_day = 0;
    int m_month = 0;
    int m_year = 0;
    bool m_hasDate = false;
    std::unique_ptr<Cephalometry::Cephalometry> m_cephalometry;
    std::vector<InternalImageObserver*> m_observers;
    QVector<QPointF> m_maskPoints;
    mutable std::unique_ptr<QImage> m_image;
    mutable std::unique_ptr<QImage> m_thumbnail;
    Utils::LifeToken m_lifeToken;
};

} // namespace Zelk::Images

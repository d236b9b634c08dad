#pragma once

#include "zelk/images/InternalImageRecord.h"
#include "zelk/utils/LifeToken.h"

#include <QPointF>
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
// on the way through a study file, with its texts, flags, date and order number.
class InternalImage {
public:
    explicit InternalImage(int number = -1);
    ~InternalImage();
    InternalImage(const InternalImage&) = delete;
    InternalImage& operator=(const InternalImage&) = delete;

    // Sizes the encoded data (zeroed) and sets the texts; false when the memory is not there.
    bool Allocate(std::size_t size, std::wstring name, std::wstring description);
    std::string& GetData() { return m_data; }
    const std::string& GetData() const { return m_data; }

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

    // The decoded picture with brightness, contrast and gamma applied; the caller owns it. Null
    // when the bytes do not decode.
    QImage* GetAdjustedImage(int brightness, int contrast, int gamma) const;
    // The polygon, in picture coordinates, that clips the picture where the scene overlays it.
    const QVector<QPointF>& GetMaskPoints() const { return m_maskPoints; }
    void SetMaskPoints(QVector<QPointF> points) { m_maskPoints = std::move(points); }
    // Expires with the picture; undo steps check it before they touch the picture.
    std::weak_ptr<const void> WatchLife() const { return m_lifeToken.Watch(); }

private:
    int m_number;
    std::string m_data;
    std::wstring m_name;
    std::wstring m_description;
    bool m_calibrated = false;
    bool m_cephalogram = false;
    bool m_noseRight = true;
    int m_day = 0;
    int m_month = 0;
    int m_year = 0;
    bool m_hasDate = false;
    std::unique_ptr<Cephalometry::Cephalometry> m_cephalometry;
    std::vector<InternalImageObserver*> m_observers;
    QVector<QPointF> m_maskPoints;
    Utils::LifeToken m_lifeToken;
};

} // namespace Zelk::Images

#include "zelk/images/InternalImage.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/images/InternalImageObserver.h"
#include "zelk/images/PictureTone.h"

#include <QImage>

#include <algorithm>

#include <new>

namespace Zelk::Images {

InternalImage::InternalImage(int number)
    : m_number(number)
{
}

InternalImage::~InternalImage() = default;

bool InternalImage::Allocate(std::size_t size, std::wstring name, std::wstring description)
{
    try {
        m_data.assign(size, '\0');
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    m_name = std::move(name);
    m_description = std::move(description);
    return true;
}

void InternalImage::SetDate(int day, int month, int year, bool hasDate)
{
    m_day = day;
    m_month = month;
    m_year = year;
    m_hasDate = hasDate;
}

InternalImageRecord InternalImage::GetRecord() const
{
    InternalImageRecord record;
    record.number = m_number;
    record.name = m_name;
    record.description = m_description;
    record.calibrated = m_calibrated;
    record.cephalogram = m_cephalogram;
    record.noseRight = m_noseRight;
    record.day = m_day;
    record.month = m_month;
    record.year = m_year;
    record.hasDate = m_hasDate;
    return record;
}

void InternalImage::SetRecord(const InternalImageRecord& record)
{
    m_number = record.number;
    m_name = record.name;
    m_description = record.description;
    m_calibrated = record.calibrated;
    m_cephalogram = record.cephalogram;
    m_noseRight = record.noseRight;
    SetDate(record.day, record.month, record.year, record.hasDate);
}

void InternalImage::GetDate(int& day, int& month, int& year) const
{
    day = m_day;
    month = m_month;
    year = m_year;
}

void InternalImage::SetCephalometry(std::unique_ptr<Cephalometry::Cephalometry> analysis)
{
    m_cephalometry = std::move(analysis);
}

std::unique_ptr<Cephalometry::Cephalometry> InternalImage::TakeCephalometry()
{
    return std::move(m_cephalometry);
}

void InternalImage::AddObserver(InternalImageObserver* observer)
{
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void InternalImage::NotifyChanged()
{
    for (InternalImageObserver* observer : m_observers) {
        observer->NotifyPicturesChanged();
        observer->NotifyModified();
    }
}

QImage* InternalImage::GetAdjustedImage(int brightness, int contrast, int gamma) const
{
    QImage decoded;
    if (m_data.empty()
        || !decoded.loadFromData(
            reinterpret_cast<const uchar*>(m_data.data()), static_cast<int>(m_data.size())))
        return nullptr;
    return new QImage(PictureTone::Adjust(decoded, brightness, contrast, gamma));
}

} // namespace Zelk::Images

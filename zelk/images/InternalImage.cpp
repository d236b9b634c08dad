#include "zelk/images/InternalImage.h"

#include "zelk/cephalometry/Cephalometry.h"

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

} // namespace Zelk::Images

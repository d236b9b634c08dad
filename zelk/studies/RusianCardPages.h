#pragma once

namespace Zelk::Studies {
struct PersonalInformation;
struct RusianData;
} // namespace Zelk::Studies

namespace Zelk::Geometry {

class RusianCardPainter;

// The values of one page of the clinical card, drawn over the page's picture; page is 1 to 9.
// info may be null.
void PaintRusianCardPage(int page, RusianCardPainter& marks, const Studies::RusianData& card,
    const Studies::PersonalInformation* info);

// Page by page (RusianCardPassport.cpp and its neighbours).
void PaintCardPassportPage(RusianCardPainter& marks, const Studies::RusianData& card,
    const Studies::PersonalInformation* info);

} // namespace Zelk::Geometry

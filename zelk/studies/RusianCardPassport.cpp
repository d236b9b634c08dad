// Page 1 of the clinical card: the patient's number and the passport part up to the locality.
#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/RusianCardPages.h"
#include "zelk/studies/RusianCardPainter.h"
#include "zelk/studies/RusianData.h"

#include <cstddef>

namespace Zelk::Geometry {

using Align = RusianCardPainter::Align;

void PaintCardPassportPage(RusianCardPainter& marks, const Studies::RusianData& card,
    const Studies::PersonalInformation* info)
{
    if (info)
        marks.PointText(2320, 2550, CardText(info->identifier));
    marks.PointText(2535, 3100, CardDate(card.fillDate));
    // Surname, first name, patronymic; the blanks stay when a part is empty.
    marks.PointText(1800, 3220,
        CardText(card.surname) + QLatin1Char(' ') + CardText(card.firstName) + QLatin1Char(' ')
            + CardText(card.patronymic));
    marks.CircleAtChoice(card.sex, { { 1148, 3305 }, { 1540, 3305 } });
    // A null date prints 0 in each box.
    const QDate& birth = card.birthDate;
    marks.BoxText(1610, 3400, 300, 70, CardNumber(birth.isValid() ? birth.day() : 0), Align::Centre);
    marks.BoxText(2190, 3400, 300, 70, CardNumber(birth.isValid() ? birth.month() : 0), Align::Centre);
    marks.BoxText(2950, 3400, 300, 70, CardNumber(birth.isValid() ? birth.year() : 0), Align::Centre);

    static const int address[8][2] = { { 2975, 3500 }, { 800, 3610 }, { 1995, 3610 }, { 3755, 3610 },
        { 785, 3720 }, { 2100, 3720 }, { 3050, 3720 }, { 3680, 3720 } };
    const std::wstring* const parts[8] = { &card.addressRegion, &card.addressDistrict, &card.addressCity,
        &card.addressSettlement, &card.addressStreet, &card.addressHouse, &card.addressFlat, &card.addressPhone };
    for (std::size_t i = 0; i < 8; ++i)
        marks.BoxText(address[i][0], address[i][1], 500, 90, CardText(*parts[i]), Align::Left);
    marks.CircleAtChoice(card.locality, { { 1670, 3885 }, { 2230, 3885 } });
}

} // namespace Zelk::Geometry

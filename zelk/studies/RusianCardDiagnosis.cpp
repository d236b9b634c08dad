// Pages 6 and 7 of the clinical card: diagnosis, plan and consent; the orthodontist's diary.
#include "zelk/studies/RusianCardPages.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/studies/RusianCardPainter.h"
#include "zelk/studies/RusianData.h"
#include "zelk/studies/RusianIcd10Codes.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <cstddef>
#include <iterator>

namespace Zelk::Geometry {

namespace {

using Align = RusianCardPainter::Align;

QString DiagnosisCode(int index) { return Studies::Icd10Code(index); }

struct DiaryBox {
    int x;
    int y;
};

// Flags 1 to 48 in the record's order; 40 to 42 lie below 43 to 45.
const DiaryBox kDiary[48] = { { 2654, 862 }, { 3442, 862 }, { 4232, 862 }, { 2501, 977 }, { 3286, 977 },
    { 4077, 977 }, { 2657, 977 }, { 3444, 977 }, { 4232, 977 }, { 2812, 977 }, { 3600, 977 }, { 4387, 977 },
    { 2576, 1104 }, { 3367, 1104 }, { 4155, 1104 }, { 2734, 1104 }, { 3522, 1104 }, { 4312, 1104 },
    { 2501, 1229 }, { 3286, 1229 }, { 4074, 1229 }, { 2657, 1229 }, { 3442, 1229 }, { 4232, 1229 },
    { 2812, 1229 }, { 3597, 1229 }, { 4390, 1229 }, { 2499, 1366 }, { 3286, 1366 }, { 4074, 1366 },
    { 2659, 1366 }, { 3442, 1366 }, { 4229, 1366 }, { 2812, 1366 }, { 3600, 1366 }, { 4387, 1366 },
    { 2657, 1471 }, { 3442, 1471 }, { 4232, 1471 }, { 2657, 1714 }, { 3442, 1714 }, { 4232, 1714 },
    { 2657, 1594 }, { 3442, 1594 }, { 4232, 1594 }, { 2657, 1838 }, { 3442, 1838 }, { 4232, 1838 } };

} // namespace

void PaintCardDiagnosisPage(RusianCardPainter& marks, const Studies::RusianData& card)
{
    marks.LineList(482, 650, CardText(card.additionalExaminations));
    marks.LineList(486, 3235, CardText(card.mainDiseaseDiagnosis));
    // The box runs past the page's edge: only the code's beginning shows.
    marks.BoxText(4050, 3115, 4070, 90, DiagnosisCode(card.mainDiseaseCode), Align::Wrapped);
    marks.LineList(486, 3805, CardText(card.concomitantDiseases));
    marks.LineList(486, 4380, CardText(card.treatmentPlan));

    // The month is named in the interface's language: the system's, or under the C locale (no
    // country of its own) the chosen language's. The dot setting is about numbers and leaves the
    // month's name as it is.
    using Settings = ApplicationSettings::ApplicationSettings;
    const QLocale locale = Settings::GetInterfaceLocale(false, Settings::Instance().GetLanguage(), QLocale::system());
    const QDateTime& consent = card.consentDateTime;
    if (consent.isValid()) {
        marks.BoxText(1046, 5650, 170, 90, locale.toString(consent, QStringLiteral("dd")), Align::Centre);
        marks.BoxText(1607, 5650, 670, 90, locale.toString(consent, QStringLiteral("MMMM")), Align::Centre);
        marks.BoxText(2491, 5650, 250, 90, locale.toString(consent, QStringLiteral("yyyy")), Align::Centre);
        marks.BoxText(3146, 5650, 170, 90, locale.toString(consent, QStringLiteral("hh:mm")), Align::Centre);
    }
}

void PaintCardDiaryPage(RusianCardPainter& marks, const Studies::RusianData& card)
{
    for (std::size_t i = 0; i < 48; ++i)
        marks.CrossIf(card.diaryMarks[i], kDiary[i].x, kDiary[i].y);
}

} // namespace Zelk::Geometry

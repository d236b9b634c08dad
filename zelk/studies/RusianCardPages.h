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

// Page by page: 1 (RusianCardPassport.cpp), 2 (RusianCardAnamnesis.cpp), 3 (RusianCardFace.cpp),
// 4 (RusianCardFormula.cpp), 5 (RusianCardOcclusion.cpp), 6 and 7 (RusianCardDiagnosis.cpp); pages
// 8 and 9 are their pictures only.
void PaintCardPassportPage(RusianCardPainter& marks, const Studies::RusianData& card,
    const Studies::PersonalInformation* info);
void PaintCardAnamnesisPage(RusianCardPainter& marks, const Studies::RusianData& card);
void PaintCardFacePage(RusianCardPainter& marks, const Studies::RusianData& card);
void PaintCardFormulaPage(RusianCardPainter& marks, const Studies::RusianData& card);
void PaintCardOcclusionPage(RusianCardPainter& marks, const Studies::RusianData& card);
void PaintCardDiagnosisPage(RusianCardPainter& marks, const Studies::RusianData& card);
void PaintCardDiaryPage(RusianCardPainter& marks, const Studies::RusianData& card);

} // namespace Zelk::Geometry

// The rows of the lateral cephalogram, 22.2.1 to 22.2.9: the analyses of incisors, jaws and soft
// tissues, the evaluation pages with their marking pictures, the "K" analysis and the harmony of
// the occlusion. No row of the tree opens these pages.
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardPageParts.h"

#include "zelk/components/controls/GroupButton.h"
#include "zelk/components/tabs/russiancard/RussianCardPictures.h"
#include "zelk/components/tabs/russiancard/RussianDoubleSpinBox.h"
#include "zelk/components/controls/RussianGroupBox.h"
#include "zelk/studies/RusianData.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace Zelk::Components {

using namespace RusianCardPageParts;

namespace {

using Field = RusianCardWizard::CephalogramField;

// A row of a cephalogram page: a sub-heading when kind is Heading, else the caption, the field of
// the numbered parameter and its unit.
struct CephalogramRow {
    // Picks the control and the way its value is read back. It is set row by row and does not
    // follow from the unit.
    Field kind;
    const char* caption;
    // The number passed to CephalogramValue, not an index into a table. Headings carry 0, which is
    // not looked up because they get no field.
    int parameter;
    // Null for headings, which get no unit label.
    const char* unit;
};

constexpr Field kHeading = Field::Heading;
constexpr Field kAngle = Field::Angle;
constexpr Field kLinear = Field::Linear;
constexpr Field kPlain = Field::Plain;

// The record's value of a numbered parameter; null for a number the card does not keep.
float* CephalogramValue(Studies::RusianData& card, int parameter)
{
    // The numbering has gaps, so a run of numbers maps to its own array by subtracting its first
    // number: 36 goes to cephValues1to36[35], 43 to cephValues40to45[3] and 53 to
    // kAnalysisValues[6]. The pointer leads into the card itself, so writing through it changes
    // the record.
    if (parameter >= 1 && parameter <= 36)
        return &card.cephValues1to36[std::size_t(parameter - 1)];
    if (parameter == 39)
        return &card.nasolabialAngle;
    if (parameter >= 40 && parameter <= 45)
        return &card.cephValues40to45[std::size_t(parameter - 40)];
    if (parameter >= 47 && parameter <= 53)
        return &card.kAnalysisValues[std::size_t(parameter - 47)];
    // Numbers 37, 38 and 46 end here, as does the 0 of a heading. The callers dereference the
    // result directly, so a row with a field must use a number covered above. 37 and 38 are the
    // lip rows, whose values have record fields of their own.
    return nullptr;
}

// Makes the control for a kind; the box passed in becomes its Qt parent and owns it. Angle and
// Linear share one class and differ in the constructor flag alone.
QDoubleSpinBox* NewCephalogramField(Field kind, QWidget* box)
{
    switch (kind) {
    case Field::Angle:
        return new RussianDoubleSpinBox(true, box);
    case Field::Linear:
        return new RussianDoubleSpinBox(false, box);
    // Harmony values run from Qt's default minimum of 0 up to 300 with one decimal, so 12.34 is
    // shown and saved as 12.3.
    case Field::Harmony: {
        auto* spin = new QDoubleSpinBox(box);
        spin->setMaximum(300);
        spin->setDecimals(1);
        return spin;
    }
    // The plain rows of the "K" analysis take this branch and keep Qt's defaults, 0 to 99.99 with
    // two decimals. Heading would land here too, but the callers do not ask for one.
    default:
        return new QDoubleSpinBox(box);
    }
}

// The pages hold their fields as base pointers and QDoubleSpinBox::setValue is not virtual, so the
// real type is looked up at run time to reach SetValue on a RussianDoubleSpinBox. Calling setValue
// for all of them would bypass it.
void ShowCephalogramValue(QDoubleSpinBox* field, float value)
{
    if (auto* card = qobject_cast<RussianDoubleSpinBox*>(field))
        card->SetValue(double(value));
    else
        field->setValue(double(value));
}

// What a field holds, within the limits its kind keeps: an angle box rounds its limits to the
// decimal it shows, the card keeps them to the hundredth.
float ReadCephalogramValue(const QDoubleSpinBox* field, Field kind)
{
    // An angle box reading 360.0 is stored as 359.99 and one reading -360.0 as -359.99, while 12.5
    // passes unchanged. Other kinds are stored as read, apart from the narrowing to float.
    const double value = field->value();
    if (kind == Field::Angle)
        return float(std::clamp(value, -359.99, 359.99));
    return float(value);
}

// Builds the grid of rows: labels, then fields, then units, in row order, which is also the focus
// order; a sub-heading spans the grid, a caption stands at column 1, its field at 6, its unit at 9.
template <std::size_t N>
void FillCephalogramGrid(RusianCardWizard::CephalogramPage& page, QGridLayout* grid,
    const std::array<CephalogramRow, N>& rows, Studies::RusianData& card)
{
    // The vectors in page are appended to, so the caller must pass a freshly reset page whose
    // groupBox is already set. Entries of fields, kinds, parameters and units line up with one
    // another but leave headings out, while captions includes them. With the incisor table,
    // fields[3] is parameter 4 from table row 5, whereas captions[3] belongs to parameter 3.
    QWidget* box = page.groupBox;
    std::array<QLabel*, N> captions {};
    for (std::size_t i = 0; i < N; ++i) {
        captions[i] = new QLabel(QString::fromUtf8(rows[i].caption), box);
        page.captions.push_back(captions[i]);
    }
    // Indexed by table row, with null in the heading slots, so the placing loop can use one index
    // for caption, field and unit; the vectors in page are packed instead.
    std::array<QDoubleSpinBox*, N> fields {};
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].kind == kHeading)
            continue;
        fields[i] = NewCephalogramField(rows[i].kind, box);
        page.fields.push_back(fields[i]);
        page.kinds.push_back(rows[i].kind);
        page.parameters.push_back(rows[i].parameter);
    }
    std::array<QLabel*, N> units {};
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].kind == kHeading)
            continue;
        units[i] = new QLabel(QString::fromUtf8(rows[i].unit), box);
        page.units.push_back(units[i]);
    }
    for (std::size_t i = 0; i < N; ++i) {
        // Table row i becomes grid row i. The spans fill columns 0 to 9, and leaving column 0
        // empty beside a caption indents it under its heading.
        const int at = int(i);
        if (rows[i].kind == kHeading) {
            grid->addWidget(captions[i], at, 0, 1, 10);
            continue;
        }
        grid->addWidget(captions[i], at, 1, 1, 5);
        grid->addWidget(fields[i], at, 6, 1, 3);
        grid->addWidget(units[i], at, 9, 1, 1);
    }
    // Runs over the packed vectors, so the 0 of a heading does not reach CephalogramValue.
    for (std::size_t i = 0; i < page.fields.size(); ++i)
        ShowCephalogramValue(page.fields[i], *CephalogramValue(card, page.parameters[i]));
}

template <std::size_t N>
QWidget* CephalogramRowsPage(RusianCardWizard::CephalogramPage& page, QWidget* parent, const char* title,
    const std::array<CephalogramRow, N>& rows, Studies::RusianData& card)
{
    // Start from an empty page: the fill step appends to its vectors, and without the reset a
    // second build would leave the pointers of the earlier controls at the front, where the save
    // would still use them.
    page = RusianCardWizard::CephalogramPage();
    // Sets page.groupBox, which the grid on the next line needs as its parent.
    page.page = NewPage(parent, QString::fromUtf8(title), page.groupBox);
    FillCephalogramGrid(page, new QGridLayout(page.groupBox), rows, card);
    EndPage(page.page);
    return page.page;
}

// Row order decides the order on screen, while the place in the record comes from the parameter
// number. Here 1 to 6 land in cephValues1to36[0] to [5].
const std::array<CephalogramRow, 8> kIncisorsAndMolars = { {
    { kHeading, "Наклон резцов", 0, nullptr },
    { kAngle, "1. <U1/NL (наружный)", 1, "град." },
    { kAngle, "2. <L1/ML (внутренний)", 2, "град." },
    { kAngle, "3. <1/1 \u201calfa\u201d", 3, "град." },
    { kHeading, "Положение резцов и моляров", 0, nullptr },
    { kLinear, "4. U1-NA", 4, "мм" },
    { kLinear, "5. L1-NB", 5, "мм" },
    { kLinear, "6. U6-PtV", 6, "мм" },
} };

// Three headings split parameters 7 to 17, so the 14 rows give 11 fields.
const std::array<CephalogramRow, 14> kJawSizes = { {
    { kHeading, "Размеры основания черепа", 0, nullptr },
    { kLinear, "7.   N-S", 7, "мм" },
    { kAngle, "8. < N/S/Ba", 8, "град." },
    { kAngle, "9. < N/S/Ar", 9, "град." },
    { kHeading, "Сагиттальные размеры челюстей", 0, nullptr },
    { kLinear, "10. Длина основания в/ч \tA\u2019-Snp", 10, "мм" },
    { kLinear, "11. Длина тела н/ч     \tPg\u2019-Go", 11, "мм" },
    { kLinear, "12. Длина ветви н/ч    \tCo-Go", 12, "мм" },
    { kLinear, "13. Длина подбородка \tPg-NB", 13, "мм" },
    { kHeading, "Вертикальные размеры челюстей", 0, nullptr },
    { kLinear, "14. Передняя высота в/ч \tU1-NL", 14, "мм" },
    { kLinear, "15. Передняя высота н/ч \tL1-ML", 15, "мм" },
    { kLinear, "16. Задняя высота в/ч   \tU6-NL", 16, "мм" },
    { kLinear, "17. Задняя высота н/ч   \tL6-ML", 17, "мм" },
} };

// With no headings in the table, a row's index, its grid row and its index in page.fields are all
// the same.
const std::array<CephalogramRow, 7> kJawPosition = { {
    { kAngle, "18. < S/N/A", 18, "град." },
    { kAngle, "19. < S/N/B", 19, "град." },
    { kAngle, "20. < S/N/Pog", 20, "град." },
    { kAngle, "21. < Ar/Go/Me \u201cGo\u201d", 21, "град." },
    { kAngle, "22. < NL/NSL", 22, "град." },
    { kAngle, "23. < ML/NSL ", 23, "град." },
    { kAngle, "24. < ML/OcL", 24, "град." },
} };

const std::array<CephalogramRow, 9> kJawRelation = { {
    { kAngle, "25. Межапикальный угол \t< \u0410/N/B", 25, "град." },
    { kAngle, "26. Wits-число", 26, "мм." },
    { kLinear, "27. Задняя высота черепа \tS-Go", 27, "мм." },
    { kLinear, "28. Передняя высота черепа \tN-Gn", 28, "мм." },
    { kLinear, "29. Передняя верхняя высота \tN-Sna", 29, "мм." },
    { kLinear, "30. Передняя нижняя высота \tSna-Gn", 30, "мм." },
    { kLinear, "31. Задняя верхняя высота \tSnp-NSL", 31, "мм." },
    { kLinear, "32. Задняя нижняя высота \tAr-Go", 32, "мм." },
    { kAngle, "33. Межчелюстной угол (\u201c\u0412\u201d) \t< NL/ML", 33, "град." },
} };

// The evaluation pages show parameters the analysis pages keep, and store them there.
const std::array<CephalogramRow, 5> kJawPositionEvaluation = { {
    { kAngle, "18. < S/N/A", 18, "град." },
    { kAngle, "22. < NL/NSL", 22, "град." },
    { kAngle, "8. < N/S/Ba", 8, "град." },
    { kAngle, "23. < ML/NSL ", 23, "град." },
    { kAngle, "19. < S/N/B", 19, "град." },
} };

// Shows 23 and 33 again and adds 40 to 45. The rows are out of numerical order, which does not
// matter for storage. The percentage 43 is stored as entered; nothing here computes it from the
// heights 27 and 28.
const std::array<CephalogramRow, 8> kGrowthPrognosis = { {
    { kLinear, "43. SGo:NGn_(%)", 43, "%." },
    { kAngle, "23. < ML/NSL ", 23, "град." },
    { kAngle, "33. Межчелюстной угол (\u201c\u0412\u201d) \t< NL/ML", 33, "град." },
    { kAngle, "40. <_S/Ar/Go", 40, "град." },
    { kAngle, "41. <_N/Go/Me", 41, "град." },
    { kAngle, "42. <_NBa/PtGn", 42, "град." },
    { kAngle, "44. <_ML/FH", 44, "град." },
    { kAngle, "45. <_S-Gn/FH_Y-axis", 45, "град." },
} };

// These boxes start at 0, so the distances carry no sign. Parameters 47 to 53 land in
// kAnalysisValues[0] to [6].
const std::array<CephalogramRow, 7> kKAnalysis = { {
    { kPlain, "47. \u201cK\u201d-Po", 47, "мм" },
    { kPlain, "48. \u201cK\u201d-6 dist", 48, "мм" },
    { kPlain, "49. \u201cK\u201d-L6 dist", 49, "мм" },
    { kPlain, "50. \u201cK\u201d-U3 tip", 50, "мм" },
    { kPlain, "51. \u201cK\u201d-L3 dist", 51, "мм" },
    { kPlain, "52. \u201cK\u201d-U1 tip", 52, "мм" },
    { kPlain, "53. \u201cK\u201d-L1 tip", 53, "мм" },
} };

} // namespace

// Writes the fields back through the same parameter numbers that filled them. Some parameters
// stand on several pages, in separate boxes filled when their page was built: 23 is on 22.2.3,
// 22.2.6 and 22.2.7. If more than one of these pages is saved, the last save decides the stored
// value, even if its own box was not edited.
void RusianCardWizard::SaveCephalogramPage(const CephalogramPage& page)
{
    if (!page.groupBox)
        return;
    for (std::size_t i = 0; i < page.fields.size(); ++i)
        *CephalogramValue(*record, page.parameters[i]) = ReadCephalogramValue(page.fields[i], page.kinds[i]);
}

// Items 22.2.1 to 22.2.4 and 22.2.8 differ in title, table and page member alone. A row added to a
// table is shown and saved without further code, provided CephalogramValue covers its number.
QWidget* RusianCardWizard::CreateItem22_2_1(QWidget* parent)
{
    return CephalogramRowsPage(
        incisorsAndMolarsPage, parent, "22.2.1. Положение и наклон резцов и моляров", kIncisorsAndMolars, *record);
}

void RusianCardWizard::SaveItem22_2_1() { SaveCephalogramPage(incisorsAndMolarsPage); }

QWidget* RusianCardWizard::CreateItem22_2_2(QWidget* parent)
{
    return CephalogramRowsPage(
        jawSizesPage, parent, "22.2.2. Продольные и вертикальные размеры челюстей", kJawSizes, *record);
}

void RusianCardWizard::SaveItem22_2_2() { SaveCephalogramPage(jawSizesPage); }

QWidget* RusianCardWizard::CreateItem22_2_3(QWidget* parent)
{
    return CephalogramRowsPage(jawPositionPage, parent, "22.2.3. Положение и наклон челюстей", kJawPosition, *record);
}

void RusianCardWizard::SaveItem22_2_3() { SaveCephalogramPage(jawPositionPage); }

QWidget* RusianCardWizard::CreateItem22_2_4(QWidget* parent)
{
    return CephalogramRowsPage(jawRelationPage, parent,
        "22.2.4. Соотношение челюстных костей по сагиттали и вертикали", kJawRelation, *record);
}

void RusianCardWizard::SaveItem22_2_4() { SaveCephalogramPage(jawRelationPage); }

// Built by hand because the lip rows 37 and 38, with their check boxes and two distances, do not
// fit the CephalogramRow form. The four ordinary rows still go into softTissuePage so that
// SaveCephalogramPage can store them; the lip controls are kept in upperLipRow and lowerLipRow.
QWidget* RusianCardWizard::CreateItem22_2_5(QWidget* parent)
{
    softTissuePage = CephalogramPage();
    item22_2_5Page = NewPage(parent, QStringLiteral("22.2.5. Профиль мягких тканей лица"), item22_2_5GroupBox);
    softTissuePage.page = item22_2_5Page;
    softTissuePage.groupBox = item22_2_5GroupBox;
    RussianGroupBox* box = item22_2_5GroupBox;
    auto* grid = new QGridLayout(box);
    const std::array<CephalogramRow, 4> rows = { {
        { kAngle, "34. Угол профиля лица \t\t      < gl-sn-pg", 34, "град." },
        { kLinear, "35. Высота в/губы \t\t          sn-st", 35, "мм" },
        { kLinear, "36. Высота н/губы с подбородком   st-me", 36, "мм" },
        { kLinear, "39. Носогубной угол \t          < col-sn-UL ", 39, "град." },
    } };
    // Grid rows 3 to 6 are left for the two lips, two rows apiece, so parameter 39 goes to row 7.
    const int gridRows[4] = { 0, 1, 2, 7 };
    for (const CephalogramRow& row : rows)
        softTissuePage.captions.push_back(new QLabel(QString::fromUtf8(row.caption), box));
    for (const CephalogramRow& row : rows) {
        softTissuePage.fields.push_back(NewCephalogramField(row.kind, box));
        softTissuePage.kinds.push_back(row.kind);
        softTissuePage.parameters.push_back(row.parameter);
    }
    upperLipRow = LipRow();
    lowerLipRow = LipRow();
    upperLipRow.anteriorDistance = new QDoubleSpinBox(box);
    lowerLipRow.anteriorDistance = new QDoubleSpinBox(box);
    upperLipRow.posteriorDistance = new QDoubleSpinBox(box);
    lowerLipRow.posteriorDistance = new QDoubleSpinBox(box);
    for (LipRow* lip : { &upperLipRow, &lowerLipRow }) {
        // A distance backwards is held as zero or a negative number, down to -300, while the
        // anterior boxes keep Qt's 0 to 99.99. A positive posterior value in the record would be
        // shown as 0.
        lip->posteriorDistance->setMinimum(-300);
        lip->posteriorDistance->setMaximum(0);
    }
    for (const CephalogramRow& row : rows)
        softTissuePage.units.push_back(new QLabel(QString::fromUtf8(row.unit), box));
    for (LipRow* lip : { &upperLipRow, &lowerLipRow }) {
        lip->anteriorUnit = new QLabel(QStringLiteral("мм"), box);
        lip->posteriorUnit = new QLabel(QStringLiteral("мм"), box);
    }
    upperLipRow.caption
        = new QLabel(QStringLiteral("37. Положение UL к эстетической плоскости по Ricketts (pn-pog):"), box);
    lowerLipRow.caption = new QLabel(QStringLiteral("38. Положение LL к эстетической плоскости (pn-pg): "), box);
    // One group per lip keeps the choices of the two lips apart. The array is local, but the
    // groups belong to the frame and outlive this method, as the connections below need.
    GroupButton* groups[2] = {};
    int at = 0;
    for (LipRow* lip : { &upperLipRow, &lowerLipRow }) {
        lip->onLine = new QCheckBox(QStringLiteral("на прямой"), box);
        lip->anterior = new QCheckBox(QStringLiteral("кпереди на"), box);
        lip->posterior = new QCheckBox(QStringLiteral("кзади на "), box);
        groups[at] = new GroupButton(box);
        for (QCheckBox* check : { lip->onLine, lip->anterior, lip->posterior })
            groups[at]->addButton(check);
        ++at;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        grid->addWidget(softTissuePage.captions[i], gridRows[i], 1, 1, 5);
        grid->addWidget(softTissuePage.fields[i], gridRows[i], 6, 1, 3);
        grid->addWidget(softTissuePage.units[i], gridRows[i], 9, 1, 1);
    }
    // The variable now counts grid rows instead of groups: the upper lip has its caption on row 3
    // and its controls on row 4, the lower lip uses rows 5 and 6. The seven controls fill columns
    // 2 to 8.
    at = 3;
    for (LipRow* lip : { &upperLipRow, &lowerLipRow }) {
        grid->addWidget(lip->caption, at, 1, 1, 5);
        int column = 2;
        for (QWidget* cell : std::initializer_list<QWidget*> { lip->onLine, lip->anterior, lip->anteriorDistance,
                 lip->anteriorUnit, lip->posterior, lip->posteriorDistance, lip->posteriorUnit })
            grid->addWidget(cell, at + 1, column++);
        at += 2;
    }
    // The buttonClicked signal answers to a user's click and not to setChecked, so filling the
    // boxes below does not run these handlers. QOverload picks the version of the signal that
    // passes the button.
    connect(groups[0], QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
        &RusianCardWizard::CephalometryItem37Changed);
    connect(groups[1], QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
        &RusianCardWizard::CephalometryItem38Changed);
    EndPage(item22_2_5Page);

    Studies::RusianData& c = *record;
    // No click has happened yet, so the stored flags decide directly which distances can be edited
    // at the start.
    upperLipRow.anteriorDistance->setEnabled(c.upperLipAnterior);
    upperLipRow.posteriorDistance->setEnabled(c.upperLipPosterior);
    lowerLipRow.anteriorDistance->setEnabled(c.lowerLipAnterior);
    lowerLipRow.posteriorDistance->setEnabled(c.lowerLipPosterior);
    // Covers parameters 34 to 36; the fourth field, 39, is filled after the lips straight from
    // nasolabialAngle.
    for (std::size_t i = 0; i < 3; ++i)
        ShowCephalogramValue(softTissuePage.fields[i], *CephalogramValue(c, softTissuePage.parameters[i]));
    const auto showLip = [](const LipRow& lip, bool onLine, bool anterior, bool posterior, float forward,
                             float backward) {
        // One box of the row at most: the last one set wins, as a click would leave it.
        lip.onLine->setChecked(onLine && !anterior && !posterior);
        // With all three flags set in the record, just the posterior box ends up ticked; with the
        // first two set, the anterior one.
        lip.anterior->setChecked(anterior && !posterior);
        lip.posterior->setChecked(posterior);
        lip.anteriorDistance->setValue(double(forward));
        lip.posteriorDistance->setValue(double(backward));
    };
    showLip(upperLipRow, c.upperLipOnEline, c.upperLipAnterior, c.upperLipPosterior, c.upperLipAnteriorMm,
        c.upperLipPosteriorMm);
    showLip(lowerLipRow, c.lowerLipOnEline, c.lowerLipAnterior, c.lowerLipPosterior, c.lowerLipAnteriorMm,
        c.lowerLipPosteriorMm);
    ShowCephalogramValue(softTissuePage.fields[3], c.nasolabialAngle);
    return item22_2_5Page;
}

void RusianCardWizard::SaveItem22_2_5()
{
    // SaveCephalogramPage makes the same test, but it is needed here as well because the lip
    // controls are read afterwards.
    if (!softTissuePage.groupBox)
        return;
    Studies::RusianData& c = *record;
    SaveCephalogramPage(softTissuePage);
    // Flags and distances are stored as they stand, so a distance is kept even when its check box
    // is not ticked.
    c.upperLipOnEline = upperLipRow.onLine->isChecked();
    c.upperLipAnterior = upperLipRow.anterior->isChecked();
    c.upperLipPosterior = upperLipRow.posterior->isChecked();
    c.upperLipAnteriorMm = float(upperLipRow.anteriorDistance->value());
    c.upperLipPosteriorMm = float(upperLipRow.posteriorDistance->value());
    c.lowerLipOnEline = lowerLipRow.onLine->isChecked();
    c.lowerLipAnterior = lowerLipRow.anterior->isChecked();
    c.lowerLipPosterior = lowerLipRow.posterior->isChecked();
    c.lowerLipAnteriorMm = float(lowerLipRow.anteriorDistance->value());
    c.lowerLipPosteriorMm = float(lowerLipRow.posteriorDistance->value());
}

QWidget* RusianCardWizard::CreateItem22_2_6(QWidget* parent)
{
    jawPositionEvaluationPage = CephalogramPage();
    CephalogramPage& page = jawPositionEvaluationPage;
    page.page = NewPage(parent, QStringLiteral("22.2.6. Оценка положения и наклона челюстей"), page.groupBox);
    auto* layout = new QVBoxLayout(page.groupBox);
    occlusionPicture = new RussianOcclusionPicture(record, page.groupBox);
    layout->addWidget(occlusionPicture);
    // The grid starts without a parent because the frame already has its vertical layout;
    // addLayout attaches it once it is filled. The controls do not depend on that, as they were
    // given the frame as their parent.
    auto* grid = new QGridLayout;
    FillCephalogramGrid(page, grid, kJawPositionEvaluation, *record);
    layout->addLayout(grid);
    EndPage(page.page);
    return page.page;
}

// Writes just the five fields; the picture has no save call here.
void RusianCardWizard::SaveItem22_2_6() { SaveCephalogramPage(jawPositionEvaluationPage); }

QWidget* RusianCardWizard::CreateItem22_2_7(QWidget* parent)
{
    growthPrognosisPage = CephalogramPage();
    CephalogramPage& page = growthPrognosisPage;
    page.page = NewPage(parent, QStringLiteral("22.2.7. Прогноз типа роста лицевого отдела черепа"), page.groupBox);
    auto* layout = new QVBoxLayout(page.groupBox);
    cephalometryPicture = new RussianCephalometryPicture(record, page.groupBox);
    auto* grid = new QGridLayout;
    FillCephalogramGrid(page, grid, kGrowthPrognosis, *record);
    // Position on screen follows the order of adding to the layout, so the picture stands above
    // the grid although the grid was filled first.
    layout->addWidget(cephalometryPicture);
    layout->addLayout(grid);
    // The stretch stands inside the frame here.
    layout->addWidget(new QWidget, 5000);
    return page.page;
}

void RusianCardWizard::SaveItem22_2_7() { SaveCephalogramPage(growthPrognosisPage); }

QWidget* RusianCardWizard::CreateItem22_2_8(QWidget* parent)
{
    return CephalogramRowsPage(kAnalysisPage, parent, "22.2.8. \u00ab\u041a\u00bb-анализ", kKAnalysis, *record);
}

void RusianCardWizard::SaveItem22_2_8() { SaveCephalogramPage(kAnalysisPage); }

// The page's parameters vector stays empty, because these six values lie in occlusionHarmonyValues
// and have no parameter number. SaveCephalogramPage looks up a parameter for each field, so this
// page needs the separate loop in SaveItem22_2_9.
QWidget* RusianCardWizard::CreateItem22_2_9(QWidget* parent)
{
    occlusionHarmonyPage = CephalogramPage();
    CephalogramPage& page = occlusionHarmonyPage;
    page.page = NewPage(parent, QStringLiteral("22.2.9.  Оценка гармоничности окклюзии"), page.groupBox);
    QWidget* box = page.groupBox;
    auto* grid = new QGridLayout(box);
    // Column headings, then the arch names.
    for (const char* text : { "Зубной ряд", "PoNI", "PoNM", "MNI", "верхний", "нижний" })
        page.captions.push_back(new QLabel(QString::fromUtf8(text), box));
    for (int i = 0; i < 6; ++i) {
        page.fields.push_back(NewCephalogramField(Field::Harmony, box));
        page.kinds.push_back(Field::Harmony);
    }
    for (int i = 0; i < 6; ++i)
        page.units.push_back(new QLabel(QStringLiteral("град."), box));
    grid->addWidget(page.captions[0], 0, 0);
    // The headings stand over the field columns 1, 3 and 5; the units take columns 2, 4 and 6.
    for (int column = 0; column < 3; ++column)
        grid->addWidget(page.captions[std::size_t(1 + column)], 0, 1 + 2 * column);
    for (int arch = 0; arch < 2; ++arch) {
        grid->addWidget(page.captions[std::size_t(4 + arch)], 1 + arch, 0);
        for (int column = 0; column < 3; ++column) {
            // Values are stored arch by arch, upper first. The lower arch under PoNM is 3 * 1 + 1
            // = 4, shown in grid row 2 with its field in column 3 and its unit in column 4.
            const auto index = std::size_t(3 * arch + column);
            grid->addWidget(page.fields[index], 1 + arch, 1 + 2 * column);
            grid->addWidget(page.units[index], 1 + arch, 2 + 2 * column);
        }
    }
    EndPage(page.page);
    for (std::size_t i = 0; i < 6; ++i)
        page.fields[i]->setValue(double(record->occlusionHarmonyValues[i]));
    return page.page;
}

void RusianCardWizard::SaveItem22_2_9()
{
    if (!occlusionHarmonyPage.groupBox)
        return;
    // The index follows the 3 * arch + column order used when the page was built, so rearranging
    // the columns there would change what the stored values mean.
    for (std::size_t i = 0; i < 6; ++i)
        record->occlusionHarmonyValues[i] = float(occlusionHarmonyPage.fields[i]->value());
}

} // namespace Zelk::Components

// The PAR index page of the analysis tab: the six segment scores from the contact measurements of
// the grid, the five scored components and their sum, each row opening its window, in which the
// component is scored. The page holds no score of its own: it shows what the analysis computes.
#include "zelk/components/tabs/analysis/AnalisysTabWidget.h"

#include "zelk/components/controls/LabelWidget.h"
#include "zelk/components/tabs/analysis/PARIndexBuccalOcclusionWidget.h"
#include "zelk/components/tabs/analysis/PARIndexCenterlineWidget.h"
#include "zelk/components/tabs/analysis/PARIndexOverbiteWidget.h"
#include "zelk/components/tabs/analysis/PARIndexOverjetWidget.h"
#include "zelk/components/tabs/analysis/PARIndexSegmentSumWidget.h"
#include "zelk/geometry/SceneMeasurementModes.h"
#include "zelk/measurements/PARIndexAnalyse.h"

#include <QComboBox>
#include <QGridLayout>

namespace Zelk::Components {

namespace {

// Counts the scored rows only. The sum sits one place behind them, at index 11, so loops that also
// handle the sum run with row <= kRowCount. Layout rows and label vectors count from 0, while
// clicks and GetPARIndexLabel count from 1.
constexpr int kRowCount = 11;

// The label is kept as untranslated source text and goes through tr() when a segment row is
// clicked, so it follows the language set at that moment. The id is what GetContactScore is asked
// for.
struct Contact {
    const char* label;
    unsigned id;
};

// The contacts of each segment row as the window lists them; the lower ids run from the left side.
const std::vector<Contact> kSegmentContacts[6] = {
    { { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (15-16)"), 54 }, { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (14-15)"), 55 }, { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (13-14)"), 56 } },
    { { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (12-13)"), 57 }, { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (11-12)"), 58 }, { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (21-11)"), 59 }, { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (21-22)"), 60 },
        { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (22-23)"), 61 } },
    { { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (23-24)"), 62 }, { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (24-25)"), 63 }, { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (25-26)"), 64 } },
    { { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (43-44)"), 73 }, { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (44-45)"), 74 }, { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (45-46)"), 75 } },
    { { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (32-33)"), 68 }, { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (31-32)"), 69 }, { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (41-31)"), 70 }, { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (41-42)"), 71 },
        { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (42-43)"), 72 } },
    { { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (35-36)"), 65 }, { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (34-35)"), 66 }, { QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment (33-34)"), 67 } },
};

} // namespace

// Names and values are appended in row order, so a vector index equals the layout row. The name
// labels stay without text until RetranslatePARIndexPage fills them, which needs all twelve to
// exist.
void AnalisysTabWidget::CreatePARIndexPage()
{
    QGridLayout* layout = nullptr;
    m_parIndexPage = AddPage(layout, QMargins(5, 0, 5, 0), 2);
    for (int row = 0; row <= kRowCount; ++row) {
        auto* name = new LabelWidget;
        auto* value = new LabelWidget;
        value->SetText(QStringLiteral("0"));
        value->SetRightAligned(true);
        layout->addWidget(name, row, 0);
        layout->addWidget(value, row, 1);
        m_parNames.push_back(name);
        m_parValues.push_back(value);
        // The sum row has no window to open, so it is made unclickable and skips the connections
        // below.
        if (row == kRowCount) {
            name->SetClickable(false);
            value->SetClickable(false);
            continue;
        }
        // Name and value react alike. The row is captured by value and passed on counted from 1,
        // so layout row 0 arrives as row 1.
        for (LabelWidget* label : { name, value })
            connect(label, &LabelWidget::Clicked, this, [this, row] { PARIndexRowClicked(row + 1); });
    }
    layout->setColumnStretch(0, 5000);
}

// Takes rows 1 to 12, where 12 is the sum, and gives null outside that range. The check comes
// before the subtraction, so a row of 0 can't wrap round to a huge index.
LabelWidget* AnalisysTabWidget::GetPARIndexLabel(int row, bool value) const
{
    if (row < 1 || row > kRowCount + 1)
        return nullptr;
    return (value ? m_parValues : m_parNames)[static_cast<std::size_t>(row - 1)];
}

void AnalisysTabWidget::RetranslatePARIndexPage()
{
    // The order must match the layout rows, because PARIndexRowClicked picks the window by row
    // number: "Overjet" is at index 7 here and is clicked as row 8.
    const QString names[kRowCount + 1] = { tr("Upper right segment"), tr("Upper anterior segment"),
        tr("Upper left segment"), tr("Lower right segment"), tr("Lower anterior segment"), tr("Lower left segment"),
        tr("Right buccal occlusion"), tr("Overjet"), tr("Overbite"), tr("Centerline"), tr("Left buccal occlusion"),
        tr("Sum") };
    for (int row = 0; row <= kRowCount; ++row)
        m_parNames[static_cast<std::size_t>(row)]->SetText(names[row]);

    // The windows take their texts when they are built: new ones, hidden, in the new language.
    delete m_parSegment;
    // Deleting a null pointer does nothing, so the first call needs no special case. On later
    // calls a window that is open disappears, along with entries that were not applied.
    delete m_parBuccal;
    delete m_parCenterline;
    delete m_parOverjet;
    delete m_parOverbite;
    // The tab is the parent and so destroys the windows with itself. Deleting one earlier takes it
    // off the parent's list, so it is not destroyed twice.
    m_parSegment = new PARIndexSegmentSumWidget(this);
    m_parBuccal = new PARIndexBuccalOcclusionWidget(this);
    m_parCenterline = new PARIndexCenterlineWidget(this);
    m_parOverjet = new PARIndexOverjetWidget(this);
    m_parOverbite = new PARIndexOverbiteWidget(this);
    // The former connections ended with the windows that sent the signals, so they are made again
    // for each new set. The segment window gets none, since it only displays scores.
    connect(m_parBuccal, &PARIndexScoringForm::applyChanges, this, &AnalisysTabWidget::PARIndexBuccalOcclusionApplySlot);
    connect(m_parCenterline, &PARIndexScoringForm::applyChanges, this, &AnalisysTabWidget::PARIndexCenterlineApplySlot);
    connect(m_parOverjet, &PARIndexScoringForm::applyChanges, this, &AnalisysTabWidget::PARIndexOverjetApplySlot);
    connect(m_parOverbite, &PARIndexScoringForm::applyChanges, this, &AnalisysTabWidget::PARIndexOverbiteApplySlot);
}

Measurements::PARIndexAnalyse* AnalisysTabWidget::CurrentPARIndexAnalyse() const
{
    return CurrentAnalysisAs<Measurements::PARIndexAnalyse>();
}

void AnalisysTabWidget::UpdatePARIndexPage()
{
    Geometry::Geometry* scene = CurrentScene();
    if (!scene)
        return;
    // A measurement made from a window is listed whatever analysis is current.
    if (m_parOverjet->isVisible())
        m_parOverjet->UpdateMeasurements(scene);
    // Hidden windows are skipped here. They get their list in PARIndexRowClicked just before they
    // are shown.
    if (m_parOverbite->isVisible())
        m_parOverbite->UpdateMeasurements(scene);
    Measurements::PARIndexAnalyse* par = CurrentPARIndexAnalyse();
    if (!par)
        return;
    m_grid->setVisible(true);
    // Runs before the rows and the sum are read, so that they reflect the measurements as they are
    // now.
    par->Calculate();
    for (int row = 0; row < kRowCount; ++row)
        m_parValues[static_cast<std::size_t>(row)]->SetText(ScoreText(par->GetItem(row)));
    // The sum of what is scored, marked while a row is "-".
    QString sum = QString::number(par->GetSum());
    // The number stays in front: an incomplete sum of 12 reads "12 (...)", with the analysis's own
    // sum text inside the brackets.
    if (!par->IsComplete())
        sum += QStringLiteral(" (%1)").arg(QString::fromStdWString(par->GetSumText()));
    m_parValues[kRowCount]->SetText(sum);
}

// Rows count from 1, and the sum row 12 is turned away with anything else out of range. The window
// is chosen and placed, all windows are hidden, the view is prepared, and the chosen window is
// filled before it is shown.
void AnalisysTabWidget::PARIndexRowClicked(int row)
{
    Measurements::PARIndexAnalyse* par = CurrentPARIndexAnalyse();
    if (!par || row < 1 || row > kRowCount)
        return;
    QWidget* windows[5] = { m_parSegment, m_parBuccal, m_parOverjet, m_parOverbite, m_parCenterline };
    QWidget* window = nullptr;
    // Eleven rows share five windows: rows 1 to 6 use the segment window, and rows 7 and 11 use
    // the buccal one for the right and left side.
    if (row <= 6)
        window = m_parSegment;
    else if (row == 7 || row == 11)
        window = m_parBuccal;
    else if (row == 8)
        window = m_parOverjet;
    else if (row == 9)
        window = m_parOverbite;
    else
        window = m_parCenterline;
    // Beside the right edge of the program's window, near its top.
    if (QWidget* main = GetMainWindow()) {
        const QRect frame = main->frameGeometry();
        // With a main frame at x 100 that is 1200 wide and a window 300 wide, the window lands at
        // x 980, leaving 20 pixels to the right edge.
        window->move(frame.x() + frame.width() - window->frameGeometry().width() - 20, frame.y() + 50);
    }
    // The chosen window is hidden too, so at most one of the five is open afterwards.
    for (QWidget* open : windows)
        open->hide();
    Geometry::Geometry* scene = CurrentScene();
    Geometry::PreparePARAssessmentView(*scene, row);
    m_chooser->setFocus(Qt::OtherFocusReason);

    // The scores lie in a fixed order: 0 to 2 right buccal, 3 to 5 overjet, 6 to 8 overbite, 9
    // centerline, 10 to 12 left buccal.
    const auto& e = par->GetScores();
    if (row <= 6) {
        // The six segment rows share this window, so the rows of the segment shown before must go
        // first.
        m_parSegment->Clear();
        for (const Contact& contact : kSegmentContacts[row - 1])
            m_parSegment->AddRow(tr(contact.label), ScoreText(par->GetContactScore(contact.id)));
        // GetItem counts from 0: clicked row 1 reads item 0, the same item the page shows in that
        // row.
        m_parSegment->AddRow(tr("Sum"), ScoreText(par->GetItem(row - 1)));
    } else if (row == 7 || row == 11) {
        // Remembers the side for PARIndexBuccalOcclusionApplySlot, as the window itself is not
        // told which side it is scoring.
        m_parBuccalRight = row == 7;
        const std::size_t first = row == 7 ? 0 : 10;
        m_parBuccal->SetAnteroPosterior(e[first]);
        m_parBuccal->SetVertical(e[first + 1]);
        m_parBuccal->SetTransverse(e[first + 2]);
    } else if (row == 8) {
        m_parOverjet->SetFromMeasurement(e[3]);
        m_parOverjet->SetCrossBite(e[4]);
        m_parOverjet->SetMeasuredScore(e[5]);
        m_parOverjet->UpdateMeasurements(scene);
    } else if (row == 9) {
        m_parOverbite->SetOverbite(e[6], e[7]);
        m_parOverbite->SetMeasuredScore(e[8]);
        m_parOverbite->UpdateMeasurements(scene);
    } else {
        m_parCenterline->SetCenterline(e[9]);
    }
    window->show();
}

// The side comes from the last buccal row clicked. If the current analysis is no longer a PAR
// index, the entries are dropped.
void AnalisysTabWidget::PARIndexBuccalOcclusionApplySlot()
{
    Measurements::PARIndexAnalyse* par = CurrentPARIndexAnalyse();
    if (!par)
        return;
    const int values[3] = { m_parBuccal->GetAnteroPosterior(), m_parBuccal->GetVertical(), m_parBuccal->GetTransverse() };
    if (m_parBuccalRight)
        par->SetRightBuccalOcclusion(values[0], values[1], values[2]);
    else
        par->SetLeftBuccalOcclusion(values[0], values[1], values[2]);
}

void AnalisysTabWidget::PARIndexCenterlineApplySlot()
{
    if (Measurements::PARIndexAnalyse* par = CurrentPARIndexAnalyse())
        par->SetCenterline(m_parCenterline->GetCenterline());
}

void AnalisysTabWidget::PARIndexOverjetApplySlot()
{
    // The first three values go back in the order in which PARIndexRowClicked filled the window
    // from scores 3, 4 and 5.
    if (Measurements::PARIndexAnalyse* par = CurrentPARIndexAnalyse())
        par->SetOverjet(m_parOverjet->GetFromMeasurement(), m_parOverjet->GetCrossBite(),
            m_parOverjet->GetMeasuredScore(), m_parOverjet->GetApplySet());
}

void AnalisysTabWidget::PARIndexOverbiteApplySlot()
{
    if (Measurements::PARIndexAnalyse* par = CurrentPARIndexAnalyse())
        par->SetOverbite(m_parOverbite->GetOpenBite(), m_parOverbite->GetOverbite(),
            m_parOverbite->GetMeasuredScore(), m_parOverbite->GetApplySet());
}

} // namespace Zelk::Components

// The frame of the analysis tab: construction, the chooser and page stack, the refresh of the
// tooth-width grid, measuring and skipping from the grid, the highlight, visibility and the tip.
#include "zelk/components/tabs/analysis/AnalisysTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/tabframe/TipDialog.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/ScenePicking.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/measurements/Analyse.h"
#include "zelk/measurements/AnterioAnalyse.h"
#include "zelk/measurements/BoltonAnalyse.h"
#include "zelk/measurements/KorkhausAnalyse.h"
#include "zelk/measurements/LundstromAnalyse.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/MeasurementScene.h"
#include "zelk/measurements/ModellAnalyse.h"
#include "zelk/measurements/PARIndexAnalyse.h"
#include "zelk/measurements/PontAnalyse.h"
#include "zelk/measurements/PopovithAnalyse.h"
#include "zelk/measurements/RusianAnalyse.h"
#include "zelk/measurements/SymetryAnalyse.h"
#include "zelk/measurements/TeethHeightsAnalyse.h"
#include "zelk/measurements/TonnAnalyse.h"
#include "zelk/studies/Study.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace Zelk::Components {

namespace {

// Setting a style sheet replaces the former one whole, so a field that is both skipped and being
// measured needs a text of its own that joins the two looks.
const char* const kSkippedLook = "background:none;background-color: rgb(192, 0, 0);background-image: none;";
const char* const kActiveLook = "border-width: 2px;border-color: rgb(64, 64, 255);";
const char* const kActiveSkippedLook
    = "background:none;background-color: rgb(192, 0, 0);border-width: 2px;border-color: rgb(64, 64, 255);"
      "background-image: none;";
// Hover colours of the fields a result is computed from, one for each skin; SetBackgroundColor
// picks between them.
const char* const kDarkHighlight = "background:none;background-color: rgb(204, 51, 130);background-image: none;";
const char* const kLightHighlight = "background:none;background-color: rgb(255, 125, 12);background-image: none;";
// The name of the tooth being measured in red that reads on the skin's ground: pure red is too dark
// on the dark skin and too light on the light one.
const char* const kDarkActiveName = "font: bold; color: rgb(255, 110, 110);";
const char* const kLightActiveName = "font: bold; color: rgb(192, 0, 0);";

// A style sheet repolishes the widget even when it is the same text; the refresh runs on every
// change of the study, so it sets only what differs.
void SetLook(QWidget* widget, const QString& look)
{
    if (widget->styleSheet() != look)
        widget->setStyleSheet(look);
}

} // namespace

// Builds chooser, page stack and grid inside a scroll area, then the pages, which need m_pages to
// exist. Texts and values come last, through RetranslateUi.
AnalisysTabWidget::AnalisysTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 1)
{
    setObjectName(QStringLiteral("Analysis"));
    setMinimumSize(150, 100);

    auto* inner = new QWidget;
    auto* innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(0, 0, 5, 5);
    m_juxtapositionButton = new QPushButton(inner);
    connect(m_juxtapositionButton, &QPushButton::clicked, this, &AnalisysTabWidget::CreateJuxtapositionClicked);
    innerLayout->addWidget(m_juxtapositionButton);
    m_chooser = new QComboBox(inner);
    m_chooser->setMaxVisibleItems(15);
    innerLayout->addWidget(m_chooser);
    m_pages = new QStackedWidget(inner);
    m_pages->setMinimumHeight(250);
    innerLayout->addWidget(m_pages, 5000);
    CreateGrid();
    innerLayout->addWidget(m_grid, 0, Qt::AlignHCenter);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(inner);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    connect(m_chooser, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &AnalisysTabWidget::AnalysisIndexChangedSlot);

    // The stack in the order of the analysis kinds.
    CreatePopovithPage();
    CreateAnterioPage();
    CreateTonnPage();
    CreateLundstromPage();
    CreatePontPage();
    CreateTeethHeightsPage();
    CreateKorkhausPage();
    CreateBoltonPage();
    CreateSymetryPage();
    CreatePARIndexPage();
    CreateModellPage();
    CreateRusianPage();

    // Fields start hidden; UpdateGridFields later shows those the current analysis uses.
    for (MeasurementEdit* field : m_gridFields)
        field->hide();
    m_tip = new TipDialog(this);
    m_tip->hide();
    // Has to come after the pages, the grid and the tip: it sets texts on their widgets and ends
    // in a full UpdateComponents.
    RetranslateUi();
}

AnalisysTabWidget::~AnalisysTabWidget() = default;

QSize AnalisysTabWidget::sizeHint() const { return QSize(150, 0); }

void AnalisysTabWidget::SetStudy(Studies::Study* study) { UpdateComponents(study, false); }

Geometry::Geometry* AnalisysTabWidget::CurrentScene() const
{
    return GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
}

// A model without a scene gives an empty list, so a caller can loop over the result without a
// check.
std::vector<Measurements::Analyse*> AnalisysTabWidget::AnalysesOfModel(const Studies::Study& study, std::size_t k)
{
    const Geometry::Geometry* scene = study.GetGeometry(static_cast<unsigned>(k));
    return scene ? Geometry::MeasuringOf(*scene).GetAnalyses() : std::vector<Measurements::Analyse*>();
}

Measurements::Symetry* AnalisysTabWidget::CurrentSymetry() const
{
    Geometry::Geometry* scene = CurrentScene();
    return scene ? &Geometry::MeasuringOf(*scene).GetSymetry() : nullptr;
}

Measurements::Analyse* AnalisysTabWidget::CurrentAnalysis() const
{
    const Geometry::Geometry* scene = CurrentScene();
    return scene ? Geometry::ParametersOf(*scene).GetParameters().currentAnalysis : nullptr;
}

// Hands back the page and, through layout, the grid to fill. The stack takes ownership of the page
// when it is added.
QWidget* AnalisysTabWidget::AddPage(QGridLayout*& layout, const QMargins& margins, int spacing)
{
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(margins);
    auto* container = new QWidget(page);
    layout = new QGridLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    pageLayout->addWidget(container, 0);
    // The empty widget takes the spare height with its stretch of 5000 against 0, which keeps the
    // fields together at the top of the page.
    pageLayout->addWidget(new QWidget(page), 5000);
    m_pages->addWidget(page);
    return page;
}

// Makes a read-only field for a computed value. It carries no tooth measurement of its own;
// hovering it lights up the grid fields listed in sources. The lambda keeps a copy of the list, so
// the caller's may be a temporary.
MeasurementEdit* AnalisysTabWidget::AddResultField(QWidget* page, const std::vector<int>& sources)
{
    auto* field = new MeasurementEdit(QString(), kNoToothMeasurement, page);
    field->setReadOnly(true);
    connect(field, &MeasurementEdit::HoverEnter, this, [this, sources](MeasurementEdit* f) { Highlight(f, sources); });
    connect(field, &MeasurementEdit::HoverLeave, this, &AnalisysTabWidget::HoverLeaveInSlot);
    return field;
}

// The old highlight is cleared first, or two results hovered in turn would leave their sources lit
// together. Ids without a field in the grid are ignored.
void AnalisysTabWidget::Highlight(MeasurementEdit* field, const std::vector<int>& ids)
{
    ClearAllMeasurementsEditsBackgroundColor();
    for (int id : ids)
        SetBackgroundColorOfId(id);
    SetBackgroundColor(field);
}

// The central refresh: pages first, then chooser, visible page and grid. With frameOnly the result
// pages are skipped, which is enough when just the looks of the fields have to be restored.
// Without a current analysis chooser and grid stay as they are.
void AnalisysTabWidget::UpdateComponents(Studies::Study* study, bool frameOnly)
{
    TabVisibility::SetStudy(study);
    if (!frameOnly) {
        UpdateAnterioPage();
        UpdateBoltonPage();
        UpdateKorkhausPage();
        UpdatePontPage();
        UpdatePopovithPage();
        UpdateTonnPage();
        UpdateTeethHeightsPage();
        UpdatePARIndexPage();
        // Before the grid's refresh: it switches the ids of the grid's segment fields.
        UpdateLundstromPage();
        UpdateSymetryPage();
        UpdateModellPage();
        UpdateRusianPage();
    }
    Geometry::Geometry* scene = CurrentScene();
    const Measurements::Analyse* current
        = scene ? Geometry::ParametersOf(*scene).GetParameters().currentAnalysis : nullptr;
    if (!current)
        return;

    // Filling the chooser and setting its entry emit currentIndexChanged. The flag makes
    // AnalysisIndexChangedSlot ignore that; otherwise a mere refresh would set the scene's
    // analysis.
    m_updating = true;
    if (m_chooser->count() != static_cast<int>(Geometry::MeasuringOf(*scene).GetAnalyses().size()))
        FillChooser(*scene);
    const auto& analyses = Geometry::MeasuringOf(*scene).GetAnalyses();
    const auto found = std::find(analyses.begin(), analyses.end(), current);
    if (found != analyses.end()) {
        // Entries are looked up by the stored analysis index, not by row: if analysis 2 shares a
        // name with 1, analysis 3 sits in row 2. An analysis without an entry of its own gives -1,
        // and the chooser keeps its place.
        const int entry = m_chooser->findData(static_cast<int>(found - analyses.begin()));
        if (entry >= 0)
            m_chooser->setCurrentIndex(entry);
    }
    // Comes before UpdateGridFields: it shows or hides the grid by the kind of page, and the field
    // count may then hide it after all.
    ShowPageOf(*current);
    m_updating = false;
    // An analysis that reads no tooth measurement (the symmetry) would show an empty chart under a
    // stale "current measurement": the chart goes with its last field.
    if (UpdateGridFields(*scene) == 0)
        m_grid->hide();
}

// Clearing and adding emit currentIndexChanged, so callers guard the call: UpdateComponents with
// m_updating, RetranslateUi by blocking the chooser's signals.
void AnalisysTabWidget::FillChooser(const Geometry::Geometry& scene)
{
    // Two analyses of the same name share one entry; each entry keeps the index of its analysis.
    m_chooser->clear();
    const auto& analyses = Geometry::MeasuringOf(scene).GetAnalyses();
    for (std::size_t i = 0; i < analyses.size(); ++i) {
        const QString name = QString::fromStdWString(analyses[i]->GetName());
        if (m_chooser->findText(name, Qt::MatchExactly) < 0)
            m_chooser->addItem(name, static_cast<int>(i));
    }
}

// Chooses the page by the dynamic type of the analysis. If no kind matches, the page and the
// grid's visibility stay as they were.
void AnalisysTabWidget::ShowPageOf(const Measurements::Analyse& analyse)
{
    using namespace Measurements;
    struct Kind {
        bool matches;
        QWidget* page;
    };
    // The first matching kind wins; the Russian page holds its own fields and hides the grid.
    const Kind kinds[] = {
        { dynamic_cast<const TonnAnalyse*>(&analyse) != nullptr, m_tonnPage },
        { dynamic_cast<const BoltonAnalyse*>(&analyse) != nullptr, m_boltonPage },
        { dynamic_cast<const AnterioAnalyse*>(&analyse) != nullptr, m_anterioPage },
        { dynamic_cast<const LundstromAnalyse*>(&analyse) != nullptr, m_lundstromPage },
        { dynamic_cast<const PontAnalyse*>(&analyse) != nullptr, m_pontPage },
        { dynamic_cast<const PopovithAnalyse*>(&analyse) != nullptr, m_popovithPage },
        { dynamic_cast<const TeethHeightsAnalyse*>(&analyse) != nullptr, m_teethHeightsPage },
        { dynamic_cast<const KorkhausAnalyse*>(&analyse) != nullptr, m_korkhausPage },
        { dynamic_cast<const SymetryAnalyse*>(&analyse) != nullptr, m_symetryPage },
        { dynamic_cast<const PARIndexAnalyse*>(&analyse) != nullptr, m_parIndexPage },
        { dynamic_cast<const RusianAnalyse*>(&analyse) != nullptr, m_rusianPage },
        { dynamic_cast<const ModellAnalyse*>(&analyse) != nullptr, m_modellPage },
    };
    for (const Kind& kind : kinds) {
        if (!kind.matches)
            continue;
        // A kind whose page pointer is null leaves the current page in place, and the grid is
        // hidden below.
        if (kind.page)
            m_pages->setCurrentWidget(kind.page);
        m_grid->setVisible(kind.page != nullptr && kind.page != m_rusianPage);
        return;
    }
}

void AnalisysTabWidget::UpdateActiveNameLook()
{
    // Layout 0 is taken as the dark skin here and in SetBackgroundColor; the two have to agree.
    const bool dark = ApplicationSettings::ApplicationSettings::Instance().GetLayout() == 0;
    SetLook(m_activeLabel, QLatin1String(dark ? kDarkActiveName : kLightActiveName));
}

// Brings the tooth fields in line with the scene and returns how many are shown in the grid. The
// current analysis is dereferenced unchecked, so a caller has to make sure that there is one, as
// UpdateComponents does.
int AnalisysTabWidget::UpdateGridFields(Geometry::Geometry& scene)
{
    UpdateActiveNameLook();
    int shown = 0;
    const Geometry::GeometryParameters& parameters = Geometry::ParametersOf(scene).GetParameters();
    const Measurements::Analyse& analyse = *parameters.currentAnalysis;
    // The measurement id alone does not mark a field as active; the pick tool must be measuring
    // teeth as well, or a leftover id would keep its frame.
    const bool measuring = Geometry::PickingOf(scene).GetPickTool() == Geometry::PickTool::ToothMeasurement;
    const QLocale locale;
    // The Russian page's fields join a local copy of the list, so they are refreshed by the same
    // loop while m_gridFields stays the grid's own.
    std::vector<MeasurementEdit*> fields = m_gridFields;
    fields.insert(fields.end(), m_rusianFields.begin(), m_rusianFields.end());
    for (MeasurementEdit* field : fields) {
        const int id = field->GetId();
        if (!analyse.UsesToothMeasurement(static_cast<unsigned>(id))) {
            // isHidden tells the field's own state. isVisible would also be false while the tab or
            // page is hidden, and the test would then go wrong.
            if (!field->isHidden())
                field->hide();
            continue;
        }
        if (field->isHidden())
            field->show();
        // Fields on the Russian page have another parent and do not count, so that analysis alone
        // cannot keep the grid open.
        if (field->parentWidget() == m_grid)
            ++shown;
        // Read without making: a refresh leaves the scene as it found it.
        const Measurements::Measurement* measurement
            = Geometry::MeasurementsOf(&scene)->FindToothMeasurement(static_cast<unsigned>(id));
        // A tooth not yet measured reads as zero with one decimal, written in the user's locale:
        // "0.0" or "0,0".
        const float value
            = measurement ? Geometry::MeasurementsOf(&scene)->GetMeasurementValue(*measurement) : 0.0f;
        const QString text = locale.toString(static_cast<double>(value), 'f', 1);
        if (field->text() != text)
            field->setText(text);
        const bool skipped = measurement && measurement->IsSkipped();
        if (measuring && parameters.toothMeasurementId == id) {
            SetLook(field, QLatin1String(skipped ? kActiveSkippedLook : kActiveLook));
            m_activeLabel->setText(field->GetName());
        } else {
            // The empty sheet removes a look left from an earlier state, such as the frame of a
            // tooth no longer being measured.
            SetLook(field, skipped ? QLatin1String(kSkippedLook) : QString());
        }
    }
    return shown;
}

void AnalisysTabWidget::AnalysisIndexChangedSlot(int index)
{
    Geometry::Geometry* scene = CurrentScene();
    if (m_updating || !scene || index < 0)
        return;
    // The entry's data holds the index in the scene's list of analyses. The row number would be
    // wrong after two analyses shared an entry.
    const QVariant analysis = m_chooser->itemData(index);
    if (analysis.isValid())
        Geometry::MeasuringOf(*scene).SetCurrentAnalyse(analysis.toUInt());
}

// Entering a field starts measuring its tooth, and the tip asking for that choice is no longer
// needed.
void AnalisysTabWidget::MeasurementFocusInSlot(MeasurementEdit* field)
{
    if (!field)
        return;
    m_tip->hide();
    if (Geometry::Geometry* scene = CurrentScene())
        Geometry::PickingOf(*scene).StartToothMeasurement(static_cast<unsigned>(field->GetId()), nullptr);
}

void AnalisysTabWidget::MeasurementDoubleClickSlot(MeasurementEdit* field)
{
    Geometry::Geometry* scene = CurrentScene();
    if (!field || !scene)
        return;
    const auto id = static_cast<unsigned>(field->GetId());
    // Asked first, so that the at() below is reached just for a measurement that exists.
    if (!Geometry::MeasurementsOf(scene)->GetToothMeasurement(id))
        return;
    // Skipping inside a set of our own also brings the refresh that paints the field; an already
    // skipped measurement leaves the set empty, and an empty set is no undo step.
    auto set = std::make_unique<History::HistorySet>();
    Geometry::GeometryMeasurements::Skip(
        *scene, Geometry::MeasuringOf(*scene).GetToothMeasurements().at(static_cast<int>(id)), set.get());
    // The history manager gets the released pointer; an empty set stays with the unique_ptr and is
    // deleted here.
    if (!set->IsEmpty())
        History::HistoryManager::Instance().AddHistorySet(set.release());
}

// Accepts null, which lets SetBackgroundColorOfId pass on the result of FindGridField without a
// test.
void AnalisysTabWidget::SetBackgroundColor(MeasurementEdit* field)
{
    if (!field)
        return;
    const bool dark = ApplicationSettings::ApplicationSettings::Instance().GetLayout() == 0;
    field->setStyleSheet(QLatin1String(dark ? kDarkHighlight : kLightHighlight));
}

void AnalisysTabWidget::SetBackgroundColorOfId(int id) { SetBackgroundColor(FindGridField(id)); }

MeasurementEdit* AnalisysTabWidget::FindGridField(int id) const
{
    const auto found = std::find_if(
        m_gridFields.begin(), m_gridFields.end(), [id](const MeasurementEdit* f) { return f->GetId() == id; });
    return found == m_gridFields.end() ? nullptr : *found;
}

// Wipes the skipped and active looks along with the highlight. They come back with the next
// UpdateGridFields, which HoverLeaveInSlot brings about.
void AnalisysTabWidget::ClearAllMeasurementsEditsBackgroundColor()
{
    for (MeasurementEdit* field : m_gridFields)
        SetLook(field, QString());
}

void AnalisysTabWidget::HoverLeaveInSlot(MeasurementEdit* field)
{
    // Cleared on its own because a result field is not among the grid fields that the refresh
    // below repaints.
    if (field)
        field->setStyleSheet(QString());
    // Repaints the skipped and active looks that Highlight removed. The values have not changed,
    // so the pages are left out.
    UpdateComponents(GetStudy(), true);
}

void AnalisysTabWidget::RetranslateUi()
{
    m_juxtapositionButton->setText(tr("Create juxtaposition"));
    RetranslateGrid();
    // The chooser is filled here by force: UpdateComponents refills it just when the number of
    // entries differs, and after a change of language the old names would remain.
    if (Geometry::Geometry* scene = CurrentScene()) {
        const bool blocked = m_chooser->blockSignals(true);
        FillChooser(*scene);
        const auto& analyses = Geometry::MeasuringOf(*scene).GetAnalyses();
        const auto found = std::find(
            analyses.begin(), analyses.end(), Geometry::ParametersOf(*scene).GetParameters().currentAnalysis);
        if (found != analyses.end())
            m_chooser->setCurrentIndex(m_chooser->findData(static_cast<int>(found - analyses.begin())));
        // Restores the earlier blocking state instead of plainly unblocking, so a block set by a
        // caller survives.
        m_chooser->blockSignals(blocked);
    }
    RetranslateAnterioPage();
    RetranslateBoltonPage();
    RetranslateKorkhausPage();
    RetranslatePontPage();
    RetranslatePopovithPage();
    RetranslateTonnPage();
    RetranslatePARIndexPage();
    RetranslateLundstromPage();
    RetranslateSymetryPage();
    RetranslateModellPage();
    // A full refresh, since the page values and the numbers in the grid depend on the language
    // too.
    UpdateComponents(GetStudy(), false);
}

void AnalisysTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    // A new skin comes as a new style: the measured tooth's name takes its red at once.
    if (event->type() == QEvent::StyleChange)
        UpdateActiveNameLook();
    TabVisibility::changeEvent(event);
}

// On showing, sets the scene to analysis mode and starts the picking that suits the current
// analysis; on hiding, takes the tip away. A comparison study is not told that the tab is active
// and gets no tip.
void AnalisysTabWidget::visibilityChangedSlot(bool visible)
{
    TabVisibility::visibilityChangedSlot(visible);
    // The skin may have changed while the tab was hidden.
    UpdateActiveNameLook();
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    if (!study->IsComparison())
        study->SetAnalysisTabActive(visible);
    if (!visible)
        m_tip->hide();
    Geometry::Geometry* scene = study->GetCurrentGeometry();
    // The tip stays until the user measures a tooth of his own choice: the first tooth of the
    // analysis, which the tab starts by itself, still gets it.
    const Measurements::Analyse* shown
        = scene ? Geometry::ParametersOf(*scene).GetParameters().currentAnalysis : nullptr;
    const int active
        = scene ? Geometry::ParametersOf(*scene).GetParameters().toothMeasurementId : kNoToothMeasurement;
    // Has to be worked out before the tab starts a measurement itself further down. If the tool is
    // measuring the analysis's start tooth this is false and the tip still appears; with another
    // tooth active it is true and the tip stays away.
    const bool measuring = scene
        && Geometry::PickingOf(*scene).GetPickTool() == Geometry::PickTool::ToothMeasurement
        && active != kNoToothMeasurement && !(shown && active == shown->GetStartToothMeasurement());
    if (visible && scene) {
        Geometry::DisplayOf(*scene).SetWorkMode(Geometry::WorkMode::Analysis);
        const Measurements::Analyse* current = Geometry::ParametersOf(*scene).GetParameters().currentAnalysis;
        const Geometry::PickTool tool = Geometry::PickingOf(*scene).GetPickTool();
        // The symmetry picks points instead of teeth, so it restarts its own tool. A running
        // tooth, overjet or overbite pick is left alone in the branch below, so returning to the
        // tab does not throw it away.
        if (dynamic_cast<const Measurements::SymetryAnalyse*>(current)) {
            // Picking goes on where it was: the restart is no step the user could undo.
            History::HistorySet discarded;
            Geometry::PickingOf(*scene).StartSymmetryPoints(&discarded);
        } else if (current && tool != Geometry::PickTool::ToothMeasurement && tool != Geometry::PickTool::Overjet
            && tool != Geometry::PickTool::Overbite) {
            // With nothing to pick, two right clicks on the model gave no width: the shown
            // analysis measures its first tooth at once, the camera turned towards it, until the
            // user chooses another in the chart. As the restart above, no step of its own.
            History::HistorySet discarded;
            Geometry::PickingOf(*scene).StartToothMeasurement(
                static_cast<unsigned>(current->GetStartToothMeasurement()), &discarded);
            // Refreshes at once, so that the tooth just started gets its frame and its name in the
            // grid.
            UpdateComponents(study, false);
        }
        study->GeometryChanged();
    }
    // Moving the tab also changes its visibility; no tip is shown or hidden from here on in that
    // case.
    if (m_tabMoving || study->IsComparison() || !scene)
        return;
    if (!visible) {
        m_tip->hide();
        return;
    }
    if (!measuring)
        ShowTip(tr("To start analysing please select tooth on a analysis tab."), FindGridField(0));
}

// Does nothing without an anchor or with tips switched off in the settings, so callers can pass
// the result of FindGridField directly. The tip is placed before it is shown, which avoids a jump.
void AnalisysTabWidget::ShowTip(const QString& text, QWidget* anchor)
{
    if (!anchor || !ApplicationSettings::ApplicationSettings::Instance().GetShowTips())
        return;
    m_tip->SetShowTipsChecked(true);
    m_tip->SetText(text);
    m_tip->PlaceNear(anchor);
    m_tip->show();
}

// A negative score means that there is none and leaves the total alone: to a total of 5, a score
// of 3 gives 8 and -1 leaves 5.
void AnalisysTabWidget::AddScore(int& total, int score)
{
    if (score >= 0)
        total += score;
}

// Follows the same convention as AddScore: -1 reads "-", while 0 is a real score and reads "0".
QString AnalisysTabWidget::ScoreText(int score) { return score < 0 ? QStringLiteral("-") : QString::number(score); }

} // namespace Zelk::Components

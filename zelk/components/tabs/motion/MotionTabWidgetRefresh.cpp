// The motion tab brings its controls in line with the study's current scene and chooses a tooth.
#include "zelk/components/tabs/motion/MotionTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/Motion.h"
#include "zelk/components/controls/ComboBox.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/controls/ToothChart.h"
#include "zelk/components/controls/ToothChartColumn.h"
#include "zelk/components/controls/ToothEdit.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/math/ToothCodes.h"
#include "zelk/studies/Study.h"

#include "related_projects/motionhub/MotionHub.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <cmath>
#include <initializer_list>

namespace Zelk::Components {

namespace {

// Both bounds are included, so PrepareMotionsType asks for 23 lengths in each of the four
// positions, 92 questions in all.
constexpr int kShortestMotion = 12; // mm
constexpr int kLongestMotion = 34;
// Tooth indices, not tooth codes: 5 and 13 lie in the upper jaw, 21 and 29 in the lower.
constexpr int kFirstMolars[] = { 5, 13, 21, 29 };

// Held while the tab writes into its own controls; the editing slots stay out meanwhile.
class MotionUpdatingScope {
public:
    explicit MotionUpdatingScope(bool& flag)
        : m_flag(flag)
        , m_before(flag)
    {
        m_flag = true;
    }
    // Puts back the earlier value instead of false, so scopes can nest: when UpdateComponents
    // calls PrepareMotionsType, the end of the inner scope leaves the flag raised for the outer
    // one. The destructor also covers every early return.
    ~MotionUpdatingScope() { m_flag = m_before; }
    MotionUpdatingScope(const MotionUpdatingScope&) = delete;
    MotionUpdatingScope& operator=(const MotionUpdatingScope&) = delete;

private:
    bool& m_flag;
    bool m_before;
};

QString MotionText(const char* text) { return QString::fromUtf8(text ? text : ""); }

} // namespace

void MotionTabWidget::DisableAll()
{
    m_column->DisableChart();
    for (QWidget* w : std::initializer_list<QWidget*> { m_useCheck, m_setCombo, m_angulationEdit, m_acceptButton,
             m_xAxisCheck, m_yAxisCheck, m_zAxisCheck, m_distanceToEdgeEdit, m_applyButton, m_resetButton,
             m_autoRotateCheck })
        w->setEnabled(false);
}

void MotionTabWidget::UpdateComponents(Studies::Study* study)
{
    // Stored before Scene() is called, since Scene reads m_pStudy.
    m_pStudy = study;
    Geometry::Geometry* scene = Scene();
    // Also while boxes are disabled or hidden: the focus they lose moves on to another box, whose
    // focus-in must not choose its tooth.
    MotionUpdatingScope updating(m_bUpdating);
    // The library box always holds its prompt, so fewer than two items means that no library is
    // installed.
    if (!scene || m_libraryCombo->count() < 2) {
        DisableAll();
        ApplyNotation(scene);
        return;
    }
    const int current = CurrentTooth();
    bool first = true;
    bool hasMotion = false;
    for (int i = 0; i < ToothChart::kTeeth; ++i) {
        // Boxes are walked by position, but the tooth is taken from the box's own id, and that id
        // is what is compared with the current tooth.
        MeasurementEdit* number = m_chart->GetNumberEdit(i);
        number->setStyleSheet(QString());
        const Brackets::Motion* motion = Geometry::AppliancesOf(*scene).GetToothMotion(number->GetId());
        // A tooth can be chosen only if its appliance has all its reference points; having an
        // appliance is not enough.
        const bool qualifies = motion && motion->HasAllReferencePoints();
        if (qualifies && first) {
            // One qualifying tooth is enough for the commands that do not depend on the current
            // tooth, so this runs once per refresh.
            first = false;
            m_applyButton->setEnabled(true);
            m_autoRotateCheck->setEnabled(true);
        }
        number->setEnabled(qualifies);
        m_chart->GetPictureEdit(i)->setEnabled(qualifies);
        if (number->GetId() != current)
            continue;
        number->setStyleSheet(
            QStringLiteral("border-width: 2px;border-color: rgb(255, 64, 64);background-image: none;"));
        m_chart->GetCurrentToothLabel()->setText(number->GetName());
        if (motion) {
            m_angulationEdit->SetValue(motion->GetSettings().GetAngulation());
            m_useCheck->setChecked(motion->IsUsed());
            // Filled here only when empty. ChooseTooth and a change of library rebuild the list
            // themselves, so an ordinary refresh need not query the packs again.
            if (m_typeCombo->count() == 0)
                PrepareMotionsType();
            hasMotion = true;
        }
    }
    m_autoRotateCheck->setChecked(ApplicationSettings::ApplicationSettings::Instance().GetAutoRotateModelBracket());

    if (const Brackets::Motion* motion = CurrentMotion()) {
        const Brackets::BracketSettings& s = motion->GetSettings();
        const bool used = motion->IsUsed();
        const bool accepted = s.IsAccepted();
        m_acceptButton->setText(accepted ? tr("Unaccept") : tr("Accept"));
        // Looks the appliance's number up among the lengths stored as item data. If the library
        // does not offer it, findData gives -1 and the box keeps its present choice.
        const int item = m_typeCombo->findData(s.GetBracketNr());
        if (item >= 0)
            m_typeCombo->setCurrentIndex(item);
        // Acceptance locks the values. An appliance that is used and accepted has these controls
        // disabled, while the accept button, now reading "Unaccept", and the reset button stay
        // enabled, as they depend on use alone.
        for (QWidget* w : std::initializer_list<QWidget*> { m_setCombo, m_angulationEdit, m_distanceToEdgeEdit,
                 m_xAxisCheck, m_yAxisCheck, m_zAxisCheck })
            w->setEnabled(used && !accepted);
        m_acceptButton->setEnabled(used);
        m_resetButton->setEnabled(used);
        // A value typed within 0.1 of the appliance's stays as typed.
        const double distance = double(motion->GetDistanceToEdge());
        // With 2.54 in the box and 2.5 on the appliance the difference is 0.04 and the box is left
        // alone; with 2.7 it is 0.2 and the box is rewritten to 2.5.
        if (std::fabs(m_distanceToEdgeEdit->value() - distance) > double(0.1f))
            m_distanceToEdgeEdit->SetValue(distance);
        // An appliance whose library is not installed shows the first library here, because
        // IndexOfLibrary falls back to 0. The raised flag keeps this from opening the library
        // dialog.
        m_setCombo->setCurrentIndex(IndexOfLibrary(s.GetLibraryNr()));
        m_xAxisCheck->setChecked(s.IsShowXAxis());
        m_yAxisCheck->setChecked(s.IsShowYAxis());
        m_zAxisCheck->setChecked(s.IsShowZAxis());
        m_catalogText->setPlainText(
            MotionText(motion->GetCatalogNr()) + QLatin1Char('\n') + MotionText(motion->GetCatalogNrAdditonalInfo()));
    } else {
        for (QWidget* w : std::initializer_list<QWidget*> { m_setCombo, m_angulationEdit, m_distanceToEdgeEdit,
                 m_acceptButton, m_xAxisCheck, m_yAxisCheck, m_zAxisCheck, m_resetButton })
            w->setEnabled(false);
    }
    // Depends on the appliance being there, not on its use; otherwise a user who switched it off
    // could not switch it on again.
    m_useCheck->setEnabled(hasMotion);
    ApplyNotation(scene);
}

void MotionTabWidget::ApplyNotation(const Geometry::Geometry* scene)
{
    const int notation = ApplicationSettings::ApplicationSettings::Instance().GetToothNumbering();
    const auto known = static_cast<Math::ToothNotation>(notation);
    // A numbering setting outside these three leaves the chart exactly as it was.
    if (known != Math::ToothNotation::Fdi && known != Math::ToothNotation::Palmer
        && known != Math::ToothNotation::Universal)
        return;
    const int current = scene ? CurrentTooth() : Geometry::GeometryParameters::kNoTooth;
    // The chart takes -1 for no current tooth, so kNoTooth and any other index outside the chart
    // are turned into that.
    m_chart->ApplyNotation(notation, current >= 0 && current < ToothChart::kTeeth ? current : -1);
    // Only the first molars carry an appliance.
    const bool pictures = known == Math::ToothNotation::Palmer;
    // Hides every box after the chart has applied the notation, so that this function has the last
    // word on which ones are seen. Palmer notation then shows the molars' picture boxes, the
    // others their number boxes.
    for (int i = 0; i < ToothChart::kTeeth; ++i) {
        m_chart->GetNumberEdit(i)->setVisible(false);
        m_chart->GetPictureEdit(i)->setVisible(false);
    }
    for (int molar : kFirstMolars) {
        if (pictures)
            m_chart->GetPictureEdit(molar)->setVisible(true);
        else
            m_chart->GetNumberEdit(molar)->setVisible(true);
    }
}

void MotionTabWidget::PrepareMotionsType()
{
    // Emptying and refilling the box emits currentIndexChanged; without the flag,
    // UseMotionTypeChangedSlot would write the first listed length into the appliance.
    MotionUpdatingScope updating(m_bUpdating);
    m_typeCombo->clear();
    const Brackets::Motion* motion = CurrentMotion();
    if (m_libraries.empty() || !motion)
        return;
    const int library = motion->GetSettings().GetLibraryNr();
    for (auto& lengths : m_lengths)
        lengths.clear();
    for (int length = kShortestMotion; length <= kLongestMotion; ++length)
        for (int k = 0; k < 4; ++k) {
            // k runs through right upper, left upper, right lower and left lower, the order
            // GetLengths computes: k = 2 gives upper false and right true.
            const bool upper = k < 2, right = k % 2 == 0;
            if (GetAvalibleMotion(library, length, 0, right, upper))
                m_lengths[std::size_t(k)].push_back(length);
        }
    const bool right = motion->IsRightSide();
    const bool upper = !motion->IsLowerJaw();
    // Only the lengths for the appliance's own side and jaw are listed. The length goes in as item
    // data, which UseMotionTypeChangedSlot reads back and UpdateComponents searches. Adding the
    // items leaves the first one selected; UpdateComponents then picks the appliance's own.
    for (int length : GetLengths(right, upper))
        m_typeCombo->addItem(MotionText(GetMotionLengthName(library, length, 0, right, upper)), length);
}

void MotionTabWidget::ChooseTooth(int toothIndex)
{
    // Neither the scene nor m_pStudy is tested here; both EditFocusInSlot overloads make sure of
    // them before calling.
    Geometry::Geometry* scene = Scene();
    Geometry::DisplayOf(*scene).SetWorkMode(Geometry::WorkMode::MotionAppliance);
    // The tooth must be set before the next two calls, which both read it through CurrentMotion:
    // first the type list is rebuilt for the new tooth, then its length is selected in that list.
    Geometry::ParametersOf(*scene).SetCurrentMotionTooth(toothIndex);
    PrepareMotionsType();
    UpdateComponents(m_pStudy);
    m_pStudy->GeometryChanged();
}

void MotionTabWidget::EditFocusInSlot(MeasurementEdit* pEdit)
{
    // A refresh can push focus from a disabled box to the next one, and m_bUpdating stops that
    // from choosing a tooth. Focus that arrives while the tab is not visible is ignored too.
    if (m_bUpdating || !pEdit || !IsTabVisible() || !Scene())
        return;
    ChooseTooth(pEdit->GetId());
}

void MotionTabWidget::EditFocusInSlot(ToothEdit* pEdit)
{
    if (m_bUpdating || !pEdit || !IsTabVisible() || !Scene())
        return;
    ChooseTooth(pEdit->GetToothIndex());
}

void MotionTabWidget::ApplyMotionSetChangedSlot(int)
{
    if (m_bUpdating || !m_pStudy)
        return;
    // Choosing a library in the apply group just refreshes the tab; nothing is applied to the
    // teeth until the apply button is clicked.
    UpdateComponents(m_pStudy);
}

void MotionTabWidget::visibilityChangedSlot(bool visible)
{
    TabVisibility::visibilityChangedSlot(visible);
    // The study is told of hiding as well as showing, so this stands before the early return for a
    // hidden tab.
    if (m_pStudy)
        m_pStudy->SetMotionTabActive(visible);
    if (!visible)
        return;
    if (m_libraryCombo->count() < 2)
        UserDialogs::Current().ShowWarning(
            nullptr, tr("Warning!"), tr("Motions libraries are not installed. Motion will not work from this reason."));
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    Geometry::DisplayOf(*scene).SetWorkMode(Geometry::WorkMode::MotionAppliance);
    const bool measuring = Geometry::MeasuringOf(*scene).GetToothMeasurementMode() != 0;
    bool any = false;
    for (int i = 0; i < ToothChart::kTeeth && !any; ++i) {
        const Brackets::Motion* motion = Geometry::AppliancesOf(*scene).GetToothMotion(i);
        // While a tooth measurement mode is on, an appliance without all its reference points also
        // counts, so a user who is still measuring is not warned. With no appliance on any tooth
        // the warning appears in either mode.
        any = motion && (motion->HasAllReferencePoints() || measuring);
    }
    if (!any)
        UserDialogs::Current().ShowWarning(
            nullptr, tr("Warning!"), tr("Teeth do not have a measurements. Motion will not work from this reason."));
    m_pStudy->GeometryChanged();
}

} // namespace Zelk::Components

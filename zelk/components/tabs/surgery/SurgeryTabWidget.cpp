/*
 * Turns the state of the scene's cutting polygon into button states and a text report, and passes
 * clicks on to the scene. SetStudy doubles as the refresh: starting, cancelling and a successful
 * cut end by calling it with the study already held. A failed cut shows a reason instead and
 * leaves the controls as they are. The scene is looked up again at every use, so no pointer to it
 * is kept here.
 */
#include "zelk/components/tabs/surgery/SurgeryTabWidget.h"

#include "zelk/components/controls/TextEdit.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectJobs.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/ObjectPose.h"
#include "zelk/geometry/SceneMeasurementModes.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/ScenePicking.h"
#include "zelk/math/Vector.h"
#include "zelk/studies/Study.h"

#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

// Just under 0.01, the smallest step the report prints, and applied to rotation and translation
// alike. It is compared with the vector's length: (0.006, 0, 0) is not listed, while (0.006,
// 0.006, 0.006) has length 0.0104 and is.
constexpr double kLeastListedMove = 0.009;

// Two fixed decimals for each part: (1.5, -0.25, 0) becomes "1.50,-0.25,0.00".
QString Triple(const Math::Vector& v)
{
    return QStringLiteral("%1,%2,%3")
        .arg(static_cast<double>(v.x), 0, 'f', 2)
        .arg(static_cast<double>(v.y), 0, 'f', 2)
        .arg(static_cast<double>(v.z), 0, 'f', 2);
}

bool IsMoved(const Math::Vector& rotation, const Math::Vector& translation)
{
    return rotation.Length() > kLeastListedMove || translation.Length() > kLeastListedMove;
}

} // namespace

SurgeryTabWidget::SurgeryTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 16)
{
    setObjectName(QStringLiteral("Surgery"));
    setMinimumSize(150, 100);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(GetContentsMargins());
    layout->setSpacing(GetSpacing());
    // Makes a button without text, closed until SetStudy finds a reason to open it; the order of
    // the calls below is the order on screen.
    const auto button = [this, layout](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        b->setEnabled(false);
        layout->addWidget(b, 0, Qt::AlignTop);
        layout->setAlignment(b, Qt::AlignHCenter);
        return b;
    };
    m_start = button("StartSurgeryButton");
    m_inside = button("CutInsideButton");
    m_outside = button("CutOutsideButton");
    m_upper = button("CutUpperPartButton");
    m_lower = button("CutLowerPartButton");
    m_cancel = button("CancelSurgeryButton");
    m_report = new TextEdit(this);
    m_report->setObjectName(QStringLiteral("SurgeryReport"));
    m_report->setReadOnly(true);
    m_report->resize(150, 100);
    // The large stretch gives the report the height left over by the buttons, which have none.
    layout->addWidget(m_report, 10000);

    connect(m_start, &QPushButton::clicked, this, &SurgeryTabWidget::PickSurgeryPointsButtonClickedSlot);
    connect(m_inside, &QPushButton::clicked, this, &SurgeryTabWidget::CutSurgeryPointsButtonClickedSlot);
    connect(m_outside, &QPushButton::clicked, this, &SurgeryTabWidget::CutOutsideSurgeryPointsButtonClickedSlot);
    connect(m_upper, &QPushButton::clicked, this, &SurgeryTabWidget::CutSurgeryUpperPlaneButtonClickedSlot);
    connect(m_lower, &QPushButton::clicked, this, &SurgeryTabWidget::CutSurgeryLowerPlaneButtonClickedSlot);
    connect(m_cancel, &QPushButton::clicked, this, &SurgeryTabWidget::CancelPickSurgeryPointsButtonClickedSlot);
    SetTabVisibleFlag(false);
    // Gives the six buttons their first texts, so it must come after all of them are created; a
    // change of language runs it again.
    RetranslateUi();
}

void SurgeryTabWidget::RetranslateUi()
{
    const QString spaced = QStringLiteral(" %1 ");
    m_start->setText(spaced.arg(tr("Cut 3D object by planes")));
    m_inside->setText(spaced.arg(tr("Cut (inside)")));
    m_outside->setText(spaced.arg(tr("Cut (outside)")));
    m_upper->setText(spaced.arg(tr("Cut (upper part)")));
    m_lower->setText(spaced.arg(tr("Cut (lower part)")));
    m_cancel->setText(spaced.arg(tr("Cancel")));
}

void SurgeryTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

void SurgeryTabWidget::visibilityChangedSlot(bool visible) { SetTabVisibleFlag(visible); }

Geometry::Geometry* SurgeryTabWidget::Scene() const
{
    Studies::Study* study = GetStudy();
    return study ? study->GetCurrentGeometry() : nullptr;
}

void SurgeryTabWidget::SetStudy(Studies::Study* study)
{
    // Stored first, because Scene() reads the study back from the base class.
    TabVisibility::SetStudy(study);
    const Geometry::Geometry* scene = Scene();
    if (!scene) {
        m_start->setEnabled(false);
        m_cancel->setEnabled(false);
        m_report->clear();
        return;
    }
    const bool picking = Geometry::PickingOf(*scene).IsCuttingPolygonTool();
    const std::size_t points = Geometry::ParametersOf(*scene).GetParameters().cuttingPolygon.size();
    m_cancel->setEnabled(picking);
    // The point count opens one pair of cuts at most: none with 0 points, upper and lower with 1
    // or 2, inside and outside from 3 on. Outside the pick tool all four are closed, whatever
    // points the polygon holds.
    m_inside->setEnabled(picking && points > 2);
    m_outside->setEnabled(picking && points > 2);
    m_upper->setEnabled(picking && (points == 1 || points == 2));
    m_lower->setEnabled(picking && (points == 1 || points == 2));
    m_start->setEnabled(!picking);
    m_report->setPlainText(MakeReport(*scene));
}

QString SurgeryTabWidget::MakeReport(const Geometry::Geometry& scene) const
{
    QString text;
    for (const Geometry::Moveable* item : Geometry::ItemsOf(scene).GetGroups()) {
        // Both are filled by GetGroupCommonPoints inside the condition below, so the IsMoved test
        // has to stay after it.
        Math::Vector rotation;
        Math::Vector translation;
        const auto* group = dynamic_cast<const Geometry::GeometryGroup*>(item);
        // A group whose members stand apart has no one placement to show.
        if (!group || !Geometry::ItemsOf(scene).GetGroupCommonPoints(group, rotation, translation)
            || !IsMoved(rotation, translation))
            continue;
        text += QString::fromStdWString(group->GetName()) + QStringLiteral(":\n");
        text += QStringLiteral("  Rot (") + Triple(rotation) + QStringLiteral(")\n");
        text += QStringLiteral("  Trans (") + Triple(translation) + QStringLiteral(")\n");
    }
    for (const Geometry::Moveable* item : Geometry::ItemsOf(scene).GetObjects()) {
        const auto* object = dynamic_cast<const Geometry::GeometryObject*>(item);
        // Members are left to the group loop above, which also means that a group whose members
        // stand apart is listed neither as a group nor by member.
        if (!object || object->IsInGroup())
            continue;
        Math::Vector rotation;
        Math::Vector translation;
        Geometry::GetObjectRotationAndTranslation(scene, *object, rotation, translation);
        if (!IsMoved(rotation, translation))
            continue;
        text += QString::fromStdWString(object->GetDisplayName()) + QStringLiteral(":\n");
        text += QStringLiteral("  Rotation (") + Triple(rotation) + QStringLiteral(")\n");
        text += QStringLiteral("  Panning (") + Triple(translation) + QStringLiteral(")\n");
    }
    return text;
}

void SurgeryTabWidget::PickSurgeryPointsButtonClickedSlot()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    Geometry::StartCuttingPolygon(*scene);
    // The same study is set again only to refresh: buttons and report are rebuilt from what the
    // scene now says.
    SetStudy(GetStudy());
}

void SurgeryTabWidget::CancelPickSurgeryPointsButtonClickedSlot()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    Geometry::CancelSurgeryPoints(*scene);
    SetStudy(GetStudy());
}

// Inside and upper share false, outside and lower share true. The two meanings do not meet,
// because SetStudy opens the pairs for different point counts.
void SurgeryTabWidget::Cut(bool mode)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // On success the refresh also rewrites the report, as the cut may have changed the scene's
    // objects.
    if (Geometry::GeometryObjectJobs::CutBySurgeryPolygon(*scene, mode)) {
        SetStudy(GetStudy());
        return;
    }
    // The scene answers only false: name the reason the tab can see. Polygon and tool stay.
    const Geometry::GeometryParameters& parameters = Geometry::ParametersOf(*scene).GetParameters();
    // The tests run from the plainest cause on: no points, then a closing edge that crosses
    // another. The last text is what remains when neither applies, not the result of a test of its
    // own.
    QString reason;
    if (parameters.cuttingPolygon.empty())
        reason = tr("No point of the cutting polygon is picked yet. Pick its points with right clicks in a 3D view.");
    else if (!Geometry::GeometryObjectJobs::IsSurgeryPolygonValid(parameters.cuttingPolygon, parameters.polygonDepthVector))
        reason = tr("The edge from the last point back to the first crosses another edge of the polygon. Cancel and "
                    "pick the points again.");
    else
        reason = tr("Check if plane 'back' and 'front' positions are outside object structure");
    UserDialogs::Current().ShowCritical(this, tr("Cutting 3D object error"), reason);
}

} // namespace Zelk::Components

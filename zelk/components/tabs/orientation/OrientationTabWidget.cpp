/*
 * Lets the user orient the scene by a plane through picked points. The constructor builds the
 * widgets and leaves every button disabled; UpdateComponents then enables them from the state of
 * the scene. The picking slots only pass requests on to the scene and do not touch the buttons, so
 * a new button state appears at the next UpdateComponents. The combo box index ties the method,
 * its help page and the orienting call together: 0 is Porion, 1 is Orbitale.
 */
#include "zelk/components/tabs/orientation/OrientationTabWidget.h"

#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneMeasurementModes.h"
#include "zelk/geometry/SceneModes.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/ScenePicking.h"
#include "zelk/studies/Study.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

// A drawn stand-in for a help picture: a head in profile (or from the front) with the two
// landmarks of the point set marked and the plane through them.
QPixmap HelpPicture(bool orbitale, bool profile)
{
    QPixmap picture(120, 110);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 2));
    if (profile) {
        painter.drawEllipse(QRectF(20, 10, 75, 85));
        painter.drawLine(QPointF(95, 50), QPointF(105, 60));
    } else {
        painter.drawEllipse(QRectF(22, 8, 76, 94));
    }
    // From the front both dots sit at height 52, wide apart for Porion (24 and 96) and closer for
    // Orbitale (45 and 75). In profile the face looks right, and the point set decides which dot
    // goes there: the red one is at the back (38) for Porion and at the face (82) for Orbitale.
    const QPointF left = profile ? QPointF(orbitale ? 82 : 38, 52) : QPointF(orbitale ? 45 : 24, 52);
    const QPointF right = profile ? QPointF(orbitale ? 38 : 82, 56) : QPointF(orbitale ? 75 : 96, 52);
    painter.setPen(QPen(QColor(40, 120, 200), 1, Qt::DashLine));
    // Drawn before the dots so that they cover it. In profile it drops from 52 to 56 across the
    // picture; from the front it is level.
    painter.drawLine(QPointF(5, left.y()), QPointF(115, right.y()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(210, 40, 40));
    painter.drawEllipse(left, 4, 4);
    painter.setBrush(QColor(240, 160, 40));
    painter.drawEllipse(right, 4, 4);
    return picture;
}

} // namespace

OrientationTabWidget::OrientationTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 8)
{
    setObjectName(QStringLiteral("Orientation"));
    setMinimumSize(150, 100);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(GetContentsMargins());
    layout->setSpacing(GetSpacing());
    m_method = new QComboBox(this);
    layout->addWidget(m_method, 0, Qt::AlignTop);
    m_pictures = new QStackedWidget(this);
    m_pictures->setMinimumHeight(250);
    // The page order must match the order in which RetranslateUi adds the methods, since the combo
    // box index is used directly as the page index.
    for (const bool orbitale : { false, true }) {
        auto* page = new QWidget(m_pictures);
        auto* pictures = new QVBoxLayout(page);
        for (const bool profile : { true, false }) {
            auto* label = new QLabel(page);
            label->setPixmap(HelpPicture(orbitale, profile));
            pictures->addWidget(label, 0, Qt::AlignTop);
        }
        m_pictures->addWidget(page);
    }
    layout->addWidget(m_pictures);
    m_pick = new QPushButton(this);
    layout->addWidget(m_pick, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(GetContentsMargins());
    row->setSpacing(GetSpacing());
    m_done = new QPushButton(this);
    m_cancel = new QPushButton(this);
    row->addWidget(m_done);
    row->addWidget(m_cancel);
    layout->addLayout(row);
    m_headPosition = new QGroupBox(this);
    auto* heads = new QHBoxLayout(m_headPosition);
    m_left = new QPushButton(m_headPosition);
    m_front = new QPushButton(m_headPosition);
    m_right = new QPushButton(m_headPosition);
    heads->addWidget(m_left);
    heads->addWidget(m_front);
    heads->addWidget(m_right);
    layout->addWidget(m_headPosition, 0, Qt::AlignHCenter);
    // The empty widget takes the spare height, which keeps the rest packed at the top.
    layout->addWidget(new QWidget(this), 1);

    connect(m_method, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &OrientationTabWidget::FrankfortMethodIndexChangedSlot);
    connect(m_pick, &QPushButton::clicked, this, &OrientationTabWidget::PickFrankfurtPointsButtonClickedSlot);
    connect(m_done, &QPushButton::clicked, this, &OrientationTabWidget::DonePickFrankfurtPointsButtonClickedSlot);
    connect(m_cancel, &QPushButton::clicked, this, &OrientationTabWidget::CancelPickFrankfurtPointsButtonClickedSlot);
    connect(m_front, &QPushButton::clicked, this, &OrientationTabWidget::SetNaturalHeadPositioningFromFront);
    connect(m_left, &QPushButton::clicked, this, &OrientationTabWidget::SetNaturalHeadPositioningFromLeft);
    connect(m_right, &QPushButton::clicked, this, &OrientationTabWidget::SetNaturalHeadPositioningFromRight);
    // Fills the combo box and writes to the buttons and the group box, so it can only run once
    // they all exist.
    RetranslateUi();
    for (QPushButton* button : { m_pick, m_done, m_cancel, m_front, m_left, m_right })
        button->setEnabled(false);
}

void OrientationTabWidget::RetranslateUi()
{
    const QString spaced = QStringLiteral(" %1 ");
    m_pick->setText(spaced.arg(tr("Pick orientation points")));
    m_cancel->setText(spaced.arg(tr("Cancel")));
    m_done->setText(spaced.arg(tr("Done")));
    // Clearing the box loses the choice, so it is saved first. On the first call the box is still
    // empty, its index is -1, and 0 is taken.
    const int index = m_method->currentIndex() < 0 ? 0 : m_method->currentIndex();
    m_method->setUpdatesEnabled(false);
    {
        const QSignalBlocker blocker(m_method);
        m_method->clear();
        const QString plane = tr("Frankfort plane:") + QLatin1Char(' ');
        m_method->addItem(plane + tr("Two Porion points"));
        m_method->addItem(plane + tr("Two Orbitale points"));
        m_method->setCurrentIndex(index);
    }
    m_method->setUpdatesEnabled(true);
    // The blocked signal did not reach FrankfortMethodIndexChangedSlot, so the page is set by
    // hand.
    m_pictures->setCurrentIndex(index);
    m_front->setText(tr("Front"));
    m_left->setText(tr("Left"));
    m_right->setText(tr("Right"));
    m_headPosition->setTitle(tr("Natural head positioning"));
}

void OrientationTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

// Looked up at each use instead of kept, so callers get the study's geometry of the moment. It is
// null without a study, which each caller checks.
Geometry::Geometry* OrientationTabWidget::Scene() const
{
    Studies::Study* study = GetStudy();
    return study ? study->GetCurrentGeometry() : nullptr;
}

void OrientationTabWidget::UpdateComponents(Studies::Study* study)
{
    // The base version is named outright: SetStudy is overridden to call this method, so an
    // unqualified call would recurse without end.
    TabVisibility::SetStudy(study);
    const Geometry::Geometry* scene = Scene();
    const bool picking = scene
        && Geometry::PickingOf(*scene).GetPickTool()
            == Geometry::PickTool::CoordinateSystemPoints;
    // A null scene makes picking false, and that guards the dereference here. While picking with
    // three points, Cancel is enabled and Pick and Done are not; the fourth point enables Done,
    // and a count other than four disables it.
    const bool four
        = picking && Geometry::ParametersOf(*scene).GetParameters().coordinateSystemPoints.size() == 4;
    m_pick->setEnabled(scene && !picking);
    m_cancel->setEnabled(picking);
    m_done->setEnabled(four);
    for (QPushButton* button : { m_front, m_left, m_right })
        button->setEnabled(scene != nullptr);
}

void OrientationTabWidget::FrankfortMethodIndexChangedSlot(int index) { m_pictures->setCurrentIndex(index); }

void OrientationTabWidget::PickFrankfurtPointsButtonClickedSlot()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::PickingOf(*scene).StartCoordinateSystemPoints();
}

void OrientationTabWidget::DonePickFrankfurtPointsButtonClickedSlot()
{
    // The number of points is not tested here; UpdateComponents sees to it by enabling Done at
    // four only.
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    if (m_method->currentIndex() == 0)
        Geometry::PickingOf(*scene).OrientByTwoPorionPoints();
    else
        Geometry::PickingOf(*scene).OrientByTwoOrbitalePoints();
}

void OrientationTabWidget::CancelPickFrankfurtPointsButtonClickedSlot()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::CancelOrientationPoints(*scene);
}

} // namespace Zelk::Components

/*
 * Lets the user choose, for three kinds of measurements, the custom plane they are projected on.
 * SetGeometry fills the three lists alike and selects the planes now in use; the scene is changed
 * only when OK is clicked. Entry 0 means no plane, so list entries run one ahead of plane indices.
 */
#include "zelk/components/window/ProjectOnPlaneWidget.h"

#include "zelk/geometry/GeometryCustomPlanes.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/measurements/CustomPlane.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

// Returns the list in its titled frame; the frame and the list have Qt parents, so nothing here
// needs deleting.
QComboBox* AddList(QWidget* dialog, QVBoxLayout* layout, const QString& title)
{
    auto* box = new QGroupBox(title, dialog);
    auto* boxLayout = new QVBoxLayout(box);
    auto* list = new QComboBox(box);
    boxLayout->addWidget(list);
    layout->addWidget(box);
    return list;
}

} // namespace

ProjectOnPlaneWidget::ProjectOnPlaneWidget(QWidget* parent)
    : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Project on plane"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    m_measurements = AddList(this, layout, tr("Project measurements on plane"));
    m_maxilla = AddList(this, layout, tr("Project maxilla teeth measurements on plane"));
    m_mandible = AddList(this, layout, tr("Project mandible teeth measurements on plane"));
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setFixedWidth(100);
    layout->addWidget(m_ok, 0, Qt::AlignCenter);
    connect(m_ok, &QPushButton::clicked, this, &ProjectOnPlaneWidget::OkClickSlot);
    // Never smaller than the list titles need, whatever the font.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    setMinimumSize(350, 250);
    resize(350, 250);
}

// The scene is kept for OkClickSlot and must live until then. A null scene leaves "none" as the
// only choice.
void ProjectOnPlaneWidget::SetGeometry(Geometry::Geometry* scene)
{
    m_scene = scene;
    for (QComboBox* list : { m_measurements, m_maxilla, m_mandible }) {
        list->clear();
        list->addItem(tr("none"));
    }
    if (!m_scene)
        return;
    int entry = 1;
    // A later plane holding a role wins over an earlier one.
    for (const auto& plane : Geometry::MeasuringOf(*m_scene).GetCustomPlanes()) {
        // A null plane still gets an entry, with an empty name; leaving it out would shift every
        // later entry against its plane index.
        const QString name = plane ? QString::fromStdWString(plane->name) : QString();
        for (QComboBox* list : { m_measurements, m_maxilla, m_mandible })
            list->addItem(name);
        if (plane && plane->projectMeasurements)
            m_measurements->setCurrentIndex(entry);
        if (plane && plane->projectUpperToothMeasurements)
            m_maxilla->setCurrentIndex(entry);
        if (plane && plane->projectLowerToothMeasurements)
            m_mandible->setCurrentIndex(entry);
        ++entry;
    }
}

void ProjectOnPlaneWidget::OkClickSlot()
{
    // Undoes the offset of the "none" entry: with two planes, the second is entry 2 and is passed
    // as 1, while "none" is passed as -1.
    if (m_scene)
        Geometry::GeometryCustomPlanes::SetProjectionPlanes(*m_scene, m_measurements->currentIndex() - 1,
            m_maxilla->currentIndex() - 1, m_mandible->currentIndex() - 1);
    accept();
}

} // namespace Zelk::Components

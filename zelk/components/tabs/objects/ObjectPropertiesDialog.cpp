/*
 * Shows a snapshot of one object's name, colour, area, volume and face count, with buttons to
 * reverse its faces and to close. The constructor does all the work: it reads the object into
 * labels, lays them out as rows of caption, value and unit, and connects both buttons. Only the
 * reversal uses the kept pointer later.
 */
#include "zelk/components/tabs/objects/ObjectPropertiesDialog.h"

#include "zelk/geometry/GeometryObject.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace Zelk::Components {

// The object is read in the initialiser list, so it must not be null. Area and volume show six
// significant digits: 12345.678 reads 12345.7, and 1234567 turns into 1.23457e+06.
ObjectPropertiesDialog::ObjectPropertiesDialog(Geometry::GeometryObject* object, QWidget* parent)
    : QDialog(parent)
    , m_object(object)
    , m_name(new QLabel(QString::fromStdWString(object->GetDisplayName()), this))
    , m_swatch(new QWidget(this))
    , m_surface(new QLabel(QString::number(object->GetArea(), 'g', 6), this))
    , m_volume(new QLabel(QString::number(object->GetVolume(), 'g', 6), this))
    , m_faces(new QLabel(QString::number(object->GetFaceCount()), this))
    , m_invert(new QPushButton(tr("Invert"), this))
    , m_close(new QPushButton(tr("Close"), this))
{
    setWindowTitle(tr("Object propeties"));
    const Geometry::Color& colour = object->GetObjectParameters().color;
    // Colour components are scaled by 255 and the cast drops the fraction, so 0.5 gives 127.
    m_swatch->setStyleSheet(QStringLiteral("background-image: none; background-color: rgb(%1, %2, %3);")
                                .arg(static_cast<int>(colour.r * 255.0f))
                                .arg(static_cast<int>(colour.g * 255.0f))
                                .arg(static_cast<int>(colour.b * 255.0f)));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Object name:"), this), 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(new QLabel(tr("Color:"), this), 1, 0);
    grid->addWidget(m_swatch, 1, 1);
    grid->addWidget(new QLabel(tr("Surface:"), this), 2, 0);
    grid->addWidget(m_surface, 2, 1);
    grid->addWidget(new QLabel(tr("mm^2"), this), 2, 2);
    grid->addWidget(new QLabel(tr("Volume:"), this), 3, 0);
    grid->addWidget(m_volume, 3, 1);
    grid->addWidget(new QLabel(tr("mm^3"), this), 3, 2);
    grid->addWidget(new QLabel(tr("Number of faces:"), this), 4, 0);
    grid->addWidget(m_faces, 4, 1);
    grid->addWidget(m_invert, 5, 0);
    grid->addWidget(m_close, 6, 4);
    // The window stays open after an inversion; the values shown are those it opened with.
    connect(m_invert, &QPushButton::clicked, this, [this] { m_object->ReverseFaces(); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    // Comes last because the size hint is worked out from the filled grid.
    setMaximumWidth(sizeHint().width());
}

} // namespace Zelk::Components

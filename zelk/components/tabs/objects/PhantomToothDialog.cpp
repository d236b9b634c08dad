/*
 * Asks for one tooth and a source for its shape, and gives both back through getters. The combo
 * box entries carry tooth numbers as item data, so nothing has to parse the shown text. Each
 * change of tooth looks in the scene for the opposite tooth and opens or closes the mirrored
 * choice. The scene is held by reference and must outlive the dialog.
 */
#include "zelk/components/tabs/objects/PhantomToothDialog.h"

#include "zelk/geometry/SceneObjects.h"
#include "zelk/math/ToothCodes.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <map>

namespace Zelk::Components {

PhantomToothDialog::PhantomToothDialog(const Geometry::Geometry& scene, QWidget* parent)
    : QDialog(parent)
    , m_scene(scene)
    , m_teeth(new QComboBox(this))
    , m_phantom(new QRadioButton(tr("Use phantom"), this))
    , m_cuboid(new QRadioButton(tr("Use cuboid"), this))
    , m_mirrored(new QRadioButton(tr("Use mirrored"), this))
    , m_accept(new QPushButton(tr("Accept"), this))
{
    setWindowTitle(tr("Choose phantom teeth"));
    resize(300, 100);
    // Listed in the order of their texts; each entry carries its tooth number.
    std::map<QString, int> teeth;
    for (int index = 0; index < 32; ++index) {
        const int fdi = Math::FdiOfToothIndex(index);
        teeth.emplace(tr("Tooth %1").arg(fdi), Math::ToothTypeOfFdi(fdi) >> 8);
    }
    for (const auto& [text, number] : teeth)
        m_teeth->addItem(text, number);
    m_phantom->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Choose phantom teeth"), this));
    layout->addWidget(m_teeth);
    layout->addWidget(m_phantom);
    layout->addWidget(m_cuboid);
    layout->addWidget(m_mirrored);
    layout->addWidget(m_accept);
    connect(m_accept, &QPushButton::clicked, this, &QDialog::accept);
    // Connected after the list is filled: the first addItem already changes the current index, so
    // the state for the first tooth comes from the direct call below.
    connect(m_teeth, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) { UpdateMirrored(); });
    UpdateMirrored();
}

int PhantomToothDialog::MirrorToothNumber(int toothNumber)
{
    // Tooth 36 arrives as 292: less 256 it is 36, quadrant 3, so it mirrors to 46 and the return
    // gives 302.
    const int fdi = toothNumber >= 256 ? toothNumber - 256 : toothNumber;
    const int quadrant = fdi / 10;
    // Quadrants 1 and 3 mirror to 2 and 4, and back.
    const int mirrored = quadrant == 1 || quadrant == 3 ? fdi + 10 : fdi - 10;
    return Math::ToothTypeOfFdi(mirrored) >> 8;
}

int PhantomToothDialog::GetToothNumber() const { return m_teeth->currentData().toInt(); }

PhantomToothDialog::Source PhantomToothDialog::GetSource() const
{
    if (m_cuboid->isChecked())
        return Source::Cuboid;
    return m_mirrored->isChecked() ? Source::Mirrored : Source::Phantom;
}

void PhantomToothDialog::UpdateMirrored()
{
    const bool present
        = Geometry::ItemsOf(m_scene).GetGeometryObjectOfType(MirrorToothNumber(GetToothNumber()) << 8)
        != nullptr;
    // Radio buttons of one parent exclude each other, so checking another one is what unchecks
    // this one. Left checked while disabled, it would still be reported by GetSource.
    if (!present && m_mirrored->isChecked())
        m_phantom->setChecked(true);
    m_mirrored->setEnabled(present);
}

} // namespace Zelk::Components

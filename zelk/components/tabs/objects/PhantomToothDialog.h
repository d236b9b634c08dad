#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Components {

// The choice of a phantom tooth: which tooth, and whether it comes from the stored model, from a
// cuboid or as the mirror of the same tooth of the other side. "Use mirrored" is open only while
// the scene holds that other tooth. "Accept" accepts; closing the window cancels.
class PhantomToothDialog : public QDialog {
    Q_OBJECT
public:
    enum class Source { Phantom, Cuboid, Mirrored };

    PhantomToothDialog(const Geometry::Geometry& scene, QWidget* parent);

    // The chosen tooth's number: its FDI number, + 256 in the lower jaw.
    int GetToothNumber() const;
    Source GetSource() const;
    // The tooth number of the same tooth of the other side (11 and 21, 31 and 41 pair up).
    static int MirrorToothNumber(int toothNumber);

    QComboBox* GetToothComboBox() const { return m_teeth; }
    QRadioButton* GetPhantomButton() const { return m_phantom; }
    QRadioButton* GetCuboidButton() const { return m_cuboid; }
    QRadioButton* GetMirroredButton() const { return m_mirrored; }
    QPushButton* GetAcceptButton() const { return m_accept; }

private:
    void UpdateMirrored();

    const Geometry::Geometry& m_scene;
    QComboBox* m_teeth;
    QRadioButton* m_phantom;
    QRadioButton* m_cuboid;
    QRadioButton* m_mirrored;
    QPushButton* m_accept;
};

} // namespace Zelk::Components

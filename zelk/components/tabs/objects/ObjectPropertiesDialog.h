#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace Zelk::Geometry {
class GeometryObject;
}

namespace Zelk::Components {

// What an object is made of: name, colour, surface, volume and face count, and a button that turns
// every face inside out (one undo step). The values are read once, when the dialog is made.
class ObjectPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    // The object is not owned and must outlive the dialog.
    explicit ObjectPropertiesDialog(Geometry::GeometryObject* object, QWidget* parent = nullptr);

    QLabel* GetNameLabel() const { return m_name; }
    QWidget* GetColorSwatch() const { return m_swatch; }
    QLabel* GetSurfaceLabel() const { return m_surface; }
    QLabel* GetVolumeLabel() const { return m_volume; }
    QLabel* GetFacesLabel() const { return m_faces; }
    QPushButton* GetInvertButton() const { return m_invert; }
    QPushButton* GetCloseButton() const { return m_close; }

private:
    Geometry::GeometryObject* m_object;
    QLabel* m_name;
    QWidget* m_swatch;
    QLabel* m_surface;
    QLabel* m_volume;
    QLabel* m_faces;
    QPushButton* m_invert;
    QPushButton* m_close;
};

} // namespace Zelk::Components

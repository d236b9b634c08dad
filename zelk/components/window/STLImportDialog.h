#pragma once

#include "zelk/geometry/importers/ImportOptions.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QPushButton;

namespace Zelk::Components {

// The options of a model import: centre, invert and scale. The dialog keeps the user's choices
// between uses; OK accepts, Cancel and the window's close button reject. The smallest scale is 0.1:
// a zero would collapse the model to a point.
class STLImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit STLImportDialog(QWidget* parent);

    // The offset is always zero.
    Geometry::Importers::ImportOptions GetOptions() const;
    void SetOptions(const Geometry::Importers::ImportOptions& options);
    bool GetCenterGeometry() const;
    bool GetInvertGeometry() const;
    double GetScale() const;

    QCheckBox* GetCenterCheckBox() const { return m_center; }
    QCheckBox* GetInvertCheckBox() const { return m_invert; }
    QDoubleSpinBox* GetScaleSpinBox() const { return m_scale; }
    QPushButton* GetOkButton() const { return m_ok; }

public slots:
    void OkPushButtonClickedSlot();

private:
    QCheckBox* m_center;
    QCheckBox* m_invert;
    QDoubleSpinBox* m_scale;
    QPushButton* m_ok;
};

} // namespace Zelk::Components

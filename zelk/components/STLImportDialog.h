#pragma once

#include "zelk/geometry/importers/ImportOptions.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;

namespace Zelk::Components {

// The options of a model import: centre, invert and scale. The dialog keeps the user's choices
// between uses; OK accepts, Cancel and the window's close button reject.
class STLImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit STLImportDialog(QWidget* parent);

    // The offset is always zero.
    Geometry::Importers::ImportOptions GetOptions() const;
    void SetOptions(const Geometry::Importers::ImportOptions& options);

private:
    QCheckBox* m_center;
    QCheckBox* m_invert;
    QDoubleSpinBox* m_scale;
};

} // namespace Zelk::Components

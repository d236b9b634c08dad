#pragma once

#include <QColor>
#include <QDialog>

class QCheckBox;
class QColorDialog;

namespace Zelk::Components {

// The colour choice for a tooth: a colour and whether every tooth of the scene takes it.
class ToothColorPicker : public QDialog {
    Q_OBJECT
public:
    ToothColorPicker(const QColor& initial, QWidget* parent);

    QColorDialog* GetColorWidget() const { return m_colors; }
    QCheckBox* GetApplyToAllCheckBox() const { return m_applyToAll; }
    // What the dialog shows; the caller keeps the initial colour when the dialog was cancelled.
    QColor GetColor() const;
    bool IsApplyToAllTeeth() const;

private:
    QColorDialog* m_colors;
    QCheckBox* m_applyToAll;
};

} // namespace Zelk::Components

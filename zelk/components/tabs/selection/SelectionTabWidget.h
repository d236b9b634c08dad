#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

#include <functional>

class QDoubleSpinBox;
class QPushButton;

namespace Zelk::Geometry {
class Selection;
}

namespace Zelk::Components {

// The right-panel tab of the face-selection brush of the current model (type id 20): start and
// stop it, size it, clear and invert the selection. It keeps no brush state of its own; the
// buttons follow the scene's brush at each refresh. No window of the program places it yet.
class SelectionTabWidget : public TabVisibility {
    Q_OBJECT
public:
    SelectionTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

    // Keeps the study and sets the controls from its current model's brush; without a study all
    // five are closed.
    void UpdateComponents(Studies::Study* study);
    void SetStudy(Studies::Study* study) override { UpdateComponents(study); }
    QSize sizeHint() const override { return QSize(150, 0); }

    QPushButton* GetStartButton() const { return m_start; }
    QPushButton* GetStopButton() const { return m_stop; }
    QPushButton* GetClearButton() const { return m_clear; }
    QPushButton* GetInvertButton() const { return m_invert; }
    QDoubleSpinBox* GetBrushSizeSpinBox() const { return m_brushSize; }

public slots:
    // Hiding the tab stops the brush.
    void visibilityChangedSlot(bool visible) override;

private slots:
    void BrushSizeChanged(float value);
    void StartClicked();
    void StopClicked();
    void InvertClicked();
    void ClearClicked();

private:
    // Runs the operation on the current model's brush; nothing without a study or a model.
    void WithSelection(const std::function<void(Geometry::Selection&)>& operation) const;

    QDoubleSpinBox* m_brushSize;
    QPushButton* m_start;
    QPushButton* m_stop;
    QPushButton* m_invert;
    QPushButton* m_clear;
    bool m_updating = false;
};

} // namespace Zelk::Components

#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

class QPushButton;

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Components {

class TextEdit;

// The right-panel tab of virtual surgery (type id 16): start a cutting polygon, pick its points in
// a 3D view, cut the scene's objects inside or outside it (three points or more) or above or below
// it (one or two), or cancel. Below, how far every moved group and ungrouped object stands from
// where it started. The scene holds the polygon and the pick tool; the tab only reads them.
class SurgeryTabWidget : public TabVisibility {
    Q_OBJECT
public:
    SurgeryTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

    // Keeps the study, opens the buttons by the scene's polygon and rewrites the report.
    void SetStudy(Studies::Study* study) override;
    void RetranslateUi();
    QSize sizeHint() const override { return QSize(150, 0); }

    QPushButton* GetStartButton() const { return m_start; }
    QPushButton* GetInsideButton() const { return m_inside; }
    QPushButton* GetOutsideButton() const { return m_outside; }
    QPushButton* GetUpperButton() const { return m_upper; }
    QPushButton* GetLowerButton() const { return m_lower; }
    QPushButton* GetCancelButton() const { return m_cancel; }
    TextEdit* GetReport() const { return m_report; }

public slots:
    void visibilityChangedSlot(bool visible) override;
    void PickSurgeryPointsButtonClickedSlot();
    void CancelPickSurgeryPointsButtonClickedSlot();
    void CutSurgeryPointsButtonClickedSlot() { Cut(false); }
    void CutOutsideSurgeryPointsButtonClickedSlot() { Cut(true); }
    void CutSurgeryUpperPlaneButtonClickedSlot() { Cut(false); }
    void CutSurgeryLowerPlaneButtonClickedSlot() { Cut(true); }

protected:
    void changeEvent(QEvent* event) override;

private:
    Geometry::Geometry* Scene() const;
    // Mode false keeps the inside or upper part, true the outside or lower part.
    void Cut(bool mode);
    QString MakeReport(const Geometry::Geometry& scene) const;

    QPushButton* m_start;
    QPushButton* m_inside;
    QPushButton* m_outside;
    QPushButton* m_upper;
    QPushButton* m_lower;
    QPushButton* m_cancel;
    TextEdit* m_report;
};

} // namespace Zelk::Components

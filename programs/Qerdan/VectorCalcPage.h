#pragma once

#include "programs/Qerdan/Oggetto.h"

#include "programs/Qerdan/SurfacePage.h"

#include <QPointF>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QScrollBar;
class QWidget;

namespace Older {
class IconToolButton;
}

namespace Qerdan {

class CursorTip;
class Progetto;
class WorkFrame;

// The vector calculator's own controls on the frame: the list of calculations with their "Add a
// vector", "Add a moment" and delete cells, "New calculation", the vectors' thickness, "Hide
// labels", "Get measures", and the panels that take exact values for the selected vector or moment
// and the couple replacement's angle. Vectors are drawn by a drag from their point of application,
// moments by a click; both are moved and reshaped with the mouse.
class VectorCalcPage : public SurfacePage {
    Q_OBJECT
public:
    enum Mode : int { kNone = 0, kEdit = 3, kAdd = 4, kDrawingVector = 5, kMeasure = 8 };

    VectorCalcPage(WorkFrame& frame, Progetto& project);

    int CalcMode() const { return m_mode; }
    Oggetto* Calculation() const { return m_calculation; }
    Older::IconToolButton* Tool(const QString& key) const;
    QWidget* VectorPanel() const { return m_vectorPanel; }
    QWidget* MomentPanel() const { return m_momentPanel; }
    QWidget* CouplePanel() const { return m_couplePanel; }
    QLabel* HelpLine() const { return m_help; }
    QLabel* CursorInfo() const;
    // The context the calculations draw with: the project's scales and the panels' angle and moment.
    CalcContext Context() const;

private:
    void Paint();
    void RefreshList();
    void ShowEditPanel(QWidget* panel);
    void PlaceFoot();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ReleaseTools();
    void ListClicked(int row, int column);
    void ListDoubleClicked(int row, int column);
    void Press(QMouseEvent& event) override;
    void Move(QMouseEvent& event) override;
    void Release() override;
    void ModifyVector();
    void ModifyMoment();
    bool DeletePressed() override;
    void CursorInfoStart(const QString& text);

    Progetto& m_project;
    Oggetto* m_calculation = nullptr;
    QList<Older::IconToolButton*> m_tools;
    QWidget* m_foot = nullptr;
    QComboBox* m_thickness = nullptr;
    QCheckBox* m_hideLabels = nullptr;
    QLabel* m_help = nullptr;
    QWidget* m_vectorPanel = nullptr;
    QLineEdit* m_magnitude = nullptr;
    QLineEdit* m_angle = nullptr;
    QWidget* m_momentPanel = nullptr;
    QLineEdit* m_momentValue = nullptr;
    QPushButton* m_sense[2] = {};
    QWidget* m_couplePanel = nullptr;
    QScrollBar* m_coupleAngle = nullptr;
    QLabel* m_coupleAngleText = nullptr;
    QLineEdit* m_unitMoment = nullptr;
    CursorTip* m_cursorTip = nullptr;
    int m_mode = kNone;
    int m_addKind = Elemento::kVector;
    QPointF m_last;
    QPointF m_measureStart, m_measureEnd;
};

} // namespace Qerdan

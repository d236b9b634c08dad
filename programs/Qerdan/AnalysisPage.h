#pragma once

#include "programs/Qerdan/Oggetto.h"

#include <QObject>
#include <QPointF>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace Qerdan {

class Progetto;
class WorkFrame;

// The analysis page's own controls on the frame: what the movement analysis draws, how far the
// passive unit is shown displaced, the line colour of a unit's final position, and the unit list
// that opens a unit's properties, moves or turns it by dragging, hides or locks it.
class AnalysisPage : public QObject {
    Q_OBJECT
public:
    enum Option : int { kFinalPosition, kSingleForce, kMfAtCentre, kMfAtBracket, kPassiveUnit, kOptionCount };
    enum Mode : int { kNone = 0, kMove = 6, kRotate = 7 };
    // What the report says while there is nothing to analyse.
    static const QString kNothingToAnalyse;

    AnalysisPage(WorkFrame& frame, Progetto& project);

    QCheckBox* OptionBox(int option) const { return m_options[option]; }
    QScrollBar* DisplacementBar() const { return m_displacement; }
    QLabel* DisplacementText() const { return m_displacementText; }
    QPushButton* ColourSwatch() const { return m_swatch; }
    int DragMode() const { return m_mode; }
    // What the analysis draws with now, as the boxes and the bar set it.
    AnalysisContext Context() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint(bool now);
    // A visible unit that is not passive: without one the analysis draws nothing.
    bool HasUnitToAnalyse() const;
    void UnitClicked(int row, int column);
    void ShowDisplacement();
    void SetMode(int mode);

    WorkFrame& m_frame;
    Progetto& m_project;
    QCheckBox* m_options[kOptionCount] = {};
    QScrollBar* m_displacement = nullptr;
    QLabel* m_displacementText = nullptr;
    QPushButton* m_swatch = nullptr;
    int32_t m_colour = 0x0000FF;
    int m_mode = kNone;
    QPointF m_last;
};

} // namespace Qerdan

#pragma once

#include "programs/Qerdan/Elemento.h"

#include "programs/Qerdan/SurfacePage.h"

#include <QPointF>

class QComboBox;
class QLabel;
class QMouseEvent;
class QPushButton;

namespace Older {
class IconToolButton;
}

namespace Qerdan {

class Oggetto;
class Progetto;
class WorkFrame;

// The drawing page's own controls on the frame: "New Unit" with its bracket and centre clicks, the
// outline drawn point by point from a unit's "Add item", picking and reshaping elements, their
// colour and thickness, and the unit list that renames, deletes and hides units.
class DrawPage : public SurfacePage {
    Q_OBJECT
public:
    enum Mode : int { kIdle = 0, kBracket = 1, kCentre = 2, kEdit = 3, kArmed = 4, kDrawing = 5 };

    DrawPage(WorkFrame& frame, Progetto& project);

    int DrawMode() const { return m_mode; }
    Older::IconToolButton* NewUnit() const { return m_newUnit; }
    QPushButton* ColourSwatch() const { return m_swatch; }
    QComboBox* Thickness() const { return m_thickness; }
    // The hint that follows the pointer while a bracket or a centre waits for its click.
    QLabel* MouseTip() const { return m_tip; }

private:
    void Paint();
    DrawContext Context() const;
    void UnitClicked(int row, int column);
    void OpenUnit(Oggetto& unit);
    void ShowTip(const QString& text, const QPointF& at);
    void Press(QMouseEvent& event) override;
    void Move(QMouseEvent& event) override;
    bool DeletePressed() override;

    Progetto& m_project;
    Older::IconToolButton* m_newUnit = nullptr;
    QPushButton* m_swatch = nullptr;
    QComboBox* m_thickness = nullptr;
    QLabel* m_tip = nullptr;
    int32_t m_colour = 0x0000FF;
    int m_mode = kIdle;
    QPointF m_last;
};

} // namespace Qerdan

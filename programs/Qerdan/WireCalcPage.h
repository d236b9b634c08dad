#pragma once

#include "programs/Qerdan/Elemento.h"

#include "programs/Qerdan/SurfacePage.h"

#include <QPointF>

#include <functional>

class QComboBox;
class QMouseEvent;
class QWidget;

namespace Older {
class IconToolButton;
}

namespace Qerdan {

class Elemento;
class Progetto;
class WorkFrame;

// The wire calculator's own controls on the frame: "New bracket", "New wire", "Spring calculator",
// the wires' line thickness and the list of brackets and wires. A bracket is placed by a press after "New
// bracket"; wires come from the wire dialog and are bent by dragging their nodes (the right button,
// or the left one with Shift, Ctrl or Alt, bends; the plain left drag moves a node or a bracket).
class WireCalcPage : public SurfacePage {
    Q_OBJECT
public:
    enum Mode : int { kNone = 0, kEdit = 3, kAddBracket = 4 };

    WireCalcPage(WorkFrame& frame, Progetto& project);

    int Mode() const { return m_mode; }
    Older::IconToolButton* Tool(const QString& key) const;
    // The program's option: the circle each wire's entry node keeps to.
    std::function<bool()> constructionLines;
    // The wire table the wire dialog reads.
    QString WireDatabase() const;
    // The system bell of the end shaping's sketch.
    std::function<void()> beep;
    void RefreshBracketList();

private:
    void Paint();
    void NewWire();
    // The page's picture, where the wire dialog sketches an end shaping.
    EndSketch Sketch();
    void ListClicked(int row, int column);
    void Press(QMouseEvent& event) override;
    void Move(QMouseEvent& event) override;
    // Asks first when wires hang on a bracket; false when the user keeps it.
    bool RemoveElement(Elemento* element, bool alwaysAsk);
    // Removes the selected element of the bracket object; other keys' targets are not the page's.
    bool DeletePressed() override;

    Progetto& m_project;
    QList<Older::IconToolButton*> m_tools;
    QComboBox* m_thickness = nullptr;
    int m_mode = kNone;
    QPointF m_last;
};

} // namespace Qerdan

#pragma once

#include "programs/Byx_old/model/Zoom.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>

class QAction;
class QLineEdit;
class QScrollBar;
class QTableWidget;
class QToolBar;

namespace ByxOld {

class DrawingArea;
class ToothPicker;
class Vista;
struct Workspace;

// What a stage does with the drawing surface's pointer and its own tool bar. Positions are drawing
// coordinates (surface twips divided by the zoom).
class StageInput {
public:
    virtual ~StageInput() = default;
    virtual void MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, double, double) {}
    virtual void MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, double, double) {}
    virtual void DoubleClick() {}
    // A key of the stage's tool bar and its pressed state.
    virtual void Key(const QString&, bool) {}
    // The rubber band the stage drew is gone from the screen (the drawing scrolled).
    virtual void Scrolled() {}
};

// The one main window: the composed drawing with its zoom and scroll bars, the general tool bars,
// one tool bar per stage (the current one shown), the tooth pickers and width table of the last
// stage, and the status bar with the tool tip under the pointer.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Workspace& workspace, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens maximised and lays out.
    void Open_();
    // The current stage's view drawn over the base view; none in the first stage.
    void LinkVISTA(const std::shared_ptr<Vista>& view);
    void SetStageInput(StageInput* input) { m_stage = input; }
    // Shows the stage's tool bar ("Toolbar30" ...) and hides the others.
    void ShowStageBar(const QString& name);
    // Draws the base view and the overlay again.
    void Redraw();
    void Layout();

    Zoom CurrentZoomValue() const;
    QToolBar* Bar(const QString& name) const;
    QAction* Key(const QString& bar, const QString& key) const;
    QLineEdit* ZoomText() const { return m_zoomText; }
    QScrollBar* HScroll() const { return m_hScroll; }
    QScrollBar* VScroll() const { return m_vScroll; }
    // Scrolls the drawing up or down, no further than needed, so the band between the drawing's
    // heights top and bottom (in its own units) comes into the view; its top when it is taller.
    void ScrollToShow(double top, double bottom);
    DrawingArea* Picture1() const { return m_picture; }
    ToothPicker* UpperPicker() const { return m_upperPicker; }
    ToothPicker* LowerPicker() const { return m_lowerPicker; }
    QTableWidget* Grid1() const { return m_grid; }

    // Services other parts of the program fill in: the stage restart of Init and Undo at the first
    // stage, the template editor, the hint window, tooth selection and width edits.
    std::function<void(bool reload)> restartFirstStage;
    std::function<void()> openTemplateEditor;
    std::function<void(bool shown)> showHints;
    std::function<void(bool upper, int index, bool selected)> selectTooth;
    std::function<void(int tooth, int archCode)> widthChanged;
    std::function<void()> openStages;
    // The print settings, save as new case and the notes of Toolbar1.
    std::function<void()> openPrint, saveAs, openNotes;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolBar* MakeBar(const QString& name, const std::vector<std::pair<const char*, int>>& keys);
    void Toolbar1Key(const QString& key);
    void Toolbar300Key(const QString& key);
    void Scroll();
    void GridEdited();
    // Tab and Shift+Tab in the tooth table: the next or the previous width cell.
    void NextWidthCell(int step);
    void SetZoom(Zoom zoom);

    Workspace& m_workspace;
    StageInput* m_stage = nullptr;
    bool m_opening = false;
    std::map<QString, QToolBar*> m_bars;
    QLineEdit* m_zoomText = nullptr;
    DrawingArea* m_picture = nullptr;
    QScrollBar* m_hScroll = nullptr;
    QScrollBar* m_vScroll = nullptr;
    ToothPicker* m_upperPicker = nullptr;
    ToothPicker* m_lowerPicker = nullptr;
    QTableWidget* m_grid = nullptr;
    QWidget* m_centre = nullptr;
};

} // namespace ByxOld

#pragma once

#include <QPolygonF>
#include <QWidget>

#include <array>
#include <string>

class QAction;
class QMenu;

namespace Zelk::Components {

class RusianCardWizard;

// The enlarged tooth of the card's tooth formula: a 100 x 100 square divided into the tooth's four,
// five or six surfaces, each with its one-letter code. A surface is picked with the mouse or the
// arrow keys and coded from the state menu or with a Cyrillic letter key; either way the codes go to
// the wizard's ChangeTooth, which keeps the record in step.
class RusianTooth : public QWidget {
    Q_OBJECT
public:
    // kind -1: no tooth yet. picture: the widget the focus goes back to; not owned.
    RusianTooth(int kind, QWidget* picture, QWidget* parent);
    ~RusianTooth() override;

    void SetWizard(RusianCardWizard* wizard) { m_wizard = wizard; }
    void SetTooth(int fdi);
    void SetTexts(std::wstring s1, std::wstring s2, std::wstring s3, std::wstring s4, std::wstring s5, std::wstring s6);
    void SetSelectedText(const std::wstring& text);
    void SelectPreviousSurface();
    void SelectNextSurface();
    void SetSelectedSurface(int surface) { m_selectedSurface = surface; }

    int GetToothKind() const { return m_toothKind; }
    int GetSelectedSurface() const { return m_selectedSurface; }
    int GetCurrentTooth() const { return m_currentTooth; }
    int GetPreviousTooth() const { return m_previousTooth; }
    const std::array<std::wstring, 6>& GetSurfaceTexts() const { return m_surfaceTexts; }
    QMenu* GetMenu() const { return m_menu; }
    // Where surface s (1 to 6) of the current kind writes its code; (0, 0) outside the kind.
    QPoint GetCodeAnchor(int surface) const;

    // Tests stand in for the user at the state menu: called with the menu in place of running it.
    using MenuRunner = void (*)(QMenu* menu);
    static void SetMenuRunner(MenuRunner runner);

public slots:
    void ActionTriggered(QAction* pAction);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildOutlines();
    // The regions of the current kind, surface 1 first; empty for no kind.
    const QPolygonF* Regions(int& count) const;
    int SurfaceCount() const;

    QWidget* m_picture;
    int m_toothKind;
    QMenu* m_menu;
    int m_selectedSurface = 0;
    int m_currentTooth = -1;
    int m_previousTooth = -1;
    std::array<std::wstring, 6> m_surfaceTexts;
    // 4 regions of kind 1, then 5 of kind 2, then 6 of kind 3.
    std::array<QPolygonF, 15> m_surfaceOutlines;
    RusianCardWizard* m_wizard = nullptr;
};

} // namespace Zelk::Components

#pragma once

#include <QDialog>

#include <array>
#include <memory>

class QAction;
class QLineEdit;
class QPrinter;
class QScrollBar;
class QToolBar;

namespace ByxOld {

class Cerchio2D;
class DrawingArea;
class PictureBox;
class Polilinea3D;
class Segmento3D;
class Stage330;
class Vista;
class X2D;
struct Workspace;

// Both arches from the occlusal side, initial and final, two at a time over each other, zoomed and
// scrolled, with an occlusal picture underneath; the four pairs printed on one page.
class SuperimposedWindow : public QDialog {
    Q_OBJECT
public:
    // firstRegion: where the arch curves' segment was drawn (1, 2 the own curve is the upper arch).
    SuperimposedWindow(const Workspace& workspace, const Stage330& widths, int firstRegion, const QString& title, QWidget* parent = nullptr);
    ~SuperimposedWindow() override;

    // Fills the window from the current curves and measures and shows it, not modally.
    void Open_();
    void Close_();
    // Prints the four pairs; false (and said) when the print did not come out. The window shows
    // final upper and final lower afterwards in any case.
    bool StampaWorkspace();

    // The key of the tool bar.
    QAction* Key(const char* key) const;
    double Scale() const { return m_scale; }
    QLineEdit* ZoomText() const { return m_zoomText; }
    DrawingArea* Picture1() const { return m_picture; }

    // One arch as it ends: its curve's vertices, its four reference points and 17 contact dots.
    struct FinalSet {
        std::shared_ptr<Polilinea3D> curve;
        std::array<std::shared_ptr<X2D>, 4> references;
        std::array<std::shared_ptr<Cerchio2D>, 17> dots;
    };
    // One arch as measured: a segment and two dots per tooth.
    struct InitialSet {
        std::array<std::shared_ptr<Segmento3D>, 14> segments;
        std::array<std::shared_ptr<Cerchio2D>, 28> dots;
    };
    const FinalSet& FinalUpper() const { return m_finalUpper; }
    const FinalSet& FinalLower() const { return m_finalLower; }
    const InitialSet& InitialUpper() const { return m_initialUpper; }
    const InitialSet& InitialLower() const { return m_initialLower; }
    bool PictureShown(bool upper) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ToolbarKey(const QString& key);
    void CopiaArcateFinali();
    void CopiaArcateIniziali();
    void PreparaViste();
    void Origins();
    void Zoom(double step);
    void Redraw();
    void ShowFinal(FinalSet& set, bool shown);
    void ShowInitial(InitialSet& set, bool shown);
    void ShowPair(bool finalUpper, bool finalLower, bool initialUpper, bool initialLower);
    bool PrintOn(QPrinter& printer, QString& failure);
    void Scrolled();

    const Workspace& m_w;
    const Stage330& m_widths;
    int m_firstRegion;
    QString m_title;
    QToolBar* m_bar = nullptr;
    QLineEdit* m_zoomText = nullptr;
    DrawingArea* m_picture = nullptr;
    QScrollBar* m_hScroll = nullptr;
    QScrollBar* m_vScroll = nullptr;
    std::unique_ptr<PictureBox> m_print;
    FinalSet m_finalUpper, m_finalLower;
    InitialSet m_initialUpper, m_initialLower;
    // Upper picture, lower picture, final upper, initial upper, final lower, initial lower.
    std::array<std::shared_ptr<Vista>, 6> m_views;
    double m_scale = 1.0;
    int32_t m_ux = 0, m_uy = 0, m_lx = 0, m_ly = 0;
    bool m_painting = false;
};

} // namespace ByxOld

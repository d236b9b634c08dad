#pragma once

#include "programs/Byx_old/model/Primitives3D.h"
#include "programs/Byx_old/windows/MainWindow.h"

#include <functional>
#include <memory>

namespace ByxOld {

class Molare;
class Vista;
struct Workspace;

// The second stage, once per arch: the incisor traced on the X-ray (from its template or freehand)
// with its bone contour, its lingual cervical point clicked on the occlusal view, and the molars hung
// on their mesial points. Confirming an arch makes its initial teeth and stores its drawing.
class Stage31 : public StageInput {
public:
    enum Tool { kNoTool = 0, kIncisorTemplate = 1, kLeftMolar = 2, kRightMolar = 3, kFreehand = 4, kBone = 5 };
    enum Mode { kTracing = 0, kIdle = 4, kCervical = 5, kTracingBone = 6 };

    Stage31(Workspace& workspace, MainWindow& window);
    ~Stage31() override;

    // 0 upper, 1 lower: the objects worked on, the stage index, the upper teeth button.
    void Seleziona_Arcata(int arch);
    // Starts or restarts the arch: everything traced for it is dropped.
    void Avvio_Disegno();
    void Toolbar31_Comando(const QString& key);
    void Mostra_Denti_Superiori(bool shown);
    // x and y in drawing coordinates; button 1 left, 2 right.
    void Click_Disegno(int button, double x, double y);
    void Doppio_Click();
    void Azzera_Linea_Elastica();

    // Stores the arch in the case's state file, the data first and the arch's flag last; with
    // clearLater the later stages' flags are made "0" first.
    void Salva_Arcata(int arch, bool clearLater);
    // Replays the stored arch through the stage's own commands; false when it was never stored.
    bool Carica_Arcata(int arch);

    int Arch() const { return m_arch; }
    int CurrentTool() const { return m_tool; }
    int DrawingMode() const { return m_mode; }
    int ModifyMode() const { return m_modify; }
    const std::shared_ptr<Vista>& View() const { return m_view; }

    // The hints of the arch, shown while the hint button is down.
    std::function<void(int first, int last, const QString& title)> openHints;
    // The incisor displacement, once the lower arch is confirmed.
    std::function<void()> startNextStage;

    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y) override;
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, double x, double y) override;
    void DoubleClick() override;
    void Key(const QString& key, bool pressed) override;
    void Scrolled() override { Azzera_Linea_Elastica(); }

private:
    QAction* Button(const char* key) const;
    bool Pressed(const char* key) const;
    void Interblocchi_Toolbar31(const QString& key);
    void Leggi_Modalita_Modifica();
    void Leggi_Strumento();
    void Aggiorna_Pulsanti();
    void Inserisci_Molare(double x, double y);
    void Click_Profilo(int button, double x, double y);
    void Click_Osso(int button, double x, double y);
    void Click_Flesso(int button, double x, double y);
    void Trascina_Modifica(int button, double x, double y);
    void Linea_Elastica(double x, double y);
    void Conferma();
    // The vertex count reached: a tooth holds 32 points a contour, so a further one is refused.
    bool RefuseVertex(int count);
    void NoAnchor();
    QPointF WindowPoint(const Punto3D& p) const;

    Workspace& m_w;
    MainWindow& m_window;
    std::shared_ptr<Vista> m_view;
    int m_arch = 0;
    int m_tool = kNoTool;
    int m_modify = 0;
    int m_mode = kIdle;
    Molare* m_molar = nullptr;
    Punto3D m_anchor { 2e20, 2e20, 0 };
    Punto3D m_bandEnd;
    bool m_bandDrawn = false;
    bool m_dragging = false;
    double m_lastX = 0.0, m_lastY = 0.0;
};

} // namespace ByxOld

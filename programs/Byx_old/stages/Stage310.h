#pragma once

#include "programs/Byx_old/model/Primitives3D.h"
#include "programs/Byx_old/windows/MainWindow.h"

#include <array>
#include <functional>
#include <memory>

namespace ByxOld {

class Polilinea3D;
class Vista;
struct Workspace;

// The third stage: the incisors, and where growth or surgery is expected their bone bases, dragged
// from where they were drawn to where the treatment should bring them. A bone base carries its
// incisor, its molars and its occlusal picture; the status bar shows overbite, overjet and turns.
class Stage310 : public StageInput {
public:
    enum Selection { kNone = -1, kUpperIncisor = 0, kUpperBone = 1, kLowerIncisor = 2, kLowerBone = 3 };
    // The movement totals in the order they are stored.
    enum Total { kUpperBoneX, kUpperBoneY, kUpperToothX, kUpperToothY, kUpperTurn, kLowerBoneX, kLowerBoneY, kLowerToothX, kLowerToothY, kLowerTurn };

    Stage310(Workspace& workspace, MainWindow& window);
    ~Stage310() override;

    // Starts or restarts the stage from the drawn teeth: new final copies, zero totals.
    void Avvio_Spostamento();
    void Toolbar310_Comando(const QString& key);
    // The stage's section: the data first and the flag last; with clearLater the arch curves' flags
    // are made "0" first.
    void Salva_Spostamento(bool clearLater);
    // Replays the stored totals, bone moves before the incisors'; false when never stored.
    bool Carica_Spostamento();

    // The measure of a point against an outline: how much a detour through the point lengthens a
    // side, the smallest over the sides; 1e20 for fewer than two vertices.
    static double Distanza_Contorno(const Polilinea3D& outline, double x, double y);

    void Seleziona_Oggetto(double x, double y, double threshold);
    void Trasla_X(double dx);
    void Trasla_Y(double dy);
    void Ruota_Incisivo(double degrees);

    int Selected() const { return m_selection; }
    double TotalOf(Total t) const { return m_totals[t]; }
    const std::shared_ptr<Vista>& View() const { return m_view; }

    // Stage 320 from scratch, or with its stored steps replayed (1 the construction, 2 also the
    // adjustment and the placed teeth).
    std::function<void()> startNextStage;
    std::function<void(int steps)> startStoredNextStage;
    std::function<void(int first, int last, const QString& title)> openHints;

    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y) override;
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, double x, double y) override;
    void Key(const QString& key, bool pressed) override;

private:
    QAction* Button(const char* key) const;
    // Marks, guide line and projection of the arch follow its final incisor's incisal and cervical points.
    void FollowIncisor(int arch);
    void ShowBiteAndJet();
    void Press(int selection);

    Workspace& m_w;
    MainWindow& m_window;
    std::shared_ptr<Vista> m_view;
    int m_selection = kNone;
    std::array<double, 10> m_totals {};
    std::array<Punto3D, 2> m_reference;
    bool m_dragging = false;
    double m_lastX = 0.0, m_lastY = 0.0;
};

} // namespace ByxOld

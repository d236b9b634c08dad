#pragma once

#include "programs/Byx_old/model/Primitives3D.h"
#include "programs/Byx_old/stages/ArchCurve.h"
#include "programs/Byx_old/windows/MainWindow.h"

#include <array>
#include <functional>
#include <memory>

namespace ByxOld {

class Bitmap2D;
class Dente;
class Vista;
class X2D;
struct Workspace;

// The fourth stage: from one posterior segment drawn in a hemi-arch of an occlusal view, the two
// ideal arch curves (the segment's own arch and the other one), then their anterior curvature, the
// mirrored posterior end and a shift of all posterior segments.
class Stage320 : public StageInput {
public:
    Stage320(Workspace& workspace, MainWindow& window);
    ~Stage320() override;

    void EnterArchStage();
    void ArchToolbarKey(const QString& key);
    // A click at a drawing point.
    void ArchClick(double x, double y);
    // 5 the X-ray, 1 / 2 the upper view above / below its midline, 3 / 4 the lower view below /
    // above its midline, 0 elsewhere.
    int ArchHitRegion(double x, double y) const;
    void SetAnteriorCurvature(int step);
    void BuildArchCurves(bool refit);
    void TranslateArchSegments(int amount);
    // Replays the stored construction; false when there is none.
    bool ReplayArchConstruction();
    bool ReplayArchAdjustment();

    int FirstRegion() const { return m_firstRegion; }
    int MirrorRegion() const { return m_mirrorRegion; }
    bool Accepted() const { return m_accepted; }
    int CurvatureStep() const { return m_step; }
    int TranslationTotal() const { return m_translation; }
    const ArchCurve::Shape& Shape() const { return m_shape; }
    // The own curve is the upper arch's.
    bool OwnIsUpper() const { return m_mirrorRegion == 1 || m_mirrorRegion == 2; }

    // Reloads the case through every stored stage up to the accepted curves.
    std::function<void()> reloadStored;
    std::function<void()> startNextStage;
    std::function<void(int first, int last, const QString& title)> openHints;

    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y) override;
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, double x, double y) override;
    void Key(const QString& key, bool pressed) override;

private:
    QAction* Button(const char* key) const;
    void FirstPoint(int region, double x, double y);
    void SecondPoint(double x, double y);
    void AcceptArchSegment();
    void MoveMirrorEnd(double x, double y);
    void Reject();
    void Finish();
    void ExtendArchEnds();
    void SaveArchSegment();
    void SaveArchAdjustment();
    // The question asked when the segment comes within 6 mm of the incisal point; true for Yes.
    bool CloseToIncisorAccepted();
    // The opposite arch's y for an own y: 2.5 mm narrower for an upper own arch, wider for a lower one.
    double OppositeY(double y, double ownMidline, double oppositeMidline) const;
    double IncisalDistance() const;
    const Bitmap2D& OwnView() const;
    double OwnMidline(bool first) const;
    double OppositeMidline(bool first) const;
    double OwnIncisalX() const;
    double OppositeIncisalX() const;

    Workspace& m_w;
    MainWindow& m_window;
    std::shared_ptr<Vista> m_view;
    int m_firstRegion = 0;
    int m_mirrorRegion = 1;
    bool m_accepted = false;
    Punto3D m_p1, m_p2, m_p3;
    std::array<std::shared_ptr<Punto3D>, 65> m_own;
    std::array<std::shared_ptr<Punto3D>, 65> m_opposite;
    ArchCurve::Shape m_shape;
    int m_step = 0;
    int m_translation = 0;
    bool m_dragging = false;
    double m_lastX = 0.0, m_lastY = 0.0;
};

} // namespace ByxOld

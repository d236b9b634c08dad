/*
 * Turns one clicked posterior segment into two full arch curves, one for the arch it was drawn in
 * (the "own" arch) and one for the opposite arch. Clicks go through ArchClick, which collects the
 * first point, the second point and later the mirrored end; accepting the segment reflects it,
 * derives the opposite segments and fits the curves. Curvature and shift can then be adjusted
 * until Finish stores them and starts the next stage. The segments and curves live in the
 * workspace's shared objects, while clicked points, shape and totals are members here. Replay
 * feeds the stored points through the same click path, so the construction must be replayed and
 * accepted before the adjustment.
 */
#include "programs/Byx_old/stages/Stage320.h"

#include "programs/Byx_old/case/CaseIni.h"
#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/case/Workspace.h"
#include "programs/Byx_old/model/Vista.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"

#include <QAction>
#include <QCoreApplication>
#include <QScrollBar>
#include <QToolBar>

#include <cmath>

namespace ByxOld {

namespace {

const QString kBar = QStringLiteral("Toolbar320");
const QString kE320 = QStringLiteral("E320");

// Gives 0 for 0, so a point on the midline gets no offset and stays on the midline when carried to
// the other arch.
double SignOf(double v)
{
    return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0;
}

void ArchEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

Stage320::Stage320(Workspace& workspace, MainWindow& window)
    : m_w(workspace)
    , m_window(window)
    , m_view(std::make_shared<Vista>())
{
    // The points are allocated once and later overwritten in place; the curves' vertex lists hold
    // pointers to these same points.
    for (auto& p : m_own)
        p = std::make_shared<Punto3D>();
    for (auto& p : m_opposite)
        p = std::make_shared<Punto3D>();
}

Stage320::~Stage320() = default;

QAction* Stage320::Button(const char* key) const
{
    return m_window.Key(kBar, QString::fromLatin1(key));
}

// "Own" follows from the mirror region, which lies in the same view as the first click. Before any
// click it is 1, so the upper view counts as own.
const Bitmap2D& Stage320::OwnView() const
{
    return OwnIsUpper() ? *m_w.upper : *m_w.lower;
}

// The midline is a segment whose two ends may differ in y; the flag picks the y of p1 or of p2.
double Stage320::OwnMidline(bool first) const
{
    const Segmento3D& line = OwnIsUpper() ? *m_w.upperMidline : *m_w.lowerMidline;
    return first ? line.p1().Y : line.p2().Y;
}

double Stage320::OppositeMidline(bool first) const
{
    const Segmento3D& line = OwnIsUpper() ? *m_w.lowerMidline : *m_w.upperMidline;
    return first ? line.p1().Y : line.p2().Y;
}

double Stage320::OwnIncisalX() const
{
    return (OwnIsUpper() ? m_w.objects.upperIncisalOcclusal : m_w.objects.lowerIncisalOcclusal)->x0();
}

double Stage320::OppositeIncisalX() const
{
    return (OwnIsUpper() ? m_w.objects.lowerIncisalOcclusal : m_w.objects.upperIncisalOcclusal)->x0();
}

// Keeps the side and changes the distance to the midline by 2.5 mm. With scale 10, own midline 100
// and opposite midline 300, y = 40 lies 60 off; for an upper own arch that becomes 35 and gives
// 265, for a lower one 85 and gives 215.
double Stage320::OppositeY(double y, double ownMidline, double oppositeMidline) const
{
    const double off = 2.5 * m_w.scale;
    const double v = y - ownMidline;
    return oppositeMidline + SignOf(v) * (std::fabs(v) + (OwnIsUpper() ? -off : off));
}

// Millimetres from the segment's front end to the incisal point, positive while the segment lies
// at smaller x. An incisal x of 500, a front end at 440 and scale 10 give 6. A scale of 0 or less
// counts as 1, which avoids a division by zero.
double Stage320::IncisalDistance() const
{
    return (OwnIncisalX() - m_w.objects.construction->p1().X) / (m_w.scale > 0 ? m_w.scale : 1.0);
}

void Stage320::EnterArchStage()
{
    SharedObjects& o = m_w.objects;
    m_window.VScroll()->setValue(0);
    m_window.ShowStageBar(kBar);
    m_window.SetStageInput(this);
    Button("OK")->setChecked(false);
    Button("Bomb")->setChecked(false);
    for (const char* key : { "OK", "ArcataOK", "ArcataNO" })
        Button(key)->setEnabled(false);
    for (const char* key : { "Bomb", "TraslaS", "TraslaD", "Fine" })
        Button(key)->setVisible(false);
    m_window.Key(QStringLiteral("Toolbar300"), QStringLiteral("Init"))->setEnabled(true);
    // These objects belong to the workspace and outlive a pass through the stage, so what an
    // earlier pass left showing is hidden here.
    for (Drawable* d : std::initializer_list<Drawable*> { o.firstPoint.get(), o.secondPoint.get(), o.construction.get(), o.mirror.get(),
             o.opposite.get(), o.oppositeMirror.get(), o.ownArch.get(), o.oppositeArch.get(), o.hemiArchMark.get() })
        d->visibile = false;
    Reject();
    m_accepted = false;

    m_view->Reset();
    for (int arch = 0; arch < 2; ++arch) {
        ArchTeeth& t = m_w.teeth[arch];
        for (const std::shared_ptr<Drawable>& mark : std::initializer_list<std::shared_ptr<Drawable>> { t.cervicalMark, t.finalLeftMesial, t.finalRightMesial })
            if (mark)
                m_view->oggetti.push_back(mark);
        for (const std::shared_ptr<Dente>& tooth : { t.initialIncisor, t.finalIncisor, t.finalLeftMolar, t.finalRightMolar }) {
            if (!tooth)
                continue;
            if (!tooth->profilo->vertici.empty())
                tooth->SetVisibile(true);
            // Comes after SetVisibile so that these three parts end up hidden whatever that call
            // does to them.
            tooth->cRes->visibile = tooth->fle->visibile = tooth->bra->visibile = false;
            m_view->oggetti.push_back(tooth);
        }
        if (t.finalIncisor)
            t.finalIncisor->SetStato(1);
    }
    for (const std::shared_ptr<Drawable>& d : std::initializer_list<std::shared_ptr<Drawable>> { o.construction, o.mirror, o.opposite,
             o.oppositeMirror, o.firstPoint, o.secondPoint, o.hemiArchMark, o.ownArch, o.oppositeArch })
        m_view->oggetti.push_back(d);
    m_window.LinkVISTA(m_view);
    m_view->x0 = m_w.baseView.x0;
    m_view->y0 = m_w.baseView.y0;
    m_window.Redraw();
    // Index 4 stands while the segment is being drawn; accepting it raises the index to 5.
    m_w.stageIndex = 4;
    if (openHints)
        openHints(19, 20, TextTable::Text(80));
}

// The X-ray is tested first and wins where pictures overlap. The halves are split at the y of the
// midline's first end, and a point exactly on it counts as 2 in the upper view and 4 in the lower.
int Stage320::ArchHitRegion(double x, double y) const
{
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (m_w.xray->PInBitmap(fx, fy))
        return 5;
    if (m_w.upper->PInBitmap(fx, fy))
        return y < m_w.upperMidline->p1().Y ? 1 : 2;
    if (m_w.lower->PInBitmap(fx, fy))
        return y > m_w.lowerMidline->p1().Y ? 3 : 4;
    return 0;
}

// Converts window to drawing coordinates. The replay calls ArchClick directly, because the stored
// points are already in drawing coordinates.
void Stage320::MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, double x, double y)
{
    ArchClick(m_view->X_Assoluto(static_cast<float>(x), static_cast<float>(y)), m_view->Y_Assoluto(static_cast<float>(x), static_cast<float>(y)));
}

// The state decides what a click means. The first one fixes the hemi-arch; until acceptance, each
// further click in that region replaces the second point; a click in the mirrored region moves the
// mirrored end, unless the Bomb button is down and the mouse is bending the curve.
void Stage320::ArchClick(double x, double y)
{
    const int r = ArchHitRegion(x, y);
    if (m_firstRegion == 0) {
        if (r == 5)
            return;
        if (r >= 1 && r <= 4)
            FirstPoint(r, x, y);
        Button("ArcataNO")->setEnabled(true);
        m_window.Redraw();
    } else if (r == m_firstRegion && !m_accepted) {
        SecondPoint(x, y);
    } else if (r == m_mirrorRegion && !Button("Bomb")->isChecked()) {
        MoveMirrorEnd(x, y);
        m_window.Redraw();
    }
}

void Stage320::FirstPoint(int region, double x, double y)
{
    m_firstRegion = region;
    // Pairs each region with the other half of the same view: a first click in 3 gives mirror
    // region 4, hence a lower own arch. Index 0 is a filler.
    const int mirrors[] = { 0, 2, 1, 4, 3 };
    m_mirrorRegion = mirrors[region];
    const Bitmap2D& view = region <= 2 ? *m_w.upper : *m_w.lower;
    Cerchio2D& mark = *m_w.objects.hemiArchMark;
    mark.SetX0(view.X - view.dx() / 2 + 45);
    // Regions 1 and 4 are the halves with the smaller y, so their mark goes near the top edge and
    // the others' near the bottom edge.
    mark.SetY0(region == 1 || region == 4 ? view.Y - view.dy() / 2 + 45 : view.Y + view.dy() / 2 - 90);
    mark.visibile = true;
    m_p1 = Punto3D(x, y, 0);
    m_w.objects.firstPoint->SetX0(x);
    m_w.objects.firstPoint->SetY0(y);
    m_w.objects.firstPoint->visibile = true;
}

bool Stage320::CloseToIncisorAccepted()
{
    return Zelk::Components::UserDialogs::Current().AskYesNo(
        &m_window, TextTable::Text(95), TextTable::Text(96) + QStringLiteral("\n\r") + TextTable::Text(97));
}

void Stage320::SecondPoint(double x, double y)
{
    m_p2 = Punto3D(x, y, 0);
    Segmento3D& s = *m_w.objects.construction;
    // The anterior end first, whichever way the segment was drawn.
    const Punto3D& front = m_p2.X >= m_p1.X ? m_p2 : m_p1;
    // The comparison is repeated with the results swapped, so that equal x values still yield two
    // different ends.
    const Punto3D& back = m_p2.X >= m_p1.X ? m_p1 : m_p2;
    s.p1() = Punto3D(front.X, front.Y, 0);
    s.p2() = Punto3D(back.X, back.Y, 0);
    // On refusal the stored state is reloaded and the method stops, so the segment is neither
    // shown nor offered for acceptance.
    if (IncisalDistance() < 6 && !CloseToIncisorAccepted()) {
        if (reloadStored)
            reloadStored();
        return;
    }
    m_w.objects.firstPoint->visibile = false;
    s.visibile = true;
    m_window.Redraw();
    Button("ArcataOK")->setEnabled(true);
}

// Derives the other three segments from the construction segment, fits the curves and stores the
// clicked points. It runs for the user's button, for "Fine" and during a replay.
void Stage320::AcceptArchSegment()
{
    // A reload with no stored construction has no segment to accept.
    if (m_firstRegion == 0)
        return;
    SharedObjects& o = m_w.objects;
    const Segmento3D& s = *o.construction;
    Segmento3D& m = *o.mirror;
    const double own1 = OwnMidline(true), own2 = OwnMidline(false);
    // Reflection about the midline: with the midline at 100, y = 40 becomes 160.
    m.p1() = Punto3D(s.p1().X, 2 * own1 - s.p1().Y, 0);
    m.p2() = Punto3D(s.p2().X, 2 * own1 - s.p2().Y, 0);
    m.visibile = true;
    m_accepted = true;
    const double opp1 = OppositeMidline(true), opp2 = OppositeMidline(false);
    o.opposite->p1() = Punto3D(s.p1().X, OppositeY(s.p1().Y, own1, opp1), 0);
    o.opposite->p2() = Punto3D(s.p2().X, OppositeY(s.p2().Y, own2, opp2), 0);
    o.oppositeMirror->p1() = Punto3D(m.p1().X, OppositeY(m.p1().Y, own1, opp1), 0);
    o.oppositeMirror->p2() = Punto3D(m.p2().X, OppositeY(m.p2().Y, own2, opp2), 0);
    o.opposite->visibile = o.oppositeMirror->visibile = true;
    BuildArchCurves(true);
    Button("OK")->setEnabled(true);
    Button("ArcataNO")->setEnabled(false);
    Button("ArcataOK")->setEnabled(false);
    for (const char* key : { "Bomb", "TraslaS", "TraslaD" })
        Button(key)->setVisible(true);
    SaveArchSegment();
    const QString file = StateFile(m_w);
    const auto flag = [&](const char* section, const char* key) {
        return CaseIni::Leggi_Numero_Ini(QString::fromLatin1(section), QString::fromLatin1(key), 0, file) != 0;
    };
    // Follows the save above, which has just set E320's WS_ID1; the button therefore depends in
    // practice on the two neighbouring stages' flags.
    Button("Fine")->setVisible(flag("E330", "WS_ID") && flag("E320", "WS_ID1") && flag("E310", "WS_ID"));
    m_w.stageIndex = 5;
    if (openHints)
        openHints(21, 23, TextTable::Text(120));
    // A reopened case shows and keeps the stored mirrored end and curvature, which the accept
    // above has just rebuilt from the construction segment alone.
    if (m_w.replaying) {
        // A point at 0, 0 means that no mirrored end was stored.
        if (m_p3.X != 0.0 || m_p3.Y != 0.0)
            MoveMirrorEnd(m_p3.X, m_p3.Y);
        // The flag can still be read here because the save leaves it alone during a replay. The
        // curvature goes last, since the fit made during the accept would overwrite it.
        if (CaseIni::Leggi_Numero_Ini(kE320, QStringLiteral("WS_ID2"), 0, file) != 0)
            SetAnteriorCurvature(static_cast<int>(std::lround(CaseIni::Leggi_Numero_Ini(kE320, QStringLiteral("Bombe"), 0, file))));
    }
}

// Moves the rear end of the mirrored segment, but only while it stays behind the other end. The
// clicked point is kept and stored in either case, and a replay passes it through the same test.
void Stage320::MoveMirrorEnd(double x, double y)
{
    m_p3 = Punto3D(x, y, 0);
    Segmento3D& m = *m_w.objects.mirror;
    const bool firstIsBack = m.p1().X <= m.p2().X;
    Punto3D& back = firstIsBack ? m.p1() : m.p2();
    const Punto3D& other = firstIsBack ? m.p2() : m.p1();
    if (x < other.X) {
        back.X = x;
        back.Y = y;
    }
    Segmento3D& mo = *m_w.objects.oppositeMirror;
    mo.p2().X = m.p2().X;
    mo.p2().Y = OppositeY(m.p2().Y, OwnMidline(false), OppositeMidline(true));
    SaveArchSegment();
}

// Back to waiting for a first point. The mirror region and the fitted shape keep their old values
// until the next first click and the next fit.
void Stage320::Reject()
{
    m_firstRegion = 0;
    m_accepted = false;
    m_step = 0;
    m_p1 = m_p2 = m_p3 = Punto3D(0, 0, 0);
    m_translation = 0;
    m_w.objects.construction->visibile = false;
    Button("ArcataOK")->setEnabled(false);
    m_window.Redraw();
}

// The step counts thousandths of B, so 150 gives 0.15. The curves are built without a fit, because
// fitting would replace the B just set.
void Stage320::SetAnteriorCurvature(int step)
{
    m_step = step;
    m_shape.B = step / 1000.0;
    BuildArchCurves(false);
}

// Builds both curves from 65 points each, with index 32 on the midline. Shape values are in
// hundredths of drawing coordinates, hence the factors of 100. With refit the whole shape, B
// included, is taken from the segment's front end; without it the current shape is used.
void Stage320::BuildArchCurves(bool refit)
{
    SharedObjects& o = m_w.objects;
    const Segmento3D& s = *o.construction;
    const double yOwn = OwnMidline(true), yOpp = OppositeMidline(true);
    const double xInc = OwnIncisalX(), xOpp = OppositeIncisalX();
    if (refit)
        m_shape = ArchCurve::Fit((yOwn - s.p1().Y) / 100, (xInc - s.p1().X) / 100);
    const double w = (yOwn - s.p1().Y) / 100;
    const double dX = xInc - xOpp;
    const double off = 2.5 * m_w.scale;
    const double e = std::exp(1.0);
    const bool upper = OwnIsUpper();
    for (int i = 0; i <= 32; ++i) {
        // Runs from the midline to the front end of the segment. With the midline at 300 and that
        // end at y = 100, w is 2; i = 16 gives u = 1 and the pair y = 200 and y = 400. Index 64
        // thus lies on the segment's side, index 0 on the mirrored one.
        const double u = w * i / 32;
        const double x = xInc - 100 * std::fabs(ArchCurve::Depth(u, m_shape));
        *m_own[32 + i] = Punto3D(x, yOwn - 100 * u, 0);
        *m_own[32 - i] = Punto3D(x, yOwn + 100 * u, 0);
        // Blends from 1 at the midline to 0 at the ends, with about 0.62 at i = 16. The opposite
        // curve takes the full incisal shift in front and none at the ends, while its 2.5 mm
        // change of width grows the other way, so that it meets the opposite segments there.
        const double k = (e - std::exp(i / 32.0)) / (e - 1);
        for (const int index : { 32 + i, 32 - i }) {
            const Punto3D& q = *m_own[index];
            const double v = q.Y - yOwn;
            const double moved = SignOf(v) * (std::fabs(v) + (upper ? -off : off) * (1 - k));
            *m_opposite[index] = Punto3D(q.X - dX * k, yOpp + moved, 0);
        }
    }
    auto& own = o.ownArch->vertici;
    auto& opposite = o.oppositeArch->vertici;
    own.clear();
    opposite.clear();
    // True when the segment was drawn in the half with the larger y. Either order makes the curve
    // run from larger to smaller y: a rear segment end, the 65 points, the other rear end, 67
    // vertices in all.
    const bool descending = m_mirrorRegion == 1 || m_mirrorRegion == 4;
    own.push_back(descending ? s.P2Shared() : o.mirror->P2Shared());
    opposite.push_back(descending ? o.opposite->P2Shared() : o.oppositeMirror->P2Shared());
    for (int n = 0; n <= 64; ++n) {
        const int i = descending ? 64 - n : n;
        own.push_back(m_own[i]);
        opposite.push_back(m_opposite[i]);
    }
    own.push_back(descending ? o.mirror->P2Shared() : s.P2Shared());
    opposite.push_back(descending ? o.oppositeMirror->P2Shared() : o.opposite->P2Shared());
    o.ownArch->visibile = o.oppositeArch->visibile = true;
    for (Segmento3D* segment : { o.construction.get(), o.mirror.get(), o.opposite.get(), o.oppositeMirror.get() })
        segment->visibile = false;
    m_window.Redraw();
}

void Stage320::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, double x, double y)
{
    const bool left = (buttons & Qt::LeftButton) != 0;
    // The first move with the left button down only records the position, so a drag does not start
    // with a jump from an old one.
    if (left && !m_dragging) {
        m_dragging = true;
        m_lastX = x;
        m_lastY = y;
        return;
    }
    if (!buttons) {
        m_dragging = false;
        return;
    }
    if (!m_dragging)
        return;
    const double dx = x - m_lastX, dy = y - m_lastY;
    m_lastX = x;
    m_lastY = y;
    const double wx = m_view->X_Assoluto(static_cast<float>(x), static_cast<float>(y));
    const double wy = m_view->Y_Assoluto(static_cast<float>(x), static_cast<float>(y));
    // The distances are measured from the previous move event, not from the press, so movement of
    // 5 or less per event leaves the curvature alone.
    if ((std::fabs(dx) > 5 || std::fabs(dy) > 5) && Button("Bomb")->isChecked() && m_accepted
        && OwnView().PInBitmap(static_cast<float>(wx), static_cast<float>(wy))) {
        // To the right widens the front of the arch, to the left narrows it.
        if (dx > 5 && m_step >= -299)
            m_step -= 50;
        // Steps of 50 from 0 stop at 300 one way and, through the test above, at -300 the other.
        if (dx < -5 && m_step < 300)
            m_step += 50;
        SetAnteriorCurvature(m_step);
    }
}

// Shifts all four segments along x, a positive amount towards the incisor. The distance is taken
// before the shift: below 5 mm it is refused, from 5 to below 6 mm the user is asked. The other
// way it stops once the front end has left the own view.
void Stage320::TranslateArchSegments(int amount)
{
    const double d = IncisalDistance();
    if (amount > 0) {
        if (d < 5)
            return;
        if (d < 6 && !CloseToIncisorAccepted())
            return;
    } else {
        const Punto3D& front = m_w.objects.construction->p1();
        if (m_firstRegion >= 1 && m_firstRegion <= 4 && !OwnView().PInBitmap(static_cast<float>(front.X), static_cast<float>(front.Y)))
            return;
    }
    SharedObjects& o = m_w.objects;
    for (Segmento3D* segment : { o.construction.get(), o.mirror.get(), o.opposite.get(), o.oppositeMirror.get() })
        segment->TraslaX(amount);
    m_translation += amount;
    // Nearer than 6 mm the curves keep their last shape. The refit also takes B anew, which is why
    // the replay applies the shift before the curvature.
    if (IncisalDistance() >= 6)
        BuildArchCurves(true);
}

void Stage320::Key(const QString& key, bool)
{
    ArchToolbarKey(key);
}

void Stage320::ArchToolbarKey(const QString& key)
{
    if (key == QLatin1String("ArcataOK"))
        AcceptArchSegment();
    else if (key == QLatin1String("ArcataNO"))
        Reject();
    else if (key == QLatin1String("TraslaS"))
        TranslateArchSegments(-20);
    else if (key == QLatin1String("TraslaD"))
        TranslateArchSegments(20);
    else if (key == QLatin1String("OK"))
        Finish();
    else if (key == QLatin1String("Fine")) {
        // Accepting again rebuilds the curves and clears the adjustment flag; Finish then sets
        // that flag again.
        AcceptArchSegment();
        Finish();
        m_window.Redraw();
    }
}

// The adjustment is stored from the shape and the shift total, so the extension of the curve ends
// that follows does not enter the file.
void Stage320::Finish()
{
    SaveArchAdjustment();
    ExtendArchEnds();
    m_window.Bar(kBar)->hide();
    if (startNextStage)
        startNextStage();
}

void Stage320::ExtendArchEnds()
{
    // The further left of the two pictures' left edges, so that both curves end at the same x.
    const double l = std::min(m_w.upper->X - m_w.upper->latoCopiaX / 2, m_w.lower->X - m_w.lower->latoCopiaX / 2);
    for (Polilinea3D* curve : { m_w.objects.ownArch.get(), m_w.objects.oppositeArch.get() }) {
        auto& v = curve->vertici;
        if (v.size() < 2)
            continue;
        // Each end slides along its last side out to x = L.
        for (const auto& ends : { std::make_pair(v[0], v[1]), std::make_pair(v[v.size() - 1], v[v.size() - 2]) }) {
            Punto3D& end = *ends.first;
            const Punto3D& inner = *ends.second;
            // With the end at (200, 80), its neighbour at (300, 100) and l = 100, y drops by 20 to
            // 60. A vertical side has no slope to follow, so its y stays and the division by zero
            // is avoided.
            if (end.X != inner.X)
                end.Y += (l - end.X) * (end.Y - inner.Y) / (end.X - inner.X);
            end.X = l;
        }
    }
}

// Stores the clicked points rather than the segments, because the replay feeds them back as
// clicks. A changed construction invalidates the stored adjustment, except in a replay, which
// still has to read it.
void Stage320::SaveArchSegment()
{
    const QString file = StateFile(m_w);
    if (!m_w.replaying)
        CaseIni::Azzera_Flag(kE320, { QStringLiteral("WS_ID2") }, file);
    std::vector<std::pair<QString, QString>> keys;
    const std::pair<const char*, const Punto3D*> points[] = { { "P1", &m_p1 }, { "P2", &m_p2 }, { "P3", &m_p3 } };
    for (const auto& p : points) {
        keys.emplace_back(QStringLiteral("DefArcate_%1X").arg(QLatin1String(p.first)), CaseIni::NumberText(p.second->X));
        keys.emplace_back(QStringLiteral("DefArcate_%1Y").arg(QLatin1String(p.first)), CaseIni::NumberText(p.second->Y));
    }
    keys.emplace_back(QStringLiteral("WS_ID1"), QStringLiteral("1"));
    if (!CaseIni::Scrivi_Sezione(kE320, keys, file))
        Zelk::Utils::Log("Byx_old: the arch construction could not be stored in %s", qPrintable(file));
}

void Stage320::SaveArchAdjustment()
{
    const QString file = StateFile(m_w);
    // B is stored as whole thousandths, the unit SetAnteriorCurvature takes, so a fitted B is
    // rounded to three decimals.
    const std::vector<std::pair<QString, QString>> keys = { { QStringLiteral("Bombe"), CaseIni::NumberText(std::round(m_shape.B * 1000)) },
        { QStringLiteral("TraslazioneArcate"), CaseIni::NumberText(m_translation) }, { QStringLiteral("WS_ID2"), QStringLiteral("1") } };
    if (!CaseIni::Scrivi_Sezione(kE320, keys, file))
        Zelk::Utils::Log("Byx_old: the arch adjustment could not be stored in %s", qPrintable(file));
}

// The stage is entered even when false is returned, leaving it ready for a new first point. On
// true the segment is drawn but not yet accepted; that step is left to the caller.
bool Stage320::ReplayArchConstruction()
{
    EnterArchStage();
    const QString file = StateFile(m_w);
    const auto number = [&](const char* key) { return CaseIni::Leggi_Numero_Ini(kE320, QString::fromLatin1(key), 0, file); };
    if (number("WS_ID1") == 0 || number("DefArcate_P1X") == 0 || number("DefArcate_P1Y") == 0)
        return false;
    // All points are read before the first click, since a click in the mirrored region writes the
    // points back to the file.
    const double p[6] = { number("DefArcate_P1X"), number("DefArcate_P1Y"), number("DefArcate_P2X"), number("DefArcate_P2Y"),
        number("DefArcate_P3X"), number("DefArcate_P3Y") };
    for (int i = 0; i < 3; ++i) {
        ArchClick(p[2 * i], p[2 * i + 1]);
        ArchEvents();
    }
    // The stored mirrored end is applied once the segment is accepted.
    m_p3 = Punto3D(p[4], p[5], 0);
    return true;
}

// Needs the accepted construction, as it moves the segments built there. The shift is applied in
// one go without the distance questions, and the total is set rather than added to.
bool Stage320::ReplayArchAdjustment()
{
    const QString file = StateFile(m_w);
    if (CaseIni::Leggi_Numero_Ini(kE320, QStringLiteral("WS_ID2"), 0, file) == 0)
        return false;
    const int t = static_cast<int>(std::lround(CaseIni::Leggi_Numero_Ini(kE320, QStringLiteral("TraslazioneArcate"), 0, file)));
    if (t != 0) {
        SharedObjects& o = m_w.objects;
        for (Segmento3D* segment : { o.construction.get(), o.mirror.get(), o.opposite.get(), o.oppositeMirror.get() })
            segment->TraslaX(t);
        m_translation = t;
        BuildArchCurves(true);
    }
    const double b = CaseIni::Leggi_Numero_Ini(kE320, QStringLiteral("Bombe"), 0, file);
    // A stored 0 leaves the curvature as it stands.
    if (b != 0)
        SetAnteriorCurvature(static_cast<int>(std::lround(b)));
    return true;
}

} // namespace ByxOld

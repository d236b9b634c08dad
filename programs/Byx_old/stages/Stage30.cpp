/*
 * Lines up the occlusal pictures with the X-ray from four marks the user clicks. The work is a
 * state machine in the workspace's alignmentPhase: 1 takes the two upper marks, 2 the two lower
 * ones, 3 allows the sideways nudge, and 0 means no alignment is going on. Left clicks place marks
 * and a right click confirms the phase. Finishing stores the stage, takes a snapshot of marks and
 * guides and starts the next stage. Loading a stored stage replays the same clicks and
 * confirmations, so Avvio_Allineamento has to come first in both cases.
 */
#include "programs/Byx_old/stages/Stage30.h"

#include "programs/Byx_old/case/CaseIni.h"
#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/case/Workspace.h"
#include "programs/Byx_old/model/Rounding.h"
#include "programs/Byx_old/windows/DrawingArea.h"
#include "programs/Byx_old/windows/ToothPicker.h"

#include "zelk/utils/Log.h"

#include <QAction>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolBar>

#include <cmath>

namespace ByxOld {

namespace {

const QString kSection = QStringLiteral("E30");

// Lets repaints and other queued events run between replay steps, while mouse and keyboard input
// is held back so that it cannot mix with the replayed clicks.
void RunPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

Stage30::Stage30(Workspace& workspace, MainWindow& window)
    : m_w(workspace)
    , m_window(window)
{
}

// The nudge and finish buttons go on and off together; they are on once both lower marks are
// confirmed, in phase 3.
void Stage30::EnableFinish(bool on)
{
    for (const char* key : { "ShiftL", "ShiftR", "OK" })
        m_window.Key(QStringLiteral("Toolbar30"), QString::fromLatin1(key))->setEnabled(on);
}

void Stage30::Avvio_Allineamento()
{
    m_window.setWindowTitle(WindowTitle(m_w));
    m_window.Open_();
    m_window.VScroll()->setValue(0);
    EnableFinish(false);
    m_window.Key(QStringLiteral("Toolbar300"), QStringLiteral("Init"))->setEnabled(true);
    m_window.LinkVISTA(nullptr);
    m_window.SetStageInput(this);
    m_window.ShowStageBar(QStringLiteral("Toolbar30"));
    m_window.Grid1()->hide();
    m_window.UpperPicker()->hide();
    m_window.LowerPicker()->hide();
    SharedObjects& o = m_w.objects;
    // Visibility doubles as the record that a mark was placed, and Conferma_Allineamento tests it,
    // so the marks have to start hidden.
    for (Drawable* mark : std::initializer_list<Drawable*> { o.upperIncisalOcclusal.get(), o.upperIncisalXray.get(),
             o.lowerIncisalXray.get(), o.lowerIncisalOcclusal.get(), o.upperIncisalLine.get(), o.lowerIncisalLine.get() })
        mark->visibile = false;
    Vista& base = m_w.baseView;
    base.Reset();
    base.oggetti = { m_w.upper, m_w.xray, m_w.lower, m_w.xrayLine, m_w.upperMidline, m_w.lowerMidline, o.upperIncisalLine,
        o.lowerIncisalLine, o.upperIncisalOcclusal, o.upperIncisalXray, o.lowerIncisalXray, o.lowerIncisalOcclusal };
    base.x0 = base.y0 = 0;
    base.destinazione = &m_window.Picture1()->Box();
    m_window.Redraw();
    // Clicks are taken in phases 1 and 2 alone, so setting the phase is what opens the stage to
    // input.
    m_w.alignmentPhase = 1;
    m_w.stageIndex = 0;
    if (openHints)
        openHints(0, 1, TextTable::Text(76));
}

// Compares the height alone, so a click beside the picture at its height counts too. Y is the
// middle: with Y 300 and a height of 100, values strictly between 250 and 350 pass.
bool Stage30::InBand(const Bitmap2D& picture, double y) const
{
    return picture.Y - picture.latoCopiaY / 2 < y && y < picture.Y + picture.latoCopiaY / 2;
}

void Stage30::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y)
{
    const double wx = m_w.baseView.X_Assoluto(static_cast<float>(x), static_cast<float>(y));
    const double wy = m_w.baseView.Y_Assoluto(static_cast<float>(x), static_cast<float>(y));
    if (button == Qt::LeftButton)
        Click_Allineamento(wx, wy);
    else if (button == Qt::RightButton)
        Conferma_Allineamento();
}

void Stage30::Click_Allineamento(double x, double y)
{
    SharedObjects& o = m_w.objects;
    // Clicking again before confirming moves the mark, since nothing checks whether it was already
    // placed.
    if (m_w.alignmentPhase == 1) {
        const auto place = [&](X2D& mark) {
            mark.SetX0_0(x);
            mark.SetY0_0(y);
            mark.visibile = true;
            m_window.Redraw();
        };
        if (InBand(*m_w.upper, y))
            place(*o.upperIncisalOcclusal);
        if (InBand(*m_w.xray, y))
            place(*o.upperIncisalXray);
    } else if (m_w.alignmentPhase == 2) {
        Segmento3D& guide = *o.lowerIncisalLine;
        // The first of the pair moves the guide line; the second one snaps to it.
        const auto place = [&](X2D& mark, const X2D& other) {
            // Once the other mark is there, this one takes the guide's X and keeps just the
            // clicked height, so both lower marks stay on one vertical.
            if (other.visibile) {
                mark.SetX0_0(guide.p1().X);
            } else {
                mark.SetX0_0(x);
                // Both ends get the same X, which keeps the guide vertical.
                guide.p1().X = guide.p2().X = x;
            }
            mark.SetY0_0(y);
            mark.visibile = true;
            m_window.Redraw();
        };
        if (InBand(*m_w.xray, y))
            place(*o.lowerIncisalXray, *o.lowerIncisalOcclusal);
        if (InBand(*m_w.lower, y))
            place(*o.lowerIncisalOcclusal, *o.lowerIncisalXray);
    }
}

// Moves the phase on by one when its two marks are visible and otherwise leaves everything as it
// is. In phase 3 it has the same effect as the OK button, and in phase 0 it merely redraws.
void Stage30::Conferma_Allineamento()
{
    SharedObjects& o = m_w.objects;
    switch (m_w.alignmentPhase) {
    case 1: {
        if (!o.upperIncisalOcclusal->visibile || !o.upperIncisalXray->visibile)
            return;
        // The offset between the two upper marks, rounded to a whole number: marks at 520.4 and
        // 500 give 20, and the upper picture goes 20 to the left.
        const double m = RoundEven(o.upperIncisalOcclusal->x0() - o.upperIncisalXray->x0());
        m_w.upper->SetX_0(m_w.upper->X - m);
        // The lower picture follows by the same amount plus dxA, the offset its guide line gets
        // below as well.
        m_w.lower->SetX_0(m_w.lower->X - m + m_w.dxA);
        const double s2 = o.upperIncisalXray->x0();
        const double lineY = m_w.xrayLine->p1().Y;
        o.upperIncisalLine->p1() = Punto3D(s2, 0, 0);
        // Y grows downwards: the upper guide runs from the top to 100 below the X-ray line, the
        // lower one from 100 above that line to the height H.
        o.upperIncisalLine->p2() = Punto3D(s2, lineY + 100, 0);
        o.lowerIncisalLine->p1() = Punto3D(s2 + m_w.dxA, lineY - 100, 0);
        o.lowerIncisalLine->p2() = Punto3D(s2 + m_w.dxA, m_w.H, 0);
        // Puts the occlusal mark exactly on the X-ray mark's X, which also takes up the fraction
        // lost in rounding m.
        o.upperIncisalOcclusal->SetX0(s2);
        o.upperIncisalLine->visibile = true;
        m_w.alignmentPhase = 2;
        EnableFinish(false);
        // The lower view, below the window at the start, is where the next point goes.
        m_window.ScrollToShow(m_w.lower->Y - m_w.lower->latoCopiaY / 2, m_w.lower->Y + m_w.lower->latoCopiaY / 2);
        m_window.Redraw();
        break;
    }
    case 2:
        if (!o.lowerIncisalXray->visibile || !o.lowerIncisalOcclusal->visibile)
            return;
        // The lower guide was already moved by the clicks, but it is not shown until both marks
        // are confirmed.
        o.lowerIncisalLine->visibile = true;
        m_w.alignmentPhase = 3;
        EnableFinish(true);
        m_window.Redraw();
        break;
    case 3:
        Fine_Allineamento();
        m_window.Redraw();
        break;
    default:
        m_window.Redraw();
        break;
    }
}

// Shifts add up in the lower picture's X, and Salva_Allineamento stores X less x_0, so the total
// survives without a counter of its own.
void Stage30::Sposta_Vista_Inferiore(int d)
{
    m_w.lower->X += d;
    m_window.Redraw();
}

void Stage30::Key(const QString& key, bool)
{
    if (key == QLatin1String("ShiftL"))
        Sposta_Vista_Inferiore(-5);
    else if (key == QLatin1String("ShiftR"))
        Sposta_Vista_Inferiore(5);
    else if (key == QLatin1String("OK"))
        Fine_Allineamento();
}

// Stores first, then takes the snapshot and closes the phase before the next stage starts, so that
// stage finds the alignment complete and phase 0.
void Stage30::Fine_Allineamento()
{
    // A replay writes this stage again but keeps the completion flags of the later stages, which
    // would otherwise have to be worked through anew.
    Salva_Allineamento(!m_w.replaying);
    const SharedObjects& o = m_w.objects;
    const X2D* marks[] = { o.upperIncisalOcclusal.get(), o.upperIncisalXray.get(), o.lowerIncisalXray.get(), o.lowerIncisalOcclusal.get() };
    float* snapshot = m_w.alignmentSnapshot;
    for (int i = 0; i < 4; ++i) {
        // The snapshot holds 16 floats: x and y of the four marks in 0 to 7, then both ends of the
        // upper guide in 8 to 11 and of the lower guide in 12 to 15.
        snapshot[2 * i] = static_cast<float>(marks[i]->x0());
        snapshot[2 * i + 1] = static_cast<float>(marks[i]->y0());
    }
    const Segmento3D* guides[] = { o.upperIncisalLine.get(), o.lowerIncisalLine.get() };
    for (int i = 0; i < 2; ++i) {
        snapshot[8 + 4 * i] = static_cast<float>(guides[i]->p1().X);
        snapshot[9 + 4 * i] = static_cast<float>(guides[i]->p1().Y);
        snapshot[10 + 4 * i] = static_cast<float>(guides[i]->p2().X);
        snapshot[11 + 4 * i] = static_cast<float>(guides[i]->p2().Y);
    }
    m_w.alignmentPhase = 0;
    m_window.Bar(QStringLiteral("Toolbar30"))->hide();
    if (startNextStage)
        startNextStage();
    m_window.Redraw();
}

void Stage30::Salva_Allineamento(bool clearLater)
{
    const QString file = StateFile(m_w);
    const SharedObjects& o = m_w.objects;
    const std::pair<const char*, const X2D*> marks[] = { { "MarkS1", o.upperIncisalOcclusal.get() }, { "MarkS2", o.upperIncisalXray.get() },
        { "MarkI1", o.lowerIncisalXray.get() }, { "MarkI2", o.lowerIncisalOcclusal.get() } };
    // The later stages are invalid before this one is stored anew; then the data and the flag last,
    // in one write, so a stage marked complete always has its data.
    if (clearLater) {
        CaseIni::Azzera_Flag(QStringLiteral("E31"), { QStringLiteral("WS_ID1"), QStringLiteral("WS_ID2") }, file);
        CaseIni::Azzera_Flag(QStringLiteral("E310"), { QStringLiteral("WS_ID") }, file);
        CaseIni::Azzera_Flag(QStringLiteral("E320"), { QStringLiteral("WS_ID1"), QStringLiteral("WS_ID2") }, file);
    }
    std::vector<std::pair<QString, QString>> keys;
    for (const auto& mark : marks) {
        // Marks are stored by x0_0 and y0_0, the same pair a click sets, so that
        // Carica_Allineamento can hand them back as clicks.
        keys.emplace_back(QLatin1String(mark.first) + QStringLiteral("_X"), CaseIni::NumberText(mark.second->x0_0()));
        keys.emplace_back(QLatin1String(mark.first) + QStringLiteral("_Y"), CaseIni::NumberText(mark.second->y0_0()));
    }
    keys.emplace_back(QStringLiteral("AggiustamentoOI_X"), CaseIni::NumberText(m_w.lower->X - m_w.lower->x_0()));
    keys.emplace_back(QStringLiteral("Posiz_OS"), CaseIni::NumberText(m_w.upper->X));
    keys.emplace_back(QStringLiteral("Posiz_OI"), CaseIni::NumberText(m_w.lower->X));
    keys.emplace_back(QStringLiteral("WS_ID"), QStringLiteral("1"));
    // A failed write is logged and the stage still goes on with the alignment held in memory.
    if (!CaseIni::Scrivi_Sezione(kSection, keys, file))
        Zelk::Utils::Log("Byx_old: the view alignment could not be stored in %s", qPrintable(file));
}

// Rebuilds the stage through the ordinary handlers instead of setting positions directly, so
// pictures, marks and guides come out as after manual work. It ends in phase 3 without calling
// Fine_Allineamento.
bool Stage30::Carica_Allineamento()
{
    const QString file = StateFile(m_w);
    // A missing flag reads as 0, the default passed here, and counts as never completed.
    if (CaseIni::Leggi_Numero_Ini(kSection, QStringLiteral("WS_ID"), 0, file) == 0)
        return false;
    // The stored values are read before the case is loaded again, which may move the folder.
    const auto number = [&](const char* key) { return CaseIni::Leggi_Numero_Ini(kSection, QString::fromLatin1(key), 0, file); };
    const double s1x = number("MarkS1_X"), s1y = number("MarkS1_Y"), s2x = number("MarkS2_X"), s2y = number("MarkS2_Y");
    const double i1x = number("MarkI1_X"), i1y = number("MarkI1_Y"), i2x = number("MarkI2_X"), i2y = number("MarkI2_Y");
    const double nudge = number("AggiustamentoOI_X");
    if (reloadProject && !reloadProject())
        return false;
    Avvio_Allineamento();
    Click_Allineamento(s1x, s1y);
    Click_Allineamento(s2x, s2y);
    RunPendingEvents();
    // The upper marks must be confirmed before the lower clicks, because phase 1 would take those
    // for upper marks or ignore them.
    Conferma_Allineamento();
    RunPendingEvents();
    Click_Allineamento(i1x, i1y);
    RunPendingEvents();
    // The second lower mark snaps to the guide set by the first, so of its stored pair the height
    // is what counts.
    Click_Allineamento(i2x, i2y);
    RunPendingEvents();
    Conferma_Allineamento();
    RunPendingEvents();
    // The nudge comes last, since confirming phase 1 sets the lower picture's position.
    Sposta_Vista_Inferiore(static_cast<int>(RoundEven(nudge)));
    return true;
}

} // namespace ByxOld

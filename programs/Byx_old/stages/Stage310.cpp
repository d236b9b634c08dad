/*
 * Lets the user shift and turn the incisors of both arches, or shift a whole bone base, starting
 * from the teeth drawn earlier. A mouse press picks the nearest outline, and dragging then moves
 * or turns it according to the checked tool button. Each movement drags the guide marks along and
 * adds to ten running totals. Those totals are what gets stored: loading starts the stage afresh
 * and replays them through the same movement methods. Avvio_Spostamento must therefore run before
 * any movement, since it creates the final teeth and zeroes the totals.
 */
#include "programs/Byx_old/stages/Stage310.h"

#include "programs/Byx_old/case/CaseIni.h"
#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/case/Workspace.h"
#include "programs/Byx_old/model/Vista.h"
#include "programs/older/NumberText.h"

#include "zelk/utils/Log.h"

#include <QAction>
#include <QCoreApplication>
#include <QStatusBar>
#include <QToolBar>

#include <cmath>

namespace ByxOld {

namespace {

const QString kBar = QStringLiteral("Toolbar310");
const QString kE310 = QStringLiteral("E310");

// The position in this list is the index into m_totals, both when saving and when loading. The
// order has to match the index constants, or a value would be stored under another movement's key.
const char* const kTotalKeys[] = { "Traslaz_Dentosso_Sup_X", "Traslaz_Dentosso_Sup_Y", "Traslaz_Dente_Sup_X", "Traslaz_Dente_Sup_Y",
    "Rotazione_Dente_Sup", "Traslaz_Dentosso_Inf_X", "Traslaz_Dentosso_Inf_Y", "Traslaz_Dente_Inf_X", "Traslaz_Dente_Inf_Y",
    "Rotazione_Dente_Inf" };

double Distance(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

// A copy of a drawn tooth, or an empty tooth where the arch has none.
std::shared_ptr<Dente> FinalCopy(const std::shared_ptr<Dente>& initial)
{
    // Moving the copy leaves the initial tooth where it was drawn. The empty tooth spares the
    // movement methods a null test, as they dereference the final teeth directly.
    if (initial)
        return initial->Copia();
    auto empty = std::make_shared<Dente>();
    empty->SetVisibile(false);
    return empty;
}

} // namespace

Stage310::Stage310(Workspace& workspace, MainWindow& window)
    : m_w(workspace)
    , m_window(window)
    , m_view(std::make_shared<Vista>())
{
}

Stage310::~Stage310() = default;

// The result is used without a null test, so the key must name a button that exists on this
// stage's bar.
QAction* Stage310::Button(const char* key) const
{
    return m_window.Key(kBar, QString::fromLatin1(key));
}

// Starts or restarts the stage from the drawn teeth. Whatever an earlier run moved is put back or
// copied anew, so the zeroed totals again describe the positions on screen.
void Stage310::Avvio_Spostamento()
{
    const QString file = StateFile(m_w);
    const double posOS = CaseIni::Leggi_Numero_Ini(QStringLiteral("E30"), QStringLiteral("Posiz_OS"), 0, file);
    const double posOI = CaseIni::Leggi_Numero_Ini(QStringLiteral("E30"), QStringLiteral("Posiz_OI"), 0, file);

    // The marks and guide lines where the alignment left them.
    SharedObjects& o = m_w.objects;
    // Sixteen floats: X and Y of the four marks at 0 to 7, in the order of the array below, then X
    // and Y of both ends of each guide line. The upper line takes 8 to 11 and the lower 12 to 15.
    const float* snapshot = m_w.alignmentSnapshot;
    X2D* marks[] = { o.upperIncisalOcclusal.get(), o.upperIncisalXray.get(), o.lowerIncisalXray.get(), o.lowerIncisalOcclusal.get() };
    for (int i = 0; i < 4; ++i) {
        marks[i]->SetX0(snapshot[2 * i]);
        marks[i]->SetY0(snapshot[2 * i + 1]);
    }
    Segmento3D* guides[] = { o.upperIncisalLine.get(), o.lowerIncisalLine.get() };
    for (int i = 0; i < 2; ++i) {
        guides[i]->p1().X = snapshot[8 + 4 * i];
        guides[i]->p1().Y = snapshot[9 + 4 * i];
        guides[i]->p2().X = snapshot[10 + 4 * i];
        guides[i]->p2().Y = snapshot[11 + 4 * i];
    }

    m_view->Reset();
    m_window.ShowStageBar(kBar);
    m_window.SetStageInput(this);
    Button("Rotazione")->setChecked(false);
    Button("Traslazione")->setChecked(false);
    m_window.Key(QStringLiteral("Toolbar300"), QStringLiteral("Init"))->setEnabled(true);
    m_window.Layout();
    const auto flag = [&](const char* section, const char* key) {
        return CaseIni::Leggi_Numero_Ini(QString::fromLatin1(section), QString::fromLatin1(key), 0, file) != 0;
    };
    // Fine needs all three later flags, Avanti just the first. With WS_ID1 at 0 both stay hidden,
    // whatever the other two say.
    const bool constructed = flag("E320", "WS_ID1");
    Button("Avanti")->setVisible(constructed);
    Button("Fine")->setVisible(constructed && flag("E320", "WS_ID2") && flag("E330", "WS_ID"));

    // The totals count from the drawn positions, so they are cleared together with the making of
    // new copies.
    m_totals.fill(0.0);
    m_selection = kNone;
    m_dragging = false;
    for (int arch = 0; arch < 2; ++arch) {
        ArchTeeth& t = m_w.teeth[arch];
        t.finalIncisor = FinalCopy(t.initialIncisor);
        t.finalLeftMolar = FinalCopy(t.initialLeftMolar);
        t.finalRightMolar = FinalCopy(t.initialRightMolar);
        t.finalLeftMesial = t.leftMesial ? t.leftMesial->Copia() : std::make_shared<X2D>();
        t.finalRightMesial = t.rightMesial ? t.rightMesial->Copia() : std::make_shared<X2D>();
    }
    // A horizontal bone shift also moves these two arch objects, so a restart has to put them back
    // at their stored positions.
    m_w.upper->X = posOS;
    m_w.lower->X = posOI;

    for (int arch = 0; arch < 2; ++arch) {
        ArchTeeth& t = m_w.teeth[arch];
        const int32_t colour = arch == 0 ? 0x800000 : 0x8000;
        t.finalLeftMolar->profilo->colore = t.finalRightMolar->profilo->colore = colour;
        // The occlusal view shares X with the X-ray, while its vertical comes from Z. A point with
        // X and Z both exactly 0 counts as not placed, and its mark is hidden.
        t.cervicalMark->SetX0(t.finalIncisor->fle->x0());
        t.cervicalMark->SetY0(t.finalIncisor->fle->z0());
        t.cervicalMark->visibile = t.finalIncisor->fle->x0() != 0.0 || t.finalIncisor->fle->z0() != 0.0;
        if (t.initialIncisor) {
            t.initialIncisor->SetStato(0);
            t.initialIncisor->SetVisibile(true);
        }
        t.finalIncisor->SetStato(1);
        // Where the bone has carried the incisor, without the tooth's own movement. Each bone
        // shift renews it, and Press uses it to bring the lower incisor back.
        m_reference[arch] = Punto3D(t.finalIncisor->cRes->x0(), t.finalIncisor->cRes->y0(), 0);
        for (Dente* tooth : { t.initialIncisor.get(), t.finalIncisor.get(), t.finalLeftMolar.get(), t.finalRightMolar.get() }) {
            if (!tooth)
                continue;
            if (!tooth->profilo->vertici.empty())
                tooth->SetVisibile(true);
            tooth->cRes->visibile = false;
            tooth->bra->visibile = false;
        }
        t.finalLeftMolar->fle->visibile = t.finalRightMolar->fle->visibile = false;
    }

    const ArchTeeth& u = m_w.teeth[0];
    const ArchTeeth& l = m_w.teeth[1];
    // The view shares these very objects, so a movement needs no more than a redraw. A restart
    // replaces the final teeth, which is why the list is built again here.
    m_view->oggetti = { u.cervicalMark, l.cervicalMark };
    for (const auto& tooth : { u.initialIncisor, l.initialIncisor })
        if (tooth)
            m_view->oggetti.push_back(tooth);
    for (const std::shared_ptr<Drawable>& d : std::initializer_list<std::shared_ptr<Drawable>> { u.finalIncisor, l.finalIncisor,
             u.finalLeftMolar, u.finalRightMolar, l.finalLeftMolar, l.finalRightMolar, u.finalLeftMesial, u.finalRightMesial,
             l.finalLeftMesial, l.finalRightMesial })
        m_view->oggetti.push_back(d);
    m_window.LinkVISTA(m_view);
    m_view->x0 = m_w.baseView.x0;
    m_view->y0 = m_w.baseView.y0;
    m_w.stageIndex = 3;
    if (openHints)
        openHints(16, 18, TextTable::Text(79));
    m_window.Redraw();
}

// The pressed state is dropped because MouseMove asks the tool buttons themselves whether they are
// checked.
void Stage310::Key(const QString& key, bool)
{
    Toolbar310_Comando(key);
}

void Stage310::Toolbar310_Comando(const QString& key)
{
    // The two tools exclude each other: choosing one unchecks the other, so a drag never shifts
    // and turns at once.
    if (key == QLatin1String("Traslazione")) {
        Button("Rotazione")->setChecked(false);
        ShowBiteAndJet();
    } else if (key == QLatin1String("Rotazione")) {
        Button("Traslazione")->setChecked(false);
        m_window.statusBar()->clearMessage();
    } else if (key == QLatin1String("OK") || key == QLatin1String("Avanti") || key == QLatin1String("Fine")) {
        // OK invalidates the stored construction, because it was built on the earlier
        // displacement. During a replay it must survive, so the flags are kept then. Avanti and
        // Fine save without clearing and go on to stages already stored.
        const bool ok = key == QLatin1String("OK");
        Salva_Spostamento(ok && !m_w.replaying);
        m_window.Bar(kBar)->hide();
        m_window.statusBar()->clearMessage();
        if (ok && startNextStage)
            startNextStage();
        else if (!ok && startStoredNextStage)
            startStoredNextStage(key == QLatin1String("Avanti") ? 1 : 2);
    }
}

// Shows the vertical and horizontal gap between the two incisal points in millimetres. Y grows
// downwards, so overbite is positive when the upper point lies below the lower one. With a scale
// of 10, upper Y 130 and lower Y 110 give 2.00 mm. A scale that is not positive counts as 1, which
// avoids a division by zero.
void Stage310::ShowBiteAndJet()
{
    const Dente& upper = *m_w.teeth[0].finalIncisor;
    const Dente& lower = *m_w.teeth[1].finalIncisor;
    const double s = m_w.scale > 0 ? m_w.scale : 1.0;
    const double overbite = (upper.ptInc->y0() - lower.ptInc->y0()) / s;
    const double overjet = (upper.ptInc->x0() - lower.ptInc->x0()) / s;
    m_window.statusBar()->showMessage(TextTable::Text(163) + QLatin1Char(' ') + Older::NumberText::Fixed(overbite, 2) + QStringLiteral(" mm")
        + QString(10, QLatin1Char(' ')) + TextTable::Text(164) + QLatin1Char(' ') + Older::NumberText::Fixed(overjet, 2) + QStringLiteral(" mm"));
}

// Measures how much longer the way between two vertices gets by passing through the point, and
// returns the smallest such detour. It is 0 on a side and is not the perpendicular distance: for a
// side from (0,0) to (10,0), the point (5,12) gives 13 + 13 - 10 = 16.
double Stage310::Distanza_Contorno(const Polilinea3D& outline, double x, double y)
{
    const auto& v = outline.vertici;
    // Fewer than two vertices make no side, and a single one would also make the modulo below
    // divide by zero. The 1e20 returned can never win a selection.
    const int n = static_cast<int>(v.size());
    if (n <= 1)
        return 1e20;
    double best = 1e20;
    // Each side from vertex i to the next; the last vertex pairs with the second, as ever.
    for (int i = 1; i <= n; ++i) {
        // With five vertices the pairs are 1-2, 2-3, 3-4, 4-1 and 5-2. This suits a closed outline
        // whose last vertex repeats the first.
        const int j = (i % (n - 1)) + 1;
        const Punto3D& a = *v[i - 1];
        const Punto3D& b = *v[j - 1];
        const double measure = std::fabs(Distance(x, y, a.X, a.Y) + Distance(x, y, b.X, b.Y) - Distance(a.X, a.Y, b.X, b.Y));
        best = std::min(best, measure);
    }
    return best;
}

void Stage310::Seleziona_Oggetto(double x, double y, double threshold)
{
    const ArchTeeth& u = m_w.teeth[0];
    const ArchTeeth& l = m_w.teeth[1];
    const auto measure = [&](const std::shared_ptr<Dente>& tooth, bool bone) {
        return tooth ? Distanza_Contorno(bone ? *tooth->ossofilo : *tooth->profilo, x, y) : 1e20;
    };
    // Entries 0 to 3 are the final outlines and 4 to 7 the initial ones in the same order, so i
    // and i + 4 mean the same object. A click on the initial outline thus selects the final tooth
    // or bone. The index becomes the selection value, so the order must follow the selection
    // constants.
    const double d[8] = { measure(u.finalIncisor, false), measure(u.finalIncisor, true), measure(l.finalIncisor, false),
        measure(l.finalIncisor, true), measure(u.initialIncisor, false), measure(u.initialIncisor, true),
        measure(l.initialIncisor, false), measure(l.initialIncisor, true) };
    double best = 1e20;
    int candidate = kNone;
    for (int i = 0; i < 4; ++i)
        for (const double m : { d[i], d[i + 4] })
            if (m < best) {
                best = m;
                candidate = i;
            }
    // The threshold applies to the detour measure, not to a true distance. On equal measures the
    // earlier entry wins.
    m_selection = best < threshold ? candidate : kNone;
}

// Puts the marks and the guide line at the incisor's present position. Coordinates are set, not
// added, so calling it again changes nothing. The occlusal marks follow in X alone, and the guide
// line's occlusal end keeps its Y.
void Stage310::FollowIncisor(int arch)
{
    SharedObjects& o = m_w.objects;
    const Dente& tooth = *m_w.teeth[arch].finalIncisor;
    const double ix = tooth.ptInc->x0(), iy = tooth.ptInc->y0();
    m_w.teeth[arch].cervicalMark->SetX0(tooth.fle->x0());
    if (arch == 0) {
        o.upperIncisalOcclusal->SetX0(ix);
        o.upperIncisalXray->SetX0(ix);
        o.upperIncisalXray->SetY0(iy);
        o.upperIncisalLine->p1().X = o.upperIncisalLine->p2().X = ix;
        o.upperIncisalLine->p2().Y = iy;
    } else {
        o.lowerIncisalXray->SetX0(ix);
        o.lowerIncisalXray->SetY0(iy);
        o.lowerIncisalOcclusal->SetX0(ix);
        o.lowerIncisalLine->p1().X = o.lowerIncisalLine->p2().X = ix;
        o.lowerIncisalLine->p1().Y = iy;
    }
}

// States 2 and 3 show the incisor or its bone as chosen, and 1 neither. Pressing a bone drops the
// tooth's own shift and turn even if no drag follows. That keeps the totals in the order the
// replay uses, bone first and tooth on top.
void Stage310::Press(int selection)
{
    ArchTeeth& u = m_w.teeth[0];
    ArchTeeth& l = m_w.teeth[1];
    u.finalIncisor->SetStato(selection == kUpperIncisor ? 2 : selection == kUpperBone ? 3 : 1);
    l.finalIncisor->SetStato(selection == kLowerIncisor ? 2 : selection == kLowerBone ? 3 : 1);
    // Choosing a bone base takes its incisor back to where the bone carried it.
    if (selection == kUpperBone) {
        u.finalIncisor->TraslaXDente(-m_totals[kUpperToothX]);
        u.finalIncisor->TraslaYDente(-m_totals[kUpperToothY]);
        u.finalIncisor->AutoRotDente(-m_totals[kUpperTurn]);
        FollowIncisor(0);
        m_totals[kUpperToothX] = m_totals[kUpperToothY] = m_totals[kUpperTurn] = 0.0;
    } else if (selection == kLowerBone) {
        // The lower incisor returns by its gap to the reference instead of by its totals: with the
        // reference at X 200 and the tooth at 215, it moves by -15.
        l.finalIncisor->TraslaXDente(m_reference[1].X - l.finalIncisor->cRes->x0());
        l.finalIncisor->TraslaYDente(m_reference[1].Y - l.finalIncisor->cRes->y0());
        l.finalIncisor->AutoRotDente(-m_totals[kLowerTurn]);
        FollowIncisor(1);
        m_totals[kLowerToothX] = m_totals[kLowerToothY] = m_totals[kLowerTurn] = 0.0;
    }
}

// The press only selects; the drag's starting point is taken by the first MouseMove. A press away
// from every outline clears the selection.
void Stage310::MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, double x, double y)
{
    Seleziona_Oggetto(m_view->X_Assoluto(static_cast<float>(x), static_cast<float>(y)),
        m_view->Y_Assoluto(static_cast<float>(x), static_cast<float>(y)), 80);
    Press(m_selection);
    m_window.Redraw();
}

void Stage310::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, double x, double y)
{
    const double qx = m_view->X_Assoluto(static_cast<float>(x), static_cast<float>(y));
    const double qy = m_view->Y_Assoluto(static_cast<float>(x), static_cast<float>(y));
    const bool left = (buttons & Qt::LeftButton) != 0;
    // The first move with the button down just records the position, so the object does not jump
    // by the distance travelled since the last drag.
    if (left && !m_dragging) {
        m_dragging = true;
        m_lastX = qx;
        m_lastY = qy;
        return;
    }
    if (!left || !m_dragging) {
        m_dragging = false;
        return;
    }
    // The last position is renewed before the small-move test, so steps within 0.1 on both axes
    // are dropped and not added to the next one.
    const double dx = qx - m_lastX, dy = qy - m_lastY;
    m_lastX = qx;
    m_lastY = qy;
    const bool toRight = dx > 0.1, toLeft = dx < -0.1, down = dy > 0.1, up = dy < -0.1;
    if (!toRight && !toLeft && !down && !up)
        return;
    if (Button("Traslazione")->isChecked()) {
        Trasla_X(dx);
        Trasla_Y(dy);
        m_window.Redraw();
    }
    if (Button("Rotazione")->isChecked()) {
        // One axis decides the sense; the angle takes both.
        const bool horizontal = std::fabs(dx) > std::fabs(dy);
        // Moving by -30 across and 10 down gives 40 / 50 = 0.8 degrees, and since the horizontal
        // part is larger and points left, the turn is +0.8. Equal parts are judged by the vertical
        // one.
        const double size = (std::fabs(dx) + std::fabs(dy)) / 50;
        if (horizontal ? toLeft : down)
            Ruota_Incisivo(size);
        else if (horizontal ? toRight : up)
            Ruota_Incisivo(-size);
        m_window.Redraw();
    }
}

// Shifts the selected incisor alone, or the bone base with everything of its arch that has a place
// along X. The distance is added to the matching total, which is also how a replay rebuilds the
// totals.
void Stage310::Trasla_X(double dx)
{
    if (dx == 0.0)
        return;
    // No selection also gives arch 1, but then neither branch below runs and just the message is
    // renewed.
    const int arch = m_selection == kUpperIncisor || m_selection == kUpperBone ? 0 : 1;
    ArchTeeth& t = m_w.teeth[arch];
    if (m_selection == kUpperIncisor || m_selection == kLowerIncisor) {
        t.finalIncisor->TraslaXDente(dx);
        t.cervicalMark->TraslaX(dx);
        FollowIncisor(arch);
        m_totals[arch == 0 ? kUpperToothX : kLowerToothX] += dx;
    } else if (m_selection == kUpperBone || m_selection == kLowerBone) {
        for (Drawable* d : std::initializer_list<Drawable*> { t.finalIncisor.get(), t.finalLeftMolar.get(), t.finalRightMolar.get(),
                 t.finalLeftMesial.get(), t.finalRightMesial.get(), t.cervicalMark.get(), arch == 0 ? m_w.upper.get() : m_w.lower.get() })
            d->TraslaX(dx);
        FollowIncisor(arch);
        // The reference is taken while the tooth's own movement is zero, which Press and the
        // replay order see to. Otherwise that movement would become part of the bone position.
        m_reference[arch] = Punto3D(t.finalIncisor->cRes->x0(), t.finalIncisor->cRes->y0(), 0);
        m_totals[arch == 0 ? kUpperBoneX : kLowerBoneX] += dx;
    }
    ShowBiteAndJet();
}

// Unlike the horizontal shift, a vertical bone move leaves the molars, mesial marks and arch
// object alone, since their vertical on the occlusal view is a different axis.
void Stage310::Trasla_Y(double dy)
{
    if (dy == 0.0)
        return;
    const int arch = m_selection == kUpperIncisor || m_selection == kUpperBone ? 0 : 1;
    ArchTeeth& t = m_w.teeth[arch];
    if (m_selection == kUpperIncisor || m_selection == kLowerIncisor) {
        t.finalIncisor->TraslaYDente(dy);
        FollowIncisor(arch);
        m_totals[arch == 0 ? kUpperToothY : kLowerToothY] += dy;
    } else if (m_selection == kUpperBone || m_selection == kLowerBone) {
        t.finalIncisor->TraslaY(dy);
        FollowIncisor(arch);
        m_reference[arch] = Punto3D(t.finalIncisor->cRes->x0(), t.finalIncisor->cRes->y0(), 0);
        m_totals[arch == 0 ? kUpperBoneY : kLowerBoneY] += dy;
    }
    ShowBiteAndJet();
}

// Bone bases do not turn, so with a bone or nothing selected the call does nothing. The message
// shows the accumulated angle, not this step.
void Stage310::Ruota_Incisivo(double degrees)
{
    if (m_selection != kUpperIncisor && m_selection != kLowerIncisor)
        return;
    const int arch = m_selection == kUpperIncisor ? 0 : 1;
    m_w.teeth[arch].finalIncisor->AutoRotDente(degrees);
    FollowIncisor(arch);
    double& total = m_totals[arch == 0 ? kUpperTurn : kLowerTurn];
    total += degrees;
    m_window.statusBar()->showMessage(
        TextTable::Text(arch == 0 ? 161 : 162) + QLatin1Char(' ') + Older::NumberText::Fixed(total, 1) + QString(QChar(0x00B0)));
}

void Stage310::Salva_Spostamento(bool clearLater)
{
    const QString file = StateFile(m_w);
    // The flags fall before the new totals are written, so a stored construction is not taken as
    // matching a changed displacement.
    if (clearLater)
        CaseIni::Azzera_Flag(QStringLiteral("E320"), { QStringLiteral("WS_ID1"), QStringLiteral("WS_ID2") }, file);
    std::vector<std::pair<QString, QString>> keys;
    for (int i = 0; i < 10; ++i)
        keys.emplace_back(QString::fromLatin1(kTotalKeys[i]), CaseIni::NumberText(m_totals[i]));
    // Loading looks at this flag first and treats the displacement as never stored while it is 0
    // or absent.
    keys.emplace_back(QStringLiteral("WS_ID"), QStringLiteral("1"));
    if (!CaseIni::Scrivi_Sezione(kE310, keys, file))
        Zelk::Utils::Log("Byx_old: the incisor displacement could not be stored in %s", qPrintable(file));
}

// Returns false and leaves the stage untouched when nothing was stored. Missing totals read as 0,
// and the shift methods ignore zero distances.
bool Stage310::Carica_Spostamento()
{
    const QString file = StateFile(m_w);
    if (CaseIni::Leggi_Numero_Ini(kE310, QStringLiteral("WS_ID"), 0, file) == 0)
        return false;
    std::array<double, 10> stored {};
    for (int i = 0; i < 10; ++i)
        stored[i] = CaseIni::Leggi_Numero_Ini(kE310, QString::fromLatin1(kTotalKeys[i]), 0, file);
    Avvio_Spostamento();
    const auto replay = [&](int selection, double dx, double dy) {
        m_selection = selection;
        Trasla_X(dx);
        Trasla_Y(dy);
        // Lets the window repaint between steps, but holds back user input, since a click here
        // would change the selection in the middle of the replay.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // The bone goes before its tooth, so that the reference holds the bone shift alone. With 12
    // for the bone and 3 for the tooth, the molars end 12 from their drawn place, the incisor 15
    // and the reference 12.
    replay(kUpperBone, stored[kUpperBoneX], stored[kUpperBoneY]);
    replay(kUpperIncisor, stored[kUpperToothX], stored[kUpperToothY]);
    Ruota_Incisivo(stored[kUpperTurn]);
    replay(kLowerBone, stored[kLowerBoneX], stored[kLowerBoneY]);
    replay(kLowerIncisor, stored[kLowerToothX], stored[kLowerToothY]);
    Ruota_Incisivo(stored[kLowerTurn]);
    m_selection = kNone;
    m_window.Redraw();
    return true;
}

} // namespace ByxOld

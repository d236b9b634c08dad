/*
 * Runs the measuring stage from the clicks on the two pictures to the teeth laid along the arch
 * curves. A press is turned into drawing coordinates, gives one end of a tooth's width, and once
 * both ends exist the width goes into the grid and the two points into m_points. The OK key reads
 * the grid into m_widths, stores it, and only then lets Disponi_Denti place the contact dots, fill
 * m_links and m_sums and enable the index windows. m_arch, m_tooth and m_flags hold the state
 * between presses, and the drawn marks are shared objects of the workspace. Avvio_Misure has to
 * run first, because it clears that state, links the view and loads what was stored.
 */
#include "programs/Byx_old/stages/Stage330.h"

#include "programs/Byx_old/case/CaseIni.h"
#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/case/ToothTable.h"
#include "programs/Byx_old/case/Workspace.h"
#include "programs/Byx_old/model/Rounding.h"
#include "programs/Byx_old/model/Vista.h"
#include "programs/Byx_old/stages/Stage320.h"
#include "programs/Byx_old/windows/ToothPicker.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"

#include <QAction>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolBar>

#include <algorithm>
#include <cmath>

namespace ByxOld {

namespace {

const QString kBar330 = QStringLiteral("Toolbar330");
const QString kE330 = QStringLiteral("E330");
// Green marks a width that comes from two clicks and so has points in m_points; white marks a
// typed or empty cell.
const QColor kMeasured(0, 255, 0);
const QColor kTyped(255, 255, 255);

// Runs from the back of the arch to the middle, and KeyStem indexes it by that order. These words
// become part of the stored keys, so changing one or moving it makes Carica_Misure miss the values
// of older cases.
const char* const kNameParts[] = { "Molare2", "Molare1", "Premolare2", "Premolare1", "Canino", "Incisivo2", "Incisivo1" };

// Every value other than 0 gives the lower code, also the -1 and 255 that m_arch can hold.
// Click_Misura therefore leaves before this call while no tooth is selected.
int ArchCode(int arch)
{
    return arch == 0 ? ToothTable::kUpper : ToothTable::kLower;
}

// Passes on X and Y only, as the teeth are laid out in the plane of the picture.
std::vector<ArchPlacement::Point> CurvePoints(const Polilinea3D& curve)
{
    std::vector<ArchPlacement::Point> points;
    points.reserve(curve.vertici.size());
    for (const auto& v : curve.vertici)
        points.push_back({ v->X, v->Y });
    return points;
}

} // namespace

// Keeps references to all three arguments, so they must outlive the stage. The view is created
// once here and filled again on each entry by Avvio_Misure.
Stage330::Stage330(Workspace& workspace, MainWindow& window, const Stage320& arches)
    : m_w(workspace)
    , m_window(window)
    , m_arches(arches)
    , m_view(std::make_shared<Vista>())
{
}

Stage330::~Stage330() = default;

QAction* Stage330::Button(const char* key) const
{
    return m_window.Key(kBar330, QString::fromLatin1(key));
}

bool Stage330::OwnIsUpper() const
{
    return m_arches.OwnIsUpper();
}

// Teeth run 1 to 14 from the last molar of side D round to the last molar of side S, so the second
// half is mirrored by 15 - tooth. Tooth 10 gives k = 5 and "Canino" with "S"; teeth 7 and 8 both
// give k = 7, "Incisivo1", and differ only in the side letter. A tooth outside 1..14 would index
// past kNameParts.
QString Stage330::KeyStem(int tooth, bool upper)
{
    const int k = tooth <= 7 ? tooth : 15 - tooth;
    return QStringLiteral("%1_%2_%3")
        .arg(QLatin1String(kNameParts[k - 1]), upper ? QStringLiteral("Sup") : QStringLiteral("Inf"), tooth <= 7 ? QStringLiteral("D") : QStringLiteral("S"));
}

QString Stage330::WidthText(double distance, double scale)
{
    // A millionth of a hundredth keeps a click that lands between pixels from losing its last digit.
    const double hundredths = std::floor(distance * 100 / (scale > 0 ? scale : 1.0) + 1e-6);
    return CaseIni::NumberText(hundredths / 100);
}

// Brings the grid, the marks and the selection to an empty state before anything is loaded.
// Entering the stage a second time must not show points or colours left from the first.
void Stage330::Avvio_Misure()
{
    SharedObjects& o = m_w.objects;
    m_window.VScroll()->setValue(0);
    m_window.ShowStageBar(kBar330);
    m_window.SetStageInput(this);
    Button("OK")->setChecked(false);
    Button("VistaArcate")->setChecked(true);
    // These windows work on the placed teeth, so their buttons stay off until OK has laid the
    // teeth out in this visit.
    for (const char* key : { "FinestraArcate", "Bolton", "Classe" })
        Button(key)->setEnabled(false);
    m_window.Key(QStringLiteral("Toolbar300"), QStringLiteral("Init"))->setEnabled(false);

    QTableWidget* grid = m_window.Grid1();
    for (int row = 1; row <= 14; ++row)
        for (int column = 1; column <= 2; ++column) {
            grid->item(row, column)->setText(QString());
            grid->item(row, column)->setBackground(kTyped);
        }
    // Cleared together with the cells: a point left here would be written by the next Salva_Misure
    // beside a width it does not belong to.
    for (auto& row : m_points)
        row.fill({});

    for (const auto& point : o.referencePoints)
        point->visibile = false;
    for (const auto& dot : o.contactDots)
        dot->visibile = false;
    o.measureFrom->visibile = o.measureTo->visibile = false;
    grid->hide();
    Annulla_Misura();
    o.measureSegment->visibile = false;
    o.measureSegment->colore = 255;
    o.measureSegment->sezPenna = 1;
    m_window.UpperPicker()->hide();
    m_window.LowerPicker()->hide();

    // The list is refilled in a fixed order: incisors, molars, measuring marks and arch curves,
    // then contact dots and reference points. Pointers may be null at this stage and are taken out
    // before the view is linked.
    m_view->Reset();
    for (int arch = 0; arch < 2; ++arch)
        m_view->oggetti.push_back(m_w.teeth[static_cast<size_t>(arch)].initialIncisor);
    for (int arch = 0; arch < 2; ++arch)
        m_view->oggetti.push_back(m_w.teeth[static_cast<size_t>(arch)].finalIncisor);
    for (int arch = 0; arch < 2; ++arch) {
        m_view->oggetti.push_back(m_w.teeth[static_cast<size_t>(arch)].finalLeftMolar);
        m_view->oggetti.push_back(m_w.teeth[static_cast<size_t>(arch)].finalRightMolar);
    }
    for (const std::shared_ptr<Drawable>& d : std::initializer_list<std::shared_ptr<Drawable>> {
             o.measureFrom, o.measureTo, o.hemiArchMark, o.ownArch, o.oppositeArch, o.measureSegment })
        m_view->oggetti.push_back(d);
    for (const auto& dot : o.contactDots)
        m_view->oggetti.push_back(dot);
    for (const auto& point : o.referencePoints)
        m_view->oggetti.push_back(point);
    // A stage that never drew a tooth of an arch has none to show.
    m_view->oggetti.erase(std::remove(m_view->oggetti.begin(), m_view->oggetti.end(), nullptr), m_view->oggetti.end());
    m_window.LinkVISTA(m_view);
    // MouseDown subtracts this same origin, so the pictures and the measured points share one
    // coordinate system.
    m_view->x0 = m_w.baseView.x0;
    m_view->y0 = m_w.baseView.y0;
    m_w.stageIndex = 6;
    grid->show();
    m_tooth = -1;
    m_arch = -1;
    m_flags = 0;
    m_window.Redraw();
    if (openHints)
        openHints(24, 27, TextTable::Text(82));
    // Has to come after the clearing above, which would otherwise wipe the loaded widths and
    // points. With nothing stored it leaves the empty table as it is.
    Carica_Misure();
}

// Undoes the view's shift and zoom: a press at 300 with an origin of 100 and a zoom of 2 becomes
// drawing coordinate 100.
void Stage330::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y)
{
    m_window.Key(QStringLiteral("Toolbar1"), QStringLiteral("auto"))->setEnabled(true);
    // Kept in double precision: a width is cut to hundredths, and a pointer between pixels would
    // lose the last one to single precision.
    Click_Misura(button, (x - m_view->x0) / m_view->fScala, (y - m_view->y0) / m_view->fScala);
}

// Handles one press. The first press on a picture only selects the arch and shows its picker;
// after a tooth is chosen, the right button sets the second point and any other button the first,
// in either order. Pressing the same button again moves that point, and the width is computed as
// soon as both bits of m_flags are set.
void Stage330::Click_Misura(Qt::MouseButton button, double x, double y)
{
    SharedObjects& o = m_w.objects;
    // Single precision serves only the test of which picture was hit; the points themselves are
    // set from the double values.
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const bool inUpper = m_w.upper->PInBitmap(fx, fy), inLower = m_w.lower->PInBitmap(fx, fy);
    // With a point placed the other picture takes no click.
    if (m_flags != 0 && ((m_arch == 0 && !inUpper) || (m_arch == 1 && !inLower)))
        return;
    // 255 stands for a press outside both pictures. It differs from both arch numbers, so the
    // branch below cancels the selection and hides both pickers. Where the pictures overlap, the
    // upper one wins.
    const int a = inUpper ? 0 : inLower ? 1 : 255;
    if (a != m_arch) {
        // Must run before m_arch is set, since it resets m_arch to -1 itself.
        Annulla_Misura();
        m_arch = a;
        m_tooth = -1;
        m_window.UpperPicker()->setVisible(a == 0);
        m_window.LowerPicker()->setVisible(a == 1);
    }
    // Besides waiting for a tooth, this keeps m_arch at 0 or 1 for the row arithmetic below: 255
    // always comes with m_tooth at -1.
    if (m_tooth < 0)
        return;
    // A changed width makes the placed teeth and their sums out of date, so these two windows stay
    // closed until OK has run again.
    Button("Bolton")->setEnabled(false);
    Button("Classe")->setEnabled(false);
    const int archCode = ArchCode(m_arch);
    const int tooth = m_tooth + 1;
    // Each arch owns two rows of m_points: the upper rows 0 and 1, the lower rows 2 and 3. The
    // column is the picker index, one less than the tooth number used by the grid.
    const size_t first = static_cast<size_t>(2 * m_arch), second = first + 1, picker = static_cast<size_t>(m_tooth);
    if (button == Qt::RightButton) {
        o.measureTo->SetX0(x);
        o.measureTo->SetY0(y);
        o.measureTo->visibile = true;
        o.measureFrom->visibile = false;
        o.measureSegment->visibile = false;
        m_flags |= 2;
    } else {
        o.measureFrom->SetX0(x);
        o.measureFrom->SetY0(y);
        o.measureFrom->visibile = true;
        o.measureTo->visibile = false;
        o.measureSegment->visibile = false;
        m_flags |= 1;
        // A new first point drops the old pair at once, and the cell turns white. Its text stays
        // until the new pair is complete, so until then the old width counts like a typed one.
        m_points[first][picker] = {};
        m_points[second][picker] = {};
        SetCellColour(archCode, tooth, false);
    }
    // Both bits are set, 1 for the first point and 2 for the second. Points (10, 20) and (40, 60)
    // lie 50 apart, which at scale 5 puts a width of 10 into the cell.
    if (m_flags == 3) {
        Segmento3D& segment = *o.measureSegment;
        segment.p1() = Punto3D(o.measureFrom->x0(), o.measureFrom->y0(), 0);
        segment.p2() = Punto3D(o.measureTo->x0(), o.measureTo->y0(), 0);
        // Each press hid the other mark and the line, so all three have to be switched on again
        // here.
        o.measureFrom->visibile = o.measureTo->visibile = segment.visibile = true;
        const double d = std::hypot(o.measureTo->x0() - o.measureFrom->x0(), o.measureTo->y0() - o.measureFrom->y0());
        QTableWidgetItem* cell = m_window.Grid1()->item(ToothTable::RowOfTooth(archCode, tooth), ToothTable::ColumnOfTooth(archCode, tooth));
        cell->setText(WidthText(d, m_w.scale));
        cell->setBackground(kMeasured);
        m_points[first][picker] = { o.measureFrom->x0(), o.measureFrom->y0() };
        m_points[second][picker] = { o.measureTo->x0(), o.measureTo->y0() };
        // The shared segment takes whole numbers; the exact ends stay in m_points, from which they
        // are stored.
        MeasurementSegment& line = CurrentMeasurement();
        line.x1 = static_cast<int32_t>(RoundEven(o.measureFrom->x0()));
        line.y1 = static_cast<int32_t>(RoundEven(o.measureFrom->y0()));
        line.x2 = static_cast<int32_t>(RoundEven(o.measureTo->x0()));
        line.y2 = static_cast<int32_t>(RoundEven(o.measureTo->y0()));
        // Cleared before the picker moves on, so that the next press starts a new pair and a press
        // on the other picture is accepted again.
        m_flags = 0;
        // With "auto" on, the next tooth of the same arch is clicked in the picker. Index 13 is
        // the last tooth, where the advance stops.
        if (m_window.Key(QStringLiteral("Toolbar1"), QStringLiteral("auto"))->isChecked() && m_tooth < 13)
            (m_arch == 0 ? m_window.UpperPicker() : m_window.LowerPicker())->ClickTooth(m_tooth + 1);
    }
    m_window.Redraw();
}

// Either way a half-placed pair is dropped, so a first point set for one tooth can't be joined to
// a second point of another.
void Stage330::Seleziona_Dente(int picker, bool selected)
{
    if (selected) {
        m_tooth = picker;
    } else {
        m_tooth = -1;
        // Forgetting the arch as well makes the next press on the same picture count as a change
        // of arch, which brings its picker back.
        m_arch = -1;
    }
    m_flags = 0;
    SharedObjects& o = m_w.objects;
    o.measureSegment->visibile = o.measureFrom->visibile = o.measureTo->visibile = false;
    m_window.Redraw();
}

// Drops the selection, the marks and the shared measurement, but leaves the grid and m_points
// alone, so finished widths survive.
void Stage330::Annulla_Misura()
{
    SharedObjects& o = m_w.objects;
    m_window.UpperPicker()->hide();
    m_window.LowerPicker()->hide();
    m_tooth = -1;
    m_arch = -1;
    m_flags = 0;
    // Read before the flags are cleared, as afterwards it would be false every time and the redraw
    // would never happen.
    const bool shown = o.measureFrom->visibile;
    o.measureFrom->visibile = o.measureTo->visibile = o.measureSegment->visibile = false;
    CurrentMeasurement() = MeasurementSegment();
    if (shown)
        m_window.Redraw();
}

// Forgets the clicked points of one tooth, so its width is treated as typed; the cell's text is
// not touched. Lower tooth 3 clears column 2 in rows 2 and 3. The index buttons go off even when
// the tooth or the code is out of range.
void Stage330::Azzera_Misura_Dente(int tooth, int archCode)
{
    Button("Bolton")->setEnabled(false);
    Button("Classe")->setEnabled(false);
    if (tooth < 1 || tooth > 14 || (archCode != ToothTable::kUpper && archCode != ToothTable::kLower))
        return;
    const size_t first = archCode == ToothTable::kUpper ? 0 : 2;
    m_points[first][static_cast<size_t>(tooth - 1)] = {};
    m_points[first + 1][static_cast<size_t>(tooth - 1)] = {};
    SetCellColour(archCode, tooth, false);
}

void Stage330::SetCellColour(int archCode, int tooth, bool measured)
{
    m_window.Grid1()->item(ToothTable::RowOfTooth(archCode, tooth), ToothTable::ColumnOfTooth(archCode, tooth))->setBackground(measured ? kMeasured : kTyped);
}

// Every filled cell goes into m_widths even if another one is empty, and an empty cell leaves its
// former width in place. The widths are thus a full set only when the result is true, and callers
// must stop on false.
bool Stage330::Leggi_Tabella_Misure(bool showMessage)
{
    bool complete = true;
    // Teeth fill places 1 to 14; the two end places carry no tooth and get width zero.
    for (auto& widths : m_widths)
        widths[0] = widths[15] = 0;
    for (int tooth = 1; tooth <= 14; ++tooth)
        for (int arch = 0; arch < 2; ++arch) {
            const int code = ArchCode(arch);
            const QString text = m_window.Grid1()->item(ToothTable::RowOfTooth(code, tooth), ToothTable::ColumnOfTooth(code, tooth))->text();
            if (text.isEmpty())
                complete = false;
            else
                m_widths[static_cast<size_t>(arch)][static_cast<size_t>(tooth)] = LeadingNumber(text);
        }
    if (!complete) {
        if (showMessage)
            Zelk::Components::UserDialogs::Current().ShowCritical(&m_window, TextTable::Text(54), TextTable::Text(53));
        return false;
    }
    Salva_Misure();
    return true;
}

// Writes 28 widths, four coordinates for each of the 28 teeth and the marker, 141 keys in all. The
// text of the cell is stored as it stands, while a typed width has zeros for its points. A failed
// write is logged and reported by the result.
bool Stage330::Salva_Misure()
{
    std::vector<std::pair<QString, QString>> keys;
    for (int arch = 0; arch < 2; ++arch)
        for (int tooth = 1; tooth <= 14; ++tooth) {
            const int code = ArchCode(arch);
            keys.emplace_back(QStringLiteral("Misura_") + KeyStem(tooth, arch == 0),
                m_window.Grid1()->item(ToothTable::RowOfTooth(code, tooth), ToothTable::ColumnOfTooth(code, tooth))->text());
        }
    for (int arch = 0; arch < 2; ++arch)
        for (int tooth = 1; tooth <= 14; ++tooth) {
            const QString stem = QStringLiteral("Posizione_") + KeyStem(tooth, arch == 0);
            const ArchPlacement::Point& a = m_points[static_cast<size_t>(2 * arch)][static_cast<size_t>(tooth - 1)];
            const ArchPlacement::Point& b = m_points[static_cast<size_t>(2 * arch + 1)][static_cast<size_t>(tooth - 1)];
            keys.emplace_back(stem + QStringLiteral("_X0"), CaseIni::NumberText(a.x));
            keys.emplace_back(stem + QStringLiteral("_Y0"), CaseIni::NumberText(a.y));
            keys.emplace_back(stem + QStringLiteral("_X1"), CaseIni::NumberText(b.x));
            keys.emplace_back(stem + QStringLiteral("_Y1"), CaseIni::NumberText(b.y));
        }
    // Carica_Misure looks for this key first; without it the rest of the section would be ignored.
    keys.emplace_back(QStringLiteral("WS_ID"), QStringLiteral("1"));
    const QString file = StateFile(m_w);
    if (CaseIni::Scrivi_Sezione(kE330, keys, file))
        return true;
    Zelk::Utils::Log("Byx_old: the tooth widths could not be stored in %s", qPrintable(file));
    return false;
}

// Takes a missing or zero WS_ID to mean that no table was stored, and then changes nothing.
void Stage330::Carica_Misure()
{
    const QString file = StateFile(m_w);
    if (CaseIni::Leggi_Numero_Ini(kE330, QStringLiteral("WS_ID"), 0, file) == 0)
        return;
    for (int arch = 0; arch < 2; ++arch)
        for (int tooth = 1; tooth <= 14; ++tooth) {
            const int code = ArchCode(arch);
            const QString stem = KeyStem(tooth, arch == 0);
            m_window.Grid1()
                ->item(ToothTable::RowOfTooth(code, tooth), ToothTable::ColumnOfTooth(code, tooth))
                ->setText(CaseIni::Leggi_Testo_Ini(kE330, QStringLiteral("Misura_") + stem, QString(), file));
            const auto number = [&](const char* end) {
                return CaseIni::Leggi_Numero_Ini(kE330, QStringLiteral("Posizione_") + stem + QLatin1String(end), 0, file);
            };
            m_points[static_cast<size_t>(2 * arch)][static_cast<size_t>(tooth - 1)] = { number("_X0"), number("_Y0") };
            m_points[static_cast<size_t>(2 * arch + 1)][static_cast<size_t>(tooth - 1)] = { number("_X1"), number("_Y1") };
            // The colour isn't stored but derived: typed widths were saved with zero points, so a
            // first x of 120.5 gives a green cell and 0 a white one.
            SetCellColour(code, tooth, m_points[static_cast<size_t>(2 * arch)][static_cast<size_t>(tooth - 1)].x != 0);
        }
}

// Reference points may be hidden for reasons of their own, so hiding records each one's state and
// showing restores it instead of turning all on. Calls must alternate: a second hide in a row
// would record every point as hidden.
void Stage330::ShowReferences(bool shown)
{
    SharedObjects& o = m_w.objects;
    for (const auto& dot : o.contactDots)
        dot->visibile = shown;
    o.ownArch->visibile = o.oppositeArch->visibile = shown;
    for (size_t i = 0; i < o.referencePoints.size(); ++i) {
        if (shown) {
            o.referencePoints[i]->visibile = m_referenceShown[i];
        } else {
            m_referenceShown[i] = o.referencePoints[i]->visibile;
            o.referencePoints[i]->visibile = false;
        }
    }
}

// Needs a complete m_widths from Leggi_Tabella_Misure. Everything is hidden first, so when a curve
// can't take its teeth the dots and molars stay hidden, and m_links, m_sums and the stored
// positions keep their former values.
bool Stage330::Disponi_Denti()
{
    SharedObjects& o = m_w.objects;
    for (const auto& dot : o.contactDots)
        dot->visibile = false;
    for (ArchTeeth& t : m_w.teeth)
        for (const std::shared_ptr<Dente>& molar : { t.finalLeftMolar, t.finalRightMolar })
            if (molar)
                molar->profilo->visibile = false;
    for (size_t i = 0; i < o.referencePoints.size(); ++i) {
        o.referencePoints[i]->visibile = false;
        m_referenceShown[i] = false;
    }

    const bool ownUpper = OwnIsUpper();
    for (int curve = 0; curve < 2; ++curve) {
        // The own curve first, then the opposite one.
        const bool upper = (curve == 0) == ownUpper;
        const Polilinea3D& line = curve == 0 ? *o.ownArch : *o.oppositeArch;
        const X2D& incisal = upper ? *o.upperIncisalOcclusal : *o.lowerIncisalOcclusal;
        const Segmento3D& midline = upper ? *m_w.upperMidline : *m_w.lowerMidline;
        const ArchPlacement::CurvePlacement placed = ArchPlacement::PlaceTeeth(
            CurvePoints(line), m_widths[upper ? 0 : 1], m_w.scale, { incisal.x0(), midline.p1().Y });
        const size_t offset = curve == 0 ? 0 : 17;
        // Reference points lie in pairs, the own curve at 0, 1, 4, 5 and the opposite one two
        // further on, at 2, 3, 6, 7.
        const size_t references[] = { 0, 1, 4, 5 };
        for (size_t r = 0; r < 4; ++r) {
            if (!placed.shown[r])
                continue;
            X2D& point = *o.referencePoints[references[r] + (curve == 0 ? 0 : 2)];
            point.SetX0(placed.references[r].x);
            point.SetY0(placed.references[r].y);
            point.visibile = true;
            m_referenceShown[references[r] + (curve == 0 ? 0 : 2)] = true;
        }
        // Tested after the reference points are set, so those that were found remain visible on a
        // failure.
        if (!placed.ok)
            return false;
        for (size_t k = 0; k < placed.dots.size(); ++k) {
            o.contactDots[offset + k]->SetX0(placed.dots[k].x);
            o.contactDots[offset + k]->SetY0(placed.dots[k].y);
        }
    }
    for (const auto& dot : o.contactDots)
        dot->visibile = true;
    o.ownArch->visibile = o.oppositeArch->visibile = true;

    // Each final molar to its arch's first-molar mesial contact; x alone, the molars being the
    // lateral view's.
    const int upperOffset = ownUpper ? 0 : 17, lowerOffset = ownUpper ? 17 : 0;
    const std::pair<std::shared_ptr<Dente>, int> molars[] = { { m_w.teeth[0].finalLeftMolar, upperOffset + 12 },
        { m_w.teeth[0].finalRightMolar, upperOffset + 3 }, { m_w.teeth[1].finalLeftMolar, lowerOffset + 12 },
        { m_w.teeth[1].finalRightMolar, lowerOffset + 3 } };
    for (const auto& [molar, dot] : molars) {
        if (!molar)
            continue;
        // The shift is the distance still missing: with the dot at 240 and cRes at 228 the molar
        // moves by 12. Repeating the placement therefore adds no further movement when the widths
        // are unchanged.
        molar->TraslaX(o.contactDots[static_cast<size_t>(dot)]->x0() - molar->cRes->x0());
        if (!molar->profilo->vertici.empty())
            molar->profilo->visibile = true;
    }
    for (int arch = 0; arch < 2; ++arch) {
        // Dots are ordered own curve first, links upper arch first. When the own curve is the
        // lower arch, the upper links start at dot 17.
        const int offset = arch == 0 ? upperOffset : lowerOffset;
        for (int m = 0; m < 14; ++m) {
            const Cerchio2D& a = *o.contactDots[static_cast<size_t>(offset + m)];
            const Cerchio2D& b = *o.contactDots[static_cast<size_t>(offset + m + 1)];
            m_links[static_cast<size_t>(arch)][static_cast<size_t>(m)] = { { a.x0(), a.y0() }, { b.x0(), b.y0() } };
        }
    }
    Salva_Posizioni_Finali();
    m_window.Redraw();
    m_sums = ArchPlacement::Sums(m_widths[0], m_widths[1]);
    Button("VistaArcate")->setChecked(true);
    Button("Bolton")->setEnabled(true);
    Button("Classe")->setEnabled(true);
    return true;
}

// Writes m_links, so it may only follow the loop that fills them. A failure is logged and does not
// undo the placement on the screen.
bool Stage330::Salva_Posizioni_Finali()
{
    std::vector<std::pair<QString, QString>> keys;
    for (int arch = 0; arch < 2; ++arch)
        for (int tooth = 1; tooth <= 14; ++tooth) {
            const QString stem = QStringLiteral("PosizioneF_") + KeyStem(tooth, arch == 0);
            const Link& link = m_links[static_cast<size_t>(arch)][static_cast<size_t>(tooth - 1)];
            keys.emplace_back(stem + QStringLiteral("_X0"), CaseIni::NumberText(link.first.x));
            keys.emplace_back(stem + QStringLiteral("_Y0"), CaseIni::NumberText(link.first.y));
            keys.emplace_back(stem + QStringLiteral("_X1"), CaseIni::NumberText(link.second.x));
            keys.emplace_back(stem + QStringLiteral("_Y1"), CaseIni::NumberText(link.second.y));
        }
    const QString file = StateFile(m_w);
    if (CaseIni::Scrivi_Sezione(kE330, keys, file))
        return true;
    Zelk::Utils::Log("Byx_old: the placed teeth could not be stored in %s", qPrintable(file));
    return false;
}

void Stage330::Key(const QString& key, bool pressed)
{
    Toolbar330_Comando(key, pressed);
}

void Stage330::Toolbar330_Comando(const QString& key, bool pressed)
{
    if (key == QLatin1String("VistaArcate")) {
        ShowReferences(pressed);
    } else if (key == QLatin1String("FinestraArcate")) {
        // The callbacks are optional; calling an empty std::function would throw.
        if (openSuperimposed)
            openSuperimposed();
    } else if (key == QLatin1String("Bolton")) {
        if (openBolton)
            openBolton();
    } else if (key == QLatin1String("Classe")) {
        if (openClass)
            openClass();
    } else if (key == QLatin1String("OK")) {
        // Ends a half-made measurement and hides the picker before the table is read, so that no
        // loose mark remains among the placed teeth.
        Annulla_Misura();
        // Placing the teeth with an incomplete table would use widths left from an earlier
        // reading, so the command ends here, after the message.
        if (!Leggi_Tabella_Misure(true))
            return;
        const bool placed = Disponi_Denti();
        for (const char* button : { "FinestraArcate", "Bolton", "Classe" })
            Button(button)->setEnabled(placed);
        if (!placed)
            Zelk::Components::UserDialogs::Current().ShowCritical(&m_window, QStringLiteral("Errore"), TextTable::Text(159));
    }
    m_window.Redraw();
}

} // namespace ByxOld

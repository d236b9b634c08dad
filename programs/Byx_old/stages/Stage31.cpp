/*
 * Runs the drawing of one arch's incisor and two molars over the pictures, first for the upper
 * arch and then for the lower. A toolbar key passes through the interlocks, then the modify mode
 * and tool are read back from the buttons, then the key's own action runs and the buttons are
 * enabled to match. Mouse input is turned into view coordinates and handled according to m_tool,
 * m_mode and m_modify, which all handlers share. Seleziona_Arcata has to be called before
 * Avvio_Disegno, which prepares the teeth of the arch chosen. Conferma copies the finished teeth
 * into the workspace, saves them and moves on.
 */
#include "programs/Byx_old/stages/Stage31.h"

#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/case/Workspace.h"
#include "programs/Byx_old/model/ToothDrafts.h"
#include "programs/Byx_old/model/Vista.h"
#include "programs/Byx_old/model/Zoom.h"
#include "programs/Byx_old/windows/DrawingArea.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"

#include <QAction>
#include <QScrollBar>
#include <QToolBar>

#include <cmath>
#include <initializer_list>

namespace ByxOld {

namespace {

const QString kBar = QStringLiteral("Toolbar31");

// The bar's keys in the order of their tool tips; the lower arch's texts are 13 further on.
const char* const kTipKeys[] = { "TemplateIncisivo", "TemplateMolareS", "TemplateMolareD", "Delete", "Movimento", "Rotazione",
    "TraslaV", "Profilo", "Flesso", "Osso", "Calamita", "OK" };

using Keys = std::initializer_list<const char*>;

// What a key does to the other buttons: released first, then enabled, then disabled.
struct Interlock {
    const char* key;
    int when; // 1 only when now pressed, 0 only when now released, -1 either way
    Keys released;
    Keys enabled;
    Keys disabled;
};

// At most one row applies to a click, as keys with two rows split them by pressed and released.
// Keys without a row, such as Calamita, leave the other buttons alone. Aggiorna_Pulsanti runs
// afterwards and may override what a row enables or disables.
const Interlock kInterlocks[] = {
    { "Delete", -1,
        { "TemplateIncisivo", "TemplateMolareS", "TemplateMolareD", "TraslaV", "Movimento", "Rotazione", "Profilo", "Flesso", "Osso", "OK" },
        { "TemplateIncisivo", "TemplateMolareS", "TemplateMolareD", "Profilo" }, { "TraslaV", "Movimento", "Rotazione" } },
    { "TemplateIncisivo", 1, { "TemplateMolareS", "TemplateMolareD", "Movimento", "Rotazione", "Flesso" }, { "Movimento", "Rotazione" },
        { "TraslaV" } },
    { "TemplateIncisivo", 0, { "Movimento", "Rotazione", "TemplateMolareS", "TemplateMolareD" }, { "TemplateMolareS", "TemplateMolareD" },
        { "Movimento", "Rotazione" } },
    { "TemplateMolareS", 1, { "Flesso", "Movimento", "Rotazione", "TemplateIncisivo", "TraslaV", "TemplateMolareD" },
        { "TraslaV", "Movimento", "Rotazione" }, {} },
    { "TemplateMolareD", 1, { "Flesso", "Movimento", "Rotazione", "TemplateIncisivo", "TraslaV", "TemplateMolareS" },
        { "TraslaV", "Movimento", "Rotazione" }, {} },
    { "TemplateMolareS", 0, { "Rotazione", "Movimento", "TraslaV" }, {}, { "Movimento", "Rotazione", "TraslaV" } },
    { "TemplateMolareD", 0, { "Rotazione", "Movimento", "TraslaV" }, {}, { "Movimento", "Rotazione", "TraslaV" } },
    { "Movimento", -1, { "Rotazione", "TraslaV" }, {}, {} },
    { "Rotazione", -1, { "Movimento", "TraslaV" }, {}, {} },
    { "TraslaV", -1, { "Rotazione", "Movimento" }, {}, {} },
    { "Profilo", -1, { "Movimento", "Rotazione", "TemplateIncisivo", "TemplateMolareS", "TemplateMolareD", "Flesso" }, {},
        { "TraslaV", "TemplateMolareS", "TemplateMolareD", "TemplateIncisivo", "Profilo", "Movimento", "Rotazione" } },
    { "Flesso", -1, { "Movimento", "Rotazione", "TemplateIncisivo", "TemplateMolareS", "TemplateMolareD" }, {},
        { "Movimento", "Rotazione", "TraslaV" } },
    { "Osso", -1, { "Movimento", "Rotazione", "TemplateIncisivo", "TemplateMolareS", "TemplateMolareD", "Flesso" }, {},
        { "TraslaV", "Movimento", "Rotazione", "TemplateIncisivo", "TemplateMolareS", "TemplateMolareD", "Profilo" } },
};

// For the few texts kept in the code: a table offset of 10000 selects English, and any other
// offset gives Italian.
QString InLanguage(const char* italian, const char* english)
{
    return QString::fromUtf8(TextTable::Offset() == 10000 ? english : italian);
}

} // namespace

// m_molar is a plain pointer into the workspace's teeth. It starts on the upper left molar, so it
// points at a tooth before any tool is chosen.
Stage31::Stage31(Workspace& workspace, MainWindow& window)
    : m_w(workspace)
    , m_window(window)
    , m_view(std::make_shared<Vista>())
    , m_molar(workspace.teeth[0].leftMolar.get())
{
}

Stage31::~Stage31() = default;

// Callers use the result without a check, so the key has to exist on the bar.
QAction* Stage31::Button(const char* key) const
{
    return m_window.Key(kBar, QString::fromLatin1(key));
}

bool Stage31::Pressed(const char* key) const
{
    return Button(key)->isChecked();
}

// Any arch other than 0 is taken as the lower one. The stage index becomes 1 or 2, and the button
// for the upper teeth appears for the lower arch alone.
void Stage31::Seleziona_Arcata(int arch)
{
    m_arch = arch == 0 ? 0 : 1;
    m_w.stageIndex = m_arch + 1;
    Button("VDenteSup")->setVisible(m_arch == 1);
}

// Brings bar, teeth, view and modes to their starting state for the arch in m_arch. It runs once
// per arch, so whatever the upper arch left behind in the shared members has to be set again here.
void Stage31::Avvio_Disegno()
{
    ArchTeeth& t = m_w.teeth[m_arch];
    m_window.VScroll()->setValue(0);
    m_window.ShowStageBar(kBar);
    m_window.SetStageInput(this);
    // The upper arch uses texts 8 to 19 and the lower one 21 to 32, in the order of kTipKeys.
    for (int i = 0; i < 12; ++i)
        Button(kTipKeys[i])->setToolTip(TextTable::Text((m_arch == 0 ? 8 : 21) + i));
    for (const char* key : kTipKeys)
        Button(key)->setStatusTip(Button(key)->toolTip());
    if (openHints)
        openHints(m_arch == 0 ? 2 : 9, m_arch == 0 ? 8 : 15, TextTable::Text(m_arch == 0 ? 77 : 78));

    // VDenteSup is left out, so releasing the buttons does not touch its state.
    for (QAction* action : m_window.Bar(kBar)->actions())
        if (action->objectName() != QLatin1String("VDenteSup"))
            action->setChecked(false);
    Button("Calamita")->setChecked(true);
    for (const char* key : { "TemplateIncisivo", "TemplateMolareS", "TemplateMolareD", "Profilo" })
        Button(key)->setEnabled(true);
    // These need a tool or an incisor outline first; Aggiorna_Pulsanti turns them on as the work
    // allows.
    for (const char* key : { "Delete", "TraslaV", "Movimento", "Rotazione", "Flesso", "Osso", "Calamita", "OK" })
        Button(key)->setEnabled(false);
    m_window.Key(QStringLiteral("Toolbar300"), QStringLiteral("Init"))->setEnabled(true);

    m_molar = t.leftMolar.get();
    t.incisor->Reset();
    t.incisor->SetPosizione(m_arch);
    t.incisor->proiezione_Flesso->visibile = false;
    t.incisor->proiezione_CentroRes->visibile = false;
    t.incisor->incisivo_.profilo->visibile = true;
    t.leftMolar->molare_.profilo->visibile = true;
    t.rightMolar->molare_.profilo->visibile = true;
    t.leftMolar->Reset();
    t.rightMolar->Reset();
    // The molar positions are 0 for upper right, 1 for upper left, 2 for lower right and 3 for
    // lower left.
    t.leftMolar->SetPosizione(m_arch == 0 ? 1 : 3);
    t.rightMolar->SetPosizione(m_arch == 0 ? 0 : 2);

    m_mode = kIdle;
    NoAnchor();

    // The editors live inside their tooth objects; the view shares them.
    const auto editor = [](const auto& owner, Dedit& part) { return std::shared_ptr<Drawable>(owner, &part); };
    m_view->Reset();
    // These pointers aim at a part but share the count of the tooth that owns it, so the tooth
    // lives as long as the view lists its part.
    m_view->oggetti = { editor(t.incisor, t.incisor->incisivo_), t.incisor->proiezione_Flesso, t.incisor->proiezione_CentroRes,
        t.leftMolar->puntoMesiale_, t.rightMolar->puntoMesiale_, editor(t.leftMolar, t.leftMolar->molare_),
        editor(t.rightMolar, t.rightMolar->molare_) };
    // The lower arch's view also carries the upper teeth, hidden at first, so that
    // Mostra_Denti_Superiori just has to switch their outlines.
    if (m_arch == 1) {
        ArchTeeth& upper = m_w.teeth[0];
        for (Dedit* shown : { &upper.incisor->incisivo_, &upper.leftMolar->molare_, &upper.rightMolar->molare_ })
            shown->profilo->visibile = shown->ossofilo->visibile = false;
        m_view->oggetti.push_back(editor(upper.incisor, upper.incisor->incisivo_));
        m_view->oggetti.push_back(editor(upper.leftMolar, upper.leftMolar->molare_));
        m_view->oggetti.push_back(editor(upper.rightMolar, upper.rightMolar->molare_));
    }
    // One view serves both arches, so it is already linked when the lower arch starts.
    if (m_w.overlay != m_view)
        m_window.LinkVISTA(m_view);
    // Takes over the base view's origin, so that the drawing starts at the same scroll position as
    // the pictures.
    m_view->x0 = m_w.baseView.x0;
    m_view->y0 = m_w.baseView.y0;
    m_tool = kNoTool;
    m_window.Redraw();
}

void Stage31::Key(const QString& key, bool pressed)
{
    Toolbar31_Comando(key);
    if (key == QLatin1String("VDenteSup"))
        Mostra_Denti_Superiori(pressed);
}

// Applies the table row for a key after the click, when isChecked already gives the new state.
void Stage31::Interblocchi_Toolbar31(const QString& key)
{
    if (key == QLatin1String("OK")) {
        m_window.Bar(kBar)->hide();
        return;
    }
    const QAction* clicked = m_window.Key(kBar, key);
    const bool pressed = clicked && clicked->isChecked();
    for (const Interlock& rule : kInterlocks) {
        if (key != QLatin1String(rule.key) || (rule.when == 1 && !pressed) || (rule.when == 0 && pressed))
            continue;
        for (const char* k : rule.released)
            Button(k)->setChecked(false);
        for (const char* k : rule.enabled)
            Button(k)->setEnabled(true);
        for (const char* k : rule.disabled)
            Button(k)->setEnabled(false);
        if (key == QLatin1String("Delete"))
            Button("Calamita")->setChecked(true);
    }
}

// Of several pressed buttons the last one tested wins, though the interlocks of these three
// release one another.
void Stage31::Leggi_Modalita_Modifica()
{
    m_modify = 0;
    if (Pressed("Movimento"))
        m_modify = 1;
    if (Pressed("Rotazione"))
        m_modify = 2;
    if (Pressed("TraslaV"))
        m_modify = 3;
}

// Derives the tool from the pressed buttons, the later entry winning, then prepares the tooth the
// tool works on. With a modify button pressed it stops after the tool, so moving or rotating
// neither loads a template nor changes the mode.
void Stage31::Leggi_Strumento()
{
    ArchTeeth& t = m_w.teeth[m_arch];
    m_tool = kNoTool;
    const std::pair<const char*, int> order[] = { { "TemplateIncisivo", kIncisorTemplate }, { "Profilo", kFreehand },
        { "TemplateMolareS", kLeftMolar }, { "TemplateMolareD", kRightMolar }, { "Osso", kBone } };
    for (const auto& button : order)
        if (Pressed(button.first))
            m_tool = button.second;
    if (m_modify != 0)
        return;
    // The template is loaded at the arch's incisal mark on the X-ray, and just when there is no
    // incisor yet, so pressing the button again keeps an edited outline.
    if (m_tool == kIncisorTemplate && !t.incisor->presenza_Incisivo) {
        const X2D& mark = m_arch == 0 ? *m_w.objects.upperIncisalXray : *m_w.objects.lowerIncisalXray;
        t.incisor->Caricamento_Template(mark.x0(), mark.y0());
    }
    // m_molar is the tooth that Inserisci_Molare and Trascina_Modifica change, so it has to follow
    // the tool.
    if (m_tool == kLeftMolar)
        m_molar = t.leftMolar.get();
    if (m_tool == kRightMolar)
        m_molar = t.rightMolar.get();
    // Choosing a template also ends a tracing or cervical mode, so the next click is not taken for
    // a contour point.
    if (m_tool == kIncisorTemplate || m_tool == kLeftMolar || m_tool == kRightMolar)
        m_mode = kIdle;
}

void Stage31::Toolbar31_Comando(const QString& key)
{
    ArchTeeth& t = m_w.teeth[m_arch];
    // Delete's interlock releases the tool buttons, after which Leggi_Strumento finds no tool; the
    // old one is kept here to know what to delete.
    const int before = m_tool;
    Interblocchi_Toolbar31(key);
    Leggi_Modalita_Modifica();
    Leggi_Strumento();
    if (key == QLatin1String("Delete")) {
        // The template and the freehand contour are two ways to make the same incisor, so deleting
        // is the same for both.
        if (before == kIncisorTemplate || before == kFreehand) {
            m_mode = kIdle;
            t.incisor->Reset();
            NoAnchor();
        } else if (before == kLeftMolar) {
            t.leftMolar->Reset();
        } else if (before == kRightMolar) {
            t.rightMolar->Reset();
        } else if (before == kBone) {
            m_mode = kIdle;
            t.incisor->Cancellazione_Osso();
            NoAnchor();
        }
    } else if (key == QLatin1String("Profilo")) {
        m_mode = kTracing;
        // A new contour replaces the whole incisor. The cRes point is entered at the incisal mark
        // straight away but stays hidden.
        t.incisor->Reset();
        const X2D& mark = m_arch == 0 ? *m_w.objects.upperIncisalXray : *m_w.objects.lowerIncisalXray;
        t.incisor->Inserimento_CentroRes(static_cast<float>(mark.x0()), static_cast<float>(mark.y0()), 0);
        t.incisor->incisivo_.cRes->visibile = false;
    } else if (key == QLatin1String("Flesso")) {
        m_mode = kCervical;
    } else if (key == QLatin1String("Osso")) {
        // The former bone contour goes first, so the new points do not continue it.
        t.incisor->Cancellazione_Osso();
        m_mode = kTracingBone;
    } else if (key == QLatin1String("OK")) {
        Conferma();
    }
    // Comes last because it depends on the tool, the mode and the outline set above. After OK on
    // the upper arch, m_arch already names the lower one, and the call reads it afresh.
    Aggiorna_Pulsanti();
    m_window.Redraw();
}

// Enables buttons from the current state: Delete needs a tool and OK an incisor outline, while
// molars are optional. While a contour is being traced, the buttons that would start other work
// are off.
void Stage31::Aggiorna_Pulsanti()
{
    const ArchTeeth& t = m_w.teeth[m_arch];
    const bool outline = t.incisor->presenza_Incisivo;
    Button("Delete")->setEnabled(m_tool != kNoTool);
    Button("OK")->setEnabled(outline);
    if (m_mode != kTracing && m_mode != kTracingBone) {
        for (const char* key : { "TemplateMolareS", "TemplateMolareD", "Profilo", "TemplateIncisivo" })
            Button(key)->setEnabled(true);
        if (outline) {
            for (const char* key : { "Flesso", "Osso", "Calamita" })
                Button(key)->setEnabled(true);
        } else {
            // Without an incisor nothing can carry a Flesso point or a bone contour, so those
            // buttons are released as well as disabled.
            for (const char* key : { "Profilo", "Flesso", "Osso" })
                Button(key)->setChecked(false);
            for (const char* key : { "Flesso", "Osso", "Calamita" })
                Button(key)->setEnabled(false);
        }
    } else {
        for (const char* key : { "Flesso", "TemplateMolareS", "TemplateMolareD", "TemplateIncisivo" })
            Button(key)->setEnabled(false);
        // Calamita stays usable while bone is traced, since Click_Osso reads it for each point.
        if (m_mode == kTracingBone)
            Button("Profilo")->setEnabled(false);
        else
            for (const char* key : { "Osso", "Calamita" })
                Button(key)->setEnabled(false);
    }
}

// Switches the outlines alone; the bone contours of the upper teeth stay hidden.
void Stage31::Mostra_Denti_Superiori(bool shown)
{
    ArchTeeth& upper = m_w.teeth[0];
    for (Dedit* editor : { &upper.incisor->incisivo_, &upper.leftMolar->molare_, &upper.rightMolar->molare_ })
        editor->profilo->visibile = shown;
    m_window.Redraw();
}

void Stage31::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y)
{
    // The handlers use 1 for left and 2 for right, and other buttons are dropped.
    const int b = button == Qt::LeftButton ? 1 : button == Qt::RightButton ? 2 : 0;
    if (b == 0)
        return;
    Click_Disegno(b, m_view->X_Assoluto(static_cast<float>(x), static_cast<float>(y)),
        m_view->Y_Assoluto(static_cast<float>(x), static_cast<float>(y)));
}

void Stage31::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, double x, double y)
{
    const double wx = m_view->X_Assoluto(static_cast<float>(x), static_cast<float>(y));
    const double wy = m_view->Y_Assoluto(static_cast<float>(x), static_cast<float>(y));
    // A move without the left button passes 0, which is how a drag ends; no release event is
    // needed.
    Trascina_Modifica(buttons & Qt::LeftButton ? 1 : 0, wx, wy);
    Linea_Elastica(wx, wy);
}

void Stage31::DoubleClick()
{
    Doppio_Click();
}

void Stage31::Click_Disegno(int button, double x, double y)
{
    // Placing a molar depends on the tool and happens with either button, whereas contour and
    // Flesso points depend on the mode.
    if (m_tool == kLeftMolar || m_tool == kRightMolar)
        Inserisci_Molare(x, y);
    if (m_mode == kTracing)
        Click_Profilo(button, x, y);
    else if (m_mode == kTracingBone)
        Click_Osso(button, x, y);
    else if (m_mode == kCervical)
        Click_Flesso(button, x, y);
    Aggiorna_Pulsanti();
}

// Gives true, after a warning, when no further point fits. count is the number of points already
// held, so the call has to come before the insertion.
bool Stage31::RefuseVertex(int count)
{
    if (count < Polilinea3D::kSlots)
        return false;
    Zelk::Components::UserDialogs::Current().ShowWarning(&m_window, QStringLiteral("Byx_old"),
        InLanguage("Un profilo ha al massimo 32 punti: chiudere il profilo con un doppio click o togliere un punto con il "
                   "pulsante destro.",
            "A contour holds at most 32 points: close it with a double click, or remove a point with the right button."));
    return true;
}

void Stage31::NoAnchor()
{
    // 2e20 stands for no anchor; Linea_Elastica draws nothing while X is above 1e20.
    m_anchor = Punto3D(2e20, 2e20, 0);
    m_bandDrawn = false;
    m_window.Picture1()->ClearBand();
}

// The left button adds a contour point on the X-ray, and the right one removes the last point
// wherever it is clicked.
void Stage31::Click_Profilo(int button, double x, double y)
{
    Incisivo& incisor = *m_w.teeth[m_arch].incisor;
    if (button == 1) {
        // The picture is tested first, so a click off the X-ray raises no warning about a full
        // contour.
        if (!m_w.xray->PInBitmap(static_cast<float>(x), static_cast<float>(y)) || RefuseVertex(incisor.incisivo_.NumeroVertici()))
            return;
        incisor.Inserimento_PProfilo(static_cast<float>(x), static_cast<float>(y), 0);
        m_anchor = Punto3D(x, y, 0);
        if (!m_bandDrawn)
            m_bandEnd = m_anchor;
        m_window.Redraw();
    } else if (button == 2) {
        m_bandDrawn = false;
        m_window.Picture1()->ClearBand();
        const int n = incisor.incisivo_.NumeroVertici();
        // The anchor steps back to the point before the last, and must be read before the
        // deletion. With 5 points it becomes number 3 and number 4 goes; with fewer than 2 there
        // is no anchor left.
        m_anchor = n >= 2 ? incisor.incisivo_.Vertice(n - 2) : Punto3D(2e20, 2e20, 0);
        incisor.incisivo_.DelUltimoPunto();
        m_window.Redraw();
    }
}

// Works as Click_Profilo does, on the bone contour with its own count and its own limit check.
void Stage31::Click_Osso(int button, double x, double y)
{
    Incisivo& incisor = *m_w.teeth[m_arch].incisor;
    if (button == 1) {
        if (!m_w.xray->PInBitmap(static_cast<float>(x), static_cast<float>(y)) || RefuseVertex(incisor.incisivo_.NumeroOssortici()))
            return;
        float px = static_cast<float>(x), py = static_cast<float>(y);
        // The magnet's state is read at every point, so it can be switched in the middle of a
        // contour.
        incisor.Inserimento_POsso(px, py, Pressed("Calamita"));
        m_anchor = Punto3D(px, py, 0);
        if (!m_bandDrawn)
            m_bandEnd = m_anchor;
        m_window.Redraw();
    } else if (button == 2) {
        m_bandDrawn = false;
        m_window.Picture1()->ClearBand();
        const int n = incisor.incisivo_.NumeroOssortici();
        m_anchor = n >= 2 ? incisor.incisivo_.Ossortice(n - 2) : Punto3D(2e20, 2e20, 0);
        incisor.incisivo_.DelUltimoPOsso();
        m_window.Redraw();
    }
}

// Takes left clicks on the occlusal picture of the arch being drawn. The mode stays as it is, so a
// further click enters the point again.
void Stage31::Click_Flesso(int button, double x, double y)
{
    const Bitmap2D& occlusal = m_arch == 0 ? *m_w.upper : *m_w.lower;
    if (button != 1 || !occlusal.PInBitmap(static_cast<float>(x), static_cast<float>(y)))
        return;
    m_w.teeth[m_arch].incisor->Inserimento_Flesso(static_cast<float>(x), static_cast<float>(y));
    NoAnchor();
    m_window.Redraw();
}

void Stage31::Inserisci_Molare(double x, double y)
{
    const Bitmap2D& occlusal = m_arch == 0 ? *m_w.upper : *m_w.lower;
    const double midline = (m_arch == 0 ? m_w.upperMidline : m_w.lowerMidline)->p1().Y;
    // A click off the occlusal picture returns before the reset below, so a drag begun elsewhere
    // can change the molar without placing it anew.
    if (!occlusal.PInBitmap(static_cast<float>(x), static_cast<float>(y)))
        return;
    // Screen y grows downwards: the right molar lies on or above the midline, the left one on or below.
    if ((m_tool == kRightMolar && y > midline) || (m_tool == kLeftMolar && y < midline))
        return;
    Button("Movimento")->setChecked(false);
    Button("Rotazione")->setChecked(false);
    m_molar->Reset();
    if (!Pressed("TraslaV")) {
        QString error;
        // Placing can fail with a text in error; the user sees it, and the molar simply stays
        // undrawn.
        if (!m_molar->PMesiale(static_cast<float>(x), static_cast<float>(y), static_cast<float>(m_w.xrayLine->p1().Y), error)) {
            // The stage goes on without this molar.
            m_molar->puntoMesiale_->visibile = false;
            Zelk::Utils::Log("Byx_old: molar %d not placed: %s", m_molar->Posizione(), qPrintable(error));
            Zelk::Components::UserDialogs::Current().ShowWarning(&m_window, QStringLiteral("Byx_old"),
                error + QLatin1Char('\n') + InLanguage("Il molare non viene disegnato.", "The molar is not drawn."));
        }
    }
    m_window.Redraw();
}

// Closes the contour being traced. If closing fails, the mode and the pressed button stay, so
// points can still be added; in the other modes a double click just drops the rubber band.
void Stage31::Doppio_Click()
{
    Incisivo& incisor = *m_w.teeth[m_arch].incisor;
    NoAnchor();
    bool closed = false;
    if (m_mode == kTracing) {
        closed = incisor.Chiusura_Profilo();
        if (closed)
            Button("Profilo")->setChecked(false);
    } else if (m_mode == kTracingBone) {
        closed = incisor.Chiusura_Osso();
        if (closed)
            Button("Osso")->setChecked(false);
    } else {
        Aggiorna_Pulsanti();
        return;
    }
    if (!closed)
        return;
    m_window.Redraw();
    Button("Delete")->setEnabled(false);
    // m_tool keeps its value until the next key is read, so Delete can still remove the contour
    // just closed.
    m_mode = kIdle;
    Aggiorna_Pulsanti();
}

// Turns pointer moves into editing steps. The first move with the button held merely records the
// position, and each later one acts on the distance since the move before.
void Stage31::Trascina_Modifica(int button, double x, double y)
{
    if (button == 1 && !m_dragging) {
        m_dragging = true;
        m_lastX = x;
        m_lastY = y;
        return;
    }
    if (button == 0 || !m_dragging) {
        m_dragging = false;
        return;
    }
    const double dx = x - m_lastX, dy = y - m_lastY;
    m_lastX = x;
    m_lastY = y;
    // Moves of 1 unit or less count as none, and because the last position has already moved on,
    // slow moves do not add up.
    const bool right = dx > 1, left = dx < -1, down = dy > 1, up = dy < -1;
    const bool horizontal = std::fabs(dx) > std::fabs(dy);
    ArchTeeth& t = m_w.teeth[m_arch];
    if (m_tool == kIncisorTemplate || m_tool == kFreehand) {
        Incisivo& incisor = *t.incisor;
        if (m_modify == 1) {
            // Directions combine as bits: right and up together give 4 + 16 = 20.
            incisor.Modifica((right ? 4 : 0) | (left ? 8 : 0) | (up ? 16 : 0) | (down ? 32 : 0));
        } else if (m_modify == 2) {
            // The axis with the larger move decides: right or up passes 2, left or down passes 1.
            if (horizontal ? right : up)
                incisor.Modifica(2);
            else if (horizontal ? left : down)
                incisor.Modifica(1);
        }
    } else if (m_tool == kLeftMolar || m_tool == kRightMolar) {
        Molare& molar = *m_molar;
        if (m_modify == 1) {
            // Each move passes a fixed factor, 1.03 or 0.97, however far the pointer went, and a
            // slanted move applies one per axis.
            if (right)
                molar.Modifica(4, 1.03, 1, 0);
            if (left)
                molar.Modifica(8, 0.97, 1, 0);
            if (up)
                molar.Modifica(16, 1, 1.03, 0);
            if (down)
                molar.Modifica(32, 1, 0.97, 0);
        } else if (m_modify == 2) {
            // Down goes with right here, the reverse of the incisor, where up does.
            if (horizontal ? right : down)
                molar.Modifica(1, 1, 1, 2);
            else if (horizontal ? left : up)
                molar.Modifica(2, 1, 1, -2);
        } else if (m_modify == 3 && (up || down)) {
            // Passes the distance itself, so this change follows the pointer instead of going in
            // fixed steps.
            molar.Modifica(64, 1, dy, 0);
        }
    }
    m_window.Redraw();
}

// Goes from drawing to window coordinates: a relative 1500 at zoom 1.1 with 15 twips per pixel
// gives pixel 110.
QPointF Stage31::WindowPoint(const Punto3D& p) const
{
    const Zoom zoom = CurrentZoom();
    const double tpp = TwipsPerPixel();
    return QPointF(zoom.Times(m_view->X_Relativo(p.X, p.Y, p.Z)) / tpp, zoom.Times(m_view->Y_Relativo(p.X, p.Y, p.Z)) / tpp);
}

void Stage31::Linea_Elastica(double x, double y)
{
    if (m_anchor.X > 1e20)
        return;
    m_bandEnd = Punto3D(x, y, 0);
    m_bandDrawn = true;
    m_window.Picture1()->SetBand(QLineF(WindowPoint(m_anchor), WindowPoint(m_bandEnd)));
}

// Removes the drawn band but keeps the anchor, so the next pointer move draws it again; NoAnchor
// drops both.
void Stage31::Azzera_Linea_Elastica()
{
    m_bandDrawn = false;
    m_window.Picture1()->ClearBand();
}

// Copies the drawn teeth and mesial points into the workspace as the initial state. An incisor
// outline is required, so without one nothing is stored and the arch stays open.
void Stage31::Conferma()
{
    ArchTeeth& t = m_w.teeth[m_arch];
    if (!t.incisor->presenza_Incisivo)
        return;
    t.initialIncisor = t.incisor->incisivo_.DenteCreato();
    t.initialLeftMolar = t.leftMolar->molare_.DenteCreato();
    t.initialRightMolar = t.rightMolar->molare_.DenteCreato();
    t.leftMesial = t.leftMolar->puntoMesiale_->Copia();
    t.rightMesial = t.rightMolar->puntoMesiale_->Copia();
    const X2D& mark = m_arch == 0 ? *m_w.objects.upperIncisalXray : *m_w.objects.lowerIncisalXray;
    if (t.initialIncisor) {
        // Puts the incisor's incisal point exactly on the mark from the alignment stage, whatever
        // editing did to it, before the arch is saved.
        t.initialIncisor->ptInc->SetX0(mark.x0());
        t.initialIncisor->ptInc->SetY0(mark.y0());
    }
    Salva_Arcata(m_arch, !m_w.replaying);
    // The upper arch leads to the same stage for the lower one, with the arch selected before the
    // start; the lower arch hands over to the next stage.
    if (m_arch == 0) {
        Seleziona_Arcata(1);
        Avvio_Disegno();
    } else if (startNextStage) {
        startNextStage();
    }
}

} // namespace ByxOld

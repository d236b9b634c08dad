/*
 * Lets the user draw vectors and moments over the picture and hands them to the project, which
 * calculates and draws the result. Input moves m_mode along: a click in the list arms kAdd, the
 * first drag turns that into kDrawingVector, the measuring tool sets kMeasure, and a button
 * release ends in kEdit. The selected element is m_project.currentElement, shared by the mouse
 * handlers, the edit panels and the drawing. After a change Paint passes the chosen calculation
 * and a fresh Context to the project, so the picture follows the present state.
 */
#include "programs/Qerdan/VectorCalcPage.h"

#include "programs/Qerdan/CursorTip.h"
#include "programs/Qerdan/CommonCode.h"
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanPopUp.h"
#include "programs/Qerdan/ReportWriter.h"
#include "programs/Qerdan/UTool.h"
#include "programs/Qerdan/WorkFrame.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/PictureSurface.h"
#include "programs/older/NumberText.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace Qerdan {

namespace {

const QString kTitle = QStringLiteral("Qerdan");
constexpr int32_t kMarkColour = 0x0000FF;
// Drawn to both sides of the segment's end, so a whole tick is 20 pixels long at every zoom.
constexpr double kMarkLength = 10.0;

const QString kChooseHelp = QStringLiteral("Select or add a new caculation");
const QString kVectorHelp = QStringLiteral(
    "To draw a vector, click to select its point of application, and drag to input its magnitude and angulation.");
const QString kMomentHelp
    = QStringLiteral("To draw a moment click on the drawing to define it. Next enter value and direction.");
const QString kCalculationHelp = QStringLiteral(
    "Add a vector, a moment or modify an existing one. To add: click on the button and follow the directions. To "
    "modify: select the objects drawn in red with a click and follow the instructions.");
const QString kEditHelp = QStringLiteral(
    "Existing vectors can be modified in this way:  a) click on the vector origin (point of application) and drag to "
    "move it by translation. b) click on the arrow tip and drag it  to modify its magnitude and angulation.");

QLineEdit* Box(QWidget* parent, const char* name, int x, int y)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(x, y, 70, 22);
    return box;
}

// A label at least as wide as its text in the user's font.
QLabel* Label(QWidget* parent, const QString& text, int x, int y, int width = 60)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, std::max(width, label->sizeHint().width()), 22);
    return label;
}

// Reads the user's number format first and plain C notation second, and turns down infinities and
// "nan". The value is overwritten even on failure, so use it only when the result is true.
bool Number(const QLineEdit* box, double& value)
{
    bool ok = false;
    value = QLocale().toDouble(box->text().trimmed(), &ok);
    if (!ok)
        value = box->text().trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

} // namespace

// Builds the foot from top to bottom with y as the running height, then hooks the page into the
// frame. The order matters at the end: the foot needs its final size before PlaceFoot, and the
// hooks and filters come after the widgets they use.
VectorCalcPage::VectorCalcPage(WorkFrame& frame, Progetto& project)
    : SurfacePage(frame)
    , m_project(project)
{
    // The tools and edit panels stand in a foot under the list, which gives up height to them on a
    // short panel.
    m_foot = new QWidget(frame.LeftPanel());
    m_foot->setObjectName(QStringLiteral("picButtonFoot"));
    QWidget* panel = m_foot;
    const int width = frame.LeftPanel()->width() - 8;
    int y = 0;
    // Used during construction only, so it may capture y and the panel by reference. The click
    // handler inside outlives the constructor and therefore takes its own copy of the key.
    const auto tool = [&](int index, const char* key, const char* caption) {
        const QString k = QString::fromLatin1(key);
        Older::IconToolButton* button = MakeUTool(index, k, QString::fromLatin1(caption), panel);
        button->setObjectName(k);
        button->setGeometry(4, y, width, 28);
        y += 32;
        connect(button, &Older::IconToolButton::ClickSignal, this, [this, k] {
            if (k == QLatin1String("object_add")) {
                Oggetto* calculation = m_project.Add(Oggetto::kVectorSum);
                if (!calculation)
                    return;
                // The selected element belonged to the former calculation, so it is dropped
                // together with the change.
                m_calculation = m_project.currentObject = calculation;
                m_project.currentElement = nullptr;
                PopUpHost host;
                // The dialog gets the picture and both scales for a new calculation; a rename from
                // the list passes an empty host.
                host.picture = &m_frame.Surface()->Picture();
                host.context.scalaImmagine = m_project.scalaImmagine;
                host.context.vettoriScala = m_project.vettoriScala;
                QerdanPopUp::NomeCalcolo(m_project, *calculation, host, &m_frame);
                RefreshList();
                // The calculation was created as a vector sum, so the couple panel comes up here
                // only if the dialog has changed its type.
                ShowEditPanel(calculation->tipo == Oggetto::kCoupleReplacement ? m_couplePanel : nullptr);
            } else if (k == QLatin1String("image_scale")) {
                CursorInfoStart(QStringLiteral("Draw a segment and set its size.\nClick and drag to draw..."));
                // The other buttons are released first, so that the measuring tool is the one
                // shown as selected.
                ReleaseTools();
                Tool(k)->SetSelected(true);
                m_mode = kMeasure;
            }
            m_frame.DisplayPicture();
        });
        m_tools << button;
    };
    tool(0, "object_add", "New calculation");

    m_thickness = WorkFrame::ThicknessList(panel, y, 80);
    m_thickness->setObjectName(QStringLiteral("cboVettoriSpessore"));
    CommonCode::FillCBOElenco_ID(m_thickness, QStringLiteral("1;1 Px;2;2 Px;3;3 Px;4;4 Px"), false, 1);
    // Writes the starting thickness into the project itself, so the drawing agrees with a list
    // that starts at 1 pixel.
    m_project.vettoriSpessore = 1.f;
    // The signal is sent for a choice by the user, not for changes made in code.
    connect(m_thickness, QOverload<int>::of(&QComboBox::activated), this, [this] {
        m_project.vettoriSpessore = static_cast<float>(m_thickness->currentData().toInt());
        Paint();
    });
    y += 26;
    m_hideLabels = new QCheckBox(QStringLiteral("Hide labels"), panel);
    m_hideLabels->setObjectName(QStringLiteral("chkHideLabels"));
    m_hideLabels->setGeometry(8, y, width - 8, 20);
    connect(m_hideLabels, &QCheckBox::clicked, this, [this](bool checked) {
        m_project.hideLabels = checked;
        m_frame.Display();
    });
    y += 24;
    tool(11, "image_scale", "Get measures");

    m_vectorPanel = new QFrame(panel);
    m_vectorPanel->setObjectName(QStringLiteral("fra_vettore"));
    m_vectorPanel->setGeometry(4, y, width, 84);
    Label(m_vectorPanel, QStringLiteral("Modify active vector"), 4, 0, width - 8);
    m_magnitude = Box(m_vectorPanel, "txtModulo", 4, 24);
    Label(m_vectorPanel, QStringLiteral("g"), 78, 24, 20);
    m_angle = Box(m_vectorPanel, "txtAngolo", 100, 24);
    Label(m_vectorPanel, QStringLiteral("\u00B0"), 174, 24, 12);
    auto* modifyVector = new QPushButton(QStringLiteral("Modify"), m_vectorPanel);
    modifyVector->setObjectName(QStringLiteral("cmdModify_0"));
    modifyVector->setGeometry(4, 52, 80, 26);
    connect(modifyVector, &QPushButton::clicked, this, &VectorCalcPage::ModifyVector);
    m_vectorPanel->hide();

    // The moment panel takes the vector panel's place.
    m_momentPanel = new QFrame(panel);
    m_momentPanel->setObjectName(QStringLiteral("fra_momento"));
    // Both panels occupy the same rectangle, so at most one may be visible; ShowEditPanel sees to
    // that.
    m_momentPanel->setGeometry(m_vectorPanel->geometry());
    Label(m_momentPanel, QStringLiteral("Modify active moment"), 4, 0, width - 8);
    m_momentValue = Box(m_momentPanel, "txtMomentValue", 4, 24);
    const QLabel* unit = Label(m_momentPanel, QStringLiteral("gmm"), 78, 24, 30);
    static const char* const senses[2] = { "\u21BB", "\u21BA" };
    // Button 0 stands for a ruota of 1 and button 1 for -1, as ModifyMoment and Release read them.
    // Their place follows the unit label, which can grow with the font: at 30 pixels wide its
    // right edge is 107, which puts the buttons at 112 and 144.
    for (int i = 0; i < 2; ++i) {
        m_sense[i] = new QPushButton(QString::fromUtf8(senses[i]), m_momentPanel);
        m_sense[i]->setObjectName(QStringLiteral("optMomentRotation_%1").arg(i));
        m_sense[i]->setCheckable(true);
        m_sense[i]->setAutoExclusive(true);
        m_sense[i]->setGeometry(unit->geometry().right() + 5 + i * 32, 24, 28, 24);
    }
    m_sense[0]->setChecked(true);
    auto* modifyMoment = new QPushButton(QStringLiteral("Modify"), m_momentPanel);
    modifyMoment->setObjectName(QStringLiteral("cmdModify_1"));
    modifyMoment->setGeometry(4, 52, 80, 26);
    connect(modifyMoment, &QPushButton::clicked, this, &VectorCalcPage::ModifyMoment);
    m_momentPanel->hide();

    m_couplePanel = new QFrame(panel);
    m_couplePanel->setObjectName(QStringLiteral("fra_sostituto"));
    // Starts 88 pixels below the edit panels' top, clear of their height of 84, so it can be shown
    // together with either of them.
    m_couplePanel->setGeometry(4, y + 88, width, 74);
    Label(m_couplePanel, QStringLiteral("Vector angulation"), 4, 0, width - 8);
    m_coupleAngle = new QScrollBar(Qt::Horizontal, m_couplePanel);
    m_coupleAngle->setObjectName(QStringLiteral("hsAngolo"));
    // The slider stops short of 90 degrees on both sides.
    m_coupleAngle->setRange(-88, 88);
    m_coupleAngle->setPageStep(5);
    m_coupleAngle->setGeometry(4, 24, width - 60, 18);
    m_coupleAngleText = Label(m_couplePanel, QStringLiteral("0\u00B0"), width - 52, 22, 48);
    m_coupleAngleText->setObjectName(QStringLiteral("lblAngolo"));
    // Each step of the slider repaints, because Context reads the angle straight from it.
    connect(m_coupleAngle, &QScrollBar::valueChanged, this, [this](int value) {
        m_coupleAngleText->setText(Older::NumberText::Shortest(value) + QStringLiteral("\u00B0"));
        Paint();
    });
    m_unitMoment = Box(m_couplePanel, "txtMomento", 4, 48);
    m_unitMoment->setText(QStringLiteral("0"));
    m_couplePanel->hide();
    // The foot keeps room for the couple panel even while that is hidden, so the list does not
    // jump when it appears. QRect's bottom is the last row inside, hence the 1 added.
    m_foot->resize(frame.LeftPanel()->width(), m_couplePanel->geometry().bottom() + 1);
    PlaceFoot();
    // The resize events caught this way keep the list and the foot fitted to the panel.
    frame.LeftPanel()->installEventFilter(this);

    // The help of the page, in the frame's strip over the panels.
    m_help = frame.HelpText();
    // The page's own five texts and the list's five column tips together are what the help line
    // can show.
    QStringList helps = { kChooseHelp, kVectorHelp, kMomentHelp, kCalculationHelp, kEditHelp };
    for (int column = 0; column <= 4; ++column)
        helps << frame.ListTip(column);
    frame.SetHelpTexts(helps);
    m_help->setText(kChooseHelp);

    m_cursorTip = new CursorTip(frame.Viewport());

    QTableWidget* list = frame.UnitList();
    list->setCursor(Qt::PointingHandCursor);
    connect(list, &QTableWidget::cellClicked, this, &VectorCalcPage::ListClicked);
    connect(list, &QTableWidget::cellDoubleClicked, this, &VectorCalcPage::ListDoubleClicked);
    // The frame may have no report box.
    if (QTextEdit* box = frame.ReportBox())
        box->clear();
    // The frame calls back through these functions, which hold a pointer to the page; they work
    // only while the page exists.
    frame.paintPage = [this] { Paint(); };
    // The list's help goes into the page's help line; leaving the list brings back the help of the
    // present mode.
    frame.listHelp = [this](const QString& text) { m_help->setText(text); };
    frame.listLeft = [this] {
        if (!m_calculation)
            m_help->setText(kChooseHelp);
        else if (m_mode == kAdd && m_addKind == Elemento::kVector)
            m_help->setText(kVectorHelp);
        else if (m_mode == kAdd && m_addKind == Elemento::kMoment)
            m_help->setText(kMomentHelp);
        else
            m_help->setText(kCalculationHelp);
    };
    // Comes last, so the surface sends no input to a half-built page.
    ListenToSurface();
}

// Null for an unknown key. The click handler uses the result unchecked because its key is that of
// a button just made.
Older::IconToolButton* VectorCalcPage::Tool(const QString& key) const { return FindUTool(m_tools, key); }

// Collects the project's settings and the couple panel's inputs afresh for each drawing or hit
// test, so both work on the same figures.
CalcContext VectorCalcPage::Context() const
{
    CalcContext context;
    context.zoom = m_project.zoom;
    context.vettoriScala = m_project.vettoriScala;
    context.vettoriSpessore = m_project.vettoriSpessore;
    context.spessoreWireCalc = m_project.spessoreWireCalc;
    context.hideLabels = m_project.hideLabels;
    context.scalaImmagine = m_project.scalaImmagine;
    context.angoloCoppia = static_cast<float>(m_coupleAngle->value());
    double moment = 0.0;
    // Text that is not a number leaves the context's default moment in place.
    if (Number(m_unitMoment, moment))
        context.momentoUnita = static_cast<float>(moment);
    if (m_project.currentElement)
        context.currentKey = m_project.currentElement->key;
    // The lookup captures the project, not the page, and is valid as long as the project lives.
    Progetto* project = &m_project;
    context.findUnit = [project](const QString& key) { return project->Item(key); };
    return context;
}

// The one way to redraw after a change. The report box is made current first because the report
// writers, which have no box parameter, append to whichever box is current.
void VectorCalcPage::Paint()
{
    ReportWriter::SetCurrentBox(m_frame.ReportBox());
    // A calculation removed elsewhere (a project opened or closed) is no longer drawn.
    bool alive = false;
    // Items count from 1. The pointers are only compared, never followed, since the calculation
    // may already have been deleted. An empty project ends with no calculation.
    for (int i = 1; i <= m_project.Count(); ++i)
        alive = alive || m_project.Item(i) == m_calculation;
    if (!alive)
        m_calculation = nullptr;
    m_project.Calc(m_frame.Surface()->Picture(), m_calculation, Context());
    m_frame.Surface()->update();
}

void VectorCalcPage::RefreshList()
{
    QTableWidget* list = m_frame.UnitList();
    m_project.FillList(list, static_cast<float>(list->width() * 15), Progetto::kListCalculator);
}

// Hides both edit panels before showing the one asked for. The couple panel depends on the type of
// the calculation and not on the argument, so m_calculation must be up to date before the call;
// null just closes the edit panels.
void VectorCalcPage::ShowEditPanel(QWidget* panel)
{
    m_vectorPanel->hide();
    m_momentPanel->hide();
    m_couplePanel->setVisible(m_calculation && m_calculation->tipo == Oggetto::kCoupleReplacement);
    if (panel)
        panel->show();
}

// Gives the list the height left over by the foot, within 100 to 300 pixels. With a foot of 276, a
// panel 600 high leaves 600 - 76 - 16 - 276 = 232 for the list and puts the foot at 316. A panel
// 800 high would leave 432, which is cut to 300, and one 400 high would leave 32, which is raised
// to 100.
void VectorCalcPage::PlaceFoot()
{
    constexpr int kListTop = 76, kTallestList = 300, kShortestList = 100, kSpace = 8;
    QWidget* left = m_frame.LeftPanel();
    QTableWidget* list = m_frame.UnitList();
    const int listHeight
        = std::clamp(left->height() - kListTop - 2 * kSpace - m_foot->height(), kShortestList, kTallestList);
    list->setGeometry(list->x(), kListTop, list->width(), listHeight);
    m_foot->move(0, kListTop + listHeight + kSpace);
}

// The resize is only watched, not consumed. Everything goes on to the base class, which picks out
// the surface's mouse and key events.
bool VectorCalcPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_frame.LeftPanel())
        PlaceFoot();
    return SurfacePage::eventFilter(watched, event);
}

void VectorCalcPage::ReleaseTools()
{
    for (Older::IconToolButton* tool : m_tools)
        tool->SetSelected(false);
}

QLabel* VectorCalcPage::CursorInfo() const { return m_cursorTip->Label(); }

void VectorCalcPage::CursorInfoStart(const QString& text)
{
    m_cursorTip->Start(text);
}

// Any click on a filled row makes its calculation the current one, and the column then says what
// to do with it. Column 0 holds the key; a row without a key, or with one the project does not
// know, is ignored.
void VectorCalcPage::ListClicked(int row, int column)
{
    QTableWidget* list = m_frame.UnitList();
    const QTableWidgetItem* keyItem = list->item(row, 0);
    Oggetto* calculation = keyItem ? m_project.Item(keyItem->text()) : nullptr;
    if (!calculation)
        return;
    // The page's pointer and the project's are set together, as the drawing uses the first and
    // other code can read the second.
    m_calculation = m_project.currentObject = calculation;
    m_project.currentElement = nullptr;
    ShowEditPanel(nullptr);
    // Painted before the column is looked at, so the question about deleting is asked with that
    // calculation on screen.
    Paint();
    switch (column) {
    case 2:
        // Nothing is added yet; the mode waits for a press or drag on the surface.
        m_mode = kAdd;
        m_addKind = Elemento::kVector;
        m_help->setText(kVectorHelp);
        break;
    case 3:
        m_mode = kAdd;
        m_addKind = Elemento::kMoment;
        m_help->setText(kMomentHelp);
        break;
    case 4:
        if (Zelk::Components::UserDialogs::Current().AskYesNo(&m_frame, kTitle, QStringLiteral("Confirm object deleting?"))) {
            m_project.Remove(calculation->key);
            // The pointers are cleared before the list and picture are redrawn, because both
            // ShowEditPanel and Context would follow them into the removed calculation.
            m_calculation = m_project.currentObject = nullptr;
            m_project.currentElement = nullptr;
            ShowEditPanel(nullptr);
            RefreshList();
            Paint();
        }
        break;
    default:
        break;
    }
    // After a deletion the clicked row can lie past the end of the list.
    if (row < list->rowCount())
        list->setCurrentCell(row, column);
}

// The first click of the pair has already gone through ListClicked, so its column action is done
// by now. Only the name column opens the dialog.
void VectorCalcPage::ListDoubleClicked(int row, int column)
{
    QTableWidget* list = m_frame.UnitList();
    const QTableWidgetItem* keyItem = list->item(row, 0);
    Oggetto* calculation = keyItem ? m_project.Item(keyItem->text()) : nullptr;
    if (!calculation)
        return;
    m_calculation = m_project.currentObject = calculation;
    Paint();
    if (column == 1) {
        PopUpHost host;
        QerdanPopUp::NomeCalcolo(m_project, *calculation, host, &m_frame);
        RefreshList();
        Paint();
    }
    if (row < list->rowCount())
        list->setCurrentCell(row, column);
}

// Turns the pointer position into unzoomed picture coordinates: at zoom 2 a press at pixel 300
// means 150. A zoom of 0 or less counts as 1. In vector mode a press does nothing; the vector is
// created when the pointer moves.
void VectorCalcPage::Press(QMouseEvent& event)
{
    const float zoom = m_project.zoom > 0.f ? m_project.zoom : 1.f;
    const QPointF at = event.localPos() / zoom;
    // The right button leaves adding, drawing or measuring and returns to editing without making
    // an element.
    if (event.button() == Qt::RightButton) {
        m_mode = kEdit;
        Paint();
        return;
    }
    if (event.button() != Qt::LeftButton)
        return;
    Elemento* current = m_project.currentElement;
    if (m_mode == kEdit) {
        // A pending action under the pointer is for the drag that follows.
        if (!current || current->editAction == Elemento::kNoAction)
            m_project.currentElement = m_project.SelezionaCalc(m_frame.Surface()->Picture(), m_calculation, Context(),
                static_cast<float>(at.x()), static_cast<float>(at.y()));
        m_frame.Surface()->update();
    } else if (m_mode == kAdd && m_addKind == Elemento::kMoment && m_calculation) {
        Elemento* moment = m_calculation->Add(Elemento::kMoment);
        if (!moment)
            return;
        m_project.currentElement = moment;
        moment->StartPoint(static_cast<float>(at.x()), static_cast<float>(at.y()));
        moment->editMode = true;
        // Back in edit mode before the dialog opens, so one click on the list's moment column
        // yields one moment.
        m_mode = kEdit;
        // The name is M and the key without its last four characters, so a key of seven keeps
        // three. The lower limit of 0 matters because left() with a negative count would return
        // the whole key.
        moment->nome = QStringLiteral("M") + moment->key.left(std::max(0, moment->key.size() - 4));
        moment->momento = 100.f;
        moment->ruota = -1.f;
        // Copied beforehand, because the element can no longer be asked for its key if the dialog
        // has removed it.
        const QString key = moment->key;
        PopUpHost host;
        QerdanPopUp::Display_Momento(m_project, *moment, host, &m_frame);
        // Cancel took the new moment away again: it is gone, not current.
        if (!m_calculation->Item(key))
            m_project.currentElement = nullptr;
        Paint();
    }
}

// Without the left button it only notes where a drag would begin and sets the pointer's shape;
// with the button held the mode decides what the movement does.
void VectorCalcPage::Move(QMouseEvent& event)
{
    const QPointF raw = event.localPos();
    // The tip lives in the viewport, so the surface's own offset, which changes with scrolling, is
    // added to the position.
    m_cursorTip->Follow(m_frame.Surface()->pos() + QPoint(static_cast<int>(raw.x()), static_cast<int>(raw.y())));
    const float zoom = m_project.zoom > 0.f ? m_project.zoom : 1.f;
    const QPointF at = raw / zoom;
    QWidget* surface = m_frame.Surface();
    Elemento* current = m_project.currentElement;
    if (!(event.buttons() & Qt::LeftButton)) {
        // Recorded on every move without the button, which needs the mouse tracking set by
        // ListenToSurface. The last such position is where a measurement, or the shift of an
        // element, starts from.
        m_last = at;
        m_measureStart = at * zoom;
        if (m_mode == kEdit && current && current->editMode)
            current->GetMouseIco(surface, static_cast<float>(at.x()), static_cast<float>(at.y()), zoom);
        else
            surface->unsetCursor();
        return;
    }
    m_measureEnd = at * zoom;
    // The vector's start stays put and its tip follows the pointer until the release.
    if (m_mode == kDrawingVector && current) {
        current->MoveLastPoint(static_cast<float>(at.x()), static_cast<float>(at.y()));
        Paint();
    } else if (m_mode == kMeasure) {
        // The calculation is painted first and the segment then goes on the overlay, which is
        // wiped at each move so that no earlier segments remain.
        Paint();
        Older::PictureSurface& picture = m_frame.Surface()->Picture();
        picture.drawOnOverlay = true;
        picture.ClearOverlay();
        picture.drawWidth = 1;
        const QPointF a = m_measureStart, b = m_measureEnd;
        picture.Line(a, b, 0);
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        // Below a hundredth of a pixel the segment has no usable direction, and a length of 0
        // would divide by zero. No ticks are drawn then and the tip keeps its text.
        if (length / 10.0 >= 0.001) {
            // Ticks square to the segment at both ends, and its length in millimetres.
            const double ux = (b.x() - a.x()) / length, uy = (b.y() - a.y()) / length;
            // The unit direction turned by a right angle: a level segment (1, 0) gives the tick
            // (0, 10).
            const QPointF tick(-uy * kMarkLength, ux * kMarkLength);
            for (const QPointF& end : { a, b }) {
                picture.Line(end, end + tick, kMarkColour);
                picture.Line(end, end - tick, kMarkColour);
            }
            // Pixels are first freed of the zoom and then divided by the image scale: 300 pixels
            // at zoom 2 and a scale of 5 make 30 mm. Without a scale the figure is in picture
            // units.
            const double millimetres = length / zoom / (m_project.scalaImmagine > 0.f ? m_project.scalaImmagine : 1.f);
            m_cursorTip->SetText(QLocale().toString(std::round(millimetres * 100.0) / 100.0, 'f', 2) + QStringLiteral("mm"));
        }
        // Must be switched off again, or the next drawing of the calculation would land on the
        // overlay.
        picture.drawOnOverlay = false;
        surface->update();
    } else if (m_mode == kAdd && m_addKind == Elemento::kVector && m_calculation) {
        // The vector is created here and not on the press, so a click without movement adds
        // nothing. The change of mode below makes later moves shift its tip instead of adding
        // another vector.
        Elemento* vector = m_calculation->Add(Elemento::kVector);
        if (!vector)
            return;
        m_project.currentElement = vector;
        // The point of application is where the drag first moves.
        vector->StartPoint(static_cast<float>(at.x()), static_cast<float>(at.y()));
        vector->editMode = true;
        m_mode = kDrawingVector;
        Paint();
    } else if (m_mode == kEdit && current && current->editMode) {
        // Passes the distance since the previous event and then moves the reference on. A pointer
        // going from 10 to 13 to 15 sends 3 and then 2; without the update the second step would
        // count the first again.
        current->Trasforma(static_cast<float>(at.x() - m_last.x()), static_cast<float>(at.y() - m_last.y()), zoom);
        m_last = at;
        Paint();
    }
}

// Ends whatever was going on, for any mouse button, and fills the edit panel of the selected
// element with its present values.
void VectorCalcPage::Release()
{
    if (m_mode == kMeasure) {
        m_cursorTip->hide();
        // The measured segment lives on the overlay alone, so clearing that removes it and leaves
        // the drawing intact.
        m_frame.Surface()->Picture().ClearOverlay();
        ReleaseTools();
    }
    m_mode = kEdit;
    m_help->setText(kEditHelp);
    Elemento* current = m_project.currentElement;
    if (current && current->tipo == Elemento::kVector) {
        ShowEditPanel(m_vectorPanel);
    } else if (current && current->tipo == Elemento::kMoment) {
        m_momentValue->setText(Older::NumberText::Single(current->momento));
        // Any ruota other than 1 selects the second button; the exclusive pair unchecks the other
        // by itself.
        m_sense[current->ruota == 1.f ? 0 : 1]->setChecked(true);
        ShowEditPanel(m_momentPanel);
    } else {
        ShowEditPanel(nullptr);
    }
    // Done for a moment as well, whose panel hides these boxes, so they never show the figures of
    // an element selected earlier.
    if (current) {
        m_angle->setText(Older::NumberText::Single(current->VetAttAng()));
        m_magnitude->setText(Older::NumberText::Single(current->VetAttMod(m_project.vettoriScala)));
    }
    m_frame.DisplayPicture();
}

// Both boxes must hold numbers, or nothing is changed; this is checked before asking whether an
// element is selected. A magnitude of 0.4 with an angle of 90 turns the vector to 90 degrees and
// leaves its length alone.
void VectorCalcPage::ModifyVector()
{
    Elemento* current = m_project.currentElement;
    double magnitude = 0.0, angle = 0.0;
    if (!Number(m_magnitude, magnitude) || !Number(m_angle, angle)) {
        Zelk::Components::UserDialogs::Current().ShowInformation(&m_frame, kTitle,
            QStringLiteral("Please, enter numerical values"));
        return;
    }
    if (!current)
        return;
    // Below half a gram the vector would all but vanish: only its direction changes.
    if (magnitude >= 0.5)
        current->SetVetAttMod(static_cast<float>(magnitude), m_project.vettoriScala);
    current->SetVetAttAng(static_cast<float>(angle));
    Paint();
}

// Takes the value as typed and the sense of rotation from the buttons, where the first stands for
// 1 and the second for -1.
void VectorCalcPage::ModifyMoment()
{
    Elemento* current = m_project.currentElement;
    double value = 0.0;
    if (!Number(m_momentValue, value)) {
        Zelk::Components::UserDialogs::Current().ShowInformation(&m_frame, kTitle,
            QStringLiteral("Please, enter numerical value"));
        return;
    }
    if (!current)
        return;
    current->momento = static_cast<float>(value);
    current->ruota = m_sense[0]->isChecked() ? 1.f : -1.f;
    Paint();
}

// Reports the key as used even with nothing selected, so the surface does not get to handle it.
bool VectorCalcPage::DeletePressed()
{
    Elemento* current = m_project.currentElement;
    if (!current || !m_calculation)
        return true;
    m_calculation->Remove(current->key);
    // Cleared before the repaint, because Context reads the key of the current element and this
    // one has just been removed.
    m_project.currentElement = nullptr;
    // A tooltip left over from the removed element would otherwise stay on the surface.
    m_frame.Surface()->setToolTip(QString());
    ShowEditPanel(nullptr);
    Paint();
    return true;
}

} // namespace Qerdan

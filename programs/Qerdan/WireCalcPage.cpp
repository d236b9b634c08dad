/*
 * Puts the bracket and wire calculator's controls on the frame and turns clicks in the list and
 * mouse actions on the surface into changes of the project's bracket set. The mode decides what a
 * press on the surface does, while the project's current element is shared by the list, the drags
 * and the delete key. Changes are made on the elements themselves; Paint then redraws the picture
 * and RefreshBracketList refills the list. The two are separate, so a change that shows in both
 * places needs both calls.
 */
#include "programs/Qerdan/WireCalcPage.h"

#include "programs/Qerdan/CommonCode.h"
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanPopUp.h"
#include "programs/Qerdan/ReportWriter.h"
#include "programs/Qerdan/SpringCalculator.h"
#include "programs/Qerdan/UTool.h"
#include "programs/Qerdan/WireDialog.h"
#include "programs/Qerdan/WorkFrame.h"
#include "programs/older/IconToolButton.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTextEdit>

namespace Qerdan {

namespace {

const QString kWireCalcTitle = QStringLiteral("Qerdan");

} // namespace

WireCalcPage::WireCalcPage(WorkFrame& frame, Progetto& project)
    : SurfacePage(frame)
    , m_project(project)
{
    beep = [] { QApplication::beep(); };
    QWidget* panel = frame.LeftPanel();
    const int width = panel->width() - 8;
    int y = 384;
    const struct {
        int index;
        const char* key;
        const char* caption;
    } tools[3] = { { 0, "object_add", "New bracket" }, { 3, "object_addFilo", "New wire" },
        { 4, "calc_spring", "Spring calculator" } };
    // The buttons stack downwards in steps of 32 from 384, which leaves y at 480 for the thickness
    // list.
    for (const auto& spec : tools) {
        const QString key = QString::fromLatin1(spec.key);
        Older::IconToolButton* button = MakeUTool(spec.index, key, QString::fromLatin1(spec.caption), panel);
        button->setObjectName(key);
        button->setGeometry(4, y, width, 28);
        y += 32;
        // The key is captured by value because the local string ends with each pass of the loop.
        // The last branch takes whatever key is not named above it, so a further tool needs a
        // branch of its own.
        connect(button, &Older::IconToolButton::ClickSignal, this, [this, key] {
            if (key == QLatin1String("object_add")) {
                // Only arms the mode; the bracket is created by the next left press on the
                // surface.
                m_mode = kAddBracket;
            } else if (key == QLatin1String("calc_spring")) {
                SpringCalculator calculator(WireDatabase(), &m_frame);
                calculator.exec();
            } else {
                NewWire();
            }
            m_frame.DisplayPicture();
        });
        m_tools << button;
    }
    m_thickness = WorkFrame::ThicknessList(panel, y, 80);
    m_thickness->setObjectName(QStringLiteral("cboSpessoreWireCalc"));
    CommonCode::FillCBOElenco_ID(m_thickness, QStringLiteral("1;1;2;2;3;3;4;4"), false, 1);
    // The activated signal comes only from a choice made by the user, so filling the list does not
    // reach the project. The starting thickness is set here by hand, replacing the value the
    // project held.
    m_project.spessoreWireCalc = 1.f;
    connect(m_thickness, QOverload<int>::of(&QComboBox::activated), this, [this] {
        m_project.spessoreWireCalc = m_thickness->currentText().toFloat();
        Paint();
    });

    QTableWidget* list = frame.UnitList();
    list->setCursor(Qt::PointingHandCursor);
    connect(list, &QTableWidget::cellClicked, this, &WireCalcPage::ListClicked);
    if (QTextEdit* box = frame.ReportBox())
        box->clear();
    // The callback holds this page's pointer, so it must not be called once the page is gone.
    frame.paintPage = [this] { Paint(); };
    ListenToSurface();
}

Older::IconToolButton* WireCalcPage::Tool(const QString& key) const { return FindUTool(m_tools, key); }

// The file name is appended without a separator, so the settings folder has to end with one.
QString WireCalcPage::WireDatabase() const { return m_project.SettingsFolder() + QStringLiteral("Qerdan.cfg"); }

void WireCalcPage::RefreshBracketList()
{
    QTableWidget* list = m_frame.UnitList();
    m_project.FillQerdanBracket(list, static_cast<float>(list->width() * 15));
}

void WireCalcPage::Paint()
{
    ReportWriter::SetCurrentBox(m_frame.ReportBox());
    // The context is built afresh from the project for each drawing, so a new zoom or thickness
    // takes effect at the next Paint.
    DrawContext context;
    context.zoom = m_project.zoom;
    context.vettoriScala = m_project.vettoriScala;
    context.vettoriSpessore = m_project.vettoriSpessore;
    context.spessoreWireCalc = m_project.spessoreWireCalc;
    // constructionLines is an optional callback; when it is not set, the lines count as off.
    m_project.DrawQerdanBracket(m_frame.Surface()->Picture(), context, constructionLines && constructionLines());
    m_frame.Surface()->update();
}

void WireCalcPage::NewWire()
{
    // The null element stands for a wire that does not exist yet; ListClicked passes the existing
    // one instead.
    if (WireDialog::Display(m_project, nullptr, WireDatabase(), &m_frame, Sketch()))
        RefreshBracketList();
}

EndSketch WireCalcPage::Sketch()
{
    EndSketch sketch;
    sketch.picture = &m_frame.Surface()->Picture();
    sketch.zoom = m_project.zoom;
    QWidget* surface = m_frame.Surface();
    // repaint draws at once, where the update in Paint only schedules a drawing for when control
    // returns to the event loop.
    sketch.show = [surface] { surface->repaint(); };
    sketch.beep = beep;
    return sketch;
}

// Returns false when the user declines, with the set untouched, so callers refresh only on true.
// With alwaysAsk false the question comes up only for a bracket that has wires on it; a lone
// bracket or a wire goes without asking.
bool WireCalcPage::RemoveElement(Elemento* element, bool alwaysAsk)
{
    Oggetto& set = m_project.QerdanBracket();
    const int wires = element->tipo == Elemento::kBracket ? set.WiresOn(element) : 0;
    if (alwaysAsk || wires > 0) {
        QString question = QStringLiteral("Confirm object deleting?");
        if (wires > 0)
            question += QStringLiteral("\nThe %1 wire(s) joined to the bracket %2 are deleted with it.")
                            .arg(wires)
                            .arg(element->nome);
        if (!Zelk::Components::UserDialogs::Current().AskYesNo(&m_frame, kWireCalcTitle, question))
            return false;
    }
    set.Remove(element->key);
    // Cleared so that later mouse moves and the delete key do not work on an element that has left
    // the set.
    m_project.currentElement = nullptr;
    return true;
}

void WireCalcPage::ListClicked(int row, int column)
{
    QTableWidget* list = m_frame.UnitList();
    Progetto::HFGrid_hide_all_selection(list);
    // Column 0 carries the element's key, which ties a row to its element; a row without one is
    // ignored.
    const QTableWidgetItem* keyItem = list->item(row, 0);
    Elemento* element = keyItem ? m_project.QerdanBracket().Item(keyItem->text()) : nullptr;
    if (!element)
        return;
    m_project.currentObject = &m_project.QerdanBracket();
    m_project.currentElement = element;
    // Column 2 edits the element, 3 deletes it after a question and 4 switches its visibility.
    switch (column) {
    case 2:
        if (element->tipo == Elemento::kBracket) {
            PopUpHost host;
            QerdanPopUp::Display_Bracket(m_project, *element, host, &m_frame);
        } else {
            WireDialog::Display(m_project, element, WireDatabase(), &m_frame, Sketch());
        }
        RefreshBracketList();
        Paint();
        break;
    case 3:
        if (RemoveElement(element, true)) {
            RefreshBracketList();
            Paint();
        }
        break;
    case 4:
        element->visible = !element->visible;
        RefreshBracketList();
        Paint();
        break;
    default:
        break;
    }
    // A deletion can leave the list shorter: if row 2 was clicked and two rows remain, there is no
    // such row to make current.
    if (row < list->rowCount())
        list->setCurrentCell(row, column);
}

void WireCalcPage::Press(QMouseEvent& event)
{
    // A zoom of zero or less counts as 1, which keeps the division valid. At zoom 2 the pixel
    // (300, 200) becomes the point (150, 100).
    const float zoom = m_project.zoom > 0.f ? m_project.zoom : 1.f;
    const QPointF at = event.localPos() / zoom;
    Oggetto& set = m_project.QerdanBracket();
    m_project.currentObject = &set;
    // A right press drops a pending new bracket and goes to editing, but keeps the current
    // element, so that a right drag can bend it in Move.
    if (event.button() == Qt::RightButton) {
        m_mode = kEdit;
        Paint();
        return;
    }
    if (event.button() != Qt::LeftButton)
        return;
    if (m_mode == kAddBracket) {
        Elemento* bracket = set.Add(Elemento::kBracket);
        // When no bracket is given, the mode stays as it is and the next left press tries again.
        if (!bracket)
            return;
        m_project.currentElement = bracket;
        bracket->nome = QStringLiteral("New Bracket");
        bracket->coloreLinea = 0x00FF00;
        PopUpHost host;
        QerdanPopUp::Display_Bracket(m_project, *bracket, host, &m_frame);
        bracket->spessore = 3;
        // The colour is put back after StartPoint, so the one in place before that call is the one
        // kept.
        const int32_t colour = bracket->coloreLinea;
        bracket->StartPoint(static_cast<float>(at.x()), static_cast<float>(at.y()));
        bracket->coloreLinea = colour;
        bracket->editMode = true;
        // Back to editing, so one click on the tool places one bracket.
        m_mode = kEdit;
        Paint();
        RefreshBracketList();
    } else if (m_mode == kEdit) {
        Elemento* current = m_project.currentElement;
        // A pending action under the pointer is for the drag that follows.
        if (!current || current->editAction == Elemento::kNoAction) {
            // Starts as null, so if the selection finds nothing under the pointer the current
            // element is cleared.
            Elemento* found = nullptr;
            set.Seleziona(static_cast<float>(at.x()), static_cast<float>(at.y()), zoom, &found);
            m_project.currentElement = found;
            Paint();
        }
    }
}

void WireCalcPage::Move(QMouseEvent& event)
{
    const float zoom = m_project.zoom > 0.f ? m_project.zoom : 1.f;
    const QPointF at = event.localPos() / zoom;
    QWidget* surface = m_frame.Surface();
    Elemento* current = m_project.currentElement;
    const Qt::MouseButtons buttons = event.buttons();
    if (!(buttons & (Qt::LeftButton | Qt::RightButton))) {
        // Hovering keeps m_last up to date, and Press does not set it, so a drag's first step is
        // measured from the last hover point: from (100, 100) to (103, 98) gives dx 3 and dy -2.
        m_last = at;
        if (m_mode != kEdit || !current)
            surface->unsetCursor();
        else if (current->editMode)
            current->GetMouseIco(surface, static_cast<float>(at.x()), static_cast<float>(at.y()), zoom);
        return;
    }
    if (m_mode != kEdit || !current || !current->editMode)
        return;
    const float dx = static_cast<float>(at.x() - m_last.x()), dy = static_cast<float>(at.y() - m_last.y());
    // The left button wins when both are held. With Shift, Ctrl or Alt it bends the wire in the
    // special way, without them it transforms the element; the right button alone bends it in the
    // plain way.
    if (buttons & Qt::LeftButton) {
        if (event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
            bool message = false;
            current->PiegaFiloSpeciale(dx, dy, message);
            if (message) {
                Zelk::Components::UserDialogs::Current().ShowInformation(&m_frame, kWireCalcTitle,
                    QStringLiteral("Only wire with three nodes"));
                return;
            }
        } else {
            current->Trasforma(dx, dy, zoom);
        }
    } else {
        current->PiegaFilo(dx, dy);
    }
    // Each event applies only the step since the one before; without this the earlier steps would
    // be added again.
    m_last = at;
    Paint();
}

// Returns false when there is no current element or the current object is another set. Otherwise
// it returns true, even if the user declines the deletion.
bool WireCalcPage::DeletePressed()
{
    if (!m_project.currentElement || m_project.currentObject != &m_project.QerdanBracket())
        return false;
    if (RemoveElement(m_project.currentElement, false)) {
        m_frame.Surface()->setToolTip(QString());
        RefreshBracketList();
        Paint();
    }
    return true;
}

} // namespace Qerdan

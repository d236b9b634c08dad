#include "programs/Qerdan/DrawPage.h"

#include "programs/Qerdan/CommonCode.h"
#include "programs/Qerdan/Oggetto.h"
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanPopUp.h"
#include "programs/Qerdan/ReportWriter.h"
#include "programs/Qerdan/UTool.h"
#include "programs/Qerdan/WorkFrame.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/PictureSurface.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

namespace Qerdan {

DrawPage::DrawPage(WorkFrame& frame, Progetto& project)
    : SurfacePage(frame)
    , m_project(project)
{
    QWidget* panel = frame.LeftPanel();
    int y = 384;
    m_newUnit = MakeUTool(0, QStringLiteral("object_add"), QStringLiteral("New Unit"), panel);
    m_newUnit->setObjectName(QStringLiteral("object_add"));
    m_newUnit->setGeometry(4, y, panel->width() - 8, 28);
    y += 34;
    connect(m_newUnit, &Older::IconToolButton::ClickSignal, this, [this] {
        Oggetto* unit = m_project.Add(Oggetto::kUnit);
        if (!unit)
            return;
        m_project.currentObject = unit;
        m_project.currentElement = nullptr;
        unit->nome = QStringLiteral("New obj");
        OpenUnit(*unit);
        m_mode = kBracket;
        ShowTip(QStringLiteral("Define bracket position"), m_last);
        m_frame.Display();
    });
    auto* colourLabel = new QLabel(QStringLiteral("Color lines"), panel);
    colourLabel->setGeometry(8, y, 90, 22);
    m_swatch = new QPushButton(panel);
    m_swatch->setObjectName(QStringLiteral("lblColoreLinea"));
    m_swatch->setGeometry(100, y, 60, 22);
    m_swatch->setCursor(Qt::PointingHandCursor);
    WorkFrame::SetSwatch(m_swatch, m_colour);
    connect(m_swatch, &QPushButton::clicked, this, [this] {
        m_colour = CommonCode::GetColore(&m_frame, m_colour);
        WorkFrame::SetSwatch(m_swatch, m_colour);
        if (m_project.currentElement) {
            m_project.currentElement->coloreLinea = m_colour;
            Paint();
        }
    });
    y += 28;
    m_thickness = WorkFrame::ThicknessList(panel, y, 60);
    m_thickness->setObjectName(QStringLiteral("cboVettoriSpessore"));
    CommonCode::FillCBOElenco_ID(m_thickness, QStringLiteral("1;1;2;2;3;3;4;4"), false, 1);
    connect(m_thickness, QOverload<int>::of(&QComboBox::activated), this, [this] {
        if (m_project.currentElement) {
            m_project.currentElement->spessore = static_cast<int16_t>(m_thickness->currentText().toInt());
            Paint();
        }
    });

    m_tip = new QLabel(frame.Surface());
    m_tip->setObjectName(QStringLiteral("lblMouseToolTip"));
    m_tip->setAutoFillBackground(true);
    QPalette yellow = m_tip->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 192));
    m_tip->setPalette(yellow);
    m_tip->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_tip->hide();

    frame.UnitList()->setCursor(Qt::PointingHandCursor);
    connect(frame.UnitList(), &QTableWidget::cellClicked, this, &DrawPage::UnitClicked);
    frame.paintPage = [this] { Paint(); };
    ListenToSurface();
}

DrawContext DrawPage::Context() const
{
    DrawContext context;
    context.zoom = m_project.zoom;
    context.vettoriScala = m_project.vettoriScala;
    context.vettoriSpessore = m_project.vettoriSpessore;
    context.spessoreWireCalc = m_project.spessoreWireCalc;
    context.hideLabels = m_project.hideLabels;
    if (m_project.currentElement)
        context.currentKey = m_project.currentElement->key;
    return context;
}

void DrawPage::Paint()
{
    // The analysis page's report box takes what the drawing reports.
    ReportWriter::SetCurrentBox(nullptr);
    m_project.Draw(m_frame.Surface()->Picture(), Context());
    m_frame.Surface()->update();
}

void DrawPage::OpenUnit(Oggetto& unit)
{
    PopUpHost host;
    QerdanPopUp::NomeOggetto(m_project, unit, host, &m_frame);
}

void DrawPage::ShowTip(const QString& text, const QPointF& at)
{
    const float zoom = m_project.zoom;
    m_tip->setText(text);
    m_tip->adjustSize();
    m_tip->move(static_cast<int>(at.x() * zoom + 20), static_cast<int>(at.y() * zoom + 20));
    m_tip->setVisible(m_mode == kBracket || m_mode == kCentre);
    m_tip->raise();
}

void DrawPage::UnitClicked(int row, int column)
{
    QTableWidget* list = m_frame.UnitList();
    const QTableWidgetItem* keyItem = list->item(row, 0);
    Oggetto* unit = keyItem ? m_project.Item(keyItem->text()) : nullptr;
    if (!unit)
        return;
    m_project.currentObject = unit;
    switch (column) {
    case 1:
        OpenUnit(*unit);
        m_frame.Display();
        break;
    case 2:
        m_mode = kArmed;
        unit->lunghezzaRadice = 15.f;
        unit->forza = 50.f;
        break;
    case 3:
        if (!Zelk::Components::UserDialogs::Current().AskYesNo(&m_frame, QStringLiteral("Qerdan"),
                QStringLiteral("Confirm object deleting?"))) {
            list->setCurrentCell(row, column);
            return;
        }
        m_project.Remove(unit->key);
        m_project.currentObject = nullptr;
        m_project.currentElement = nullptr;
        m_frame.Display();
        break;
    case 4:
        unit->visible = !unit->visible;
        m_frame.Display();
        break;
    default:
        break;
    }
}

void DrawPage::Press(QMouseEvent& event)
{
    const float zoom = m_project.zoom > 0.f ? m_project.zoom : 1.f;
    const QPointF at = event.localPos() / zoom;
    if (event.button() == Qt::RightButton) {
        m_mode = kEdit;
        m_tip->hide();
        Paint();
        return;
    }
    if (event.button() != Qt::LeftButton)
        return;
    Oggetto* unit = m_project.currentObject;
    switch (m_mode) {
    case kBracket:
        if (unit)
            unit->SetBracket(static_cast<float>(at.x()), static_cast<float>(at.y()));
        m_mode = kCentre;
        Paint();
        ShowTip(QStringLiteral("Define center of resistance"), at);
        break;
    case kCentre:
        if (unit)
            unit->SetCentroResistenza(static_cast<float>(at.x()), static_cast<float>(at.y()));
        m_mode = kIdle;
        m_tip->hide();
        Paint();
        break;
    case kEdit: {
        Elemento* current = m_project.currentElement;
        // A pending action under the pointer is for the drag that follows.
        if (current && current->editAction != Elemento::kNoAction)
            break;
        Oggetto* owner = nullptr;
        m_project.currentElement = m_project.Seleziona(m_frame.Surface()->Picture(), Context(),
            static_cast<float>(at.x()), static_cast<float>(at.y()), &owner);
        if (owner)
            m_project.currentObject = owner;
        Paint();
        break;
    }
    case kDrawing:
        if (m_project.currentElement)
            m_project.currentElement->NewPoint(static_cast<float>(at.x()), static_cast<float>(at.y()));
        Paint();
        break;
    default:
        break;
    }
    m_last = at;
}

void DrawPage::Move(QMouseEvent& event)
{
    const float zoom = m_project.zoom > 0.f ? m_project.zoom : 1.f;
    const QPointF at = event.localPos() / zoom;
    QWidget* surface = m_frame.Surface();
    Elemento* current = m_project.currentElement;
    if (event.buttons() & Qt::LeftButton) {
        Oggetto* unit = m_project.currentObject;
        if (m_mode == kArmed && unit) {
            Elemento* element = unit->Add(Elemento::kCurve);
            if (!element)
                return;
            m_project.currentElement = element;
            element->coloreLinea = m_colour;
            element->spessore = static_cast<int16_t>(m_thickness->currentText().toInt());
            element->StartPoint(static_cast<float>(at.x()), static_cast<float>(at.y()));
            element->editMode = true;
            m_mode = kDrawing;
            Paint();
        } else if (m_mode == kDrawing && current) {
            current->MoveLastPoint(static_cast<float>(at.x()), static_cast<float>(at.y()));
            Paint();
        } else if (m_mode == kEdit && current && current->editMode) {
            current->Trasforma(static_cast<float>(at.x() - m_last.x()), static_cast<float>(at.y() - m_last.y()), zoom);
            m_last = at;
            Paint();
        }
        return;
    }
    m_last = at;
    if (m_mode == kBracket)
        ShowTip(QStringLiteral("Define bracket position"), at);
    else if (m_mode == kCentre)
        ShowTip(QStringLiteral("Define center position"), at);
    else if (m_mode == kEdit && current && current->editMode)
        current->GetMouseIco(surface, static_cast<float>(at.x()), static_cast<float>(at.y()), zoom);
    else
        surface->unsetCursor();
}

bool DrawPage::DeletePressed()
{
    Elemento* current = m_project.currentElement;
    Oggetto* unit = m_project.currentObject;
    if (!current || !unit)
        return true;
    // The bracket point and the centre of resistance belong to the unit itself.
    if (current->tipo == Elemento::kBracketPoint || current->tipo == Elemento::kCentroResistenza)
        return true;
    unit->Remove(current->key);
    m_project.currentElement = nullptr;
    m_frame.Surface()->setToolTip(QString());
    Paint();
    return true;
}

} // namespace Qerdan

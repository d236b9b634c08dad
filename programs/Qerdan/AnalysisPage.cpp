/*
 * Connects the analysis controls, the unit list and mouse drags on the drawing surface to the
 * project's movement analysis. Control changes and drags end in Paint, which takes a fresh Context
 * and has the project draw into the surface's picture. A list click makes a unit current and may
 * set a drag mode; the event filter then applies mouse movement to that unit until the mode is
 * cleared.
 */
#include "programs/Qerdan/AnalysisPage.h"

#include "programs/Qerdan/CommonCode.h"
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanPopUp.h"
#include "programs/Qerdan/ReportWriter.h"
#include "programs/Qerdan/WorkFrame.h"
#include "programs/older/PictureSurface.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextEdit>

namespace Qerdan {

const QString AnalysisPage::kNothingToAnalyse = QStringLiteral(
    "Nothing to analyse yet. The analysis needs a visible unit that is not passive: draw one on the "
    "drawing page (its outline, its bracket and its centre of resistance) and give it its force in the "
    "unit's properties (click its name in the list).");

// The frame is the QObject parent and so deletes the page. Both references are kept, so the
// project must outlive the page too.
AnalysisPage::AnalysisPage(WorkFrame& frame, Progetto& project)
    : QObject(&frame)
    , m_frame(frame)
    , m_project(project)
{
    QWidget* panel = frame.LeftPanel();
    const int width = panel->width() - 16;
    int y = 384;
    static const char* const captions[kOptionCount] = { "Final position", "Single force", "M/F at Center of Resist.",
        "M/F at Bracket", "Passive unit" };
    for (int i = 0; i < kOptionCount; ++i) {
        m_options[i] = new QCheckBox(QString::fromLatin1(captions[i]), panel);
        m_options[i]->setObjectName(QStringLiteral("chkVisualizza_%1").arg(i));
        m_options[i]->setGeometry(8, y, width, 20);
        y += 22;
        // Listens to clicked, not toggled, so setting a box from code does not repaint; whoever
        // does that must see to the drawing.
        connect(m_options[i], &QCheckBox::clicked, this, [this] { Paint(true); });
    }
    m_options[kFinalPosition]->setChecked(true);
    auto* label = new QLabel(QStringLiteral("Passive unit displacement"), panel);
    label->setGeometry(8, y, width, 20);
    y += 22;
    m_displacement = new QScrollBar(Qt::Horizontal, panel);
    m_displacement->setObjectName(QStringLiteral("hscSpostamentoCR"));
    // Tenths of a millimetre.
    m_displacement->setRange(0, 100);
    m_displacement->setPageStep(10);
    // The starting value is 3.0 mm. It is set before the signal is connected, hence the explicit
    // ShowDisplacement call further down.
    m_displacement->setValue(30);
    m_displacement->setGeometry(8, y, width - 60, 18);
    m_displacementText = new QLabel(panel);
    m_displacementText->setObjectName(QStringLiteral("lblMovimento"));
    m_displacementText->setGeometry(8 + width - 56, y, 56, 18);
    y += 24;
    connect(m_displacement, &QScrollBar::valueChanged, this, [this] {
        ShowDisplacement();
        Paint(false);
    });
    ShowDisplacement();
    auto* colourLabel = new QLabel(QStringLiteral("Color lines"), panel);
    colourLabel->setGeometry(8, y, 80, 22);
    m_swatch = new QPushButton(panel);
    m_swatch->setObjectName(QStringLiteral("lblColoreLinea"));
    m_swatch->setGeometry(92, y, 60, 22);
    WorkFrame::SetSwatch(m_swatch, m_colour);
    // A click gives the current unit the swatch colour; choosing another colour comes first.
    connect(m_swatch, &QPushButton::clicked, this, [this] {
        // Cancelling the dialog returns the old colour, and the current unit still receives it
        // below.
        m_colour = CommonCode::GetColore(&m_frame, m_colour);
        WorkFrame::SetSwatch(m_swatch, m_colour);
        if (m_project.currentObject) {
            m_project.currentObject->coloreLinea = m_colour;
            Paint(true);
        }
    });

    frame.UnitList()->setCursor(Qt::PointingHandCursor);
    connect(frame.UnitList(), &QTableWidget::cellClicked, this, &AnalysisPage::UnitClicked);
    if (QTextEdit* box = frame.ReportBox())
        box->clear();
    frame.paintPage = [this] { Paint(true); };
    // With tracking on, moves arrive without a pressed button as well, which keeps m_last current.
    frame.Surface()->setMouseTracking(true);
    frame.Surface()->installEventFilter(this);
}

// A snapshot of the settings, taken anew for each analysis. findUnit holds a plain pointer to the
// project, so a context must not be used after the project is gone.
AnalysisContext AnalysisPage::Context() const
{
    AnalysisContext context;
    context.zoom = m_project.zoom;
    context.vettoriScala = m_project.vettoriScala;
    context.vettoriSpessore = m_project.vettoriSpessore;
    context.spessoreWireCalc = m_project.spessoreWireCalc;
    context.hideLabels = m_project.hideLabels;
    context.scalaImmagine = m_project.scalaImmagine;
    context.spostamentoOgg = static_cast<float>(m_displacement->value() / 10.0);
    context.singleForce = m_options[kSingleForce]->isChecked();
    context.mfAtCentre = m_options[kMfAtCentre]->isChecked();
    context.mfAtBracket = m_options[kMfAtBracket]->isChecked();
    Progetto* project = &m_project;
    context.findUnit = [project](const QString& key) { return project->Item(key); };
    return context;
}

// With now false the project may decline to draw; the report hint and the surface update are then
// skipped as well. Callers whose result must appear pass true.
void AnalysisPage::Paint(bool now)
{
    // The report box is chosen first because the writer's output goes to whichever box is current.
    ReportWriter::SetCurrentBox(m_frame.ReportBox());
    m_project.spostamentoOgg = static_cast<float>(m_displacement->value() / 10.0);
    const AnalysisContext context = Context();
    Older::PictureSurface& picture = m_frame.Surface()->Picture();
    const bool finalPosition = m_options[kFinalPosition]->isChecked();
    const bool passive = m_options[kPassiveUnit]->isChecked();
    // A drag repaints at most ten times a second; the redraws and the end of a drag always do.
    if (now)
        m_project.AnalizzaNow(picture, context, finalPosition, passive);
    else if (!m_project.Analizza(picture, context, finalPosition, passive))
        return;
    if (!HasUnitToAnalyse())
        ReportWriter::ReportTitolo(0, kNothingToAnalyse, true);
    m_frame.Surface()->update();
}

bool AnalysisPage::HasUnitToAnalyse() const
{
    // Items are numbered from 1 to Count() inclusive.
    for (int i = 1; i <= m_project.Count(); ++i) {
        const Oggetto* object = m_project.Item(i);
        if (object->tipo == Oggetto::kUnit && object->visible && !object->passivo)
            return true;
    }
    return false;
}

void AnalysisPage::ShowDisplacement()
{
    // The decimal sign follows the locale: 25 reads "2.5 mm" or "2,5 mm".
    m_displacementText->setText(QLocale().toString(m_displacement->value() / 10.0) + QStringLiteral(" mm"));
}

void AnalysisPage::SetMode(int mode)
{
    m_mode = mode;
    // The pointer tells the user that a drag moves or turns the unit.
    m_frame.Surface()->setCursor(mode == kMove ? Qt::SizeAllCursor : mode == kRotate ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

// Column 0 holds the unit's key; a row without a known key changes nothing. Columns 1 to 4 open
// the properties, start moving, start turning and toggle visibility. Another column just makes the
// unit current and leaves by the default branch.
void AnalysisPage::UnitClicked(int row, int column)
{
    QTableWidget* list = m_frame.UnitList();
    const QTableWidgetItem* keyItem = list->item(row, 0);
    Oggetto* unit = keyItem ? m_project.Item(keyItem->text()) : nullptr;
    if (!unit)
        return;
    m_project.currentObject = unit;
    switch (column) {
    case 1: {
        // The host's callbacks let the properties dialog read and tick the passive box. Ticking it
        // that way emits no clicked signal, so the Display call afterwards brings the drawing up
        // to date.
        PopUpHost host;
        host.picture = &m_frame.Surface()->Picture();
        host.context = Context();
        host.passiveUnit = [this] { return m_options[kPassiveUnit]->isChecked(); };
        host.setPassiveUnit = [this](bool ticked) { m_options[kPassiveUnit]->setChecked(ticked); };
        ReportWriter::SetCurrentBox(m_frame.ReportBox());
        QerdanPopUp::NomeOggetto(m_project, *unit, host, &m_frame);
        m_frame.Display();
        break;
    }
    case 2:
        SetMode(kMove);
        break;
    case 3:
        SetMode(kRotate);
        break;
    case 4:
        unit->visible = !unit->visible;
        // Ends a drag mode left from an earlier click, so a unit just hidden is not dragged
        // unseen.
        SetMode(kNone);
        m_frame.Display();
        break;
    default:
        return;
    }
    // The clicked cell stays the one selected.
    if (row < list->rowCount())
        list->setCurrentCell(row, column);
}

// The surface's events are watched but not consumed: the handled cases return false, so the
// surface still gets them.
bool AnalysisPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_frame.Surface())
        return QObject::eventFilter(watched, event);
    // Mouse positions are divided by the zoom, so at zoom 2 a drag of 20 screen pixels moves the
    // unit by 10. A zoom of zero or less counts as 1 and avoids the division by zero.
    const float zoom = m_project.zoom > 0.f ? m_project.zoom : 1.f;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            SetMode(kNone);
            Paint(true);
        }
        // Sets the starting point, so the first move adds just the distance covered since the
        // press.
        m_last = mouse->localPos() / zoom;
        return false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = mouse->localPos() / zoom;
        Oggetto* unit = m_project.currentObject;
        if ((mouse->buttons() & Qt::LeftButton) && unit && unit->tipo == Oggetto::kUnit) {
            if (m_mode == kMove) {
                // Each move adds its own difference, even when the repaint is held back, so no
                // distance is lost.
                unit->traslaX += static_cast<float>(at.x() - m_last.x());
                unit->traslaY += static_cast<float>(at.y() - m_last.y());
                Paint(false);
            } else if (m_mode == kRotate) {
                // 360 picture pixels across turn the unit by one radian.
                unit->ruota += static_cast<float>((at.x() - m_last.x()) / 360.0);
                Paint(false);
            }
        }
        // Updated without a drag too; otherwise the next drag step could include movement made
        // before it.
        m_last = at;
        return false;
    }
    case QEvent::MouseButtonRelease:
        // The last move's repaint may have been held back, so the final position is drawn now.
        if (m_mode != kNone)
            Paint(true);
        return false;
    default:
        return false;
    }
}

} // namespace Qerdan

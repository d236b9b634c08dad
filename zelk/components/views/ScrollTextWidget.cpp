/*
 * Shows a text in a read-only box and turns right presses into the pane's menu. Presses on the box
 * arrive through the event filter and presses on the widget itself through mousePressEvent; both
 * end in OpenMenu. The study pointer is looked up at the time of use, so SetStudy may come after
 * construction, and without a study the note edit does nothing.
 */
#include "zelk/components/views/ScrollTextWidget.h"

#include "zelk/components/views/CustomViewPaneMenu.h"
#include "zelk/components/views/PaneNoteEditor.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/studies/CustomViewPanes.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QMouseEvent>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Zelk::Components {

ScrollTextWidget::ScrollTextWidget(QWidget* parent, int index)
    : QWidget(parent)
    , m_index(index)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    m_text = new QTextEdit(this);
    m_text->setReadOnly(true);
    // The pane takes the right clicks for its menu.
    m_text->setContextMenuPolicy(Qt::NoContextMenu);
    // QTextEdit receives mouse events on its viewport, so a filter on m_text itself would miss the
    // presses.
    m_text->viewport()->installEventFilter(this);
    box->addWidget(m_text);
    m_menu = new CustomViewPaneMenu(this, index, [this] { return m_study; });
    m_editNote = new QAction(this);
    connect(m_editNote, &QAction::triggered, this, &ScrollTextWidget::EditNoteAction);
    SetActionTexts();
}

void ScrollTextWidget::SetText(const QString& text)
{
    m_shown = text;
    RefreshText();
    update();
}

QString ScrollTextWidget::GetText() const { return m_shown; }

void ScrollTextWidget::RefreshText()
{
    m_text->setPlainText(m_shown);
    m_text->update();
}

void ScrollTextWidget::SetActionTexts()
{
    m_menu->RetranslateUi();
    m_editNote->setText(tr("Edit note"));
}

bool ScrollTextWidget::OpenMenu(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton || !CustomViewPaneMenu::IsAllowed())
        return false;
    SetActionTexts();
    m_menu->Exec(event->globalPos(), m_editNote);
    return true;
}

void ScrollTextWidget::mousePressEvent(QMouseEvent* event) { OpenMenu(event); }

bool ScrollTextWidget::eventFilter(QObject* watched, QEvent* event)
{
    // True consumes the press; false lets it go on to the box, so selecting text with the left
    // button still works.
    if (watched == m_text->viewport() && event->type() == QEvent::MouseButtonPress)
        return OpenMenu(static_cast<QMouseEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

void ScrollTextWidget::EditNoteAction()
{
    if (!m_study || !m_study->GetCurrentGeometry())
        return;
    const CustomViewWidgetLayout& record = m_study->GetCustomViewLayout();
    const int model = CustomViewPanes::GetPaneModel(record, m_index);
    const std::uint8_t key = CustomViewPanes::GetPaneNoteKey(record, m_index);
    Notes::RegionNote* note = m_study->FindPaneNote(key, model);
    if (!note)
        return;
    PaneNoteEditor::Edit(*note);
    // The text is read back from the study after the editor returns, so the box follows what the
    // study holds.
    SetText(m_study->GetNoteText(key, model));
}

} // namespace Zelk::Components

/*
 * Fills the widget, without margins, with one read-only text edit; text goes in and comes out as
 * plain text, so markup in a note is shown literally.
 */
#include "zelk/components/ScrollTextWidget.h"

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
    box->addWidget(m_text);
}

void ScrollTextWidget::SetText(const QString& text) { m_text->setPlainText(text); }

QString ScrollTextWidget::GetText() const { return m_text->toPlainText(); }

} // namespace Zelk::Components

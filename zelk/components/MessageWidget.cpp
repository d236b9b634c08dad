/*
 * Pages through the server messages that the message history lets through and writes the user's
 * choices back to that history. ShowPage is the one place that fills the widgets, and it brings
 * the page number into range. Turning a page first calls DropSkipped, which removes messages
 * marked meanwhile, and then ShowPage. A ticked message therefore stays visible until the user
 * moves on.
 */
#include "zelk/components/MessageWidget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace Zelk::Components {

using ApplicationSettings::MessageHistory;
using ApplicationSettings::ServerMessage;

MessageWidget::MessageWidget(const std::vector<ServerMessage>& messages, QWidget* parent) : QDialog(parent)
{
    // Must come before ShowPage(0) below, which reads the filtered list.
    m_messages = MessageHistory::Instance().SelectMessagesToShow(messages);
    setWindowTitle(tr("Messages"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    m_text = new QLabel(this);
    m_text->setWordWrap(true);
    // Markup characters in a message are shown as they are instead of being interpreted.
    m_text->setTextFormat(Qt::PlainText);
    layout->addWidget(m_text);
    m_link = new QLabel(this);
    m_link->setOpenExternalLinks(true);
    m_link->setTextFormat(Qt::RichText);
    layout->addWidget(m_link);
    m_dontShowAgain = new QCheckBox(tr("Don't show again."), this);
    layout->addWidget(m_dontShowAgain);
    auto* buttons = new QHBoxLayout();
    m_previous = new QPushButton(tr("Previous"), this);
    m_pageNumber = new QLabel(this);
    m_next = new QPushButton(tr("Next"), this);
    auto* close = new QPushButton(tr("Close"), this);
    buttons->addWidget(m_previous);
    buttons->addWidget(m_pageNumber);
    buttons->addWidget(m_next);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(m_previous, &QPushButton::clicked, this, &MessageWidget::PreviousClickedSlot);
    connect(m_next, &QPushButton::clicked, this, &MessageWidget::NextClickedSlot);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_dontShowAgain, &QCheckBox::toggled, this, &MessageWidget::DontShowAgainToggledSlot);
    ShowPage(0);
}

// With no message left the dialog is never opened, so no empty pop-up appears.
int MessageWidget::Run() { return m_messages.empty() ? QDialog::Rejected : exec(); }

void MessageWidget::ShowPage(int page)
{
    const int count = static_cast<int>(m_messages.size());
    // Zero messages are handled apart because std::clamp needs its lower bound not above the upper
    // one, and count - 1 would be -1. Callers may pass a page one too low or too high.
    m_page = count == 0 ? 0 : std::clamp(page, 0, count - 1);
    m_previous->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < count);
    if (count == 0) {
        m_text->clear();
        m_link->clear();
        m_pageNumber->clear();
        return;
    }
    const ServerMessage& message = m_messages[static_cast<std::size_t>(m_page)];
    // A message counts as shown once its page is filled, not when the dialog closes.
    MessageHistory::Instance().MarkShownInSession(message.id);
    m_text->setText(message.message);
    // Only web addresses become links; anything else is shown as plain text.
    const bool web = message.url.startsWith(QLatin1String("https://")) || message.url.startsWith(QLatin1String("http://"));
    // The label shows rich text, so both parts are escaped. The two-argument arg() fills both
    // places in one pass; with two separate calls a "%20" in the address could be taken for a
    // place marker.
    m_link->setText(web ? QStringLiteral("<a href=\"%1\">%2</a>").arg(message.url.toHtmlEscaped(), message.href.toHtmlEscaped())
                        : message.href.toHtmlEscaped());
    m_pageNumber->setText(QStringLiteral("%1 / %2").arg(m_page + 1).arg(count));
    // setChecked emits toggled. The blocker keeps this refresh from reaching
    // DontShowAgainToggledSlot as if the user had clicked.
    const QSignalBlocker blocker(m_dontShowAgain);
    m_dontShowAgain->setChecked(MessageHistory::Instance().IsDontShowAgain(message.id));
}

void MessageWidget::DropSkipped()
{
    MessageHistory& history = MessageHistory::Instance();
    const int before = m_page;
    int page = 0;
    std::vector<ServerMessage> kept;
    for (int i = 0; i < static_cast<int>(m_messages.size()); ++i) {
        if (history.IsDontShowAgain(m_messages[static_cast<std::size_t>(i)].id))
            continue;
        // The page ends on the last kept message at or before the old one, or on 0 without such a
        // message. With five messages, page 2 open and messages 1 and 2 marked, 0, 3 and 4 are
        // kept and the page becomes 0.
        if (i <= before)
            page = static_cast<int>(kept.size());
        kept.push_back(m_messages[static_cast<std::size_t>(i)]);
    }
    m_messages = std::move(kept);
    m_page = page;
}

void MessageWidget::NextClickedSlot()
{
    // Both values are taken before DropSkipped changes them. With three messages and page 1
    // dropped, two remain and ShowPage(1) shows the former third; with nothing dropped it shows
    // page 2. Past the end, ShowPage stays on the last page.
    const int current = m_page;
    const std::size_t before = m_messages.size();
    DropSkipped();
    // When the current page went, the next message has moved onto its place.
    ShowPage(m_messages.size() < before ? current : m_page + 1);
}

void MessageWidget::PreviousClickedSlot()
{
    DropSkipped();
    ShowPage(m_page - 1);
}

void MessageWidget::DontShowAgainToggledSlot(bool skip)
{
    // Without messages m_page is 0 but there is no element to read an id from.
    if (m_messages.empty())
        return;
    MessageHistory& history = MessageHistory::Instance();
    const int id = m_messages[static_cast<std::size_t>(m_page)].id;
    // The history is written only when the state really changes.
    if (history.IsDontShowAgain(id) != skip)
        history.SetDontShowAgain(id, skip);
}

} // namespace Zelk::Components

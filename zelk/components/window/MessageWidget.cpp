/*
 * Shows server messages one page at a time, with an optional picture and link for each. The
 * constructor filters the messages through the shared message history and shows the first page, so
 * a replacement picture fetch must be installed before that. Ticking the box writes to the history
 * at once, but the message leaves the list only when the user turns the page. The page number
 * indexes the remaining messages, and the slots that turn pages keep it in range before they call
 * ShowMessage.
 */
#include "zelk/components/window/MessageWidget.h"

#include "zelk/components/controls/ClickableLabel.h"
#include "zelk/utils/ImageDownloader.h"
#include "zelk/utils/Log.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace Zelk::Components {

using ApplicationSettings::MessageHistory;
using ApplicationSettings::ServerMessage;

namespace {

// Shared by all these pop-ups; while one is empty, the default download or the desktop is used.
MessageWidget::PictureFetch g_fetch;
MessageWidget::LinkOpener g_opener;

QSize ScreenSize()
{
    // Without a primary screen a fixed size stands in, so the size limits below can still be
    // computed.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

} // namespace

void MessageWidget::SetPictureFetch(PictureFetch fetch) { g_fetch = std::move(fetch); }
void MessageWidget::SetLinkOpener(LinkOpener opener) { g_opener = std::move(opener); }

// The window flags name no close button for the title bar, which leaves closing to the Close
// button.
MessageWidget::MessageWidget(const std::vector<ServerMessage>& messages, QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                      | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setModal(true);
    setWindowTitle(tr("Messages"));
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft);
    m_picture = new ClickableLabel(this);
    m_picture->setMouseTracking(true);
    layout->addWidget(m_picture, 0, Qt::AlignHCenter);
    m_text = new ClickableLabel(this);
    m_text->setMouseTracking(true);
    m_text->setWordWrap(true);
    // Plain text keeps markup in a server message from being interpreted; it is shown as written.
    m_text->setTextFormat(Qt::PlainText);
    layout->addWidget(m_text, 0, Qt::AlignHCenter);
    m_dontShowAgain = new QCheckBox(QLabel::tr("Don't show again."), this);
    layout->addWidget(m_dontShowAgain);
    auto* buttons = new QHBoxLayout();
    buttons->setAlignment(Qt::AlignRight);
    m_previous = new QPushButton(tr("Previous"), this);
    m_next = new QPushButton(tr("Next"), this);
    m_close = new QPushButton(tr("Close"), this);
    for (QPushButton* button : { m_previous, m_next, m_close }) {
        button->setFixedWidth(button->sizeHint().width());
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(m_previous, &QPushButton::clicked, this, &MessageWidget::PreviousClickedSlot);
    connect(m_next, &QPushButton::clicked, this, &MessageWidget::NextClickedSlot);
    connect(m_close, &QPushButton::clicked, this, &MessageWidget::CloseClickedSlot);
    connect(m_dontShowAgain, &QCheckBox::toggled, this, &MessageWidget::DontShowAgainToggledSlot);
    for (ClickableLabel* label : { m_picture, m_text }) {
        connect(label, &ClickableLabel::mousePressed, this, &MessageWidget::LabelPressedSlot);
        connect(label, &ClickableLabel::mouseEntered, this, &MessageWidget::LabelEnteredSlot);
        connect(label, &ClickableLabel::mouseLeft, this, &MessageWidget::LabelLeftSlot);
    }

    MessageHistory& history = MessageHistory::Instance();
    for (const ServerMessage& message : messages) {
        // Messages marked in earlier runs are left out here, so page numbers count only what can
        // be shown.
        if (history.IsDontShowAgain(message.id))
            continue;
        history.AddMessage(message.id, false);
        m_messages.push_back(message);
    }
    ShowMessage(0);
}

// The constructor may have filtered out every message; then no empty window opens.
int MessageWidget::exec() { return m_messages.empty() ? QDialog::Rejected : QDialog::exec(); }

// Keeps the proportions by limiting the height first and then the width. On a 1000 by 800 screen
// the limits are 800 and 640: a 2000 by 1000 picture becomes 1280 by 640, then 800 by 400. The
// second step only shrinks further, so the height limit still holds. A smaller picture is not
// enlarged.
QSize MessageWidget::FitPictureSize(const QSize& picture, const QSize& screen)
{
    // Also keeps the division below from dividing by zero; the caller shows such a picture at no
    // size.
    if (picture.height() <= 0)
        return QSize(0, 0);
    const float aspect = float(picture.width()) / float(picture.height());
    const int maxWidth = int(screen.width() * 0.8);
    const int maxHeight = int(screen.height() * 0.8);
    int width = picture.width();
    int height = picture.height();
    if (height > maxHeight) {
        height = maxHeight;
        width = int(maxHeight * aspect);
    }
    if (width > maxWidth && aspect != 0.0f) {
        width = maxWidth;
        height = int(maxWidth / aspect);
    }
    return QSize(width, height);
}

// The host is required as well as the scheme, so "http:page" is refused, and so is an address
// written without its scheme.
bool MessageWidget::IsOpenableLink(const QUrl& link)
{
    const QString scheme = link.scheme().toLower();
    return link.isValid() && !link.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// Fills the dialog for one page. An index outside the list blanks the labels and hides the paging
// buttons, leaving the page number as it was; this is what an empty list gets.
void MessageWidget::ShowMessage(int index)
{
    const QSize screen = ScreenSize();
    setMaximumSize(int(screen.width() * 0.9), int(screen.height() * 0.9));
    const int count = static_cast<int>(m_messages.size());
    if (index < 0 || index >= count) {
        m_picture->setPixmap(QPixmap());
        m_text->setText(QString());
        m_previous->setVisible(false);
        m_next->setVisible(false);
        return;
    }
    m_page = index;
    const ServerMessage& message = m_messages[static_cast<std::size_t>(index)];
    MessageHistory::Instance().MarkShownInSession(message.id);

    QImage picture;
    if (!message.url.isEmpty()) {
        const bool fetched = g_fetch ? g_fetch(message.url, &picture) : Utils::DownloadImage(message.url, &picture);
        if (!fetched) {
            Utils::Log("Picture of message %d could not be fetched", message.id);
            // Drops whatever a failed fetch may have left in the image, so the tests below see a
            // null picture.
            picture = QImage();
        }
    }
    m_text->setText(message.message);
    m_text->adjustSize();
    {
        // Each page starts unticked. Blocking the signal keeps this reset from reaching
        // DontShowAgainToggledSlot as if the user had made a choice.
        const QSignalBlocker blocker(m_dontShowAgain);
        m_dontShowAgain->setChecked(false);
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    // Widens the box with the screen's text scaling, never below 256: at 144 dpi the factor is 1.5
    // and the width 384.
    const double scale = primary ? std::max(1.0, primary->logicalDotsPerInch() / 96.0) : 1.0;
    m_dontShowAgain->setFixedWidth(int(256 * scale));
    m_picture->setVisible(!message.url.isEmpty());
    m_text->setVisible(!message.message.isEmpty());
    m_previous->setVisible(count > 1);
    m_next->setVisible(count > 1);
    m_previous->setEnabled(index > 0);
    m_next->setEnabled(index < count - 1);
    // The pop-up closes by its button only from the last page.
    m_close->setEnabled(index == count - 1);
    if (!message.url.isEmpty()) {
        // A picture that could not be fetched takes no space, but its label stays visible.
        const QSize size = picture.isNull() ? QSize(0, 0) : FitPictureSize(picture.size(), screen);
        m_picture->setFixedSize(size);
        m_picture->setPixmap(picture.isNull() ? QPixmap()
                                              : QPixmap::fromImage(picture.scaled(size, Qt::IgnoreAspectRatio,
                                                  Qt::FastTransformation)));
    }
    // Runs last, when the texts, the visible parts and the picture size of the page are settled.
    adjustSize();
}

// Tells whether the message on the current page has been ticked; false when the page number fits
// no message.
bool MessageWidget::IsCurrentSkipped() const
{
    return m_page >= 0 && m_page < static_cast<int>(m_messages.size())
        && MessageHistory::Instance().IsDontShowAgain(m_messages[static_cast<std::size_t>(m_page)].id);
}

// Needs a valid page number; both callers make sure of it through IsCurrentSkipped.
void MessageWidget::RemoveCurrent() { m_messages.erase(m_messages.begin() + m_page); }

void MessageWidget::NextClickedSlot()
{
    // A ticked message goes; the following one moves onto its place.
    if (IsCurrentSkipped())
        RemoveCurrent();
    else if (m_page < static_cast<int>(m_messages.size()) - 1)
        ++m_page;
    // Removal may leave the page past the end, so it is pulled back to the last message, or to 0
    // for an empty list.
    m_page = std::min(m_page, std::max(0, static_cast<int>(m_messages.size()) - 1));
    ShowMessage(m_page);
}

void MessageWidget::PreviousClickedSlot()
{
    if (IsCurrentSkipped())
        RemoveCurrent();
    // Steps back even after a removal, since what moved into the gap is the following message.
    // With the third of three ticked, page 2 becomes page 1, the second message. On page 0 the
    // following message is shown instead.
    if (m_page > 0)
        --m_page;
    ShowMessage(m_page);
}

void MessageWidget::CloseClickedSlot()
{
    setEnabled(false);
    close();
}

void MessageWidget::DontShowAgainToggledSlot(bool skip)
{
    if (m_messages.empty())
        return;
    MessageHistory& history = MessageHistory::Instance();
    const int id = m_messages[static_cast<std::size_t>(m_page)].id;
    // Writes to the history only when the mark really changes.
    if (history.IsDontShowAgain(id) != skip)
        history.SetDontShowAgain(id, skip);
}

void MessageWidget::LabelPressedSlot(QMouseEvent* event)
{
    if (!event || event->button() != Qt::LeftButton || m_messages.empty())
        return;
    const QString href = m_messages[static_cast<std::size_t>(m_page)].href;
    if (href.isEmpty())
        return;
    const QUrl link(href, QUrl::TolerantMode);
    // The link comes from the network: a local file or a script must never start.
    if (!IsOpenableLink(link)) {
        Utils::Log("Message link not opened, not a web address: %s", href.toUtf8().constData());
        return;
    }
    if (g_opener)
        g_opener(link);
    else
        QDesktopServices::openUrl(link);
}

void MessageWidget::LabelEnteredSlot(QEvent* /*event*/)
{
    // The hand cursor is set on the whole dialog and shows only for a message with a link;
    // LabelLeftSlot takes it back.
    if (!m_messages.empty() && !m_messages[static_cast<std::size_t>(m_page)].href.isEmpty())
        setCursor(Qt::PointingHandCursor);
}

void MessageWidget::LabelLeftSlot(QEvent* /*event*/) { unsetCursor(); }

} // namespace Zelk::Components

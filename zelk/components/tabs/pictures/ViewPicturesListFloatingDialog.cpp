/*
 * Shows one picture of a list in a window of its own, with stepping that wraps at both ends and
 * zooming by the wheel. The index and the zoom factor are the state, and the actions change them
 * and then call UpdateCurrentPicture to build the pixmap again from the whole image. Stepping also
 * sizes and centres the window, while zooming leaves it in place. The pictures are used through
 * plain pointers, so they must stay alive while the dialog is open.
 */
#include "zelk/components/tabs/pictures/ViewPicturesListFloatingDialog.h"

#include "zelk/components/controls/MyScrollArea.h"
#include "zelk/components/controls/WheelZoom.h"
#include "zelk/images/InternalImage.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>

namespace Zelk::Components {

namespace {

// The limits given to WheelZoom. At a factor of 1 one picture pixel takes one pixmap pixel, so an
// 800 x 600 picture shrinks to 400 x 300 at most.
constexpr float kMinZoom = 0.5f;
constexpr float kMaxZoom = 15.0f;
// Room beside and below the picture for the buttons and the title bar.
constexpr int kSideRoom = 185;
constexpr int kBottomRoom = 60;
// The task bar's share of the screen.
constexpr int kTaskBar = 30;

} // namespace

// An index outside the list is moved to its nearest end, so with 5 pictures an index of 9 opens
// the last one. An empty list gives 0, and the other methods check for emptiness before they use
// the index.
ViewPicturesListFloatingDialog::ViewPicturesListFloatingDialog(
    const std::vector<Images::InternalImage*>& pictures, int currentIndex, QWidget* /*shortcutOwner*/)
    : QDialog(nullptr)
    , m_pictures(pictures)
    , m_currentIndex(pictures.empty() ? 0 : std::clamp(currentIndex, 0, static_cast<int>(pictures.size()) - 1))
{
    setMouseTracking(true);
    setWindowModality(Qt::WindowModal);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFocusPolicy(Qt::StrongFocus);

    auto* layout = new QHBoxLayout(this);
    m_scrollArea = new MyScrollArea(this);

    m_previousButton = new QPushButton("<", this);
    connect(m_previousButton, &QPushButton::clicked, this, &ViewPicturesListFloatingDialog::PreviousPictureActionTriggered);
    // A window shortcut works whichever child of the dialog has the focus.
    auto* left = new QShortcut(QKeySequence(Qt::Key_Left), this, nullptr, nullptr, Qt::WindowShortcut);
    connect(left, &QShortcut::activated, this, &ViewPicturesListFloatingDialog::PreviousPictureActionTriggered);

    m_nextButton = new QPushButton(">", this);
    connect(m_nextButton, &QPushButton::clicked, this, &ViewPicturesListFloatingDialog::NextPictureActionTriggered);
    auto* right = new QShortcut(QKeySequence(Qt::Key_Right), this, nullptr, nullptr, Qt::WindowShortcut);
    connect(right, &QShortcut::activated, this, &ViewPicturesListFloatingDialog::NextPictureActionTriggered);

    layout->addWidget(m_previousButton);
    layout->addWidget(m_scrollArea);
    layout->addWidget(m_nextButton);

    // The label must exist before the first update, which puts the pixmap into it.
    m_label = new QLabel(this);
    UpdateCurrentPicture(true);
    m_scrollArea->setWidget(m_label);
    m_label->setMouseTracking(true);
    m_scrollArea->setMouseTracking(true);
    m_scrollArea->setWidgetResizable(true);
    // The wheel reaches the viewport first, where it would scroll the picture, so eventFilter has
    // to see it before that.
    m_scrollArea->viewport()->installEventFilter(this);
    update();
}

void ViewPicturesListFloatingDialog::Run(
    const std::vector<Images::InternalImage*>& pictures, int currentIndex, QWidget* shortcutOwner)
{
    if (pictures.empty())
        return;
    ViewPicturesListFloatingDialog dialog(pictures, currentIndex, shortcutOwner);
    dialog.exec();
}

void ViewPicturesListFloatingDialog::NextPictureActionTriggered()
{
    if (m_pictures.empty())
        return;
    // Each picture starts at its own size; the zoom must be reset before the update, which scales
    // by it.
    m_zoom = 1.0f;
    m_currentIndex = m_currentIndex + 1 >= static_cast<int>(m_pictures.size()) ? 0 : m_currentIndex + 1;
    UpdateCurrentPicture(true);
}

void ViewPicturesListFloatingDialog::PreviousPictureActionTriggered()
{
    if (m_pictures.empty())
        return;
    m_zoom = 1.0f;
    // From the first picture of 5 the index becomes 5 and is then lowered to 4, the last.
    if (m_currentIndex <= 0)
        m_currentIndex = static_cast<int>(m_pictures.size());
    --m_currentIndex;
    UpdateCurrentPicture(true);
}

void ViewPicturesListFloatingDialog::UpdateCurrentPicture(bool reposition)
{
    const QImage* whole = m_pictures.empty() ? nullptr : m_pictures[static_cast<std::size_t>(m_currentIndex)]->GetImage();
    // A picture that does not decode shows an empty label.
    const QSize size = whole ? whole->size() : QSize(0, 0);
    // Scaling starts from the whole image each time, so zooming out and in again loses no detail.
    if (whole && !whole->isNull())
        m_pixmap = QPixmap::fromImage(whole->scaled(static_cast<int>(static_cast<float>(size.width()) * m_zoom),
            static_cast<int>(static_cast<float>(size.height()) * m_zoom), Qt::KeepAspectRatio, Qt::FastTransformation));
    else
        m_pixmap = QPixmap();
    m_label->setPixmap(m_pixmap);
    if (reposition) {
        // The window is sized for the unzoomed picture. On a 1920 x 1080 screen a 4000 x 3000
        // picture is too large both ways and gets 1735 x 990, placed at 92, 30. The position uses
        // the window's real size after resize, which may differ from the one asked for.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const int width = size.width() + kSideRoom;
        const int height = size.height() + kBottomRoom;
        resize(width > screen.width() ? screen.width() - kSideRoom : width,
            height > screen.height() - kTaskBar ? screen.height() - 90 : height);
        move((screen.width() - this->width()) / 2, (screen.height() - kTaskBar - this->height()) / 2);
    }
    update();
}

// Also called by eventFilter for the viewport. Passing false keeps the window from jumping under
// the pointer at each wheel step.
void ViewPicturesListFloatingDialog::wheelEvent(QWheelEvent* event)
{
    m_zoom = WheelZoom(m_zoom, event->angleDelta().y(), kMinZoom, kMaxZoom);
    UpdateCurrentPicture(false);
}

bool ViewPicturesListFloatingDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scrollArea->viewport() && event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        // Returning true stops the event here, so the scroll area does not scroll as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The plain widget's handling: QDialog's would close on Escape and accept on Enter.
void ViewPicturesListFloatingDialog::keyPressEvent(QKeyEvent* event) { QWidget::keyPressEvent(event); }

} // namespace Zelk::Components

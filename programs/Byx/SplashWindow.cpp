/*
 * Builds a frameless window of fixed size from a drawn picture with labels laid over it, and
 * closes it on a click or Escape. Presses on the English area and the release-notes line are
 * caught by eventFilter before they reach mousePressEvent; a press on the release notes calls
 * openReleaseNotes and leaves the window open.
 */
#include "programs/Byx/SplashWindow.h"

#include "programs/Byx/Messages.h"
#include "programs/older/FileVersion.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace Byx {

namespace {

// 7500 x 8625 twips at 15 twips a pixel; the picture's area is 7500 x 7500.
constexpr int kWidth = 500;
constexpr int kHeight = 575;
constexpr int kPicture = 500;

// A stand-in for the product picture.
QPixmap ProductPicture()
{
    // The pixmap is 75 pixels taller than the gradient; the white band left at the bottom carries
    // the contact and release-notes labels.
    QPixmap picture(kWidth, kHeight);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, kPicture);
    sky.setColorAt(0, QColor(20, 60, 120));
    sky.setColorAt(1, QColor(90, 160, 210));
    painter.fillRect(0, 0, kPicture, kPicture, sky);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(44);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 150, kPicture, 80), Qt::AlignCenter, QStringLiteral("Byx"));
    font.setPixelSize(16);
    painter.setFont(font);
    painter.drawText(QRect(0, 230, kPicture, 30), Qt::AlignCenter, Messages::Get(Msg::ArchiveAndBrylan2020));
    return picture;
}

} // namespace

QString SplashWindow::VersionText()
{
    return QStringLiteral("Ver. ") + Older::FileVersion::ReleaseText(QCoreApplication::applicationFilePath());
}

SplashWindow::SplashWindow(const QString& languageCode, const QString& contactLines, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmGP_Splash"));
    setFixedSize(kWidth, kHeight);
    auto* background = new QLabel(this);
    background->setPixmap(ProductPicture());
    background->setGeometry(0, 0, kWidth, kHeight);
    m_english = new QWidget(this);
    m_english->setObjectName(QStringLiteral("imgBakEN"));
    m_english->setGeometry(0, 0, kPicture, kPicture);
    // The area covers the picture but not the band below it, and is shown for the code "EN" alone;
    // it lies under the version label, which is made after it.
    m_english->setVisible(languageCode == QLatin1String("EN"));
    m_english->installEventFilter(this);
    m_version = new QLabel(VersionText(), this);
    m_version->setObjectName(QStringLiteral("lblVersion"));
    m_version->setStyleSheet(QStringLiteral("color: yellow; font-weight: bold;"));
    // From 470 to 490 the text still lies on the gradient, which ends at 500; on the white band
    // yellow would hardly show.
    m_version->setGeometry(10, 470, 300, 20);
    m_about = new QLabel(contactLines, this);
    m_about->setObjectName(QStringLiteral("lblAbout"));
    m_about->setAlignment(Qt::AlignCenter);
    m_about->setGeometry(0, 505, kWidth, 36);
    m_releaseNotes = new QLabel(Messages::Get(Msg::ReadLatestChanges), this);
    m_releaseNotes->setObjectName(QStringLiteral("lbl_Show_releise_notes"));
    m_releaseNotes->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    m_releaseNotes->setAlignment(Qt::AlignCenter);
    m_releaseNotes->setGeometry(0, 545, kWidth, 22);
    m_releaseNotes->setCursor(Qt::PointingHandCursor);
    m_releaseNotes->installEventFilter(this);
    m_warning = new QLabel(Messages::Get(Msg::LegalNotice), this);
    m_warning->setObjectName(QStringLiteral("lblWarning"));
    m_warning->setWordWrap(true);
    m_warning->hide();
}

void SplashWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
}

// A plain label ignores a press and passes it to its parent, so clicks on the background picture
// arrive here.
void SplashWindow::mousePressEvent(QMouseEvent*) { close(); }

bool SplashWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_releaseNotes) {
            // Calling an empty std::function would throw, so an unset handler leaves the click
            // without effect. Returning true stops the press from going on to mousePressEvent,
            // which would close the window.
            if (openReleaseNotes)
                openReleaseNotes();
            return true;
        }
        if (watched == m_english) {
            close();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace Byx

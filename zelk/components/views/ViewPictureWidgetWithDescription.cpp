/*
 * Shows a read-only text below a picture in an application-modal dialog whose size follows the
 * picture, up to the primary screen less 200 pixels each way.
 */
#include "zelk/components/views/ViewPictureWidgetWithDescription.h"

#include "zelk/components/views/ScaledViewPictureWidget.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextEdit>

namespace Zelk::Components {

ViewPictureWidgetWithDescription::ViewPictureWidgetWithDescription(QWidget* parent)
    : QDialog(parent)
    , m_description(new QTextEdit(this))
    , m_picture(new ScaledViewPictureWidget(this, true, false))
{
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    setMaximumSize(desktop.width() - 200, desktop.height() - 200);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle("View picture");
    m_description->setReadOnly(true);
    setMouseTracking(true);
}

void ViewPictureWidgetWithDescription::SetImage(const QImage& picture)
{
    m_picture->SetImage(picture);
    // Must come before the placing, which reads the new width and height. On a 1920 by 1080 screen
    // a 4000 by 3000 picture gives a window of 1720 by 880.
    resize(picture.size().boundedTo(maximumSize()));
    // No layout: the picture fills the window above a fixed strip for the text.
    m_picture->setGeometry(5, 5, width() - 10, height() - 60);
    // At a height of 600 the picture ends at 545 and the text runs from 550 to 595.
    m_description->setGeometry(5, height() - 50, width() - 10, 45);
}

void ViewPictureWidgetWithDescription::SetDescription(const QString& text) { m_description->setPlainText(text); }

void ViewPictureWidgetWithDescription::ClickedSlot() { close(); }

} // namespace Zelk::Components

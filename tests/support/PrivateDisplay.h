#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QString>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>

// Header only: the tests that start programs on it link xcb themselves.
namespace ZelkTest {

// An X server of the test's own, so windows of tests running beside it never show in its pictures.
class PrivateDisplay {
public:
    // -noreset: by default the server resets when its last client leaves, as the test's own grab of
    // the empty screen does, and a program connecting during the reset cannot open the display.
    PrivateDisplay()
    {
        m_server.start(QStringLiteral("Xvfb"),
            { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("1024x768x24"), QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                QStringLiteral("tcp") });
        if (!m_server.waitForStarted(10000))
            return;
        QElapsedTimer timer;
        timer.start();
        while (!m_server.canReadLine() && timer.elapsed() < 20000)
            m_server.waitForReadyRead(200);
        const QByteArray number = m_server.readLine().trimmed();
        if (!number.isEmpty())
            m_name = QStringLiteral(":") + QString::fromLatin1(number);
    }
    ~PrivateDisplay()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
    }
    // Empty when the server did not start.
    const QString& GetName() const { return m_name; }

    // The whole screen, read straight from the server.
    QImage Grab() const
    {
        xcb_connection_t* connection = xcb_connect(m_name.toLatin1().constData(), nullptr);
        if (!connection || xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            return QImage();
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        QImage image;
        xcb_get_image_reply_t* reply = xcb_get_image_reply(connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, screen->width_in_pixels,
                screen->height_in_pixels, ~0u),
            nullptr);
        if (reply && screen->root_depth == 24) {
            const int length = xcb_get_image_data_length(reply);
            if (length >= screen->width_in_pixels * screen->height_in_pixels * 4)
                image = QImage(xcb_get_image_data(reply), screen->width_in_pixels, screen->height_in_pixels,
                    QImage::Format_RGB32)
                            .copy();
        }
        std::free(reply);
        xcb_disconnect(connection);
        return image;
    }

private:
    QProcess m_server;
    QString m_name;
};

// How many pixels of the picture are of the kind the test looks for, such as a colour the program
// shows.
inline int CountPixels(const QImage& image, const std::function<bool(QRgb)>& wanted)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += wanted(image.pixel(x, y)) ? 1 : 0;
    return count;
}

} // namespace ZelkTest

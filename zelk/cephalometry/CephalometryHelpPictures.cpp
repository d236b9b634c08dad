/*
 * Supplies the default help pictures either decoded, through GetPicture, or as file bytes, through
 * GetEncoded. Both try the Qt resource first and fall back to the outline painted by Draw. One
 * index selects the resource name, the title and the encoded bytes alike, so these must keep the
 * same order. The public methods check the index, and Draw relies on that.
 */
#include "zelk/cephalometry/CephalometryHelpPictures.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace Zelk::Cephalometry {

namespace {

// The coordinates in DrawSkull are written for this canvas, with y running down, and do not scale
// with it.
constexpr int kWidth = 600;
constexpr int kHeight = 700;

const char* const kResources[CephalometryHelpPictures::kCount] = {
    ":/resources/cephalometry/cephalometry_right.png",
    ":/resources/cephalometry/cephalometry_left.png",
    ":/resources/cephalometry/cephalometry_rus.png",
    ":/resources/cephalometry/cephalometry_SWIP.png",
};

// A lateral skull facing right: cranium, orbit, sella, maxilla with the incisors, mandible and the
// soft-tissue profile.
void DrawSkull(QPainter& painter)
{
    QPainterPath cranium;
    cranium.moveTo(420, 250);
    cranium.cubicTo(430, 90, 250, 40, 140, 110);
    cranium.cubicTo(50, 170, 40, 320, 110, 400);
    cranium.cubicTo(150, 440, 200, 430, 230, 400);
    painter.setPen(QPen(QColor(60, 60, 60), 3));
    painter.drawPath(cranium);
    painter.drawEllipse(QPoint(200, 260), 22, 16); // sella
    painter.drawEllipse(QPoint(395, 255), 35, 30); // orbit
    QPainterPath face;
    face.moveTo(420, 250);
    face.cubicTo(430, 300, 440, 340, 450, 380); // nasal bone to the maxilla
    face.cubicTo(455, 420, 440, 440, 445, 470); // upper incisor
    painter.drawPath(face);
    QPainterPath mandible;
    mandible.moveTo(250, 420);
    mandible.cubicTo(260, 500, 300, 560, 380, 590);
    mandible.cubicTo(420, 605, 440, 580, 435, 540);
    mandible.lineTo(440, 480);
    painter.drawPath(mandible);
    QPainterPath profile;
    profile.moveTo(440, 150);
    profile.cubicTo(470, 230, 470, 260, 500, 330); // forehead and nose
    profile.cubicTo(505, 350, 480, 360, 478, 380);
    profile.cubicTo(490, 420, 475, 470, 470, 520); // lips
    profile.cubicTo(480, 580, 450, 630, 400, 640); // chin
    painter.setPen(QPen(QColor(150, 110, 90), 2, Qt::DashLine));
    painter.drawPath(profile);
}

QImage Draw(int index)
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Saved so that the mirroring ends with the skull; otherwise the title of the left picture
    // would be drawn in mirror writing.
    painter.save();
    if (index == 1) {
        // The left profile is the right one mirrored.
        painter.translate(kWidth, 0);
        painter.scale(-1, 1);
    }
    DrawSkull(painter);
    painter.restore();
    if (index == 3) {
        // The SWIP analysis also marks the occlusal plane.
        painter.setPen(QPen(QColor(0, 120, 200), 2));
        painter.drawLine(230, 470, 470, 480);
    }
    static const char* const titles[CephalometryHelpPictures::kCount] = { "Right", "Left", "RUS", "SWIP" };
    painter.setPen(Qt::black);
    painter.drawText(QRect(10, 10, 200, 24), Qt::AlignLeft, QString::fromLatin1(titles[index]));
    return picture;
}

} // namespace

QString CephalometryHelpPictures::GetResourceName(int index)
{
    return index >= 0 && index < kCount ? QString::fromLatin1(kResources[index]) : QString();
}

QImage CephalometryHelpPictures::GetPicture(int index)
{
    if (index < 0 || index >= kCount)
        return QImage();
    // QImage is null when the resource is absent or cannot be decoded, and either case leads to
    // the drawn outline.
    QImage shipped(GetResourceName(index));
    return shipped.isNull() ? Draw(index) : shipped;
}

std::string CephalometryHelpPictures::GetEncoded(int index)
{
    if (index < 0 || index >= kCount)
        return std::string();
    // Every definition read carries the four pictures: encode them once.
    static const std::array<std::string, kCount> encoded = [] {
        std::array<std::string, kCount> pictures;
        for (int i = 0; i < kCount; ++i) {
            QFile shipped(GetResourceName(i));
            if (shipped.open(QIODevice::ReadOnly)) {
                // A shipped file is passed on byte for byte, without being decoded and compressed
                // again.
                pictures[std::size_t(i)] = shipped.readAll().toStdString();
                continue;
            }
            QByteArray bytes;
            QBuffer buffer(&bytes);
            // The buffer writes into bytes and has to be open before the image is saved to it.
            buffer.open(QIODevice::WriteOnly);
            Draw(i).save(&buffer, "PNG");
            pictures[std::size_t(i)] = bytes.toStdString();
        }
        return pictures;
    }();
    return encoded[std::size_t(index)];
}

} // namespace Zelk::Cephalometry

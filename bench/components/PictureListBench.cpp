// The picture list as the picture tab shows it, timed on real photographs.
//   picture_list DIR            the picture files of DIR: first paint of every item (seconds), a
//                               repaint (milliseconds), and vipsthumbnail --size x150 over the same
//                               files with one thread, when it is installed, with the ratio (its
//                               thumbnails written in its own uncompressed format).
//   picture_list --stored N     N stored 1920 x 1440 pictures listed: how much the process grows a
//                               picture once every item has painted.
//   picture_list --rotate FILE  one rotate-slider step on the picture of FILE (milliseconds).
// Run under an X server or with QT_QPA_PLATFORM=offscreen.
#include "zelk/components/pictures/PictureListView.h"
#include "zelk/components/tabs/pictures/RotatePictureWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/images/ExternalImage.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

using Zelk::Components::PictureListView;

namespace {

// The resident set in kilobytes, from /proc.
long ResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Paints every item of the list once, as scrolling through it would.
double PaintAllMilliseconds(PictureListView& list)
{
    QElapsedTimer clock;
    clock.start();
    QImage target(list.GetInnerWidget()->size(), QImage::Format_RGB32);
    list.GetInnerWidget()->render(&target);
    return double(clock.nsecsElapsed()) / 1e6;
}

// Repaints what the list shows, its pictures already made.
double RepaintMilliseconds(PictureListView& list)
{
    QImage target(list.size(), QImage::Format_RGB32);
    list.render(&target);
    QElapsedTimer clock;
    clock.start();
    list.render(&target);
    return double(clock.nsecsElapsed()) / 1e6;
}

int ListFolder(const QString& folder)
{
    Zelk::Studies::Study study(true);
    Zelk::Images::ExternalImageList files(nullptr);
    files.Load(false, true, folder.toStdWString(), std::wstring(), std::wstring());
    const int count = int(files.GetPictures().size());
    if (count == 0) {
        std::fprintf(stderr, "picture_list: %s holds no picture files\n", qPrintable(folder));
        return 1;
    }
    PictureListView list;
    list.SetStudy(&study);
    list.SetExternalImageList(&files);
    for (int i = 0; i < count; ++i)
        list.AddPicture(i);
    list.UpdateLayout();
    list.resize(250, 800);
    list.show();
    const double first = PaintAllMilliseconds(list);
    const double again = RepaintMilliseconds(list);
    std::printf("%d pictures: first paint %.3f s, repaint %.2f ms\n", count, first / 1e3, again);

    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail"));
    if (vips.isEmpty())
        return 0;
    QTemporaryDir out;
    QStringList arguments { QStringLiteral("--size"), QStringLiteral("x150"), QStringLiteral("-o"),
        out.path() + QStringLiteral("/%s.v") };
    for (const auto& file : files.GetPictures())
        arguments << QString::fromStdWString(file->GetPath());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VIPS_CONCURRENCY"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(vips, arguments);
    if (!process.waitForFinished(600000) || process.exitCode() != 0) {
        std::fprintf(stderr, "picture_list: vipsthumbnail failed: %s\n", process.readAllStandardError().constData());
        return 1;
    }
    const double reference = double(clock.nsecsElapsed()) / 1e6;
    std::printf("vipsthumbnail --size x150, one thread: %.3f s; ratio %.2f\n", reference / 1e3, first / reference);
    return 0;
}

// A picture with detail, so that its JPEG has a real size.
std::string StoredPictureBytes(int seed)
{
    QImage picture(1920, 1440, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), QColor(seed * 37 % 256, 90, 160));
    for (int i = 0; i < 400; ++i)
        painter.fillRect((i * 97 + seed) % 1900, (i * 61) % 1420, 20 + i % 40, 10 + i % 30,
            QColor((i * 13) % 256, (i * 7 + seed) % 256, (i * 3) % 256));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 90);
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

int ListStored(int count)
{
    Zelk::Studies::Study study(true);
    Zelk::Geometry::Geometry* scene = study.GetGeometry(0);
    Zelk::Images::ExternalImageList noFiles(nullptr);
    PictureListView list;
    list.SetStudy(&study);
    list.SetExternalImageList(&noFiles);
    for (int i = 0; i < count; ++i) {
        auto* picture = new Zelk::Images::InternalImage(i);
        picture->SetData(StoredPictureBytes(i));
        RecordsOf(*scene).AddInternalImage(picture, nullptr, false);
        list.AddPicture(i);
    }
    list.UpdateLayout();
    list.resize(250, 800);
    list.show();
    PaintAllMilliseconds(list);
    const long before = ResidentKilobytes();
    const double first = PaintAllMilliseconds(list);
    (void)first;
    // Only the second list grows the process by what listing costs: the bytes are already there.
    PictureListView second;
    second.SetStudy(&study);
    second.SetExternalImageList(&noFiles);
    for (int i = 0; i < count; ++i)
        second.AddPicture(i);
    second.UpdateLayout();
    second.resize(250, 800);
    second.show();
    const double painted = PaintAllMilliseconds(second);
    const long after = ResidentKilobytes();
    std::printf("%d stored pictures: painted in %.3f s, the process grew %.3f MB a picture\n", count,
        painted / 1e3, double(after - before) / 1024.0 / count);
    return 0;
}

int RotateStep(const QString& path)
{
    const QImage picture(path);
    if (picture.isNull()) {
        std::fprintf(stderr, "picture_list: %s does not open as a picture\n", qPrintable(path));
        return 1;
    }
    Zelk::Components::RotatePictureWidget widget(nullptr);
    widget.SetImage(picture);
    widget.show();
    QApplication::processEvents();
    constexpr int kSteps = 20;
    QElapsedTimer clock;
    clock.start();
    for (int i = 1; i <= kSteps; ++i) {
        widget.GetSlider()->setValue(i * 5);
        widget.repaint();
    }
    std::printf("%d x %d: a rotate-slider step %.2f ms\n", picture.width(), picture.height(),
        double(clock.nsecsElapsed()) / 1e6 / kSteps);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--stored"))
        return ListStored(std::max(1, arguments[2].toInt()));
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--rotate"))
        return RotateStep(arguments[2]);
    if (arguments.size() == 2 && QDir(arguments[1]).exists())
        return ListFolder(arguments[1]);
    std::fprintf(stderr, "usage: picture_list DIR | --stored N | --rotate FILE\n");
    return 2;
}

// The pictures tab with a long list, offscreen or under an X server. Prints
// UPDATE<TAB>median milliseconds of 21<TAB>items   UpdateImages and the repaint of the shown items
//                                                  with 200 study pictures and 100 picture files,
//                                                  after the first paint (limit 16 ms)
// LISTING<TAB>median milliseconds of 21<TAB>files  listing a folder of 500 picture files, each with
//                                                  its side file (limit 200 ms)
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/pictures/PictureListView.h"
#include "zelk/components/tabs/pictures/PictureTabWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/images/ExternalImage.h"
#include "zelk/images/InternalImage.h"
#include "zelk/images/PictureSideFile.h"
#include "zelk/studies/Study.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// Takes its values by copy, so sorting leaves the caller's order alone. The list must not be
// empty; for 21 values the result is index 10, the true middle.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A small photograph-like JPEG: a gradient with a few shapes.
QByteArray PictureBytes(int seed)
{
    // The seed alone decides the picture, so the same seed draws the same one again. Seed 10 gives
    // a first colour with red 370 % 256 = 114 and an ellipse centred at x = 70.
    QImage picture(320, 240, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 320, 240);
    gradient.setColorAt(0, QColor(seed * 37 % 256, 90, 160));
    gradient.setColorAt(1, QColor(30, seed * 11 % 256, 60));
    painter.fillRect(picture.rect(), gradient);
    painter.setBrush(Qt::white);
    // The centre stays between x = 60 and 259, so with a radius of 30 the ellipse is never cut off
    // by the 320-pixel width.
    painter.drawEllipse(QPoint(60 + seed % 200, 120), 30, 20);
    // The painter has to finish before the image it draws on is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 85);
    return bytes;
}

// Writes count pictures, each with its side file, and stops with false at the first failure,
// leaving what was already written in the folder.
bool WriteFolder(const QString& folder, int count)
{
    // Encoded once and written to every file, so the files differ in name and caption but not in
    // picture.
    const QByteArray bytes = PictureBytes(count);
    for (int i = 0; i < count; ++i) {
        // Four digits with leading zeros make name order equal number order: 7 becomes "photo
        // 0007.jpg".
        const QString path
            = QDir(folder).filePath(QStringLiteral("photo %1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        QFile file(path);
        // A short write counts as a failure too.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
        file.close();
        if (!Zelk::Images::PictureSideFile::Write(Zelk::Images::PictureSideFile::PathFor(path),
                QStringLiteral("case.vxp"), QStringLiteral("photo number %1").arg(i)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTemporaryDir documents;
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    // The folder has to be set before the working directories are created and the images directory
    // is asked for, so that the files land in the temporary folder.
    settings.SetDocumentsDirectory(documents.path().toStdWString());
    settings.CreateWorkingDirectories();
    const QString images = QString::fromStdWString(settings.GetImagesDirectory());
    if (!WriteFolder(images, 100)) {
        std::fprintf(stderr, "picture_tab: cannot write the picture files into %s\n", qPrintable(images));
        return 1;
    }

    Zelk::Studies::Study study(true);
    auto model = Zelk::Geometry::MakeSharedScene(&study);
    study.AddGeometry(model);
    for (int i = 0; i < 200; ++i) {
        auto* picture = new Zelk::Images::InternalImage();
        // A different seed for each of the 200 pictures, unlike the files, which share one.
        const QByteArray bytes = PictureBytes(i);
        picture->Allocate(0, (L"picture " + std::to_wstring(i)), L"");
        picture->SetData(bytes.toStdString());
        RecordsOf(*model).AddInternalImage(picture, nullptr, false);
    }
    Zelk::Components::PictureTabWidget tab(QStringLiteral("Pictures"), nullptr, Qt::WindowFlags());
    tab.resize(300, 900);
    tab.SetStudy(&study);
    tab.GetShowFilesBox()->setChecked(true);
    tab.show();
    // Lets the shown tab settle before the list's size is taken for the target image.
    QApplication::processEvents();
    Zelk::Components::PictureListView* list = tab.GetPictureList();
    QImage target(list->size(), QImage::Format_RGB32);
    // The first paint, kept out of the timings. The target is reused afterwards, so allocating it
    // is not timed either.
    list->render(&target);

    std::vector<double> update;
    for (int run = 0; run < 21; ++run) {
        const Clock::time_point start = Clock::now();
        tab.UpdateImages();
        // render paints at once, so the repaint falls within the measured span without waiting for
        // the event loop.
        list->render(&target);
        update.push_back(Milliseconds(start));
    }
    std::printf("UPDATE\t%.2f\t%d\n", Median(update), list->GetItemCount());

    QTemporaryDir many;
    if (!WriteFolder(many.path(), 500)) {
        std::fprintf(
            stderr, "picture_tab: cannot write the picture files into %s\n", qPrintable(many.path()));
        return 1;
    }
    // One list object is loaded 21 times, so each run after the first includes replacing the
    // previous listing.
    Zelk::Images::ExternalImageList files(nullptr);
    std::vector<double> listing;
    for (int run = 0; run < 21; ++run) {
        const Clock::time_point start = Clock::now();
        // The same study name that WriteFolder put into the side files.
        files.Load(false, true, many.path().toStdWString(), L"case.vxp", std::wstring());
        listing.push_back(Milliseconds(start));
    }
    std::printf("LISTING\t%.2f\t%zu\n", Median(listing), files.GetPictures().size());
    // The settings are a shared instance that outlives main's locals, so they are turned away from
    // the temporary folder before it is removed.
    settings.SetDocumentsDirectory(std::wstring());
    return 0;
}

// Times one picture file stored the way a picture taken into a case is: read, decoded, scaled to the
// stored size and encoded as JPEG. Compare with, for example,
//   MAGICK_THREAD_LIMIT=1 convert FILE -resize 1920x1920 -quality 75 out.jpg
#include "zelk/images/InternalImage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_store FILE\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QElapsedTimer timer;
    timer.start();
    Zelk::Images::InternalImage picture(-1);
    if (!picture.LoadFromFile(path, L"picture", L"")) {
        std::fprintf(stderr, "picture_store: %s cannot be stored\n", argv[1]);
        return 1;
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("picture_store %s: %.3f s, %zu bytes stored\n", argv[1], seconds, picture.GetData().size());
    return 0;
}

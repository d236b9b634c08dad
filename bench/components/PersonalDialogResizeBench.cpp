// Resizes the personal-information dialog holding a 4000 x 3000 photo between two sizes, each step
// shown before the next one. Run under an X server (xvfb-run). Prints
// RESIZE<TAB>median milliseconds of 41<TAB>slowest milliseconds<TAB>shown photo width x height
#include "zelk/components/tabs/pictures/PersonalInformationDialog.h"
#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-bench-logs/");
    Zelk::Studies::Study study(true);
    // A photo with detail everywhere, so that no scaling shortcut applies.
    QImage photo(4000, 3000, QImage::Format_ARGB32);
    {
        QPainter painter(&photo);
        QLinearGradient gradient(0, 0, 4000, 3000);
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(1, Qt::yellow);
        painter.fillRect(photo.rect(), gradient);
        for (int x = 0; x < 4000; x += 37)
            painter.drawLine(x, 0, 4000 - x, 3000);
    }
    study.GetPersonalInformation()->photo = photo;
    Zelk::Components::PersonalInformationDialog dialog(&study, true, true, false, nullptr);
    dialog.resize(900, 650);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) {
        std::fprintf(stderr, "the dialog was not shown\n");
        return 1;
    }
    const QSize sizes[] = { QSize(1000, 700), QSize(1200, 850) };
    std::vector<double> ms;
    for (int run = 0; run < 41; ++run) {
        const auto start = std::chrono::steady_clock::now();
        dialog.resize(sizes[run % 2]);
        QApplication::processEvents();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const QPixmap shown = dialog.findChild<QLabel*>(QStringLiteral("photoLabel"))->pixmap(Qt::ReturnByValue);
    std::sort(ms.begin(), ms.end());
    std::printf("RESIZE\t%.2f\t%.2f\t%dx%d\n", ms[ms.size() / 2], ms.back(), shown.width(), shown.height());
    return 0;
}

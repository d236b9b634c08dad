// The clinical card's anthropometric protocol of a full study (every tooth measured, every arch
// dimension entered) written as its two-page PDF, and both tooth-anomaly tables loaded from and
// stored to a card, offscreen. Prints
// PROTOCOL<TAB>median milliseconds of 5<TAB>bytes
// TABLES<TAB>median milliseconds of 51 (load and store of both jaws)
// WIZARD_OPEN<TAB>median milliseconds of 11 (the card wizard on a full record, whole card shown)
// WIZARD_SWITCH<TAB>median milliseconds of 51 (between the pages of two items)
// WIZARD_COLOURS<TAB>median milliseconds of 51 (the 103 rows coloured by completeness)
// WIZARD_WHOLE_CARD<TAB>median milliseconds of 11 (the whole card stored, the name page built, and back)
// TOOTH_PAINT<TAB>median milliseconds of 51 (the tooth formula with all 260 codes painted)
// TOOTH_CHANGE<TAB>median milliseconds of 51 (ChangeTooth with both repaints)
// FACE_PAGE<TAB>median milliseconds of 11 (page 20 built with a 2048 x 1024 photo in each box)
// With an argument the protocol is written there, to look at.
#include "zelk/components/tabs/russiancard/AnthropometricProtocol.h"
#include "zelk/components/tabs/russiancard/RusianTable.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/components/tabs/russiancard/russiantooth/RussianToothPicture.h"
#include "zelk/studies/RusianData.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QPixmap>
#include <QTreeWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

template <typename Work> double MedianMs(int runs, Work work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir dir;
    Zelk::Components::AnthropometricProtocol::Input input;
    input.surname = QStringLiteral("Иванова");
    input.firstName = QStringLiteral("Анна");
    input.birthDate = QDate(2012, 5, 4);
    input.today = QDate::currentDate();
    for (std::size_t i = 0; i < input.widths.size(); ++i)
        input.widths[i] = 5.5f + float(i % 6);
    for (std::size_t i = 0; i < input.archSizes.size(); ++i)
        input.archSizes[i] = 20.0f + float(i) * 2.5f;
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("case.pdf"));
    bool ok = true;
    const double protocol = MedianMs(5, [&] { ok = Zelk::Components::AnthropometricProtocol(input).Write(path, nullptr) && ok; });
    if (!ok) {
        std::fprintf(stderr, "clinical_card_tab_bench: the protocol could not be written\n");
        return 1;
    }
    std::printf("PROTOCOL\t%.1f\t%lld\n", protocol, static_cast<long long>(QFileInfo(path).size()));

    Zelk::Studies::RusianData card;
    for (std::size_t row = 0; row < card.toothAnomalyCodes.size(); ++row)
        for (std::size_t column = 0; column < 16; ++column)
            card.toothAnomalyCodes[row][column] = int((row + column) % 3);
    Zelk::Components::RusianTable upper(true, nullptr);
    Zelk::Components::RusianTable lower(false, nullptr);
    const double tables = MedianMs(51, [&] {
        upper.LoadFromCard(&card);
        lower.LoadFromCard(&card);
        upper.SaveToCard(&card);
        lower.SaveToCard(&card);
    });
    std::printf("TABLES\t%.2f\n", tables);

    Zelk::Studies::RusianData full;
    full.surname = L"Иванова";
    full.firstName = L"Анна";
    full.snils = L"123-456-789 01";
    full.paymentKind = 2;
    full.referredWithDiagnosis = true;
    full.referralMainDiagnosis = L"K07.2";
    full.functionalComplaints = true;
    full.bruxism = true;
    const double open = MedianMs(11, [&] {
        Zelk::Components::RusianCardWizard wizard(nullptr, &full, QStringLiteral("МЕДИЦИНСКАЯ КАРТА"), nullptr);
        wizard.show();
        QApplication::processEvents();
    });
    std::printf("WIZARD_OPEN\t%.1f\n", open);
    Zelk::Components::RusianCardWizard wizard(nullptr, &full, QStringLiteral("МЕДИЦИНСКАЯ КАРТА"), nullptr);
    wizard.show();
    QApplication::processEvents();
    bool first = true;
    const double switching = MedianMs(51, [&] {
        wizard.itemTree->setCurrentItem(first ? wizard.item17TreeItem : wizard.item18_3TreeItem);
        first = !first;
        QApplication::processEvents();
    });
    std::printf("WIZARD_SWITCH\t%.2f\n", switching);
    const double colours = MedianMs(51, [&] { wizard.UpdateItemColours(); });
    std::printf("WIZARD_COLOURS\t%.3f\n", colours);
    wizard.itemTree->setCurrentItem(wizard.wholeCardTreeItem);
    QApplication::processEvents();
    const double wholeCard = MedianMs(11, [&] {
        wizard.itemTree->setCurrentItem(wizard.item2TreeItem);
        wizard.itemTree->setCurrentItem(wizard.wholeCardTreeItem);
        QApplication::processEvents();
    });
    std::printf("WIZARD_WHOLE_CARD\t%.1f\n", wholeCard);

    for (int i = 0; i < Zelk::Studies::RusianData::kToothCount; ++i) {
        const int fdi = Zelk::Studies::RusianData::ToothNumber(i);
        std::wstring* codes = full.ToothSurfaces(fdi);
        for (int s = 0; s < Zelk::Studies::RusianData::ToothSurfaceCount(fdi); ++s)
            codes[s] = L"К";
    }
    wizard.itemTree->setCurrentItem(wizard.item21_2_4TreeItem);
    QApplication::processEvents();
    QPixmap target(wizard.toothPicture->size());
    const double toothPaint = MedianMs(51, [&] { wizard.toothPicture->render(&target); });
    std::printf("TOOTH_PAINT\t%.2f\n", toothPaint);
    bool eleven = true;
    const double toothChange = MedianMs(51, [&] {
        wizard.ChangeTooth(eleven ? 11 : 36);
        eleven = !eleven;
    });
    std::printf("TOOTH_CHANGE\t%.2f\n", toothChange);
    QImage photo(2048, 1024, QImage::Format_RGB32);
    photo.fill(QColor(180, 150, 130));
    full.frontalFacePhoto.SetPicture(photo);
    full.profileFacePhoto.SetPicture(photo);
    std::vector<double> faceTimes;
    for (int i = 0; i < 11; ++i) {
        wizard.itemTree->setCurrentItem(wizard.item19_1TreeItem);
        QApplication::processEvents();
        faceTimes.push_back(MedianMs(1, [&] {
            wizard.itemTree->setCurrentItem(wizard.item20TreeItem);
            QApplication::processEvents();
        }));
    }
    std::sort(faceTimes.begin(), faceTimes.end());
    const double facePage = faceTimes[faceTimes.size() / 2];
    std::printf("FACE_PAGE\t%.1f\n", facePage);
    return 0;
}

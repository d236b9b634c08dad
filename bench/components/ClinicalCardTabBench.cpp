// The clinical card's anthropometric protocol of a full study (every tooth measured, every arch
// dimension entered) written as its two-page PDF, and both tooth-anomaly tables loaded from and
// stored to a card, offscreen. Prints
// PROTOCOL<TAB>median milliseconds of 5<TAB>bytes
// TABLES<TAB>median milliseconds of 51 (load and store of both jaws)
// With an argument the protocol is written there, to look at.
#include "zelk/components/AnthropometricProtocol.h"
#include "zelk/components/RusianTable.h"
#include "zelk/studies/RusianData.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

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
    return 0;
}

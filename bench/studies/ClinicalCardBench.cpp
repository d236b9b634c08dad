// Saving and loading a clinical card with two photos against decoding the two photos alone (kept
// photos are not encoded again), and the states of all card items of a filled card.
#include "zelk/studies/RusianData.h"
#include "zelk/studies/Study.h"

#include <QByteArray>
#include <QFile>
#include <QImage>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A real photograph from Debian's assimp-testmodels.
std::string PhotoBytes()
{
    QFile file(QStringLiteral("/usr/share/assimp/models/LWO/LWO2/MappingModes/earthSpherical.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

void CardSaveAndLoad(benchmark::State& state)
{
    const std::string photo = PhotoBytes();
    if (photo.empty()) {
        state.SkipWithError("no photograph");
        return;
    }
    Zelk::Studies::Study study(true);
    Zelk::Studies::RusianData& card = *study.AttachClinicalCard();
    card.frontalFacePhoto.SetBytes(photo);
    card.profileFacePhoto.SetBytes(photo);
    card.surname = L"Смирнов";
    for (auto _ : state) {
        std::string bytes;
        study.SaveStudyToBuffer(bytes);
        Zelk::Studies::Study loaded(true);
        const bool ok = loaded.LoadStudyFromBuffer(bytes.data(), bytes.size(), false);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(CardSaveAndLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What the card's load cannot do without: decoding its two photos.
void DecodeTwoPhotos(benchmark::State& state)
{
    const std::string photo = PhotoBytes();
    if (photo.empty()) {
        state.SkipWithError("no photograph");
        return;
    }
    // Both are held until the end, as the loaded card holds them.
    for (auto _ : state) {
        QImage pictures[2];
        for (QImage& picture : pictures) {
            picture = QImage::fromData(reinterpret_cast<const uchar*>(photo.data()), int(photo.size()))
                          .convertToFormat(QImage::Format_ARGB32);
            benchmark::DoNotOptimize(picture);
        }
    }
}
BENCHMARK(DecodeTwoPhotos)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Every item's state, parents recomputing their children as the wizard's tree does.
void AllItemStates(benchmark::State& state)
{
    Zelk::Studies::RusianData card;
    card.toothSurfaces.back() = L"К";
    card.diaryMarks.back() = true;
    card.pastDiseases = card.diseaseOther = true;
    card.otherDiseasesDetails = L"x";
    using Item = Zelk::Studies::RusianData::ItemState (Zelk::Studies::RusianData::*)() const;
    const Item items[] = { &Zelk::Studies::RusianData::PassportPartState,
        &Zelk::Studies::RusianData::ItemState1, &Zelk::Studies::RusianData::ItemState17,
        &Zelk::Studies::RusianData::ItemState18, &Zelk::Studies::RusianData::ItemState19,
        &Zelk::Studies::RusianData::ItemState19_10, &Zelk::Studies::RusianData::ItemState20,
        &Zelk::Studies::RusianData::ItemState21, &Zelk::Studies::RusianData::ItemState21_2_4,
        &Zelk::Studies::RusianData::ItemState22, &Zelk::Studies::RusianData::ItemState23,
        &Zelk::Studies::RusianData::ItemState23_2, &Zelk::Studies::RusianData::ItemState23_4,
        &Zelk::Studies::RusianData::ItemState24, &Zelk::Studies::RusianData::ItemState25,
        &Zelk::Studies::RusianData::ItemState26, &Zelk::Studies::RusianData::ItemState26Examination,
        &Zelk::Studies::RusianData::ItemState27, &Zelk::Studies::RusianData::ItemState29 };
    for (auto _ : state)
        for (Item item : items)
            benchmark::DoNotOptimize((card.*item)());
}
BENCHMARK(AllItemStates)->Unit(benchmark::kMicrosecond);

} // namespace

// Series at the limits of what the loader places, through the series loader: each is placed, every
// slice in it, or refused with its file and reason; none is stacked under a notice that says
// otherwise.
#include "DicomSeriesLimits.h"
#include "DicomSeriesLoad.h"

#include "zelk/layers/LayerContainer.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <cstdio>

using Zelk::Layers::LayerContainer;
using namespace ZelkTest;

TEST(LayerContainerDICOMLimits, PlacedOrRefusedWithTheReason)
{
    TempDir root, scratch;
    const std::vector<LimitSeries> series = WriteSeriesAtTheLimits(root, scratch);
    ASSERT_FALSE(series.empty());
    for (const LimitSeries& s : series) {
        SCOPED_TRACE(s.name);
        LayerContainer volume;
        const SeriesLoad loaded = LoadSeries(volume, s.chosen, true);
        const std::string notice = QString::fromStdWString(loaded.notice).toStdString();
        const std::string failure = QString::fromStdWString(loaded.failure).toStdString();
        if (s.refusal) {
            EXPECT_FALSE(loaded.ok) << notice;
            EXPECT_EQ(volume.GetLayerCount(), 0u);
            EXPECT_EQ(failure.rfind(QFileInfo(s.chosen).fileName().toStdString() + ": ", 0), 0u) << failure;
            EXPECT_NE(failure.find(s.refusal), std::string::npos) << failure;
            std::printf("%-40s refused: %s\n", s.name.c_str(), failure.c_str());
            continue;
        }
        ASSERT_TRUE(loaded.ok) << failure;
        // Every file in the volume, nothing told left out (LayerContainerDICOMTurnedSeries checks where).
        EXPECT_EQ(loaded.files.size(), 4) << notice;
        EXPECT_EQ(notice.find("left out"), std::string::npos) << notice;
    }
}

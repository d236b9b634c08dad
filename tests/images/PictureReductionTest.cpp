/*
 * Checks, without touching pixels, the rule that gives the size a picture is stored in, from its
 * own size, its kind and the limits.
 */
#include "zelk/images/PictureReduction.h"

#include <gtest/gtest.h>

using Zelk::Images::GetStoredPictureSize;
using Zelk::Images::PictureLimits;

TEST(PictureReductionTest, WhenAndHowAPictureShrinks)
{
    struct Row {
        const char* name;
        QSize size;
        bool mayReduce;
        bool xRay;
        bool doNotCrop;
        bool doNotApplyForXRay;
        QSize expected;
    };
    // The longer side comes down to 1920 and the other is scaled along: 1000 * 1920 / 4000 is 480.
    // For 100000 x 10 that would be 0.192, so a side is kept at one pixel or more. An X-ray
    // escapes only when both switches are set.
    const Row rows[] = {
        { "within the limits", QSize(1920, 1080), true, false, false, true, QSize(1920, 1080) },
        { "too wide", QSize(4000, 3000), true, false, false, true, QSize(1920, 1440) },
        { "too high", QSize(1000, 4000), true, false, false, true, QSize(480, 1920) },
        { "reducing not allowed", QSize(4000, 3000), false, false, false, true, QSize(4000, 3000) },
        { "pictures kept whole", QSize(4000, 3000), true, false, true, true, QSize(4000, 3000) },
        { "X-ray kept whole too", QSize(4000, 3000), true, true, true, true, QSize(4000, 3000) },
        { "X-ray still reduced", QSize(4000, 3000), true, true, true, false, QSize(1920, 1440) },
        { "a sliver keeps one pixel", QSize(100000, 10), true, false, false, true, QSize(1920, 1) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PictureLimits limits;
        limits.doNotCrop = row.doNotCrop;
        limits.doNotApplyForXRay = row.doNotApplyForXRay;
        EXPECT_EQ(GetStoredPictureSize(row.size, row.mayReduce, row.xRay, limits), row.expected);
    }
}

#include "plugins/brackets/BracketPackLayout.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Zelk::BracketPacks::BracketPackLayout;

struct LayoutRow {
    int number;
    int modules;
    int entries;
};

TEST(BracketPackLayoutTest, EveryPackChoosesItsNumberOfModulesAndSharesOnlyAlikeBrackets)
{
    const LayoutRow rows[] = { { 103, 68, 68 }, { 105, 24, 36 }, { 108, 68, 68 }, { 109, 26, 34 }, { 110, 26, 34 },
        { 111, 23, 28 }, { 112, 23, 28 }, { 113, 21, 28 }, { 114, 17, 28 }, { 115, 21, 28 }, { 116, 17, 28 },
        { 117, 21, 28 }, { 118, 21, 28 }, { 119, 21, 28 }, { 120, 21, 28 }, { 121, 25, 28 } };
    for (const LayoutRow& row : rows) {
        SCOPED_TRACE(row.number);
        const BracketPackLayout layout(row.number);
        ASSERT_TRUE(layout.IsKnown());
        ASSERT_EQ(layout.GetEntryCount(), row.entries);
        std::set<int> modules;
        for (int entry = 0; entry < row.entries; ++entry) {
            const int module = layout.GetModuleOfEntry(entry);
            modules.insert(module);
            int tooth = -1, variant = -1, ownerTooth = -1, ownerVariant = -1;
            ASSERT_TRUE(layout.GetEntry(entry, tooth, variant));
            ASSERT_TRUE(layout.GetEntry(module, ownerTooth, ownerVariant));
            EXPECT_EQ(layout.GetEntryIndex(tooth, variant), entry);
            // A shared module is the same tooth and variant of another quadrant.
            EXPECT_EQ(tooth % 8, ownerTooth % 8) << "entry " << entry;
            EXPECT_EQ(variant, ownerVariant) << "entry " << entry;
        }
        EXPECT_EQ(static_cast<int>(modules.size()), row.modules);
        EXPECT_EQ(*modules.rbegin(), row.modules - 1);
    }
    EXPECT_FALSE(BracketPackLayout(104).IsKnown());
    EXPECT_EQ(BracketPackLayout(104).GetVariantCount(0), 0);
}

} // namespace

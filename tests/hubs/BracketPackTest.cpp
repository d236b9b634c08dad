// The bracket packs as the program reaches them: through the bracket hub of a program that lies in the
// folder of the packs.
#include "related_projects/brackethub/BracketHub.h"
#include "related_projects/hubframe/HubPaths.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <vector>

namespace {

const int kPacks[] = { 103, 105, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121 };

TEST(BracketPackTest, HubFilesAllSixteenPacksInAscendingOrder)
{
    ASSERT_EQ(GetNumberOfLibrary(), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(GetLibraryID(i), kPacks[i]);
    EXPECT_EQ(GetLibraryID(16), 0);
    EXPECT_STREQ(GetLibraryName(108), "PasiveSL MBT 22 ");
    EXPECT_STREQ(GetLibraryVersion(108), "/2025");
    EXPECT_STREQ(GetLibraryVersion(111), "/2022");
    EXPECT_STREQ(GetLibraryName(104), "Unknown");
    EXPECT_STREQ(GetNameOfTork(104, 0, 0), "UnknowLibrary");
}

struct TorqueRow {
    int inQuadrant; // 1 to 7
    bool upper;
    int variant;
    const char* name;
    float value;
};

TEST(BracketPackTest, TemplateLineAnswersItsTorqueTableInBothQuadrantsOfAJaw)
{
    const TorqueRow rows[] = {
        { 1, true, 0, "+14", 14 }, { 1, true, 1, "+19 (HT)", 19 }, { 1, true, 2, "14 (LT)", 14 },
        { 2, true, 0, "+12", 12 }, { 2, true, 1, "+17 (HT)", 17 }, { 2, true, 2, "12 (LT)", 12 },
        { 3, true, 0, "-8 HK", -8 }, { 3, true, 1, "+11 HK (HT)", 11 }, { 3, true, 2, "-8 HK", -3 },
        { 4, true, 0, "-6 HK", -6 }, { 4, true, 1, "-6 HK (HT)", -6 }, { 4, true, 2, "-6 HK (LT)", -6 },
        { 5, true, 0, "-6 HK", -6 }, { 5, true, 1, "-6 HK (HT)", -6 }, { 5, true, 2, "-6 HK (LT)", -6 },
        { 6, true, 0, "-14", -10 }, { 7, true, 0, "-14", -14 },
        { 1, false, 0, "-5", -5 }, { 1, false, 1, "0 (HT)", 0 }, { 1, false, 2, "-5 (LT)", -5 },
        { 2, false, 0, "-5", -5 }, { 2, false, 1, "0 (HT)", 0 }, { 2, false, 2, "-5 (LT)", -5 },
        { 3, false, 0, "-3 HK", -3 }, { 3, false, 1, "+12 HK (HT)", 12 }, { 3, false, 2, "0 HK (LT)", 0 },
        { 4, false, 0, "-12 HK", -16 }, { 4, false, 1, "-16 HK (HT)", -16 }, { 4, false, 2, "-16 HK (LT)", -16 },
        { 5, false, 0, "-16 HK", -21 }, { 5, false, 1, "-21 HK (HT)", -21 }, { 5, false, 2, "-21 HK (LT)", -21 },
        { 6, false, 0, "-25", -20 }, { 7, false, 0, "-25", -20 },
    };
    for (const TorqueRow& row : rows) {
        for (int quadrantStart : row.upper ? std::vector<int> { 0, 8 } : std::vector<int> { 16, 24 }) {
            const int tooth = quadrantStart + row.inQuadrant - 1;
            SCOPED_TRACE(testing::Message() << "tooth " << tooth << " variant " << row.variant);
            EXPECT_STREQ(GetNameOfTork(108, tooth, row.variant), row.name);
            EXPECT_EQ(GetTorkValue(108, tooth, row.variant), row.value);
            EXPECT_TRUE(IsBracketAvalible(108, tooth, row.variant));
            EXPECT_EQ(GetNumberOfAvalibleTorks(108, tooth), row.inQuadrant <= 5 ? 3 : 1);
            const QString code = GetCatalogNr(108, tooth, row.variant);
            EXPECT_TRUE(code.endsWith(QString("22%1").arg((tooth / 8 + 1) * 10 + row.inQuadrant))) << code.toStdString();
            EXPECT_STRNE(GetCatalogNrAdditonalInfo(108, tooth, row.variant), "UnknownBracket");
        }
    }
}

TEST(BracketPackTest, TeethAndVariantsNotCarriedGetTheFallbacks)
{
    struct Case {
        int tooth;
        int variant;
    };
    // The upper right first molar has no high-torque tube; third molars and foreign indices nothing.
    for (const Case& c : { Case { 5, 1 }, Case { 7, 0 }, Case { 15, 0 }, Case { 23, 0 }, Case { 31, 0 },
             Case { -1, 0 }, Case { 32, 0 }, Case { 0, 3 }, Case { 0, -1 } }) {
        SCOPED_TRACE(testing::Message() << "tooth " << c.tooth << " variant " << c.variant);
        EXPECT_STREQ(GetNameOfTork(108, c.tooth, c.variant), "UnknownTork");
        EXPECT_STREQ(GetCatalogNr(108, c.tooth, c.variant), "UnknownBracket");
        EXPECT_STREQ(GetCatalogNrAdditonalInfo(108, c.tooth, c.variant), "UnknownBracket");
        EXPECT_FALSE(IsBracketAvalible(108, c.tooth, c.variant));
        EXPECT_EQ(GetTorkValue(108, c.tooth, c.variant), 0.0f);
        EXPECT_EQ(GetNOBP(108, c.tooth, c.variant), 0);
        EXPECT_EQ(GetNOCP(108, c.tooth, c.variant), 0);
        float x = 7, y = 8, z = 9;
        GetBP(108, c.tooth, c.variant, 0, &x, &y, &z);
        EXPECT_EQ(x, 7.0f);
    }
    EXPECT_EQ(GetNumberOfAvalibleTorks(108, 7), 0);
    EXPECT_EQ(GetNumberOfAvalibleTorks(108, 32), 0);
    EXPECT_STREQ(GetNameOfTork(108, 5, 0), "-14");
    EXPECT_EQ(GetTorkValue(108, 5, 0), -10.0f);
}

TEST(BracketPackTest, DistanceToEdgeIsPerToothWhateverTheVariant)
{
    struct Case {
        std::vector<int> teeth;
        float distance;
    };
    const Case cases[] = {
        { { 0, 8 }, 4.75f },
        { { 1, 9, 3, 11, 16, 17, 24, 25, 19, 27 }, 4.5f },
        { { 2, 10, 18, 26 }, 5.0f },
        { { 4, 12, 20, 28 }, 4.25f },
        { { 5, 6, 7, 13, 15, 21, 22, 23, 29, 31, -1, 32, 100 }, 2.0f },
    };
    for (int library : kPacks)
        for (const Case& c : cases)
            for (int tooth : c.teeth)
                for (int variant : { 0, 1, 5 })
                    EXPECT_EQ(GetDistansToEdge(library, tooth, variant), c.distance) << library << " tooth " << tooth;
}

TEST(BracketPackTest, LineFlagsAndCriticalPointCounts)
{
    EXPECT_FALSE(IsLingual(108, 0, 0));
    EXPECT_TRUE(GetAcceptWire(108, 5));
    EXPECT_TRUE(GetAcceptWire(108, 66));
    EXPECT_FALSE(GetAcceptWire(108, 6));
    EXPECT_FALSE(GetAcceptWire(108, 67));
    EXPECT_EQ(GetNOCP(108, 21, 0), 8); // the lower left first molar's tube
    EXPECT_EQ(GetNOCP(108, 0, 0), 9);
    EXPECT_EQ(GetNOCP(108, 29, 0), 9);
}

TEST(BracketPackTest, ElementIndexAtOrBeyondTheCountWritesNothing)
{
    const int points = GetNOBP(108, 0, 0);
    const int faces = GetNOBF(108, 0, 0);
    ASSERT_GT(points, 0);
    for (unsigned index : { unsigned(points), unsigned(points) + 1, unsigned(-1) }) {
        float x = 7, y = 8, z = 9;
        GetBP(108, 0, 0, index, &x, &y, &z);
        GetCP(108, 0, 0, index, &x, &y, &z);
        EXPECT_EQ(x, 7.0f);
        EXPECT_EQ(y, 8.0f);
        EXPECT_EQ(z, 9.0f);
    }
    int a = 1, b = 2, c = 3;
    GetBF(108, 0, 0, unsigned(faces), &a, &b, &c);
    GetJF(108, 0, 0, unsigned(GetNOJF(108, 0, 0)), &a, &b, &c);
    EXPECT_EQ(a, 1);
    float x = 7, y = 8, z = 9;
    GetBP(108, 0, 0, unsigned(points - 1), &x, &y, &z);
    EXPECT_NE(x, 7.0f);
}

double SignedVolume(int library, int tooth, int variant, int faces)
{
    double volume = 0;
    for (int f = 0; f < faces; ++f) {
        int i[3] = { -1, -1, -1 };
        GetBF(library, tooth, variant, unsigned(f), &i[0], &i[1], &i[2]);
        float p[3][3];
        for (int k = 0; k < 3; ++k)
            GetBP(library, tooth, variant, unsigned(i[k]), &p[k][0], &p[k][1], &p[k][2]);
        volume += p[0][0] * (double(p[1][1]) * p[2][2] - double(p[1][2]) * p[2][1])
            - p[0][1] * (double(p[1][0]) * p[2][2] - double(p[1][2]) * p[2][0])
            + p[0][2] * (double(p[1][0]) * p[2][1] - double(p[1][1]) * p[2][0]);
    }
    return volume / 6;
}

bool FacesIndexTheirPoints(
    int faces, int points, void (*face)(int, int, int, unsigned, int*, int*, int*), int library, int tooth, int variant)
{
    for (int f = 0; f < faces; ++f) {
        int i[3] = { -1, -1, -1 };
        face(library, tooth, variant, unsigned(f), &i[0], &i[1], &i[2]);
        for (int k : i)
            if (k < 0 || k >= points)
                return false;
    }
    return true;
}

TEST(BracketPackTest, EveryPackCarriesAClosedClockwiseBodyForEachVariantItCounts)
{
    for (int library : kPacks) {
        int entries = 0;
        for (int tooth = -1; tooth <= 32; ++tooth) {
            const int n = GetNumberOfAvalibleTorks(library, tooth);
            const bool thirdMolar = tooth >= 0 && tooth % 8 == 7;
            EXPECT_EQ(n > 0, tooth >= 0 && tooth < 32 && !thirdMolar) << library << " tooth " << tooth;
            for (int variant = -1; variant <= 4; ++variant) {
                SCOPED_TRACE(testing::Message() << library << " tooth " << tooth << " variant " << variant);
                const bool carried = variant >= 0 && variant < n;
                ASSERT_EQ(IsBracketAvalible(library, tooth, variant), carried);
                if (!carried) {
                    EXPECT_EQ(GetNOBF(library, tooth, variant), 0);
                    continue;
                }
                ++entries;
                const int points = GetNOBP(library, tooth, variant);
                const int faces = GetNOBF(library, tooth, variant);
                ASSERT_GT(faces, 0);
                EXPECT_TRUE(FacesIndexTheirPoints(faces, points, &GetBF, library, tooth, variant));
                EXPECT_LT(SignedVolume(library, tooth, variant, faces), 0.0);
                const int critical = GetNOCP(library, tooth, variant);
                EXPECT_GE(critical, 7);
                EXPECT_LE(critical, 11);
                EXPECT_GT(GetNOJF(library, tooth, variant), 0);
                EXPECT_TRUE(
                    FacesIndexTheirPoints(GetNOJF(library, tooth, variant), GetNOJP(library, tooth, variant), &GetJF, library, tooth, variant));
            }
        }
        EXPECT_GE(entries, 28) << library;
    }
}

TEST(BracketPackTest, TemplateBodiesKeepTheTemplateSizes)
{
    for (int tooth = 0; tooth < 32; ++tooth)
        for (int variant = 0; variant < GetNumberOfAvalibleTorks(108, tooth); ++variant) {
            EXPECT_GE(GetNOBP(108, tooth, variant), 6993);
            EXPECT_LE(GetNOBP(108, tooth, variant), 10470);
            EXPECT_GE(GetNOBF(108, tooth, variant), 13982);
            EXPECT_LE(GetNOBF(108, tooth, variant), 20914);
        }
}

// The inverted-jig queries are not forwarded by the hub: a caller loads the pack itself.
class PackLibrary {
public:
    explicit PackLibrary(int number)
    {
        const QString path
            = QString::fromStdWString(Zelk::Hubs::GetProgramDirectory()) + QString("bracketpack%1.so").arg(number);
        m_handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    }
    ~PackLibrary()
    {
        if (m_handle)
            dlclose(m_handle);
    }
    template <class F>
    F Get(const char* name) const
    {
        return m_handle ? reinterpret_cast<F>(dlsym(m_handle, name)) : nullptr;
    }

private:
    void* m_handle = nullptr;
};

TEST(BracketPackTest, InvertedJigsFollowEachLine)
{
    using Count = int (*)(int, int, int);
    using Flag = bool (*)(int, int, int);
    const PackLibrary pack108(108), pack121(121);
    const auto nojf108 = pack108.Get<Count>("GetInvertedNOJF");
    const auto nojp108 = pack108.Get<Count>("GetInvertedNOJP");
    const auto included121 = pack121.Get<Flag>("IsInvertedJigIncluded");
    const auto nojp121 = pack121.Get<Count>("GetInvertedNOJP");
    ASSERT_TRUE(nojf108 && nojp108 && included121 && nojp121);

    // The template's low-torque lower incisors carry a 2 mm cube as jig and as inverted jig.
    for (int tooth : { 16, 17, 24, 25 }) {
        EXPECT_EQ(GetNOJP(108, tooth, 2), 8);
        EXPECT_EQ(GetNOJF(108, tooth, 2), 12);
        EXPECT_EQ(nojp108(108, tooth, 2), 8);
        EXPECT_EQ(nojf108(108, tooth, 2), 12);
        float x = 0, y = 0, z = 0;
        GetJP(108, tooth, 2, 0, &x, &y, &z);
        EXPECT_EQ(std::fabs(x), 1.0f);
        EXPECT_EQ(std::fabs(z), 1.0f);
    }
    EXPECT_GT(nojf108(108, 0, 0), 0);
    EXPECT_NE(nojp108(108, 0, 0), GetNOJP(108, 0, 0)); // the inverted jig has a point table of its own
    EXPECT_EQ(nojf108(105, 0, 0), 0); // another number
    // Line 121: only the second molars carry one.
    for (int tooth = 0; tooth < 32; ++tooth) {
        if (tooth % 8 == 7)
            continue;
        EXPECT_EQ(included121(121, tooth, 0), tooth % 8 == 6) << tooth;
        EXPECT_EQ(nojp121(121, tooth, 0) > 0, tooth % 8 == 6) << tooth;
    }
}

} // namespace

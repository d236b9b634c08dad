// Every hub and pack exports exactly its plain names and nothing of the project's code.
#include "related_projects/hubframe/HubPaths.h"
#include "support/DynamicExports.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using ZelkTest::DefinedExports;
using ZelkTest::NameSet;

// Adjacent literals join without a separator, so each line but the last ends in a space. Without
// it two names would run together into one and the set would hold 27 names, not 28. The spelling
// has to match the exported symbols exactly.
const char* const kBracketPack = "GetLibraryNr GetLibraryName GetLibraryVersion IsLingual2 GetNumberOfAvalibleTorks "
                                 "IsBracketAvalible GetNameOfTork GetCatalogNr GetCatalogNrAdditonalInfo GetTorkValue "
                                 "GetDistansToEdge GetAcceptWire GetNOBP GetNOBF GetNOCP GetNOJP GetNOJF "
                                 "GetInvertedNOJP GetInvertedNOJF IsInvertedJigIncluded GetBP GetCP GetJP "
                                 "GetInvertedJP GetBF GetJF GetInvertedJF OGLR";
// The pack identifies itself through GetID, and its two CanUseIPA queries have no counterpart
// among the wire hub's exports.
const char* const kWirePack = "GetID GetLibraryVersion GetMaxillaWiresSize GetMandibleWiresSize GetMaxillaWireID "
                              "GetMandibleWireID GetMaxillaWireName GetMandibleWireName GetMaxillaWirePointsSize "
                              "GetMandibleWirePointsSize GetMandibleWirePoints GetMaxillaWirePoints "
                              "GetMaxillaWireCanUseIPA GetMandibleWireCanUseIPA";
// GetLibraryVersion and GetCatalogNr are exported by bracket packs too, so such a name says
// nothing about the kind of pack by itself; GetMotionhubNr does.
const char* const kMotionPack = "GetMotionhubNr GetMotionhubName GetLibraryVersion GetCatalogNr "
                                "GetCatalogNrAdditonalInfo GetMotionLengthName GetMotionLength GetAvalibleMotion "
                                "GetNumberOfAvalibleVariations GetNameOfVariation GetNumberOfCriticalPointsForHead "
                                "GetNumberOfCriticalPointsForArm GetCriticalPointsForHeadAtIndex "
                                "GetCriticalPointsForArmAtIndex GetNumberOfVerticesForHead GetNumberOfVerticesForArm "
                                "GetVerticeForHeadAtIndex GetVerticeForArmAtIndex GetNumberOfFaceForHead "
                                "GetNumberOfFaceForArm GetFaceForHeadAtIndex GetFaceForArmAtIndex OGLRenderHead "
                                "OGLRenderArm";
// The four jig names, A_GetNOJP, A_GetNOJF, A_GetJP and A_GetJF, are exported by the packs but not
// by the attachment hub.
const char* const kAttachmentPack = "A_GetLibraryNr A_GetLibraryVersion A_GetType A_GetNumberOfAttachments "
                                    "A_GetNames A_GetSizes A_GetImage A_GetDistansToEdge A_GetNOBP A_GetNOBF "
                                    "A_GetNOCP A_GetNOJP A_GetNOJF A_GetBP A_GetCP A_GetJP A_GetBF A_GetJF A_OGLR";
// Replaces the pack's GetMotionhubNr with a count and an ID by position, which makes 24 - 1 + 2 =
// 25. The version and catalogue queries carry other names here than in the pack.
const char* const kMotionHub = "GetNumberOfMotionhub GetMotionhubID GetMotionhubName GetMotionhubVersion "
                               "GetAvalibleMotion GetNumberOfAvalibleVariations GetNameOfVariation GetMotionLength "
                               "GetMotionLengthName GetMotionCatalogNr GetMotionCatalogNrAdditonalInfo "
                               "GetNumberOfVerticesForArm GetNumberOfVerticesForHead GetNumberOfFaceForArm "
                               "GetNumberOfFaceForHead GetNumberOfCriticalPointsForArm "
                               "GetNumberOfCriticalPointsForHead GetVerticeForArmAtIndex GetVerticeForHeadAtIndex "
                               "GetFaceForArmAtIndex GetFaceForHeadAtIndex GetCriticalPointsForArmAtIndex "
                               "GetCriticalPointsForHeadAtIndex OGLRenderArm OGLRenderHead";
const char* const kAttachHub = "A_GetNumberOfLibrary A_GetLibraryID A_GetLibraryVersion A_GetType "
                               "A_GetNumberOfAttachments A_GetNames A_GetSizes A_GetImage A_GetNOBP A_GetNOBF "
                               "A_GetNOCP A_GetBP A_GetBF A_GetCP A_GetDistansToEdge A_OGLR";
// Of the pack's 28 names the five about inverted jigs and GetLibraryNr are absent, and two for
// enumeration are added: 28 - 6 + 2 = 24. IsLingual stands where the pack has IsLingual2.
const char* const kBracketHub = "GetNumberOfLibrary GetLibraryID GetLibraryName GetLibraryVersion "
                                "GetNumberOfAvalibleTorks GetNameOfTork GetTorkValue IsBracketAvalible IsLingual "
                                "GetCatalogNr GetCatalogNrAdditonalInfo GetDistansToEdge GetNOBP GetNOBF GetNOCP "
                                "GetNOJP GetNOJF GetBP GetBF GetCP GetJP GetJF OGLR GetAcceptWire";
// Acceptance is asked through a name of its own, GetAcceptWireByWirehub, so it does not clash with
// the bracket hub's GetAcceptWire.
const char* const kWireHub = "GetNumberOfWiresLibrary GetWirehubID GetWirehubVersion GetMaxillaWiresSize "
                             "GetMandibleWiresSize GetMaxillaWireID GetMandibleWireID GetMaxillaWireName "
                             "GetMandibleWireName GetMaxillaWirePointsSize GetMandibleWirePointsSize "
                             "GetMaxillaWirePoints GetMandibleWirePoints GetAcceptWireByWirehub";

// The sets are compared for equality, so a missing name fails and so does an extra one, such as a
// C++ symbol that became visible by accident.
TEST(NmExportsTest, HubsAndPacksExportExactlyTheirNames)
{
    // The folder already ends with a separator, so file names are appended directly.
    const QString folder = QString::fromStdWString(Zelk::Hubs::GetProgramDirectory());
    struct Case {
        QString file;
        QSet<QString> names;
        // Written by hand as a check on the list itself: a repeated name or a lost space would
        // make the set smaller than this number.
        int count;
    };
    std::vector<Case> cases = {
        { "libbrackethub.so", NameSet(kBracketHub), 24 },
        { "libwirehub.so", NameSet(kWireHub), 14 },
        { "wireset12.so", NameSet(kWirePack), 14 },
        { "libmotionhub.so", NameSet(kMotionHub), 25 },
        { "libattachhub.so", NameSet(kAttachHub), 16 },
        { "motionbar.so", NameSet(kMotionPack), 24 },
    };
    for (const char* pack : { "attach_cube", "attach_oval", "attach_sphere", "attach_trapezoid", "attach_recessed_sphere",
             "attach_recessed_oval", "attach_button", "attach_hook", "attach_cuboid" })
        cases.push_back({ QString("%1.so").arg(pack), NameSet(kAttachmentPack), 19 });
    // Sixteen bracket packs join nine attachment packs and the six libraries above, 31 in all. A
    // new pack has to be added here to be checked.
    for (int number : { 103, 105, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121 })
        cases.push_back({ QString("bracketpack%1.so").arg(number), NameSet(kBracketPack), 28 });
    for (const Case& c : cases) {
        // A list of the wrong size would make the comparison meaningless, so the test stops here.
        // A difference in exports does not stop it, and the remaining libraries are still
        // examined.
        ASSERT_EQ(c.names.size(), c.count) << c.file.toStdString();
        const QSet<QString> found = DefinedExports(folder + c.file);
        EXPECT_EQ(found, c.names) << c.file.toStdString() << ": " << QStringList(found.values()).join(' ').toStdString();
    }
}

} // namespace

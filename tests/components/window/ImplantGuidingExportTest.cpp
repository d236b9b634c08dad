// "Export guiding" of the implant properties tool bar: the models and a cylinder per guiding sleeve
// in the upload folder, named after the workstation, the time and the part, whole or not at all.
#include "implants/ImplantFixtures.h"
#include "support/Admesh.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/InstallationIdentifier.h"
#include "zelk/components/window/ImplantPropertiesToolbar.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/ImplantLayerObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::Implants::Implant;

namespace {

// Each test fills a study, triggers the action, then reads two results: the files in the upload
// folder and the message boxes recorded by the fake dialogs. Settings and history are process-wide
// singletons, so SetUp and TearDown both reset them.
class GuidingExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        Zelk::History::HistoryManager::Instance().Clear();
        ApplicationSettings::Instance().SetDocumentsDirectory(documents.Path().toStdWString());
        // Asked for only after the documents directory points into the temporary folder, and
        // created before any export runs, since the tests list its content.
        upload = QString::fromStdWString(ApplicationSettings::Instance().GetUploadDirectory());
        ASSERT_TRUE(QDir().mkpath(upload));
        NewStudy();
        // Connected once per fixture object. GoogleTest builds a new fixture for each test, so a
        // single trigger runs a single export.
        QObject::connect(&action, &QAction::triggered, &toolbar,
            &Zelk::Components::ImplantPropertiesToolbar::ExportGuidingTriggered);
    }
    void TearDown() override
    {
        // The setting outlives the fixture, while the temporary folder belongs to it; a path left
        // behind would reach into later tests.
        ApplicationSettings::Instance().SetDocumentsDirectory(std::wstring());
        Zelk::History::HistoryManager::Instance().Clear();
    }
    void NewStudy()
    {
        // Assigning the new study destroys the old one, and the tool bar holds a bare pointer to
        // it. The two lines must stay together, or the tool bar would point at a deleted study.
        study = std::make_unique<Zelk::Studies::Study>(true);
        toolbar.study = study.get();
    }
    Zelk::Geometry::Geometry& Scene() { return *study->GetCurrentGeometry(); }
    // An implant with a guiding sleeve of the given heights, far from the others.
    Implant* AddGuided(float x, const wchar_t* name, int tooth, std::vector<double> heights)
    {
        Implant* implant = ImplantFixtures::AddImplant(Scene(), x, 0.0f);
        implant->GetImplantParameters().name = name;
        implant->GetImplantParameters().tooth = tooth;
        Zelk::Implants::ImplantLayer* guiding = implant->GetDefinition()->GetLayer(9);
        guiding->SetHeightVector(heights);
        // One radius more than there are heights, because each section needs a radius at both
        // ends: heights 4.0 and 2.0 go with three radii of 1.0. An empty height list still gets
        // one radius.
        guiding->SetRadiusVector(std::vector<double>(heights.size() + 1, 1.0));
        // Not zero, so that the check on the cylinder's offset can tell a copied value from a
        // default one.
        guiding->offset = -1.0;
        return implant;
    }
    // Returns nothing because the ASSERT macros need a void function. A failure here leaves only
    // this helper, and the calling test goes on.
    void AddModel(const wchar_t* name)
    {
        const std::vector<Zelk::Math::Point> box = ImplantFixtures::BoxTriangles(
            Zelk::Math::Point(0, 0, -20), Zelk::Math::Point(20, 10, -16));
        Zelk::Geometry::GeometryObject* object
            = Zelk::Geometry::CreateImplantLayerObject(&Scene(), box, Zelk::Math::Matrix());
        ASSERT_NE(object, nullptr);
        object->SetType(static_cast<unsigned>(ItemsOf(Scene()).GetNewGeometryObjectType()));
        object->SetNameValue(name);
        // Handed over last, once the object is known to exist and has its type and name.
        ItemsOf(Scene()).AdoptObject(object);
    }
    QStringList Files() const { return QDir(upload).entryList(QDir::Files, QDir::Name); }

    // Members are destroyed from the bottom up: the action and the tool bar go before the study
    // they use, and the temporary folder goes last.
    ZelkTest::TempDir documents;
    QString upload;
    FakeUserDialogs answers;
    std::unique_ptr<Zelk::Studies::Study> study;
    Zelk::Components::ImplantPropertiesToolbar toolbar;
    QAction action { QStringLiteral("Export guiding"), nullptr };
};

} // namespace

TEST_F(GuidingExport, NamesCarryTheWorkstationTheTimeAndThePart)
{
    // Two names that differ only in case: the first must be exported and the second must not.
    AddModel(L"Model");
    AddModel(L"model");
    Implant* guided = AddGuided(0.0f, L"Implant 1", 36, { 4.0, 2.0 });
    // Tooth -1 stands for no tooth, so the file name must lack the "tooth" part; the implant after
    // it has no sleeve heights and must give no file.
    AddGuided(40.0f, L"Loose", -1, { 3.0 });
    AddGuided(80.0f, L"Unguided", 11, {});
    action.trigger();
    // The second run must add files, not replace the first ones: three parts, Model, Implant 1 and
    // Loose, times two runs make the six files expected below.
    action.trigger();
    ASSERT_EQ(answers.criticals, QStringList());
    ASSERT_EQ(answers.informations.size(), 2);
    EXPECT_TRUE(answers.informations.front().startsWith(QStringLiteral("File upload / Objects exported.")));
    const QStringList files = Files();
    ASSERT_EQ(files.size(), 6) << files.join(QLatin1Char(' ')).toStdString();
    const QString identifier = QString::fromStdString(Zelk::ApplicationSettings::GetInstallationIdentifier());
    int models = 0, tooth = 0, loose = 0, counted = 0;
    for (const QString& file : files) {
        EXPECT_TRUE(file.startsWith(identifier + QLatin1Char('_'))) << file.toStdString();
        EXPECT_TRUE(file.endsWith(QStringLiteral(".stlx")));
        // _yyyyMMdd_HHmmss_ after the identifier.
        const QString stamp = file.mid(identifier.size(), 17);
        EXPECT_TRUE(QRegExp(QStringLiteral("_\\d{8}_\\d{6}_")).exactMatch(stamp)) << stamp.toStdString();
        // Each test yields 0 or 1, so the sums count matching files.
        models += file.contains(QStringLiteral("_Model"));
        // The space in "Implant 1" becomes an underscore, and the tooth number follows the name
        // directly.
        tooth += file.contains(QStringLiteral("Implant_1tooth36"));
        loose += file.contains(QStringLiteral("Loose")) && !file.contains(QStringLiteral("tooth"));
        counted += file.contains(QStringLiteral("(1).stlx"));
        EXPECT_FALSE(file.contains(QStringLiteral("model"))) << "names match exactly";
        EXPECT_FALSE(file.contains(QStringLiteral("Unguided")));
    }
    EXPECT_EQ(models, 2);
    EXPECT_EQ(tooth, 2);
    EXPECT_EQ(loose, 2);
    // Both runs may fall in one second; then each second file of a part gets the counter.
    EXPECT_TRUE(counted == 0 || counted == 3) << counted;
    // The cylinder is the implant's own part, kept in the study without undo.
    const Zelk::Implants::ImplantLayer* cylinder = guided->GetDefinition()->GetLayer(10);
    // The sleeve's two sections, 4.0 and 2.0, merge into one cylinder of 6.0, which needs just two
    // radii. These are 2.0, not the sleeve's 1.0.
    EXPECT_EQ(cylinder->heightVector, (std::vector<double> { 6.0 }));
    EXPECT_EQ(cylinder->radiusVector, (std::vector<double> { 2.0, 2.0 }));
    EXPECT_DOUBLE_EQ(cylinder->offset, -1.0);
    EXPECT_TRUE(cylinder->IsGenerated());
    EXPECT_TRUE(study->IsModified());
    EXPECT_EQ(Zelk::History::HistoryManager::Instance().GetUndoCount(), 0);

    // Without the external tool only the mesh checks are skipped; everything above has already
    // been tested.
    if (QStandardPaths::findExecutable("admesh").isEmpty())
        GTEST_SKIP() << "admesh is not installed";
    for (const QString& file : files) {
        if (!file.contains(QStringLiteral("tooth36")) && !file.contains(QStringLiteral("Loose")))
            continue;
        const double height = file.contains(QStringLiteral("tooth36")) ? 6.0 : 3.0;
        const ZelkTest::AdmeshReport report = ZelkTest::RunAdmesh(QDir(upload).filePath(file));
        ASSERT_TRUE(report.ok) << file.toStdString();
        EXPECT_EQ(report.parts, 1);
        EXPECT_EQ(report.disconnected, 0);
        // For height 6.0 this is about 75.4 and for 3.0 about 37.7. The mesh has flat facets in
        // place of a round wall, hence the one percent of tolerance.
        const double cylinder = 3.141592653589793 * 2.0 * 2.0 * height;
        EXPECT_NEAR(report.volume, cylinder, 0.01 * cylinder) << file.toStdString();
    }
}

TEST_F(GuidingExport, FailuresLeaveNoFileOfTheRun)
{
    struct Row {
        const char* name;
        // Adds to whatever study is current when it is called, not when the table is built.
        std::function<void()> setUp;
        const char* critical; // title of the box shown, or null for the information box
        const char* information;
    };
    const Row rows[] = {
        { "safety zones too close",
            [this] {
                AddModel(L"Model");
                AddGuided(0.0f, L"A", 11, { 2.0 });
                // One unit from the first implant, where the other cases keep 40, so the check
                // must stop the export although a model and two sleeves are ready.
                AddGuided(1.0f, L"B", 12, { 2.0 });
            },
            "Checking safety zones", nullptr },
        { "a sleeve that cannot be built after a written one",
            [this] {
                AddModel(L"Set-up");
                AddGuided(0.0f, L"A", 11, { 2.0 });
                // The first sleeve is valid and the second has no usable height, so the failure
                // comes after a file was written and that file must be gone again.
                AddGuided(40.0f, L"B", 12, { std::numeric_limits<double>::quiet_NaN() });
            },
            "Export error", nullptr },
        { "nothing to export", [this] { AddGuided(0.0f, L"A", 11, {}); }, nullptr,
            "File upload / Nothing was exported" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Must come before the row's set-up; otherwise implants of the earlier row would still be
        // in the scene.
        NewStudy();
        row.setUp();
        // The recorder lives for the whole test, so old messages would spoil the counts of the
        // next row.
        answers.criticals.clear();
        answers.informations.clear();
        action.trigger();
        EXPECT_EQ(Files(), QStringList());
        // Wider than the line above: a subfolder left in the upload folder would also fail. All
        // rows share that folder, so each has to leave it empty for the next.
        EXPECT_TRUE(QDir(upload).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        if (row.critical) {
            // Exactly one box per run, and the size is asserted first because front() on an empty
            // list is undefined.
            ASSERT_EQ(answers.criticals.size(), 1);
            EXPECT_TRUE(answers.criticals.front().startsWith(QString::fromLatin1(row.critical)));
            EXPECT_TRUE(answers.informations.isEmpty());
        } else {
            EXPECT_TRUE(answers.criticals.isEmpty());
            ASSERT_EQ(answers.informations.size(), 1);
            EXPECT_TRUE(answers.informations.front().startsWith(QString::fromLatin1(row.information)));
        }
    }
}

/*
 * Checks that what a scene or the volume reports reaches the observers registered at the study,
 * and what an import of DICOM files tells the user. RecordingObserver writes each call into a
 * journal that several observers can share, so one comparison covers which calls came, with which
 * arguments and in which order. The DICOM tests read the sample files of pydicom and are skipped
 * where these are not installed. One of them changes the application settings, a single instance
 * shared by the whole process, and has to set them again before it can return early.
 */
#include "StudyTestSupport.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/math/Vector.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyObserver.h"

#include <QFileInfo>
#include <QPointF>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Studies::Study;

namespace {

// Writes "<tag>:<slot>" for every call into a shared journal.
class RecordingObserver : public Zelk::Studies::StudyObserver {
public:
    // The journal is kept by reference and has to outlive the observer. The width is what this
    // observer answers to GetTextWidth and GetCamera, so different widths show which observer was
    // asked.
    RecordingObserver(std::vector<std::string>& journal, std::string tag, int width = 0)
        : m_journal(journal)
        , m_tag(std::move(tag))
        , m_width(width)
    {
    }

    void ComponentsChanged() override { Note("ComponentsChanged"); }
    void ViewsChanged() override { Note("ViewsChanged"); }
    void ViewsHook2() override { Note("ViewsHook2"); }
    void VolumeChanged() override { Note("VolumeChanged"); }
    void GeometryChanged() override { Note("GeometryChanged"); }
    void RepaintViews() override { Note("RepaintViews"); }
    void ViewsHook6() override { Note("ViewsHook6"); }
    // Calls with a telling argument append it to the slot name, so the journal also shows that the
    // value arrived unchanged.
    void ViewsHook7(int pane) override { Note("ViewsHook7 " + std::to_string(pane)); }
    void PicturesChanged() override { Note("PicturesChanged"); }
    void SetCameraXYZ(const Zelk::Math::Vector&, const Zelk::Math::Vector&, float zoom,
        Zelk::History::HistorySet*) override
    {
        // The zoom is cut to a whole number to keep the text simple; 1.9 would be noted as 1.
        Note("SetCameraXYZ " + std::to_string(int(zoom)));
    }
    void SetCamera(const Zelk::Math::Vector&, const Zelk::Math::Vector&, float, Zelk::History::HistorySet*) override
    {
        Note("SetCamera");
    }
    void SetCameraOfView(const Zelk::Math::Vector&, const Zelk::Math::Vector&, float, int view,
        Zelk::History::HistorySet*) override
    {
        Note("SetCameraOfView " + std::to_string(view));
    }
    void SetJawsVisibilityOfView(bool, bool, int view, Zelk::History::HistorySet*) override
    {
        Note("SetJawsVisibilityOfView " + std::to_string(view));
    }
    void SetJawsVisibility(bool upper, bool lower, Zelk::History::HistorySet*) override
    {
        // The two digits stand for upper and lower jaw, so upper on and lower off reads 10.
        Note(std::string("SetJawsVisibility ") + (upper ? "1" : "0") + (lower ? "1" : "0"));
    }
    void GetCamera(Zelk::Math::Vector&, Zelk::Math::Vector&, float& zoom) override
    {
        Note("GetCamera");
        // Only the zoom is written; the two vectors keep what the caller put in.
        zoom = float(m_width);
    }
    void DrawOverlay(const QPointF&, const QPointF&, const std::wstring&, int, int, int) override
    {
        Note("DrawOverlay");
    }
    void DrawText(float, float, const std::wstring&, int, float) override { Note("DrawText"); }
    void DrawTextAtPixel(int, int, const std::wstring&, int, float) override { Note("DrawTextAtPixel"); }
    int GetTextWidth(const std::wstring&) override
    {
        Note("GetTextWidth");
        return m_width;
    }
    void TabsChanged() override { Note("TabsChanged"); }
    void UpdateCephalometryHelp(bool) override { Note("UpdateCephalometryHelp"); }
    void UpdateCephalometryLiveTable(bool) override { Note("UpdateCephalometryLiveTable"); }
    void SelectedImplantChanged(int index) override { Note("SelectedImplantChanged " + std::to_string(index)); }

private:
    void Note(const std::string& slot) { m_journal.push_back(m_tag + ":" + slot); }

    std::vector<std::string>& m_journal;
    std::string m_tag;
    int m_width;
};

} // namespace

TEST(StudyRelayTest, SceneReportsReachEveryObserverInOrder)
{
    using Journal = std::vector<std::string>;
    struct Row {
        const char* name;
        // Takes the scene, so each row raises its report on the model and not on the study.
        std::function<void(Geometry&)> report;
        Journal expected;
    };
    const Zelk::Math::Vector v;
    // The order in the journal matters. For pictures, the first observer gets both of its calls
    // before the second gets any. A question with an answer goes to the first observer alone, so
    // the width is 7 from a and not 9 from b. The empty list for the modified row means that no
    // observer hears of it.
    const Row rows[] = {
        { "geometry", [](Geometry& g) { g.NotifyGeometryChanged(); }, { "a:GeometryChanged", "b:GeometryChanged" } },
        { "repaint", [](Geometry& g) { g.NotifyRepaint(); }, { "a:RepaintViews", "b:RepaintViews" } },
        { "components", [](Geometry& g) { g.NotifyComponentsChanged(); },
            { "a:ComponentsChanged", "b:ComponentsChanged" } },
        { "pictures, then hook 6, per observer", [](Geometry& g) { g.NotifyPicturesChanged(); },
            { "a:PicturesChanged", "a:ViewsHook6", "b:PicturesChanged", "b:ViewsHook6" } },
        { "camera of a view", [&](Geometry& g) { g.SetCameraOfView(v, v, 1.0f, 4, nullptr); },
            { "a:SetCameraOfView 4", "b:SetCameraOfView 4" } },
        { "jaws", [](Geometry& g) { g.SetJawsVisibility(true, false, nullptr); },
            { "a:SetJawsVisibility 10", "b:SetJawsVisibility 10" } },
        { "implant", [](Geometry& g) { g.NotifySelectedImplantChanged(3); },
            { "a:SelectedImplantChanged 3", "b:SelectedImplantChanged 3" } },
        { "text width asks the first only", [](Geometry& g) { EXPECT_EQ(g.GetTextWidth(L"abc"), 7); },
            { "a:GetTextWidth" } },
        { "modified calls nobody", [](Geometry& g) { g.NotifyModified(); }, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Declared before the observers and the study, so it is destroyed after them; the study in
        // turn goes before the observers whose addresses it was given.
        Journal journal;
        RecordingObserver a(journal, "a", 7);
        RecordingObserver b(journal, "b", 9);
        Study study(true);
        // The order of adding is the order of calling, which the expected journals rely on.
        study.AddObserver(&a);
        study.AddObserver(&b);
        row.report(*study.GetGeometry(0));
        EXPECT_EQ(journal, row.expected);
    }
}

TEST(StudyRelayTest, WithoutObservers)
{
    Study study(true);
    study.SetSourceStudyFile(L"/nowhere.vexa", nullptr);
    Geometry& scene = *study.GetGeometry(0);
    // With nobody to ask, the width is 0.
    EXPECT_EQ(scene.GetTextWidth(L"abc"), 0);
    Zelk::Math::Vector t;
    Zelk::Math::Vector r;
    float zoom = 2.5f;
    // No observer fills in the camera, so the caller's values stay, here the zoom of 2.5.
    study.GetCamera(t, r, zoom);
    EXPECT_EQ(zoom, 2.5f);
    // A new study counts as modified; a clean one becomes modified through its scene.
    std::string bytes;
    Study loaded(false);
    ASSERT_TRUE(study.SaveStudyToBuffer(bytes));
    ASSERT_TRUE(loaded.LoadStudyFromBuffer(bytes.data(), bytes.size(), false));
    // ASSERT, because the next line uses model 0 and would otherwise work on a model that is not
    // there.
    ASSERT_GE(loaded.GetGeometryCount(), 1u);
    loaded.GetGeometry(0)->NotifyModified();
    EXPECT_TRUE(loaded.IsModified());
}

TEST(StudyRelayTest, ModelsAddedLaterReportToo)
{
    std::vector<std::string> journal;
    RecordingObserver observer(journal, "o");
    Study study(false);
    study.AddObserver(&observer);
    // The test keeps its own share of the model, so it can raise a report on it directly after
    // handing it to the study.
    auto model = std::make_shared<Geometry>();
    study.AddGeometry(model);
    // The observer was registered before this model existed, so adding a model has to connect it
    // to the study. The next call goes through the study itself and ends in the same journal.
    model->NotifyTabsChanged();
    study.NotifyViewsHook7(2);
    EXPECT_EQ(journal, std::vector<std::string>({ "o:TabsChanged", "o:ViewsHook7 2" }));
}

// A DICOM file as the study's volume: the windows kept in the settings, a new model, and the
// volume's reports reaching the study's observers.
TEST(StudyRelayTest, DicomSeriesBecomesTheVolume)
{
    const QString file = "/usr/lib/python3/dist-packages/pydicom/data/test_files/CT_small.dcm";
    if (!QFileInfo::exists(file))
        GTEST_SKIP() << "python3-pydicom's test files are not installed";
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    // The first pair becomes the image range and the second the volume range, as the checks below
    // show.
    settings.SetValueRanges(-1000, 3000, 500, 2500);
    std::vector<std::string> journal;
    RecordingObserver observer(journal, "o");
    Study study(false);
    study.AddObserver(&observer);
    const std::size_t models = study.GetGeometryCount();
    study.SetSourceDicomFile(file.toStdWString(), nullptr);
    // The result is kept and checked later, because an ASSERT here could return before the
    // settings are set again.
    const bool loaded = study.Load(nullptr, 0, false);
    settings.SetValueRanges(-1024, 7000, 700, 7000);
    ASSERT_TRUE(loaded);
    Zelk::Layers::LayerContainer& volume = study.GetLayerContainer();
    ASSERT_EQ(volume.GetLayerCount(), 1u);
    EXPECT_EQ(volume.GetLayer(0)->GetWidth(), 128u);
    // Sample values are stored with 0x8000 added, so that negative ones fit into unsigned 16 bits:
    // -1000 becomes 31768 and 3000 becomes 35768. The volume range is shifted the same way, 500 to
    // 33268 and 2500 to 35268.
    EXPECT_EQ(volume.viewState.imageRange[0], 0x8000 - 1000);
    EXPECT_EQ(volume.viewState.imageRange[1], 0x8000 + 3000);
    EXPECT_EQ(volume.viewState.volumeRange[0], 0x8000 + 500);
    EXPECT_EQ(volume.viewState.volumeRange[1], 0x8000 + 2500);
    EXPECT_EQ(study.GetGeometryCount(), models + 1);
    EXPECT_TRUE(study.IsModified());

    // Drops whatever loading has reported, so that the journal holds just the four calls below.
    journal.clear();
    volume.NotifyComponentsChanged();
    // The names differ between volume and observer: volume views arrive as ViewsChanged, image
    // views as ViewsHook2 and the 3D view as VolumeChanged.
    volume.NotifyVolumeViewsChanged();
    volume.NotifyImageViewsChanged();
    volume.NotifyView3DChanged();
    EXPECT_EQ(journal,
        std::vector<std::string>({ "o:ComponentsChanged", "o:ViewsChanged", "o:ViewsHook2", "o:VolumeChanged" }));

    // A file that is no DICOM leaves the study as it was, with the study's own log line.
    Study other(false);
    const std::size_t before = other.GetGeometryCount();
    other.SetSourceDicomFile(L"/nonexistent/none.dcm", nullptr);
    EXPECT_FALSE(other.Load(nullptr, 0, false));
    EXPECT_EQ(other.GetGeometryCount(), before);
    EXPECT_EQ(other.GetLayerContainer().GetLayerCount(), 0u);
    // The message names the file without its folder.
    EXPECT_EQ(other.GetLoadFailure(), L"none.dcm: it could not be opened");
}

// What the series import tells the user: why a series was refused, and which slices it left out.
TEST(StudyRelayTest, DicomSeriesImportSaysWhy)
{
    const QString files = "/usr/lib/python3/dist-packages/pydicom/data/test_files/";
    // One file stands for the whole set; the other samples used below come with the same package.
    if (!QFileInfo::exists(files + "MR_small_bigendian.dcm"))
        GTEST_SKIP() << "python3-pydicom's test files are not installed";
    Study refused(false);
    refused.SetSourceDicomFile((files + "MR_small_bigendian.dcm").toStdWString(), nullptr);
    EXPECT_FALSE(refused.Load(nullptr, 0, false));
    // The reason has to name both the file and the transfer syntax, so that the user can tell an
    // unsupported encoding from a damaged file.
    EXPECT_EQ(refused.GetLoadFailure(),
        L"MR_small_bigendian.dcm: big endian data (transfer syntax 1.2.840.10008.1.2.2) is not read");

    // Seven radial slices of one series: the chosen one alone makes the volume.
    Study radial(false);
    // The path names one slice, and the import finds the rest of its series by itself.
    radial.SetSourceDicomSeries((files + "dicomdirtests/98892003/MR700/4467").toStdWString(), nullptr);
    ASSERT_TRUE(radial.Load(nullptr, 0, false));
    EXPECT_EQ(radial.GetLayerContainer().GetFileNames().size(), 1u);
    // A series loaded in part is no failure: the failure text stays empty and the left-out slices
    // go into the notice.
    EXPECT_TRUE(radial.GetLoadFailure().empty());
    // The notice lists four file names and counts the rest: 4 named and 2 more make the 6 left
    // out, and with the chosen slice there are 7.
    EXPECT_EQ(radial.GetLoadNotice(),
        L"6 of 7 slices of the series were left out: their orientation differs from the chosen slice's (4528, 4558, "
        L"4588, 4618 and 2 more); the slices are turned 40.8 degrees from the patient's axes; the series was resampled "
        L"onto them, every voxel where its file says");
    Study single(false);
    single.SetSourceDicomFile((files + "CT_small.dcm").toStdWString(), nullptr);
    ASSERT_TRUE(single.Load(nullptr, 0, false));
    // An import that leaves nothing out gives no notice, so an empty text means there is nothing
    // to tell.
    EXPECT_TRUE(single.GetLoadNotice().empty());
}

// The arch-diagram program with the model library and the viewer control beside it: the model lists,
// the model viewer window, and the tooth measures and plots on the files the library writes.
#include "programs/Byx/DebugToolsWindow.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ModelLibrary.h"
#include "programs/Byx/ModelMeasures.h"
#include "programs/Byx/ModelViewerWindow.h"
#include "programs/Byx/ProjectHelpers.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/ProgramLog.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/LogLinePrefix.h"

#include "studies/ArchModelStudy.h"
#include "support/FakeUserDialogs.h"
#include "support/ReadFile.h"
#include "support/StartingFolder.h"
#include "support/StudyFileBuilder.h"
#include "support/TempDir.h"

#include "related_projects/hubframe/HubPaths.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using ZelkTest::ArchModelStudy;

QString ProgramFolder() { return QString::fromStdWString(Zelk::Hubs::GetProgramDirectory()); }

// The default teeth are two upper and two lower ones. The plot test counts two measures per
// picture and so relies on this default.
QByteArray StudyBytes(const std::vector<std::wstring>& names, const std::vector<int>& teeth = { 11, 21, 31, 41 })
{
    return QByteArray::fromStdString(ArchModelStudy::Bytes(names, teeth));
}

// A file with one raw chunk and no models. The tests expect a count of 0, the single list entry
// "No name" and no viewer window for it.
QByteArray LaboratoryFile()
{
    return QByteArray::fromStdString(ZelkTest::StudyFileBuilder().RawChunk(0x100, 4, "abcd").Build());
}

// Gives the texts in row order, so one comparison checks the number of entries, their order and
// their wording.
QStringList Items(const QListWidget& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.item(i)->text();
    return items;
}

// A pixel of a tooth in the rendered pictures: ivory, neither the background nor the gum-coloured jaw.
bool IsTooth(const QImage& picture, double x, double y)
{
    // floor rather than a bare int conversion: -0.3 must become -1, outside the picture, and not
    // 0, which is its first column. Qt answers an invalid colour there, whose blue is 0, so such a
    // point is no tooth.
    const QColor c = picture.pixelColor(int(std::floor(x)), int(std::floor(y)));
    // White has a blue of 255 too, so the threshold alone would take the background for a tooth.
    return c != QColor(Qt::white) && c.blue() > 200;
}

// Within a pixel of a tooth pixel.
bool NearTooth(const QImage& picture, double x, double y)
{
    // Looks at the 3 x 3 block around the point. The end points of a measure lie on the rim of a
    // tooth, where rounding can put them one pixel outside it.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (IsTooth(picture, x + dx, y + dy))
                return true;
    return false;
}

} // namespace

// The steps share one list and one count on purpose: what an earlier call left behind shows
// whether the next call really replaces it.
TEST(ByxModelLibraryTest, TheModelListsNameEachModelOrSayThereIsNone)
{
    ZelkTest::TempDir dir;
    const QString study = dir.WriteFile(QStringLiteral("Model3D.VEXA"), StudyBytes({ L"Initial", L"Setup", L"Final" }));
    const QString laboratory = dir.WriteFile(QStringLiteral("Model3D.qvr"), LaboratoryFile());
    Older::RunError error;
    int count = 0;
    ASSERT_TRUE(Byx::ProjectHelpers::ContaModelli(study, count, error));
    EXPECT_EQ(count, 3);
    QListWidget list;
    ASSERT_TRUE(Byx::ProjectHelpers::ElencaModelli(study, list, error));
    EXPECT_EQ(Items(list), QStringList({ "Initial", "Setup", "Final" }));
    // The list still holds the three names, so a single entry here also proves that the list is
    // emptied before it is filled.
    ASSERT_TRUE(Byx::ProjectHelpers::ElencaModelli(laboratory, list, error));
    EXPECT_EQ(Items(list), QStringList({ "No name" }));
    // Having no models is not a failure: the call returns true and sets the count, still 3 from
    // the first call, to 0. Only the list shows a substitute entry.
    ASSERT_TRUE(Byx::ProjectHelpers::ContaModelli(laboratory, count, error));
    EXPECT_EQ(count, 0);

    // Without the library nothing is called and the caller gets the error to report.
    const QString installed = Byx::ModelLibrary::FileName();
    // The library name is shared by the whole process, so it has to be put back below, or later
    // tests would look for the absent library too.
    Byx::ModelLibrary::SetFileName(QStringLiteral("plexa-absent.so"));
    list.clear();
    // This entry must survive: a failed call may not empty the list before it knows that the
    // library can be reached.
    list.addItem(QStringLiteral("kept"));
    EXPECT_FALSE(Byx::ProjectHelpers::ElencaModelli(study, list, error));
    EXPECT_EQ(error.number, 53);
    EXPECT_TRUE(error.description.contains(QStringLiteral("plexa-absent.so")));
    EXPECT_EQ(Items(list), QStringList({ "kept" }));
    Byx::ModelLibrary::SetFileName(installed);
    // Works again at once, so a failed load is not remembered once the name is set back.
    EXPECT_TRUE(Byx::ProjectHelpers::ContaModelli(study, count, error));
}

// The model library keeps a log of its own inside it: started from the menu, in the home folder,
// its lines still go to the program's day log in the settings folder.
TEST(ByxModelLibraryTest, TheLibrarysLogLinesGoToTheProgramsLogNotTheStartingFolder)
{
    ZelkTest::StartingFolder start;
    // Has to come before the library call, since it decides where the log lines written from here
    // on go.
    Older::ProgramLog::Start(QStringLiteral("Byx"), QStringLiteral("Byx"));
    const QString missing = start.Home() + QStringLiteral("/absent.VEXA");
    char names[256] = {};
    int result = 0;
    Older::RunError error;
    // True although the file does not exist: the return value tells whether the library could be
    // called, while the library's own answer goes to result. The missing file shows only in the
    // log.
    ASSERT_TRUE(Byx::ModelLibrary::PlxGetModelNames(missing, names, sizeof(names), result, error)) << error.description.toStdString();
    const QString log = start.Config() + QStringLiteral("/TByx/Byx")
        + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log");
    EXPECT_EQ(Older::ProgramLog::TodayPath(), log);
    EXPECT_TRUE(ZelkTest::ReadText(log).contains(QStringLiteral("Plexa models: ") + missing + QStringLiteral(": no such file")))
        << ZelkTest::ReadText(log).toStdString();
    // No entry at all may appear in the working folder, under whatever name a stray log might
    // have.
    EXPECT_EQ(start.WorkingEntries(), QStringList());
    // The log prefixes belong to the process, not to this test. Emptying them keeps the lines of
    // later tests from being written under this one's settings.
    Zelk::Utils::SetLogFilePrefix(std::wstring());
    Zelk::Utils::SetLogLinePrefix(std::wstring());
}

TEST(ByxModelLibraryTest, TheViewerWindowShowsTheLastModelUntilItIsClosed)
{
    // model is the zero-based index expected from LoadedModel(), with -1 when nothing was loaded.
    struct Case {
        const char* what;
        const char* fileName;
        QByteArray bytes;
        bool shown;
        int model;
    };
    // Three models give index 2, the last one, and a single model gives 0. The second case also
    // checks that the file under its older name is found and renamed.
    const Case cases[] = {
        { "three models", "Model3D.VEXA", StudyBytes({ L"a", L"b", L"c" }), true, 2 },
        { "an older name", "Model3D.QVR", StudyBytes({ L"a" }), true, 0 },
        { "no models", "Model3D.VEXA", LaboratoryFile(), false, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so that the counted dialogs and the collected messages start
        // empty.
        FakeUserDialogs dialogs;
        ZelkTest::TempDir dir;
        dir.WriteFile(QString::fromLatin1(c.fileName), c.bytes);
        Byx::ProjectRecord record;
        record.caso.path = dir.Path();
        Byx::ModelViewerWindow window(record, ProgramFolder());
        // Both flags start with the opposite of what is expected, so the test fails if the
        // callback is never run or stops early.
        bool enabledWhileShown = false;
        bool enabledAfterClose = true;
        // Runs while Display3dModel() is still waiting for its dialog, the one moment at which the
        // shown state can be looked at.
        dialogs.beforeAccept = [&](QDialog* dialog) {
            dialog->show();
            QApplication::processEvents();
            auto* transparency = dialog->findChild<QScrollBar*>();
            // A failed ASSERT leaves only this lambda, not the test. The starting values of the
            // flags then make the checks below fail as well.
            ASSERT_TRUE(transparency);
            enabledWhileShown = transparency->isEnabled();
            // A window shrunk to almost nothing keeps working.
            dialog->showNormal();
            dialog->resize(1, 1);
            QApplication::processEvents();
            dialog->close();
            // Read straight after close(): closing itself must disable the bar, not some later
            // clean-up.
            enabledAfterClose = transparency->isEnabled();
        };
        EXPECT_EQ(window.Display3dModel(), c.shown);
        EXPECT_EQ(window.LoadedModel(), c.model);
        EXPECT_EQ(dialogs.dialogsRun, c.shown ? 1 : 0);
        if (c.shown) {
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Model 3D"));
            EXPECT_TRUE(enabledWhileShown);
            EXPECT_FALSE(enabledAfterClose);
            // Holds for both file names: Model3D.VEXA was there from the start or came from
            // renaming Model3D.QVR, which must then be gone.
            EXPECT_TRUE(QFile::exists(dir.FilePath(QStringLiteral("Model3D.VEXA"))));
            EXPECT_FALSE(QFile::exists(dir.FilePath(QStringLiteral("Model3D.QVR"))));
        } else {
            EXPECT_EQ(dialogs.informations, QStringList({ "Model 3D / " + Byx::Messages::ObsoleteModelShort() }));
        }
    }
}

TEST(ByxModelLibraryTest, ToothMeasuresFromTheLibraryLandOnTheirTeeth)
{
    FakeUserDialogs dialogs;
    ZelkTest::TempDir dir;
    const QString study = dir.WriteFile(QStringLiteral("Model3D.VEXA"), StudyBytes({ L"one" }, ArchModelStudy::AllTeeth()));
    const int dpi = 100;
    // Starts at -1, so the 0 checked below must have been set by the call.
    int result = -1;
    Older::RunError error;
    ASSERT_TRUE(Byx::ModelLibrary::PlxCreateObjects(study, dir.Path(), dpi, 0, result, error));
    ASSERT_EQ(result, 0);
    Byx::ProjectRecord record;
    record.caso.path = dir.Path();
    // Has to match the resolution given to PlxCreateObjects: 100 / 25.4 is about 3.94 pixels per
    // millimetre. With another value the points would miss the teeth in the pictures.
    record.allinea.pxPerMm = float(dpi / 25.4);
    ASSERT_TRUE(Byx::ModelMeasures::legge_misure_dal_modello(record));

    // The view pictures: the upper occlusal picture mirrored both ways, the lower one top to bottom.
    const QImage upper = QImage(dir.FilePath(QStringLiteral("UPPER_OCCLUSAL.bmp"))).mirrored(true, true);
    // Measure points count y upwards from minY, while the written picture has its largest y in the
    // top row, hence the flip. Only the upper view also counts x from the right.
    const QImage lower = QImage(dir.FilePath(QStringLiteral("LOWER_OCCLUSAL.bmp"))).mirrored(false, true);
    ASSERT_FALSE(upper.isNull());
    ASSERT_FALSE(lower.isNull());
    for (int tooth : ArchModelStudy::AllTeeth()) {
        SCOPED_TRACE(tooth);
        const Byx::MeasureRecord& d = record.dente[std::size_t(tooth)];
        // Tooth numbers from 11 to 28 are in the upper jaw, those from 31 to 48 in the lower.
        const QImage& view = tooth < 30 ? upper : lower;
        // A tooth whose line was not read would still have a width of 0 and fail here.
        EXPECT_GT(d.mis, 5.9f);
        EXPECT_TRUE(NearTooth(view, d.p1.x, d.p1.y));
        EXPECT_TRUE(NearTooth(view, d.p2.x, d.p2.y));
        // The middle of the measure lies well inside the tooth, so it gets no tolerance, unlike
        // the end points.
        EXPECT_TRUE(IsTooth(view, (d.p1.x + d.p2.x) / 2, (d.p1.y + d.p2.y) / 2));
    }
}

// Works out each measure's place from the library's files on its own and compares the plot with
// the untouched picture at that place.
TEST(ByxModelLibraryTest, TheDebugToolsPlotTheMeasuresOnTheLibraryPictures)
{
    FakeUserDialogs dialogs;
    ZelkTest::TempDir dir;
    const QString study = dir.WriteFile(QStringLiteral("Model3D.VEXA"), StudyBytes({ L"one" }));
    int result = -1;
    Older::RunError error;
    ASSERT_TRUE(Byx::ModelLibrary::PlxCreateObjects(study, dir.Path(), 150, 0, result, error));
    ASSERT_EQ(result, 0);
    Byx::ProjectRecord record;
    record.caso.path = dir.Path();
    Byx::DebugToolsWindow window(record);
    window.show();
    // Opened after PlxCreateObjects, which writes this file, so the values belong to the pictures
    // just made.
    QSettings ini(dir.FilePath(QStringLiteral("parameters.ini")), QSettings::IniFormat);
    QFile measurements(dir.FilePath(QStringLiteral("MEASUREMENTS.txt")));
    ASSERT_TRUE(measurements.open(QIODevice::ReadOnly));
    // The file is opened without text translation, so its line ends are still both characters.
    // Skipping empty parts drops the piece after the last line end.
    const QStringList lines = QString::fromUtf8(measurements.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The section is spelled apart from the file name because the ini writes .BMP where the file
    // has .bmp, and file names may be case-sensitive.
    struct Case {
        int button;
        const char* picture;
        const char* section;
    };
    for (const Case& c : { Case { 2, "UPPER_OCCLUSAL.bmp", "UPPER_OCCLUSAL.BMP" },
             Case { 3, "LOWER_OCCLUSAL.bmp", "LOWER_OCCLUSAL.BMP" } }) {
        SCOPED_TRACE(c.picture);
        window.findChild<QPushButton*>(QStringLiteral("cmdVerificaEsportazione%1").arg(c.button))->click();
        // Loaded after the click and still expected to be without the measures: the tool draws on
        // its own copy and leaves the file alone.
        const QImage before(dir.FilePath(QString::fromLatin1(c.picture)));
        const QImage& plot = window.PlotPicture();
        ASSERT_EQ(plot.size(), before.size());
        ini.beginGroup(QString::fromLatin1(c.section));
        // These pictures are not mirrored: x runs right from minX and y runs down from maxY, so
        // these two limits are enough to place a point.
        const double minX = ini.value(QStringLiteral("minX")).toDouble();
        const double maxY = ini.value(QStringLiteral("maxY")).toDouble();
        // Pixels per millimetre, about 5.91. The 150 must stay equal to the resolution passed to
        // PlxCreateObjects above.
        const double scale = 150 / 25.4;
        ini.endGroup();
        int drawn = 0;
        // mid(1) passes over the heading line.
        for (const QString& line : lines.mid(1)) {
            // The fields are tooth;width;x1;y1;z1;x2;y2;z2, so 2 and 5 are the x values and 3 and
            // 6 the y values.
            const QStringList f = line.split(QLatin1Char(';'));
            const int tooth = f[0].toInt();
            // Skips teeth of the other jaw: button 2 keeps numbers below 30, button 3 the rest.
            if ((tooth < 30) != (c.button == 2))
                continue;
            // Halfway between the end points: on the tooth, and now covered by the measure.
            const double x = ((f[2].toDouble() + f[5].toDouble()) / 2 - minX) * scale;
            const double y = (maxY - (f[3].toDouble() + f[6].toDouble()) / 2) * scale;
            EXPECT_TRUE(IsTooth(before, x, y)) << tooth;
            // One changed pixel in the 3 x 3 block is enough, since the drawn line may be rounded
            // to a neighbouring pixel.
            bool changed = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    changed |= plot.pixel(int(x) + dx, int(y) + dy) != before.pixel(int(x) + dx, int(y) + dy);
            EXPECT_TRUE(changed) << tooth;
            ++drawn;
        }
        // Without this count a measurement file with no lines would pass, because the loop would
        // check nothing.
        EXPECT_EQ(drawn, 2);
    }
}

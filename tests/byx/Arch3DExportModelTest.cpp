// The 3D arch step's export with the model library beside the program: the arch files written, the
// case's copy of the model receiving the arches, and the viewer window showing them; with a stand-in
// library, each of its answers as the user meets it.
#include "programs/Byx/Arch3DModel.h"
#include "programs/Byx/Arch3DStepWindow.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ModelLibrary.h"
#include "programs/Byx/ModelMeasures.h"
#include "programs/Byx/ModelViewerWindow.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/LanguageTable.h"

#include "studies/ArchModelStudy.h"
#include "support/ActiveWindow.h"
#include "support/ArgumentRecorder.h"
#include "support/PrivateDesktop.h"
#include "support/FakeUserDialogs.h"
#include "support/StudyFileBuilder.h"
#include "support/TempDir.h"

#include "related_projects/hubframe/HubPaths.h"
#include "programs/older/ErrorReport.h"
#include "zelk/arches/GavartArch.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/Study.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QOpenGLWidget>
#include <QTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using ZelkTest::ArchModelStudy;

// The folder the tests run from, used as the program folder wherever a test does not put a
// planning program of its own there.
QString ExportProgramFolder() { return QString::fromStdWString(Zelk::Hubs::GetProgramDirectory()); }

// A file that cannot be opened reads as empty, so an absent file and an empty one look alike here;
// tests that care about the difference ask QFile::exists as well.
QByteArray ExportFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each channel is held against a limit instead of exact black, so line pixels blended a little
// with the background still count: (30, 30, 30) is dark, (30, 30, 40) is not.
bool IsDark(QRgb c) { return qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40; }

// The viewer draws the arches black over its grey background and the light jaws: the pixels dark in
// the second picture only.
int NewlyDark(const QImage& before, const QImage& after)
{
    // Pictures of different size cannot be compared pixel by pixel. The -1 lies below every
    // threshold a caller can sensibly ask for, so the caller's check fails and no pixel is read
    // out of range.
    if (before.size() != after.size())
        return -1;
    int dark = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            dark += IsDark(after.pixel(x, y)) && !IsDark(before.pixel(x, y)) ? 1 : 0;
    return dark;
}

// The stand-in library's calls so far, one a line.
QStringList StandInCalls(const QString& log)
{
    // No log yet gives an empty list, and dropping the empty parts removes the entry after the
    // last line break, so the size of the list is the number of calls.
    return QString::fromLocal8Bit(ExportFileBytes(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Records, with each warning, the calls the stand-in library had received by then.
class ExportDialogs : public FakeUserDialogs {
public:
    // The log is read before the base class handles the warning, so the entry holds just what had
    // been called up to that moment. Entries run parallel to the warnings; one without any call
    // before it is an empty string.
    void ShowWarning(QWidget* parent, const QString& title, const QString& text) override
    {
        callsAtWarning << StandInCalls(log).join(QLatin1Char('|'));
        FakeUserDialogs::ShowWarning(parent, title, text);
    }
    // Empty until UseStandIn names the file; warnings shown before that record no calls.
    QString log;
    QStringList callsAtWarning;
};

// Each test runs Acquire, then Open, then ShapeArches, and presses the export tool last. Acquire
// needs the real library, so UseStandIn may come only after it; the window works on m_record
// itself, so changes made to the record after Open reach the export.
class Arch3DExportModelTest : public ::testing::Test {
protected:
    // The record's folder and the case's are kept apart so that the tests can tell the untouched
    // model from its copy. The diagram has the resolution of the model's views: 100 dpi is 100 /
    // 25.4, about 3.94 pixels a millimetre.
    void SetUp() override
    {
        ASSERT_TRUE(QDir(m_dir.Path()).mkpath(QStringLiteral("patient/record")));
        ASSERT_TRUE(QDir(m_dir.Path()).mkpath(QStringLiteral("patient/case")));
        m_record.radio.path = m_dir.FilePath(QStringLiteral("patient/record"));
        m_record.caso.path = m_dir.FilePath(QStringLiteral("patient/case"));
        m_record.model3D.isModel3D = -1;
        m_record.model3D.dpi = 100;
        m_record.allinea.pxPerMm = float(100 / 25.4);
    }
    void TearDown() override
    {
        Byx::ModelLibrary::SetFileName(m_libraryName);
        for (const char* name : {"BYX_STANDIN_LOG", "BYX_STANDIN_MODELS", "BYX_STANDIN_RESULT"})
            qunsetenv(name);
    }

    // From here on the stand-in answers: the model count and the result of every other routine.
    void UseStandIn(int models, int result)
    {
        m_dialogs.log = m_dir.FilePath(QStringLiteral("standin.log"));
        // An old log would mix the calls of an earlier pass with the new ones; a test that calls
        // this in a loop relies on call 0 being the first of its own pass.
        QFile::remove(m_dialogs.log);
        qputenv("BYX_STANDIN_LOG", QFile::encodeName(m_dialogs.log));
        qputenv("BYX_STANDIN_MODELS", QByteArray::number(models));
        qputenv("BYX_STANDIN_RESULT", QByteArray::number(result));
        Byx::ModelLibrary::SetFileName(QStringLiteral("byx_plexa_standin.so"));
    }
    // The stand-in's call that writes the arch into the case's copy of the model.
    QString ExpectedSave(int index) const
    {
        // The first arg fills both places of %1, the file's folder and the folder argument, and
        // the second fills %2. For index 0 the line reads "save", the copy's path, the case folder
        // with its slash, 0 and the three file names.
        const QString folder = m_record.caso.path + QLatin1Char('/');
        return QStringLiteral("save %1Model3D.VEXA %1 %2 upper.txt lower.txt teeth.txt").arg(folder).arg(index);
    }

    // The model in the record's folder, its views and tooth widths in the case's, as the acquisition
    // leaves them.
    void Acquire(const QString& modelName = QStringLiteral("Model3D.VEXA"))
    {
        // The path is kept in m_model because the tests compare the library's and the planning
        // program's arguments with it. A test may ask for another file name; the content stays a
        // current study with one model.
        m_model = m_dir.WriteFile(QStringLiteral("patient/record/") + modelName,
            QByteArray::fromStdString(ArchModelStudy::Bytes({L"one"}, ArchModelStudy::AllTeeth())));
        // Starts at a value other than the expected 0, so the check below passes only if the
        // library really gave its answer.
        int result = -1;
        Older::RunError error;
        ASSERT_TRUE(Byx::ModelLibrary::PlxCreateObjects(m_model, m_record.caso.path, m_record.model3D.dpi, 0, result, error));
        ASSERT_EQ(result, 0);
        // Runs after the library call, which fills the case folder this reads the widths from. The
        // teeth are switched on afterwards, as a tooth without enabled set is exported as absent.
        ASSERT_TRUE(Byx::ModelMeasures::legge_misure_dal_modello(m_record));
        for (int tooth : ArchModelStudy::AllTeeth())
            m_record.dente[std::size_t(tooth)].enabled = 1;
    }

    // The project is loaded before the window is shown, and ShapeArches is called after this, so
    // the shaped points are not overwritten by the load. The check on showing is an EXPECT because
    // gtest's ASSERT macros cannot be used in a function that returns a value.
    std::unique_ptr<Byx::Arch3DStepWindow> Open(const QString& programFolder = ExportProgramFolder())
    {
        auto window = std::make_unique<Byx::Arch3DStepWindow>(
            m_record, m_options, m_dir.FilePath(QStringLiteral("Byx.ini")), programFolder);
        window->resize(1200, 800);
        window->LoadProject();
        EXPECT_TRUE(ZelkTest::ShowActive(window.get()));
        return window;
    }

    // Both arches as the user shaped them: level, straight-sided, round the jaws outside their blocks
    // (model millimetres: the right end at (-36, -10), the midline at (0, 38)), the lower 1 mm below.
    void ShapeArches()
    {
        // Filled by OrigineModello with the pixels in a millimetre. The export turns a point into
        // millimetres as pixel / s + origin, and the lambda below is the inverse, (millimetre -
        // origin) * s, so the arches land at the stated places whatever origin the views give.
        double s = 0.0;
        const Byx::PointXYZ origin = Byx::Arch3DModel::OrigineModello(m_record, s);
        ASSERT_GT(s, 0.0);
        const auto at = [&](float x, float y, float z) {
            return Byx::PointXYZ{float((x - origin.x) * s), float((y - origin.y) * s), float((z - origin.z) * s)};
        };
        auto& p = m_record.model3D.p;
        // Clears the points derived from the diagram too. The handles among them would otherwise
        // bend the segments, and p[20] at zero keeps the upper incisal point on p[14].
        for (auto& point : p)
            point = Byx::PointXYZ();
        // Upper points have the even numbers 0, 2, 8 and 6, lower ones the odd numbers 1, 3, 9 and
        // 7. The anterior points are stored twice, as 2 and 10 or 3 and 12 on the right, because
        // the posterior segment ends in one and the anterior segment starts in the other;
        // different values would put a jump in the arch.
        for (const auto& [upper, z] : {std::make_pair(true, 0.f), std::make_pair(false, -1.f)}) {
            p[upper ? 0 : 1] = at(-36.f, -10.f, z);
            p[upper ? 2 : 3] = p[upper ? 10 : 12] = at(-36.f, 36.f, z);
            p[upper ? 8 : 9] = p[upper ? 11 : 13] = at(36.f, 36.f, z);
            p[upper ? 6 : 7] = at(36.f, -10.f, z);
        }
        p[14] = at(0.f, 38.f, 0.f);
        p[4] = p[14];
        p[5] = at(0.f, 38.f, -1.f);
        // The lower incisal point is kept as an offset from p[14] as well, here (0, 0, -s).
        // Choosing a connection type computes p[5] from the two again, so they have to agree.
        p[21] = Byx::PointXYZ{p[5].x - p[14].x, p[5].y - p[14].y, p[5].z - p[14].z};
    }

    // The viewer's picture while its window is shown.
    QImage ViewerPicture(QDialog* dialog)
    {
        // The widget has to be shown before it has a picture to grab, and the events must run for
        // the new size to take effect. The fixed size makes two pictures comparable in NewlyDark.
        // Without an OpenGL widget the image is null.
        dialog->show();
        dialog->resize(640, 480);
        QApplication::processEvents();
        auto* gl = dialog->findChild<QOpenGLWidget*>();
        return gl ? gl->grabFramebuffer() : QImage();
    }

    // Checks first that the tool can be pressed, as a click on a hidden or disabled button would
    // do nothing and the test would fail later for no visible reason. A failed ASSERT here leaves
    // only this helper; the calling test goes on.
    static void Press(Byx::Arch3DStepWindow& window, int tool)
    {
        Older::IconToolButton* button = window.PictureTool(tool);
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << tool;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }

    ExportDialogs m_dialogs;
    ZelkTest::TempDir m_dir;
    Byx::OptionsRecord m_options;
    Byx::ProjectRecord m_record;
    QString m_model;
    const QString m_libraryName = Byx::ModelLibrary::FileName();
};

TEST_F(Arch3DExportModelTest, TheExportWritesTheArchIntoTheCaseModelAndTheViewerShowsIt)
{
    Acquire();
    // Taken before the export, to show at the end that the record's file has the same bytes.
    const QByteArray original = ExportFileBytes(m_model);

    // The model as it was, without arches, for the comparison.
    QImage before;
    {
        Byx::ProjectRecord plain = m_record;
        // The viewer shows the model of the case folder. Pointing the case at the record's folder
        // lets it show the model without arches, before there is a copy in the real case folder.
        plain.caso.path = m_record.radio.path;
        Byx::ModelViewerWindow viewer(plain, ExportProgramFolder());
        // The hook runs while the dialog is up, the only time its picture can be grabbed. It is
        // replaced below before the export opens the second viewer.
        m_dialogs.beforeAccept = [&](QDialog* dialog) { before = ViewerPicture(dialog); };
        ASSERT_TRUE(viewer.Display3dModel());
        ASSERT_FALSE(before.isNull()) << "the viewer control is there";
    }

    auto window = Open();
    ShapeArches();
    QImage after;
    int shown = 0;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        ++shown;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Model 3D"));
        after = ViewerPicture(dialog);
    };
    Press(*window, Byx::Arch3DStepWindow::ToolExport);
    // Had the export ended in a message instead of the viewer, the failure prints what the user
    // was told.
    ASSERT_EQ(shown, 1) << m_dialogs.informations.join(QLatin1Char('\n')).toStdString()
                        << m_dialogs.criticals.join(QLatin1Char('\n')).toStdString();
    // A few pixels can differ between two renderings, a drawn pair of arches changes hundreds.
    // Pictures of unequal size give -1 and fail here too.
    EXPECT_GT(NewlyDark(before, after), 300) << "the arch curves";

    const QDir folder(m_record.caso.path);
    for (const char* name : {"upper.txt", "lower.txt", "teeth.txt"})
        EXPECT_TRUE(folder.exists(QString::fromLatin1(name))) << name;
    // The case's copy took the arches; the record's model is as it was.
    const QByteArray copy = ExportFileBytes(folder.filePath(QStringLiteral("Model3D.VEXA")));
    EXPECT_GT(copy.size(), original.size());
    EXPECT_EQ(ExportFileBytes(m_model), original);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << "every tooth fitted";

    // The study reader finds the written arches and teeth in the copy's arch records.
    Zelk::Studies::Study study(false);
    ASSERT_TRUE(study.LoadStudyFromBuffer(copy.constData(), std::size_t(copy.size()), false));
    ASSERT_EQ(study.GetGeometryCount(), 1u);
    const Zelk::Arches::GavartArch& arch = ArchesOf(*study.GetGeometry(0)).GetGavartArch();
    const QStringList upper = QString::fromLatin1(ExportFileBytes(folder.filePath(QStringLiteral("upper.txt"))))
                                  .trimmed().split(QLatin1Char(';'));
    // Three coordinates for each of 641 samples: four segments of 160 steps and the closing end
    // point.
    ASSERT_EQ(upper.size(), 3 * 641);
    ASSERT_EQ(arch.upperPoints.size(), 641u);
    EXPECT_EQ(arch.lowerPoints.size(), 641u);
    // The right end, the midline and the left end. Sample 320 stands at numbers 960, 961 and 962
    // of the file; the tolerance covers the rounding to six decimals and to float.
    for (std::size_t i : {std::size_t(0), std::size_t(320), std::size_t(640)}) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(arch.upperPoints[i].x, upper[int(3 * i)].toDouble(), 1e-4);
        EXPECT_NEAR(arch.upperPoints[i].y, upper[int(3 * i + 1)].toDouble(), 1e-4);
        EXPECT_NEAR(arch.upperPoints[i].z, upper[int(3 * i + 2)].toDouble(), 1e-4);
    }
    // A side has room for eight teeth, so 16 points. The eighth is not in the model, and its
    // placeholder in teeth.txt must not arrive as two more contact points.
    for (int side = 0; side < 4; ++side)
        EXPECT_EQ(arch.pointLists[side].size(), 14u) << "two contact points of the seven teeth the model has";
}

TEST_F(Arch3DExportModelTest, WithoutTheDigitalModelOnlyTheArchFilesAreWritten)
{
    Acquire();
    // Removed only after Acquire, because the views and widths the step works with are made from
    // this file.
    ASSERT_TRUE(QFile::remove(m_model));
    auto window = Open();
    ShapeArches();
    Press(*window, Byx::Arch3DStepWindow::ToolExport);
    EXPECT_EQ(m_dialogs.dialogsRun, 0) << "no viewer";
    ASSERT_EQ(m_dialogs.informations.size(), 1);
    // Compared by its end, since the message may begin with other text.
    EXPECT_TRUE(m_dialogs.informations[0].endsWith(Byx::Messages::Get(Byx::Msg::DigitalModelNotFound)));
    // The arch files are written although the model is missing; only the copy into the case is
    // left out.
    EXPECT_TRUE(QFile::exists(QDir(m_record.caso.path).filePath(QStringLiteral("upper.txt"))));
    EXPECT_FALSE(QFile::exists(QDir(m_record.caso.path).filePath(QStringLiteral("Model3D.VEXA"))));
}

TEST_F(Arch3DExportModelTest, AnOlderModelFileIsRenamedAndOpenedInThePlanningProgram)
{
    ZelkTest::PrivateDesktop desktop;
    Acquire(QStringLiteral("Model3D.QVR"));
    // A file of the older format: the library cannot write into it.
    const QByteArray older = QByteArray::fromStdString(ZelkTest::StudyFileBuilder().RawChunk(0x100, 4, "abcd").Build());
    // Replaces the content after Acquire has made the views from a readable model of the same
    // name. An older file there from the start would give the step nothing to work with.
    ASSERT_FALSE(m_dir.WriteFile(QStringLiteral("patient/record/Model3D.QVR"), older).isEmpty());
    const QString programs = m_dir.FilePath(QStringLiteral("Program Files"));
    const QString recorded = ZelkTest::WriteArgumentRecorder(programs, QStringLiteral("vexaplan"));
    ASSERT_FALSE(recorded.isEmpty());
    // The planning program beside Byx is also the command an installed suite's file type starts.
    desktop.PutOnPath(programs);
    auto window = Open(programs);
    ShapeArches();
    Press(*window, Byx::Arch3DStepWindow::ToolExport);
    const QString renamed = QDir(m_record.radio.path).filePath(QStringLiteral("Model3D.VEXA"));
    // The rename happens in the record's folder, so the old name is gone there, and the copy in
    // the case carries the new name from the beginning.
    EXPECT_TRUE(QFile::exists(renamed));
    EXPECT_FALSE(QFile::exists(QDir(m_record.radio.path).filePath(QStringLiteral("Model3D.QVR"))));
    EXPECT_EQ(ExportFileBytes(QDir(m_record.caso.path).filePath(QStringLiteral("Model3D.VEXA"))), older)
        << "copied into the case under the new name";
    ASSERT_EQ(m_dialogs.informations.size(), 1);
    EXPECT_TRUE(m_dialogs.informations[0].endsWith(Byx::Messages::ObsoleteModelLong()));
    EXPECT_EQ(m_dialogs.dialogsRun, 0) << "no viewer";
    // The planning program is a process of its own and may write its file after Press has
    // returned, so the test has to wait for it.
    ZelkTest::WaitForEffect([&] { return bool(QFile::exists(recorded)); }, 20000);
    ASSERT_TRUE(QFile::exists(recorded));
    // The recorder writes the number of arguments and then the argument itself. The path is the
    // new name, so the file was renamed before the program was started on it.
    EXPECT_EQ(ExportFileBytes(recorded), "1\n" + QFile::encodeName(renamed) + "\n");
}

TEST_F(Arch3DExportModelTest, TheModelCountPassedIsZeroForOneModelAndOneForMore)
{
    Acquire();
    auto window = Open();
    ShapeArches();
    // The argument is not the count itself but a switch: 0 and 1 models give 0, 2 and 5 give 1.
    const struct {
        int models, index;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.models);
        UseStandIn(c.models, 0);
        // One window serves all the passes and the dialog counter runs on, so each pass compares
        // with the value just before its own press.
        const int viewers = m_dialogs.dialogsRun;
        QString title;
        m_dialogs.beforeAccept = [&](QDialog* dialog) { title = dialog->windowTitle(); };
        Press(*window, Byx::Arch3DStepWindow::ToolExport);
        // The viewer asks for the copy's models afterwards.
        const QStringList calls = StandInCalls(m_dialogs.log);
        // At least two, because the viewer adds calls of its own after the export's. The first two
        // have a fixed order: the export reads the models' names to know the count before it
        // saves.
        ASSERT_GE(calls.size(), 2) << calls.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(calls[0], QStringLiteral("names ") + m_model);
        EXPECT_EQ(calls[1], ExpectedSave(c.index));
        // Answer 0: the viewer shows the case's model (one without models it declines itself).
        if (c.models == 0)
            continue;
        EXPECT_EQ(m_dialogs.dialogsRun, viewers + 1);
        EXPECT_EQ(title, QStringLiteral("Model 3D"));
    }
    // The one message of all four passes belongs to the pass without models; the three others end
    // in the viewer and add none.
    EXPECT_EQ(m_dialogs.informations.size(), 1) << m_dialogs.informations.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
}

TEST_F(Arch3DExportModelTest, AnswerFortyNineOpensTheModelInThePlanningProgram)
{
    ZelkTest::PrivateDesktop desktop;
    Acquire();
    const QString programs = m_dir.FilePath(QStringLiteral("Program Files"));
    const QString recorded = ZelkTest::WriteArgumentRecorder(programs, QStringLiteral("vexaplan"));
    ASSERT_FALSE(recorded.isEmpty());
    // The planning program beside Byx is also the command an installed suite's file type starts.
    desktop.PutOnPath(programs);
    auto window = Open(programs);
    ShapeArches();
    // Set after Open, so answer 49 meets the export and not the making of the views.
    UseStandIn(1, 49);
    Press(*window, Byx::Arch3DStepWindow::ToolExport);
    // The save was attempted, and its answer led to the planning program. value(1) gives an empty
    // string when there is no second call, so the check fails without reading past the list.
    EXPECT_EQ(StandInCalls(m_dialogs.log).value(1), ExpectedSave(0));
    ASSERT_EQ(m_dialogs.informations.size(), 1);
    EXPECT_TRUE(m_dialogs.informations[0].endsWith(Byx::Messages::ObsoleteModelLong()));
    EXPECT_EQ(m_dialogs.dialogsRun, 0) << "no viewer";
    // The planning program beside Byx is started on the record's model, its one argument.
    ZelkTest::WaitForEffect([&] { return bool(QFile::exists(recorded)); }, 20000);
    ASSERT_TRUE(QFile::exists(recorded));
    EXPECT_EQ(ExportFileBytes(recorded), "1\n" + QFile::encodeName(m_model) + "\n");
}

TEST_F(Arch3DExportModelTest, AnotherAnswerIsReportedWithTheLibrarysText)
{
    Acquire();
    auto window = Open();
    ShapeArches();
    UseStandIn(1, 52);
    QString report;
    // Collects edits and labels alike, so the checks hold whichever of them carries the text.
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        for (const QTextEdit* text : dialog->findChildren<QTextEdit*>())
            report += text->toPlainText() + QLatin1Char('\n');
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            report += label->text() + QLatin1Char('\n');
    };
    // The switch is static and therefore on for the press alone. Press cannot end the test by a
    // failed ASSERT, so the line that turns it off is reached.
    Older::ErrorReport::SetHandlingOn(true);
    Press(*window, Byx::Arch3DStepWindow::ToolExport);
    Older::ErrorReport::SetHandlingOn(false);
    EXPECT_EQ(StandInCalls(m_dialogs.log).value(1), ExpectedSave(0));
    ASSERT_EQ(m_dialogs.dialogsRun, 1) << "the error report, no viewer";
    EXPECT_TRUE(report.contains(QStringLiteral("Plexa.dll Error: file uncompressed"))) << report.toStdString();
    // Answer 52 appears in the report with 1000 added to it.
    EXPECT_TRUE(report.contains(QStringLiteral("1052"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Form frm05.Sub.Esporta_Arco"))) << report.toStdString();
}

// A case's copy of the model that cannot be written is reported with its reason in the program's
// language, naming the copy.
TEST_F(Arch3DExportModelTest, ACopyThatCannotBeWrittenIsReportedInTheProgramsLanguage)
{
    Acquire();
    const QString copy = QDir(m_record.caso.path).filePath(QStringLiteral("Model3D.VEXA"));
    // A folder of the copy's name cannot be opened as a file, so writing fails whatever rights the
    // user running the tests has.
    ASSERT_TRUE(QDir().mkpath(copy)) << "a folder in the copy's place";
    for (const auto& [language, reason] : {std::pair<const char*, const char*>{"IT", ": il file non si può scrivere"},
             {"EN", ": the file cannot be written"}}) {
        SCOPED_TRACE(language);
        // Set before Open, so the window is built in the language under test.
        Older::LanguageTable::SetCode(QString::fromLatin1(language));
        auto window = Open();
        ShapeArches();
        QString report;
        m_dialogs.beforeAccept = [&](QDialog* dialog) {
            for (const QTextEdit* text : dialog->findChildren<QTextEdit*>())
                report += text->toPlainText() + QLatin1Char('\n');
        };
        Older::ErrorReport::SetHandlingOn(true);
        Press(*window, Byx::Arch3DStepWindow::ToolExport);
        Older::ErrorReport::SetHandlingOn(false);
        // The hook refers to this pass's report, which ends with the loop body; no later dialog
        // may find it still set.
        m_dialogs.beforeAccept = nullptr;
        // Path and reason are compared as one string, so the message has to name the copy and not
        // the record's model. The reason is read as UTF-8 for its accented letter.
        EXPECT_TRUE(report.contains(copy + QString::fromUtf8(reason))) << report.toStdString();
    }
    // The language is shared by the whole process; later tests expect English.
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}

TEST_F(Arch3DExportModelTest, TeethThatDoNotFitAreExportedAsAbsentAndNamedFirst)
{
    Acquire();
    auto window = Open();
    ShapeArches();
    // 60 mm where the right side has about 40 left: 16 does not fit, nor 17 behind it.
    m_record.dente[16].mis = 60.f;
    UseStandIn(1, 0);
    Press(*window, Byx::Arch3DStepWindow::ToolExport);
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings[0].endsWith(Byx::Messages::Get(Byx::Msg::TeethDoNotFit3DArch) + QStringLiteral("16, 17")))
        << m_dialogs.warnings[0].toStdString();
    // A list with one empty entry: there was one warning, and the log was still empty when it
    // came.
    EXPECT_EQ(m_dialogs.callsAtWarning, QStringList({QString()})) << "told before the library is called";
    // The warning does not stop the export; the library is still called, with the arches and the
    // teeth that fit.
    EXPECT_EQ(StandInCalls(m_dialogs.log).value(1), ExpectedSave(0));

    QFile file(QDir(m_record.caso.path).filePath(QStringLiteral("teeth.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList right = QString::fromLatin1(file.readLine()).trimmed().split(QLatin1Char(';'));
    ASSERT_EQ(right.size(), 48);
    // The line holds teeth 11 to 18 with two points of three numbers, six a tooth. Teeth 11 to 15
    // fill 0 to 29, so 16 begins at 30. Comparing both sides as booleans also proves that no
    // fitted tooth carries the placeholder.
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(right[i] == QLatin1String("100.000000"), i >= 30) << i << " (18 is not in the model)";
}

} // namespace

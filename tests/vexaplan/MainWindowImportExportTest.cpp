// The main window's DICOM and cephalometry imports and its exports, on real files.
#include "MainWindowFileCommandsFixture.h"
#include "translations/LanguageResources.h"

#include "geometry/SceneFixtures.h"
#include "layers/DicomTestSupport.h"

#include "zelk/components/pictures/ViewPictureWidget.h"
#include "zelk/components/tabs/cephalometry/ExportCephalometryDialog.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"
#include "zelk/studies/Study.h"

#include "support/Admesh.h"
#include "support/FileDialogSteps.h"
#include "support/LockedFolder.h"
#include "support/ReadFile.h"
#include "support/XmlLint.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QMessageBox>
#include <QTest>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <unistd.h>

using Vexa::MainWindow;
using ZelkTest::ReadAll;

namespace {

// Slices of one small series in the folder; an empty "values" list writes no pixels.
bool WriteDicomSeries(const ZelkTest::TempDir& scratch, const QString& folder, int count, bool withPixels,
    const QString& patient = QStringLiteral("Kowalski,Jan"))
{
    // Creates missing parent folders too, and a folder that already exists is no error.
    QDir().mkpath(folder);
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        QJsonObject object;
        object["path"] = QDir(folder).filePath(QStringLiteral("slice%1.dcm").arg(i));
        object["rows"] = 3;
        object["columns"] = 4;
        object["bits"] = 16;
        object["seed"] = i;
        // Instance numbers start at 1 while file names start at 0: with a count of 3, slice0.dcm
        // to slice2.dcm carry instances 1 to 3.
        object["instance"] = i + 1;
        object["patient"] = patient;
        // The slices are stacked along z one unit apart, at 0, 1, 2 and so on, which makes them
        // one regular stack.
        object["position"] = QJsonArray { 0.0, 0.0, double(i) };
        if (!withPixels)
            object["values"] = QJsonArray();
        list.append(object);
    }
    // All slices go out as one JSON array in a single call. The result has to be checked by the
    // caller, since a false here means that the test has no files to import.
    return ZelkTest::MakeDicomFiles(QJsonDocument(list).toJson(QJsonDocument::Compact), scratch);
}

} // namespace

TEST_F(MainWindowFileCommandsTest, DicomFolderIsFoundAndLoaded)
{
    const QString folder = m_dir.FilePath(QStringLiteral("series"));
    ASSERT_TRUE(WriteDicomSeries(m_dir, folder, 3, true)) << "python3-pydicom from scripts/install-deps.sh";
    const Zelk::Studies::Study* before = m_window->GetStudy();
    // A file from the middle of the series is chosen, so finding all three means the import looked
    // at the whole folder and did not start from the chosen file.
    m_dialogs.nextFile = QDir(folder).filePath(QStringLiteral("slice1.dcm"));

    // Cancel: nothing changes, but the folder is remembered.
    m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::Cancel;
    Trigger("ImportDICOMFilesAction");
    ASSERT_EQ(m_dialogs.questions.size(), 1);
    EXPECT_EQ(m_dialogs.questions.front(),
        QStringLiteral("Found 3 DICOM files / Patient: Kowalski Jan\nDo you want to import all files from directory ?"));
    EXPECT_EQ(m_window->GetStudy(), before);
    // Both sides go through QDir, so a trailing slash or another way of writing the same path does
    // not count as a difference.
    EXPECT_EQ(QDir(QString::fromStdWString(Settings::Instance().GetWorkingDirectory())).absolutePath(),
        QDir(folder).absolutePath());

    // Yes: the whole series becomes the current study.
    m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::Yes;
    Trigger("ImportDICOMFilesAction");
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ASSERT_NE(m_window->GetStudy(), nullptr);
    EXPECT_NE(m_window->GetStudy(), before);
    EXPECT_EQ(m_window->GetStudy()->GetLayerContainer().GetLayerCount(), 3u);

    // No: only the chosen file.
    m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::No;
    // The same file is still chosen, so the layer count falling from 3 to 1 comes from the answer
    // alone.
    Trigger("ImportDICOMFilesAction");
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    EXPECT_EQ(m_window->GetStudy()->GetLayerContainer().GetLayerCount(), 1u);

    // Without the question the folder loads at once.
    Settings::Instance().ChangeGeneral().showImportDICOMInformationDialog = false;
    m_dialogs.questions.clear();
    Trigger("ImportDICOMFilesAction");
    Settings::Instance().ChangeGeneral().showImportDICOMInformationDialog = true;
    // Looks only for the folder question by its title; other questions that the import may ask do
    // not count here.
    EXPECT_TRUE(m_dialogs.questions.filter(QStringLiteral("Found")).isEmpty());
    EXPECT_EQ(m_window->GetStudy()->GetLayerContainer().GetLayerCount(), 3u);
}

// The question before a folder loads names the patient as a scanner writes the name: DICOM's
// "family^given^middle^prefix^suffix", or the older "family,given".
TEST_F(MainWindowFileCommandsTest, DicomFolderQuestionNamesThePatientInEitherForm)
{
    // Only the first two parts of the name are asked about, joined by a space:
    // "Kowalski^Jan^Maria^Dr.^" becomes "Kowalski Jan". With one part the joining space stays,
    // hence the blank at the end of the last row.
    const struct {
        const char* stored;
        const char* asked;
    } rows[] = {
        { "Kowalski,Jan", "Patient: Kowalski Jan" },
        { "Kowalski^Jan", "Patient: Kowalski Jan" },
        { "Kowalski^Jan^Maria^Dr.^", "Patient: Kowalski Jan" },
        { "Kowalski", "Patient: Kowalski " },
    };
    int row = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.stored);
        // Each row gets a folder of its own. In a shared one, the patient name or the count of 2
        // could come from an earlier row's slices.
        const QString folder = m_dir.FilePath(QStringLiteral("series%1").arg(row++));
        ASSERT_TRUE(WriteDicomSeries(m_dir, folder, 2, true, QLatin1String(r.stored)))
            << "python3-pydicom from scripts/install-deps.sh";
        m_dialogs.nextFile = QDir(folder).filePath(QStringLiteral("slice0.dcm"));
        // Cancel ends the import after the question, which is all this test reads.
        m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::Cancel;
        m_dialogs.questions.clear();
        Trigger("ImportDICOMFilesAction");
        ASSERT_EQ(m_dialogs.questions.size(), 1);
        EXPECT_EQ(m_dialogs.questions.front(),
            QStringLiteral("Found 2 DICOM files / %1\nDo you want to import all files from directory ?")
                .arg(QLatin1String(r.asked)));
    }
}

// The folder question as the program asks it: Return takes its default, Yes, and the series loads;
// a slice of the folder that does not belong to the stack is left out and the import says so.
TEST_F(MainWindowFileCommandsTest, DicomFolderQuestionTakesReturnAndTellsWhatWasLeftOut)
{
    const QString folder = m_dir.FilePath(QStringLiteral("series"));
    ASSERT_TRUE(WriteDicomSeries(m_dir, folder, 4, true)) << "python3-pydicom from scripts/install-deps.sh";
    // The fourth slice lies beside the stack, off the chosen slice's normal.
    QJsonObject aside;
    // Has the name of the fourth slice written above and replaces it, so the folder still holds
    // four files.
    aside["path"] = QDir(folder).filePath(QStringLiteral("slice3.dcm"));
    aside["rows"] = 3;
    aside["columns"] = 4;
    aside["bits"] = 16;
    aside["seed"] = 3;
    aside["instance"] = 4;
    aside["patient"] = QStringLiteral("Kowalski,Jan");
    // The first three slices lie at x 0 and z 0, 1 and 2. This one has the next z, 3, but lies 40
    // aside in x, so only the sideways offset sets it apart.
    aside["position"] = QJsonArray { 40.0, 0.0, 3.0 };
    ASSERT_TRUE(ZelkTest::MakeDicomFiles(QJsonDocument(QJsonArray { aside }).toJson(QJsonDocument::Compact), m_dir));
    m_dialogs.nextFile = QDir(folder).filePath(QStringLiteral("slice1.dcm"));
    // Lets the real message box come up in place of a recorded answer, since the default button
    // can be tested only on a real box.
    m_dialogs.realYesDefaultQuestions = true;
    QString asked;
    auto* answer = new QTimer(m_window.get());
    // Trigger does not return while the modal box is open, so the answer has to come from a timer
    // that the box's own event loop runs. Until the box is visible each tick returns and the next
    // one tries again.
    QObject::connect(answer, &QTimer::timeout, [answer, &asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before the key is sent, so a later tick cannot press Return in some other box.
        answer->stop();
        asked = box->windowTitle();
        // Sent to the box and not to a button, so it is the box's default button that takes it.
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Has to run before the import is triggered, because the next line blocks until the box is
    // answered.
    answer->start(20);
    Trigger("ImportDICOMFilesAction");
    m_dialogs.realYesDefaultQuestions = false;
    // The question counts the files found in the folder, so it says 4 although only three of them
    // end up in the volume.
    EXPECT_EQ(asked, QStringLiteral("Found 4 DICOM files"));
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ASSERT_NE(m_window->GetStudy(), nullptr);
    EXPECT_EQ(m_window->GetStudy()->GetLayerContainer().GetLayerCount(), 3u);
    ASSERT_EQ(m_dialogs.warnings.size(), 1) << m_dialogs.warnings.join('\n').toStdString();
    EXPECT_EQ(m_dialogs.warnings.front(), QStringLiteral("Loading warning / The series was loaded with these remarks:\n1 of 4 slices of the series were left out: "
                                                         "they lie off the line the other slices follow (slice3.dcm)"));
}

// Series of CT_small's pixels that hold two coordinate systems, two passes or two image sizes, brought
// in by File > Import DICOM files: the volume is the chosen file's, and the warning box the user reads
// names the slices left out and why, in English and in French.
TEST_F(MainWindowFileCommandsTest, DicomImportKeepsOneAcquisitionAndSaysSo)
{
    ASSERT_TRUE(ShowWindow());
    struct Case {
        const char* name;
        // Each list is one ReshapeDicom command. They run in order, as the second changes files
        // that the first has written.
        std::vector<QStringList> reshapes; // DIR stands for the series' folder
        const char* chosen;
        std::size_t layers;
        const char* english;
        const char* french;
    };
    // Five slices numbered from 5, so they become s5.dcm to s9.dcm beside the base series. Their
    // positions go on in the same 2.5 mm steps: the base ends at -1.24 and these start at -3.74,
    // so position alone would not tell them apart.
    const QStringList lower = { "slices", ZelkTest::PydicomFile("CT_small.dcm"), "DIR", "1\\0\\0\\0\\1\\0", "--from",
        "5", "-3.74", "-6.24", "-8.74", "-11.24", "-13.74" };
    // The first six entries are the command up to the start number, without positions. The
    // positions added next repeat those of the base series, which puts two slices in each place.
    QStringList samePlaces = lower.mid(0, 6);
    samePlaces << "8.76" << "6.26" << "3.76" << "1.26" << "-1.24";
    // The counts follow from the files: five base slices and five added ones give "5 of 10", with
    // four names listed and the fifth as "1 more". In the second case the chosen s7.dcm is one of
    // the added slices, so the base series is left out. The third case adds a single slice, shrunk
    // to 64 x 64, hence "1 of 6".
    const Case cases[] = {
        { "another frame of reference 12.5 mm lower",
            { lower, { "tag", "DIR", "FrameOfReferenceUID", "1.2.826.0.1.3680043.9.7133.196", "5", "6", "7", "8", "9" } },
            "s0.dcm", 5,
            "5 of 10 slices of the series were left out: they lie in another frame of reference than the chosen "
            "slice's (s5.dcm, s6.dcm, s7.dcm, s8.dcm and 1 more)",
            "5 des 10 coupes de la s\u00e9rie ont \u00e9t\u00e9 \u00e9cart\u00e9es : elles se trouvent dans un autre "
            "r\u00e9f\u00e9rentiel que celui de la coupe choisie (s5.dcm, s6.dcm, s7.dcm, s8.dcm et 1 de plus)" },
        { "a second pass in the same places, the chosen file in it",
            { samePlaces, { "tag", "DIR", "AcquisitionNumber", "3", "5", "6", "7", "8", "9" } }, "s7.dcm", 5,
            "5 of 10 slices of the series were left out: they are of another acquisition than the chosen slice's "
            "(number 3) over the same part of the patient (s0.dcm, s1.dcm, s2.dcm, s3.dcm and 1 more)",
            "5 des 10 coupes de la s\u00e9rie ont \u00e9t\u00e9 \u00e9cart\u00e9es : elles appartiennent \u00e0 une "
            "autre acquisition que celle de la coupe choisie (num\u00e9ro 3) sur la m\u00eame partie du patient (s0.dcm, "
            "s1.dcm, s2.dcm, s3.dcm et 1 de plus)" },
        { "a slice of another image size", { lower.mid(0, 7), { "shrink", "DIR", "5" } }, "s0.dcm", 5,
            "1 of 6 slices of the series were left out: their image size differs from the chosen slice's 128 x 128 "
            "(s5.dcm (64 x 64))",
            "1 des 6 coupes de la s\u00e9rie ont \u00e9t\u00e9 \u00e9cart\u00e9es : leur taille d'image diff\u00e8re "
            "des 128 x 128 de la coupe choisie (s5.dcm (64 x 64))" },
    };
    // Comes before the translator loads its file from the ":/language" resource path below.
    Vexa::RegisterLanguageResources();
    // With the folder question off, the warning is the box that the timer below has to answer.
    Settings::Instance().ChangeGeneral().showImportDICOMInformationDialog = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, named after the case, so slices from one case do not
        // count in the next.
        const QString folder = m_dir.FilePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(QDir().mkpath(folder));
        // The base series that all cases share: s0.dcm to s4.dcm, from 8.76 down to -1.24 in steps
        // of 2.5 mm.
        ASSERT_TRUE(ZelkTest::ReshapeDicom({ "slices", ZelkTest::PydicomFile("CT_small.dcm"), folder,
            "1\\0\\0\\0\\1\\0", "8.76", "6.26", "3.76", "1.26", "-1.24" }));
        // Taken by value, because the folder is put into the list and the cases themselves are
        // const.
        for (QStringList reshape : c.reshapes) {
            reshape.replaceInStrings(QStringLiteral("DIR"), folder);
            ASSERT_TRUE(ZelkTest::ReshapeDicom(reshape));
        }
        // The same files are imported once in each language, so the two passes differ only in the
        // installed translator.
        for (const bool french : { false, true }) {
            SCOPED_TRACE(french ? "French" : "English");
            QTranslator translator;
            if (french) {
                ASSERT_TRUE(translator.load(QStringLiteral(":/language/surgery_fr.qm")));
                QCoreApplication::installTranslator(&translator);
            }
            m_dialogs.warnings.clear();
            m_dialogs.criticals.clear();
            m_dialogs.nextFile = QDir(folder).filePath(QString::fromLatin1(c.chosen));
            // The box has to be a real one, as its title and text are compared the way the user
            // reads them.
            m_dialogs.realWarnings = true;
            QString title, text;
            auto* reader = new QTimer(m_window.get());
            // The title and text are captured by reference and stay alive until the import has
            // returned, and the timer stops itself at the first visible box.
            QObject::connect(reader, &QTimer::timeout, [reader, &title, &text] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || !box->isVisible())
                    return;
                reader->stop();
                title = box->windowTitle();
                // Read before Return is sent, because that key closes the box.
                text = box->text();
                QTest::keyClick(box, Qt::Key_Return);
            });
            reader->start(20);
            Trigger("ImportDICOMFilesAction");
            // The window is the timer's parent and outlives the loop, so without this each pass
            // would leave a timer behind.
            reader->deleteLater();
            m_dialogs.realWarnings = false;
            // Done before the ASSERT below can leave the test, so French does not stay on. In the
            // English pass nothing was installed and the call has no effect.
            QCoreApplication::removeTranslator(&translator);
            ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
            EXPECT_EQ(m_window->GetStudy()->GetLayerContainer().GetLayerCount(), c.layers);
            EXPECT_EQ(m_dialogs.warnings.size(), 1);
            if (french) {
                EXPECT_EQ(title.toStdString(), "Avertissement de chargement");
                // The remark is a narrow string with accented letters and has to be decoded as
                // UTF-8; the English texts are plain ASCII and are compared as they are.
                EXPECT_EQ(text, QStringLiteral("La s\u00e9rie a \u00e9t\u00e9 charg\u00e9e avec ces remarques :\n")
                        + QString::fromUtf8(c.french));
            } else {
                EXPECT_EQ(title.toStdString(), "Loading warning");
                EXPECT_EQ(text.toStdString(), std::string("The series was loaded with these remarks:\n") + c.english);
            }
        }
    }
    // The settings object is shared, so the question is switched on again for whatever runs next.
    Settings::Instance().ChangeGeneral().showImportDICOMInformationDialog = true;
}

TEST_F(MainWindowFileCommandsTest, DicomErrorsKeepTheCurrentStudy)
{
    const Zelk::Studies::Study* before = m_window->GetStudy();
    struct Case {
        const char* name;
        QString file;
        QString error;
    };
    const QString broken = m_dir.FilePath(QStringLiteral("broken"));
    ASSERT_TRUE(WriteDicomSeries(m_dir, broken, 1, false));
    // The %1 takes the chosen file's full path in the loop. The first file fails when it is read
    // as DICOM, the second only when its pixels are needed: 4 x 3 pixels of 16 bits are 24 bytes,
    // and the file holds none.
    const Case cases[] = {
        { "not DICOM", m_dir.WriteFile(QStringLiteral("notes/readme.txt"), "plain text, not a data set"),
            QStringLiteral("Loading error / Selected file is not valid DICOM file\n%1: it holds no DICOM data set") },
        { "no pixels", QDir(broken).filePath(QStringLiteral("slice0.dcm")),
            QStringLiteral("Loading error / Error during loading DICOM file(s)\n%1: slice0.dcm: the pixel data holds 0 "
                           "bytes, 24 are needed for 1 frame(s) of 4 x 3") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dialogs.criticals.clear();
        m_dialogs.nextFile = c.file;
        Trigger("ImportDICOMFilesAction");
        ASSERT_EQ(m_dialogs.criticals.size(), 1);
        EXPECT_EQ(m_dialogs.criticals.front(), c.error.arg(c.file));
        // The same study object must still be current, so a failed import may not put an empty
        // study in its place.
        EXPECT_EQ(m_window->GetStudy(), before);
    }
}

TEST_F(MainWindowFileCommandsTest, CephalometryImportReplacesOnYes)
{
    const QString folder = QString::fromStdWString(Settings::Instance().GetCephalometryDirectory());
    const QString source = m_dir.WriteFile(QStringLiteral("incoming/Steiner.xml"), "<new/>");
    m_dialogs.nextFile = source;
    // No definition of that name is expected in the folder yet, so the file is copied without a
    // question.
    m_window->ImportCefalometryActionTiggered();
    const QString target = QDir(folder).filePath(QStringLiteral("Steiner.xml"));
    EXPECT_EQ(ReadAll(target), QByteArray("<new/>"));
    EXPECT_TRUE(m_dialogs.questions.isEmpty());

    for (const bool yes : { false, true }) {
        SCOPED_TRACE(yes);
        QFile::remove(target);
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The target gets contents that differ from the source, so reading it afterwards tells
        // whether it was kept or replaced.
        old.write("<old/>");
        old.close();
        m_dialogs.questions.clear();
        m_dialogs.nextYes = yes;
        m_window->ImportCefalometryActionTiggered();
        ASSERT_EQ(m_dialogs.questions.size(), 1);
        EXPECT_EQ(ReadAll(target), yes ? QByteArray("<new/>") : QByteArray("<old/>"));
    }
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
}

TEST_F(MainWindowFileCommandsTest, CephalometryExportAndDelete)
{
    const QString folder = QString::fromStdWString(Settings::Instance().GetCephalometryDirectory());
    // Starts from an empty folder, so the list offers only what this test puts there.
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile definition(QDir(folder).filePath(QStringLiteral("Ricketts.xml")));
    ASSERT_TRUE(definition.open(QIODevice::WriteOnly));
    definition.write("<ricketts/>");
    definition.close();
    // This text file and the folder named folder.xml below are decoys: the list may offer neither
    // another file type nor a folder, even one with the right ending.
    QFile other(QDir(folder).filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("folder.xml")));

    // The user sees the definitions and picks the named one; an empty name picks nothing.
    QStringList offered;
    QString pick = QStringLiteral("Ricketts.xml");
    // Called with the open list dialog before it is accepted. It notes the rows offered and
    // selects the one named by pick; both are locals held by reference, so the hook is taken away
    // again before the test ends.
    m_dialogs.beforeAccept = [&](QDialog* shown) {
        auto* dialog = qobject_cast<Zelk::Components::ExportCephalometryDialog*>(shown);
        ASSERT_NE(dialog, nullptr);
        // Cleared on each call, so it holds the rows of the latest dialog only.
        offered.clear();
        for (int row = 0; row < dialog->GetList()->count(); ++row) {
            offered << dialog->GetList()->item(row)->text();
            if (offered.last() == pick)
                dialog->GetList()->setCurrentRow(row);
        }
    };

    // A target typed with forward slashes is written where it says.
    const QString target = m_dir.FilePath(QStringLiteral("out/sub/copy.xml"));
    // The folders are made beforehand because the export does not create them, as the next case
    // shows.
    ASSERT_TRUE(QDir().mkpath(m_dir.FilePath(QStringLiteral("out/sub"))));
    m_dialogs.nextSaveFile = target;
    Trigger(MainWindow::Action::ExportCefalometry);
    EXPECT_EQ(offered, QStringList { QStringLiteral("Ricketts.xml") });
    EXPECT_EQ(ReadAll(target), QByteArray("<ricketts/>"));
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());

    // A folder that does not exist: the failure is said.
    m_dialogs.nextSaveFile = m_dir.FilePath(QStringLiteral("missing/folder/copy.xml"));
    Trigger(MainWindow::Action::ExportCefalometry);
    EXPECT_EQ(m_dialogs.criticals,
        QStringList { QStringLiteral("Export error / Error during exporting cephalometry\n") + m_dialogs.nextSaveFile
            + QStringLiteral(": the folder does not exist") });

    // Nothing chosen, or the list cancelled: nothing asked further.
    m_dialogs.criticals.clear();
    // An empty name equals no row's text, so the dialog is accepted without the hook selecting a
    // row.
    pick.clear();
    // The captions count the file dialogs asked for so far. The number staying the same proves
    // that neither the empty choice nor the cancelled list went on to ask for a target.
    const int saveQuestions = m_dialogs.captions.size();
    Trigger(MainWindow::Action::ExportCefalometry);
    pick = QStringLiteral("Ricketts.xml");
    m_dialogs.acceptDialogs = false;
    Trigger(MainWindow::Action::ExportCefalometry);
    m_dialogs.acceptDialogs = true;
    EXPECT_EQ(m_dialogs.captions.size(), saveQuestions);

    // Delete: No keeps the file, Yes removes it, and the list no longer offers it.
    m_dialogs.nextYes = false;
    // The hook still picks Ricketts.xml here, so the answer to the question is the only thing that
    // differs between the two deletions.
    Trigger(MainWindow::Action::DeleteCefalometry);
    EXPECT_TRUE(QFile::exists(definition.fileName()));
    m_dialogs.nextYes = true;
    Trigger(MainWindow::Action::DeleteCefalometry);
    EXPECT_FALSE(QFile::exists(definition.fileName()));
    EXPECT_TRUE(m_dialogs.questions.last().startsWith(QStringLiteral("Remove? / ")));
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
    // The text file and the folder.xml folder are still there, so the last attempt opens on a
    // folder without definitions: nothing is offered and no question is added.
    const int questions = m_dialogs.questions.size();
    Trigger(MainWindow::Action::DeleteCefalometry);
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_EQ(m_dialogs.questions.size(), questions);
    // The hook refers to locals of this test and must not be called once they are gone.
    m_dialogs.beforeAccept = nullptr;
    QDir(folder).removeRecursively();
}

TEST_F(MainWindowFileCommandsTest, ModelAndVisibleObjectsAreExported)
{
    const QString model = m_dir.FilePath(QStringLiteral("model.stl"));
    m_dialogs.nextSaveFile = model;
    m_window->GetAction(MainWindow::Action::Export)->trigger();
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    const ZelkTest::AdmeshReport whole = ZelkTest::RunAdmesh(model);
    ASSERT_TRUE(whole.ok) << "admesh from scripts/install-deps.sh";
    // A cube has six sides of two triangles each, so 12 facets are the whole model.
    EXPECT_EQ(whole.facets, 12);

    const QString folder = m_dir.FilePath(QStringLiteral("objects"));
    ASSERT_TRUE(QDir().mkpath(folder));
    m_dialogs.nextDirectory = folder;
    m_window->ExportVisibleObjectsSeperatelyTriggered();
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    const QStringList files = QDir(folder).entryList({ QStringLiteral("*.stl") }, QDir::Files);
    // Without this check an export that wrote no files would pass, as the loop below would have
    // nothing to look at.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        // Each file must hold one cube's 12 facets; objects merged into one file would give more.
        EXPECT_EQ(ZelkTest::RunAdmesh(QDir(folder).filePath(file)).facets, 12);
    }

    // Cancelled: nothing is written, nothing said.
    m_dialogs.nextSaveFile.clear();
    Trigger(MainWindow::Action::Export);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
}

// The file dialog as the user meets it: a name typed without an extension is written with the
// filter's, and typing that name again asks before the file is replaced.
TEST_F(MainWindowFileCommandsTest, ANameTypedWithoutAnExtensionIsExportedWithTheFiltersOne)
{
    // The ending is added by the file dialog and the replace question is asked there too, so the
    // real dialog is needed.
    m_dialogs.realSaveFileDialogs = true;
    QStringList seen;
    // The replace question comes up inside the file dialog's own answer: a timer of its own answers it.
    QTimer replace;
    replace.setInterval(20);
    QObject::connect(&replace, &QTimer::timeout, [&] {
        // The file dialog is no QMessageBox, so the ticks pass over it and act only once the
        // replace question is on top.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen << box->text();
            box->button(QMessageBox::Yes)->click();
        }
    });
    replace.start();
    // Used for both exports. It notes the dialog's title, types the full path without an ending
    // and presses Return in the name box, so the second export meets the file that the first one
    // wrote.
    const auto typeStage = [&](QFileDialog& dialog) {
        seen << dialog.windowTitle();
        ASSERT_TRUE(ZelkTest::TypeFileName(dialog, m_dir.FilePath(QStringLiteral("stage"))))
            << ZelkTest::NameBoxText(dialog).toStdString();
        QTest::keyClick(dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
    };
    {
        // Set up before the export is triggered, since Trigger returns only after the dialog has
        // closed. The braces end this step before the second one begins.
        ZelkTest::FileDialogStep step(typeStage);
        Trigger(MainWindow::Action::Export);
        EXPECT_TRUE(step.ran);
    }
    const QString stage = m_dir.FilePath(QStringLiteral("stage.stl"));
    // Only the dialog's title was noted, so the first export asked nothing about replacing.
    EXPECT_EQ(seen, QStringList { QStringLiteral("Export") });
    EXPECT_FALSE(QFileInfo::exists(m_dir.FilePath(QStringLiteral("stage"))));
    ASSERT_TRUE(QFileInfo::exists(stage));
    EXPECT_EQ(ZelkTest::RunAdmesh(stage).facets, 12);

    seen.clear();
    // Emptied, so the 12 facets found after the second export can come only from a new write.
    ASSERT_TRUE(QFile::resize(stage, 0));
    {
        ZelkTest::FileDialogStep step(typeStage);
        Trigger(MainWindow::Action::Export);
        EXPECT_TRUE(step.ran);
    }
    // The title comes first and then the text of the replace question, which has to name the file
    // with its ending.
    ASSERT_EQ(seen.size(), 2) << seen.join('\n').toStdString();
    EXPECT_TRUE(seen[1].contains(QStringLiteral("stage.stl"))) << seen[1].toStdString();
    EXPECT_EQ(ZelkTest::RunAdmesh(stage).facets, 12) << "replaced after the question";
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
}

TEST_F(MainWindowFileCommandsTest, FailedExportIsSaidAndKeepsTheOldFile)
{
    const QString folder = m_dir.FilePath(QStringLiteral("protected"));
    const QString model = m_dir.WriteFile(QStringLiteral("protected/model.stl"), "old");
    // Permissions do not stop the superuser: a folder in place of the export's temporary file does.
    if (geteuid() == 0) {
        // A folder with the temporary file's name cannot be opened for writing, not even by the
        // superuser, so the export fails before it touches the model.
        ASSERT_TRUE(QDir().mkpath(model + QStringLiteral(".tmpsave")));
    }
    // Without the write permission the folder can still be read and entered but takes no new
    // entries.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    m_dialogs.nextSaveFile = model;
    Trigger(MainWindow::Action::Export);
    // Given back before anything is checked, so the folder can be cleaned up whatever the checks
    // find.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The superuser's folder takes new files: only the write itself failed.
    const QString reason = geteuid() == 0 ? QStringLiteral("the file could not be written")
                                          : QStringLiteral("the folder takes no new files (no permission or a read-only disk)");
    EXPECT_EQ(m_dialogs.criticals,
        QStringList { QStringLiteral("Export error / Error during exporting model\n") + model + QStringLiteral(": ") + reason });
    // The failed export must leave the earlier file's contents alone, neither emptied nor half
    // written.
    EXPECT_EQ(ReadAll(model), QByteArray("old"));

    m_dialogs.criticals.clear();
    m_dialogs.nextDirectory = m_dir.FilePath(QStringLiteral("no/such/folder"));
    m_window->ExportVisibleObjectsSeperatelyTriggered();
    EXPECT_EQ(m_dialogs.criticals, QStringList { QStringLiteral("Export error / Error during exporting objects\n")
                                       + m_dialogs.nextDirectory + QStringLiteral(": the folder does not exist") });
}

TEST_F(MainWindowFileCommandsTest, ExportLeavesOutTheObjectsOfAHiddenGroup)
{
    Zelk::Geometry::Geometry& scene = Model();
    auto* group = new Zelk::Geometry::GeometryGroup(&scene);
    // The number that ties an object to the group: the second box below gets the same groupId.
    group->SetId(40);
    group->SetVisible(false, nullptr);
    ItemsOf(scene).AdoptGroup(group);
    for (const int type : { 0x1500, 0x1600 }) {
        auto* box = new Zelk::Geometry::GeometryObject(&scene, false, NamedMatricesOf(&scene));
        box->SetType(static_cast<unsigned>(type));
        // The type also places the boxes: 0x1500 / 0x100 is 21, which gives x 105, and 0x1600
        // gives x 110. That keeps them apart, so each exported box counts as a part of its own.
        SceneFixtures::FillCube(*box, 1.0f, Zelk::Math::Point(float(type / 0x100) * 5.0f, 0, 0));
        ItemsOf(scene).AdoptObject(box);
        if (type == 0x1600)
            box->GetParameters().groupId = 40; // shown itself, but its group is hidden
    }
    // The objects went straight into the scene, so the window is told of the change before its
    // export action is used.
    m_window->ComponentsChanged();
    const QString model = m_dir.FilePath(QStringLiteral("shown.stl"));
    m_dialogs.nextSaveFile = model;
    QAction* action = m_window->GetAction(MainWindow::Action::Export);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    const ZelkTest::AdmeshReport report = ZelkTest::RunAdmesh(model);
    ASSERT_TRUE(report.ok) << "admesh from scripts/install-deps.sh";
    // Two cubes of 12 facets. With the hidden group's box it would be 36 facets in 3 parts.
    EXPECT_EQ(report.facets, 24) << "the study's cube and the shown box";
    EXPECT_EQ(report.parts, 2);
}

TEST_F(MainWindowFileCommandsTest, GenerateXmlWritesTheStudysExport)
{
    QAction* action = m_window->GetAction(MainWindow::Action::GenerateXML);
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled());
    // The space in the name is part of the test: the name has to come through whole in the file's
    // Model element.
    const QString xml = m_dir.FilePath(QStringLiteral("exports/case export.xml"));
    ASSERT_TRUE(QDir().mkpath(m_dir.FilePath(QStringLiteral("exports"))));
    m_dialogs.nextSaveFile = xml;
    action->trigger();
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    EXPECT_EQ(m_dialogs.captions.last(), QStringLiteral("Save XML as"));
    EXPECT_EQ(m_dialogs.filters.last(), QStringLiteral("XML files (*.xml)"));
    EXPECT_EQ(ZelkTest::XmlLintErrors(xml), QString());
    // The element carries the file's name alone, without the folder it was written to.
    EXPECT_TRUE(ReadAll(xml).contains("<Model File=\"case export.xml\">"));
    // The export also moves the working directory to the folder of the saved file.
    EXPECT_EQ(QDir(QString::fromStdWString(Settings::Instance().GetWorkingDirectory())).absolutePath(),
        QDir(m_dir.FilePath(QStringLiteral("exports"))).absolutePath());

    // Cancelled: nothing written, nothing said.
    QFile::remove(xml);
    m_dialogs.nextSaveFile.clear();
    action->trigger();
    EXPECT_FALSE(QFile::exists(xml));
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());

    // A folder that takes no file: the box, and the old file as it was.
    const QString locked = m_dir.WriteFile(QStringLiteral("locked/case.xml"), "old");
    // The old file is written before the folder is locked, as nothing can be added afterwards. The
    // lock object lives to the end of the test and so covers the export and the checks.
    ZelkTest::LockedFolder lock(m_dir.FilePath(QStringLiteral("locked")));
    // Skips where the permissions do not take hold, since the export would then succeed and the
    // message below would not come.
    if (!lock.IsLocked())
        GTEST_SKIP() << "the folder cannot be locked here";
    m_dialogs.nextSaveFile = locked;
    action->trigger();
    EXPECT_EQ(m_dialogs.criticals,
        QStringList { QStringLiteral("Saving error / Error during saving XML file\n") + locked
            + QStringLiteral(": the folder takes no new files (no permission or a read-only disk)") });
    EXPECT_EQ(ReadAll(locked), QByteArray("old"));
}

TEST_F(MainWindowFileCommandsTest, SavingWritesTheXmlExportOnlyWhenTheSettingIsOn)
{
    Settings& settings = Settings::Instance();
    const QString xml = m_dir.FilePath(QStringLiteral("after-save.xml"));
    for (const bool on : { true, false }) {
        SCOPED_TRACE(on ? "on" : "off");
        // Both passes use the same path, so the first pass's file has to go before the setting is
        // tried switched off.
        QFile::remove(xml);
        settings.ChangeGeneral().exportToXml = on;
        settings.ChangeGeneral().exportOcclusionToXml = on;
        m_dialogs.captions.clear();
        // A target is offered in both passes. With the setting off, a missing file therefore means
        // that nobody asked for one, not that the dialog was cancelled.
        m_dialogs.nextSaveFile = xml;
        // The first pass leaves the study saved, so it is marked as changed again and the window
        // refreshed; otherwise the save action need not be enabled.
        m_window->GetStudy()->Modified();
        m_window->ComponentsChanged();
        QAction* save = m_window->GetAction(MainWindow::Action::SaveStudy);
        ASSERT_TRUE(save->isEnabled());
        save->trigger();
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        EXPECT_FALSE(m_window->GetStudy()->IsModified());
        EXPECT_EQ(QFile::exists(xml), on);
        EXPECT_EQ(m_dialogs.captions.contains(QStringLiteral("Save XML as")), on);
        if (on) {
            EXPECT_EQ(ZelkTest::XmlLintErrors(xml), QString());
        }
    }
    // Switched off for later tests too, as the settings are shared and another save would ask for
    // an XML file.
    settings.ChangeGeneral().exportToXml = false;
    settings.ChangeGeneral().exportOcclusionToXml = false;
}

// A file that is no picture is named with the reason before the case is touched: no save question,
// the case and its changes stay.
TEST_F(MainWindowFileCommandsTest, XRayThatIsNoPictureIsRefusedBeforeTheCaseIsAsked)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    const QString whole = m_dir.FilePath(QStringLiteral("whole.png"));
    ASSERT_TRUE(picture.save(whole));
    const QByteArray png = ReadAll(whole);
    // Makes sure that the 60 bytes kept for the cut picture are really less than the whole file.
    ASSERT_GT(png.size(), 60);
    struct Case {
        const char* name;
        QString file;
        QString reason;
    };
    // The cut file keeps its first 60 bytes. A PNG's signature and header take 33, so it is still
    // recognised as a picture and fails only at the image data. The text file has the right ending
    // but not the contents.
    const Case cases[] = {
        { "text", m_dir.WriteFile(QStringLiteral("notes.png"), "not a picture"),
            QStringLiteral("not a picture in a format the program reads") },
        { "cut picture", m_dir.WriteFile(QStringLiteral("cut.png"), png.left(60)),
            QStringLiteral("the picture could not be read (Unable to read image data)") },
        { "missing", m_dir.FilePath(QStringLiteral("gone.png")), QStringLiteral("the file does not exist") },
        { "empty", m_dir.WriteFile(QStringLiteral("empty.png"), QByteArray()), QStringLiteral("the file is empty") },
    };
    Zelk::Studies::Study* study = m_window->GetStudy();
    // With unsaved changes, an import that went ahead would have to ask about saving; the empty
    // list of questions below therefore proves that the file was checked first.
    study->Modified();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dialogs.criticals.clear();
        m_dialogs.questions.clear();
        m_dialogs.nextFile = c.file;
        Trigger("ImportXRayFileAction");
        EXPECT_EQ(m_dialogs.criticals,
            QStringList { QStringLiteral("Loading error / Can not open selected image file\n") + c.file
                + QStringLiteral(": ") + c.reason });
        EXPECT_TRUE(m_dialogs.questions.isEmpty()) << m_dialogs.questions.join('\n').toStdString();
        EXPECT_EQ(m_window->GetStudy(), study);
        EXPECT_TRUE(study->IsModified());
        // No viewer may be left in the window for a picture that could not be opened.
        EXPECT_EQ(m_window->findChild<Zelk::Components::ViewPictureWidget*>(), nullptr);
    }
    // A picture does ask about the changed case first; Cancel keeps it and opens nothing.
    m_dialogs.nextFile = whole;
    m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::Cancel;
    Trigger("ImportXRayFileAction");
    // The same unsaved study now does lead to the question, so its absence above was due to the
    // refused files.
    EXPECT_EQ(m_dialogs.questions, QStringList { QStringLiteral("Modified model file / Do you want to save model file ?") });
    EXPECT_EQ(m_window->GetStudy(), study);
    EXPECT_EQ(m_window->findChild<Zelk::Components::ViewPictureWidget*>(), nullptr);
}

TEST_F(MainWindowFileCommandsTest, CalibratedXRayBecomesTheVolume)
{
    const Zelk::Studies::Study* before = m_window->GetStudy();
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(200, 100, 50));
    const QString path = m_dir.FilePath(QStringLiteral("xray.png"));
    ASSERT_TRUE(picture.save(path));
    m_dialogs.nextFile = path;
    Trigger("ImportXRayFileAction");
    auto* viewer = m_window->findChild<Zelk::Components::ViewPictureWidget*>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->AreAdjustmentsShown()) << "the X-ray may be mirrored before it is calibrated";
    EXPECT_FALSE(viewer->IsSetAsCephalometry());
    // Holds the viewer variable by reference, so after the second import it searches the new
    // viewer's buttons.
    const auto button = [&viewer](const char* text) {
        for (QPushButton* candidate : viewer->findChildren<QPushButton*>())
            if (candidate->text() == QLatin1String(text))
                return candidate;
        // The cast gives both returns the same type, which the lambda needs as it names no return
        // type.
        return static_cast<QPushButton*>(nullptr);
    };
    // "Ok" before a calibration imports nothing.
    button("Ok")->click();
    EXPECT_EQ(m_window->GetStudy(), before);

    // 40 pixels for 10 mm: 4 pixels a millimetre, the picture keeps its size.
    Trigger("ImportXRayFileAction");
    viewer = m_window->findChild<Zelk::Components::ViewPictureWidget*>();
    ASSERT_NE(viewer, nullptr);
    viewer->PickPoint(QPointF(0, 10));
    viewer->PickPoint(QPointF(40, 10));
    // The two picked points are 40 pixels apart on one line, and this length of 10 mm is what
    // gives the 4 pixels a millimetre.
    viewer->SetLength(10);
    button("Calibrate")->click();
    ASSERT_TRUE(viewer->IsCalibrated());
    button("Ok")->click();
    ASSERT_NE(m_window->GetStudy(), before);
    // One layer for each of the picture's 20 pixel rows, which is how the unchanged size shows.
    EXPECT_EQ(m_window->GetStudy()->GetLayerContainer().GetLayerCount(), 20u);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
}

// The acquisition step's pictures taken from a 3D model through the model library beside the
// program: the pictures, their scale and the tooth widths the project takes, and the failures that
// leave the project as it was.
#include "programs/Byx/ImageCanvas.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ModelAcquisition.h"
#include "programs/Byx/ModelLibrary.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/ImageEdit.h"
#include "programs/older/LanguageTable.h"

#include "studies/ArchModelStudy.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include "related_projects/hubframe/HubPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using ZelkTest::ArchModelStudy;

// Handed to Acquire as the program's folder. The library names set in the tests are bare file
// names without a path.
QString ModelProgramFolder() { return QString::fromStdWString(Zelk::Hubs::GetProgramDirectory()); }

// The members are public because the lambdas in the case tables reach them through a
// ModelAcquisitionTest reference. Each TEST_F body belongs to a derived class, which could not use
// protected members through a reference to the base.
class ModelAcquisitionTest : public ::testing::Test {
public:
    // Tests also call this themselves between the cases of a table, so it must bring the record,
    // the model file and the canvas back to their start. It leaves the dialogs, the library name
    // and the temporary folder's other files alone; the tests look after those.
    void SetUp() override
    {
        m_record = Byx::ProjectRecord();
        ASSERT_TRUE(QDir(m_dir.Path()).mkpath(QStringLiteral("patient/record")));
        ASSERT_TRUE(QDir(m_dir.Path()).mkpath(QStringLiteral("patient/case")));
        m_model = m_dir.WriteFile(QStringLiteral("patient/record/Model3D.VEXA"),
            QByteArray::fromStdString(ArchModelStudy::Bytes({L"one"}, ArchModelStudy::AllTeeth())));
        // The patient folder is the parent of both the model's folder and the case folder. That is
        // why a successful run can store the model as "/record/Model3D.VEXA".
        m_record.paziente.path = m_dir.FilePath(QStringLiteral("patient"));
        m_record.caso.path = m_dir.FilePath(QStringLiteral("patient/case"));
        // Both arches start with a known picture, so a failed run can be shown to have left them
        // alone.
        m_record.sup.picture = Untouched();
        m_record.inf.picture = Untouched();
        m_canvas = std::make_unique<Byx::ImageCanvas>(m_record);
    }
    // The library name is static and outlives the fixture, so it is restored here even when a test
    // stops early.
    void TearDown() override { Byx::ModelLibrary::SetFileName(m_libraryName); }

    // Builds the same picture at every call. QImage compares by content, so a fresh one can be
    // held against the one in the record.
    static QImage Untouched()
    {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        return picture;
    }
    // An empty model path stands for the model written by SetUp. The 300 is the resolution that
    // the success test finds again in model3D.dpi and in the scale.
    bool Acquire(Older::RunError& error, const QString& model = QString())
    {
        return Byx::ModelAcquisition::Acquire(m_record, *m_canvas, model.isEmpty() ? m_model : model, 300, 0,
            ModelProgramFolder(), nullptr, error);
    }

    FakeUserDialogs m_dialogs;
    ZelkTest::TempDir m_dir;
    QString m_model;
    Byx::ProjectRecord m_record;
    std::unique_ptr<Byx::ImageCanvas> m_canvas;
    // Read while the fixture is constructed, before a test body can change the name, so it holds
    // the value to return to.
    const QString m_libraryName = Byx::ModelLibrary::FileName();
};

TEST_F(ModelAcquisitionTest, BothOcclusalViewsComeTurnedAndMarkedAtTheChosenResolution)
{
    Older::RunError error;
    ASSERT_TRUE(Acquire(error)) << error.description.toStdString();
    const QDir folder(m_record.caso.path);
    // The expected picture is rebuilt from the file left in the case folder. Mirroring both ways
    // is a half turn for the upper arch, while the lower one is flipped top to bottom. The
    // conversion matters because QImages of different formats do not compare equal.
    QImage upper = QImage(folder.filePath(QStringLiteral("UPPER_OCCLUSAL.bmp")))
                       .convertToFormat(QImage::Format_RGB32)
                       .mirrored(true, true);
    QImage lower = QImage(folder.filePath(QStringLiteral("LOWER_OCCLUSAL.bmp")))
                       .convertToFormat(QImage::Format_RGB32)
                       .mirrored(false, true);
    // Two null pictures compare equal, so without this check an unreadable file could match an
    // empty result.
    ASSERT_FALSE(upper.isNull());
    const QString mark = Byx::Messages::Get(Byx::Msg::RightMark);
    // Stamped after the mirroring; the other way round the letter itself would come out turned.
    Older::ImageEdit::StampSideMark(upper, mark);
    Older::ImageEdit::StampSideMark(lower, mark);
    EXPECT_EQ(m_record.sup.picture, upper);
    EXPECT_EQ(m_record.inf.picture, lower);
    // The finished pictures are saved as sup.bmp and inf.bmp, beside the unturned files they were
    // made from.
    EXPECT_EQ(QImage(folder.filePath(QStringLiteral("sup.bmp"))).convertToFormat(QImage::Format_RGB32), upper);
    EXPECT_EQ(QImage(folder.filePath(QStringLiteral("inf.bmp"))).convertToFormat(QImage::Format_RGB32), lower);

    // 300 dots per inch divided by 25.4 mm per inch gives 11.811024 pixels per mm.
    EXPECT_NEAR(m_record.allinea.pxPerMm, 11.811024f, 1e-5f);
    EXPECT_EQ(m_record.model3D.dpi, 300);
    EXPECT_NE(m_record.model3D.isModel3D, 0);
    EXPECT_EQ(m_record.model3D.file, QStringLiteral("/record/Model3D.VEXA"));
    EXPECT_TRUE(m_record.modificato);
    // The tooth number is the index into dente itself, so 11 reads element 11.
    for (int tooth : {11, 26, 37, 47})
        EXPECT_GT(m_record.dente[std::size_t(tooth)].mis, 5.9f) << tooth;
    // The addresses are compared: the canvas must show the record's own upper picture, not an
    // equal copy.
    EXPECT_EQ(m_canvas->Picture(), &m_record.sup.picture);
    EXPECT_TRUE(m_dialogs.warnings.isEmpty());
}

TEST_F(ModelAcquisitionTest, FailuresChangeNothing)
{
    const struct {
        const char* what;
        // Spoils one thing before the run. A case that leaves the path empty makes Acquire use the
        // fixture's model.
        std::function<void(ModelAcquisitionTest&, QString&)> arrange;
        const char* message; // shown to the user; none when the error is returned
    } cases[] = {
        {"missing model", [](ModelAcquisitionTest& t, QString& model) { model = t.m_dir.FilePath(QStringLiteral("gone.VEXA")); },
            "ModelsFileMissing"},
        {"missing project folder",
            [](ModelAcquisitionTest& t, QString&) { t.m_record.caso.path = t.m_dir.FilePath(QStringLiteral("nowhere")); },
            "ProjectFolderMissing"},
        {"missing library", [](ModelAcquisitionTest&, QString&) { Byx::ModelLibrary::SetFileName(QStringLiteral("missing-plexa.so")); },
            nullptr},
        {"completed project", [](ModelAcquisitionTest& t, QString&) { t.m_record.completatoAl = 1; }, "ImagesLocked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives each case a fresh record; otherwise a changed folder or completatoAl would carry
        // over into the next case.
        SetUp();
        // SetUp does not empty the dialog lists, so messages of the previous case would be counted
        // again.
        m_dialogs.warnings.clear();
        m_dialogs.criticals.clear();
        QString model;
        c.arrange(*this, model);
        Older::RunError error;
        EXPECT_FALSE(Acquire(error, model));
        // The two lists are joined because the test accepts a warning as well as a critical
        // message, as long as there is exactly one.
        const QStringList shown = m_dialogs.warnings + m_dialogs.criticals;
        if (c.message) {
            ASSERT_EQ(shown.size(), 1);
            // A name other than the first two ends up as ImagesLocked, so a new row with another
            // message needs its own branch here.
            const Byx::Msg message = QLatin1String(c.message) == QLatin1String("ModelsFileMissing") ? Byx::Msg::ModelsFileMissing
                : QLatin1String(c.message) == QLatin1String("ProjectFolderMissing")                ? Byx::Msg::ProjectFolderMissing
                                                                                                   : Byx::Msg::ImagesLocked;
            EXPECT_TRUE(shown.first().endsWith(Byx::Messages::Get(message)));
            // A failure already shown to the user leaves the error number at 0, while the missing
            // library shows nothing and fills the error instead. A caller can thus tell whether
            // there is still something to report.
            EXPECT_EQ(error.number, 0);
        } else {
            EXPECT_TRUE(shown.isEmpty());
            EXPECT_NE(error.number, 0);
            EXPECT_FALSE(error.description.isEmpty());
        }
        EXPECT_EQ(m_record.sup.picture, Untouched());
        EXPECT_EQ(m_record.inf.picture, Untouched());
        EXPECT_FLOAT_EQ(m_record.allinea.pxPerMm, 0.f);
        EXPECT_TRUE(m_record.model3D.file.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(QDir(m_record.caso.path).filePath(QStringLiteral("sup.bmp"))));
        // Put back inside the loop, or the completed project case would run with the missing
        // library.
        Byx::ModelLibrary::SetFileName(m_libraryName);
    }
}

// The reason of a failed acquisition reaches the error report in the program's language, naming the
// file or folder at fault; no English is left inside an Italian message.
TEST_F(ModelAcquisitionTest, TheReasonsOfAFailedAcquisitionAreInTheProgramsLanguage)
{
    const struct {
        const char* what;
        std::function<void(ModelAcquisitionTest&)> arrange;
        const char* named; // the end of the file or folder the reason names
        const char* italian;
        const char* english;
    } cases[] = {
        {"the library writes no picture",
            [](ModelAcquisitionTest&) {
                // The stand-in answers success and writes nothing.
                qputenv("BYX_STANDIN_RESULT", "0");
                Byx::ModelLibrary::SetFileName(QStringLiteral("byx_plexa_standin.so"));
            },
            "UPPER_OCCLUSAL.bmp", "la libreria dei modelli non ha scritto un'immagine leggibile",
            "the model library wrote no readable picture"},
        {"the pictures cannot be saved",
            [](ModelAcquisitionTest& t) { ASSERT_TRUE(QDir(t.m_record.caso.path).mkdir(QStringLiteral("sup.bmp"))); },
            "patient/case", "le immagini non possono essere salvate", "the pictures could not be saved"},
        {"the library is missing",
            [](ModelAcquisitionTest&) { Byx::ModelLibrary::SetFileName(QStringLiteral("missing-plexa.so")); },
            "missing-plexa.so", "File non trovato", "File not found"},
    };
    // Numbers the case folders: three cases in two languages use case-1 to case-6.
    int run = 0;
    for (const auto& c : cases)
        for (const char* language : {"IT", "EN"}) {
            SCOPED_TRACE(std::string(c.what) + " in " + language);
            Older::LanguageTable::SetCode(QString::fromLatin1(language));
            // Must come before the case folder is chosen, because SetUp sets caso.path back to the
            // shared "patient/case".
            SetUp();
            // A case folder of its own, without the pictures of an earlier run.
            m_record.caso.path = m_dir.FilePath(QStringLiteral("patient/case-%1").arg(++run));
            ASSERT_TRUE(QDir().mkpath(m_record.caso.path));
            // Runs once the folder exists, since one case creates a directory named sup.bmp in it
            // to block the file of that name.
            c.arrange(*this);
            Older::RunError error;
            EXPECT_FALSE(Acquire(error));
            const bool italian = QLatin1String(language) == QLatin1String("IT");
            const QString said = QString::fromUtf8(italian ? c.italian : c.english);
            // The same reason in the other language, which must not appear anywhere in the
            // description.
            const QString other = QString::fromUtf8(italian ? c.english : c.italian);
            EXPECT_NE(error.number, 0);
            EXPECT_TRUE(error.description.contains(said)) << error.description.toStdString();
            EXPECT_FALSE(error.description.contains(other)) << error.description.toStdString();
            // For the pictures that cannot be saved, "patient/case" is also found within the
            // numbered folder, such as "patient/case-3".
            EXPECT_TRUE(error.description.contains(QString::fromLatin1(c.named))) << error.description.toStdString();
            EXPECT_TRUE(m_dialogs.warnings.isEmpty() && m_dialogs.criticals.isEmpty());
            // The environment belongs to the whole process, so the variable is removed before the
            // next run.
            qunsetenv("BYX_STANDIN_RESULT");
            Byx::ModelLibrary::SetFileName(m_libraryName);
        }
    // The fixture's TearDown restores the library name but not the language.
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}

TEST(ModelFileEntryTest, RelativeOnlyBelowThePatientFolder)
{
    // A slash at the end of the patient folder makes no difference to the entry. The folder p12
    // begins with the same characters as p1 but is another folder, so its file keeps the full
    // path; a plain comparison of the first characters would cut it wrongly.
    const struct {
        const char* file;
        const char* patient;
        const char* entry;
    } cases[] = {
        {"/data/patients/p1/rec/Model3D.VEXA", "/data/patients/p1", "/rec/Model3D.VEXA"},
        {"/data/patients/p1/rec/Model3D.VEXA", "/data/patients/p1/", "/rec/Model3D.VEXA"},
        {"/data/patients/p12/rec/Model3D.VEXA", "/data/patients/p1", "/data/patients/p12/rec/Model3D.VEXA"},
        {"/elsewhere/Model3D.VEXA", "/data/patients/p1", "/elsewhere/Model3D.VEXA"},
        {"/data/patients/p1/rec/Model3D.VEXA", "", "/data/patients/p1/rec/Model3D.VEXA"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Byx::ModelAcquisition::ModelFileEntry(QString::fromLatin1(c.file), QString::fromLatin1(c.patient)),
            QString::fromLatin1(c.entry))
            << c.file << " in " << c.patient;
}

} // namespace

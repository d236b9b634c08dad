// The case on a CD image: written with the real image tool and read back with xorriso, the disc-start
// rule, and the tool's failures.
#include "MainWindowFileCommandsFixture.h"

#include "mainwindow/MainWindowThreadCreateCDContainer.h"

#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

using Vexa::MainWindow;
using Vexa::MainWindowThreadCreateCDContainer;

namespace {

// A fixed path, used by the helpers to read images back. The fixture's SetUp fails when nothing
// executable is there.
const QString kXorriso = QStringLiteral("/usr/bin/xorriso");

// The files of the image as xorriso lists them, one path a line.
QStringList ListImage(const QString& iso)
{
    QProcess process;
    process.start(kXorriso, { QStringLiteral("-indev"), iso, QStringLiteral("-find"), QStringLiteral("/"),
                                QStringLiteral("-type"), QStringLiteral("f") });
    // A tool that does not start, runs longer than a minute or exits with an error gives an empty
    // list, which then fails the caller's comparison with the expected files.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    QStringList paths;
    for (QString line : QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        line = line.trimmed();
        // A path printed in single quotes loses them, so '/dicoms/IM0001' becomes /dicoms/IM0001.
        if (line.startsWith('\'') && line.endsWith('\''))
            line = line.mid(1, line.size() - 2);
        paths << line;
    }
    // Sorted so that the expected lists do not depend on the order in which the tool walks the
    // image.
    paths.sort();
    return paths;
}

// Copies a file or a whole tree out of the image to the disk. QProcess::execute waits for the tool
// and returns a negative number when it cannot start or crashes, so comparing with 0 covers those
// cases too.
bool ExtractFromImage(const QString& iso, const QString& inside, const QString& to)
{
    return QProcess::execute(kXorriso, { QStringLiteral("-osirrox"), QStringLiteral("on"), QStringLiteral("-indev"), iso,
                                           QStringLiteral("-extract"), inside, to })
        == 0;
}

class MainWindowCDImageTest : public MainWindowFileCommandsTest {
protected:
    void SetUp() override
    {
        MainWindowFileCommandsTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so the failure has to be
        // checked here before m_window is used.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QFileInfo(kXorriso).isExecutable()) << "xorriso from scripts/install-deps.sh";
        // A small stand-in for the program's folder.
        m_program = m_dir.WriteFile(QStringLiteral("program/vexaplan"), "program");
        m_dir.WriteFile(QStringLiteral("program/libbrackethub.so"), "library");
        m_dir.WriteFile(QStringLiteral("program/licence.txt"), "text");
        m_dir.WriteFile(QStringLiteral("program/platforms/libqxcb.so"), "plug-in");
        // This file must stay out of the image: the expected listing in the image test does not
        // contain it.
        m_dir.WriteFile(QStringLiteral("program/other.bin"), "not copied");
        // The default is static and outlives the test, which is why TearDown sets it back to an
        // empty string.
        MainWindowThreadCreateCDContainer::SetDefaultProgramFile(m_program);
        // Two slices of the same name from different folders, and one more.
        for (const char* name : { "a/IM0001", "b/IM0001", "a/IM0002.dcm" })
            m_window->GetStudy()->GetLayerContainer().AddFileName(
                m_dir.WriteFile(QStringLiteral("dicoms/") + QLatin1String(name), QByteArray(name)).toStdWString());
    }
    // Clears both static defaults, including the image tool that the failure test replaces, so
    // that no later test inherits them.
    void TearDown() override
    {
        MainWindowThreadCreateCDContainer::SetDefaultProgramFile(QString());
        MainWindowThreadCreateCDContainer::SetDefaultImageTool(QString());
        MainWindowFileCommandsTest::TearDown();
    }

    QString m_program;
};

} // namespace

TEST(MainWindowCDStart, ProgramFolderRule)
{
    // A row counts as a disc only when the folder is "software" directly below the mount point,
    // the medium is read-only and it has no free bytes. The other rows each break part of this: a
    // writable stick, a full but writable stick, 4096 free bytes, a capital S, a folder one level
    // deeper, and another folder name. A slash at the end makes no difference.
    const struct {
        const char* folder;
        const char* medium;
        bool readOnly;
        qint64 available;
        bool disc;
    } rows[] = {
        { "/media/cdrom/software", "/media/cdrom", true, 0, true },
        { "/media/cdrom/software/", "/media/cdrom/", true, 0, true },
        { "/media/usb/software", "/media/usb", false, 1 << 20, false },
        { "/media/usb/software", "/media/usb", false, 0, false },
        { "/media/cdrom/software", "/media/cdrom", true, 4096, false },
        { "/media/cdrom/Software", "/media/cdrom", true, 0, false },
        { "/media/cdrom/case/software", "/media/cdrom", true, 0, false },
        { "/opt/vexaplan", "/", true, 0, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.folder);
        EXPECT_EQ(MainWindow::IsCDProgramFolder(QLatin1String(row.folder), QLatin1String(row.medium), row.readOnly,
                      row.available),
            row.disc);
    }
    EXPECT_FALSE(MainWindow::IsRunningFromCD()) << "the test program does not run from a disc";
    EXPECT_TRUE(QString::fromStdWString(MainWindow::GetCDStudyPath()).endsWith(QStringLiteral("/study/study.qvs")));
}

TEST(MainWindowCDImageNames, RepeatedNamesAreKeptApart)
{
    const std::vector<QString> names = MainWindowThreadCreateCDContainer::MakeUniqueNames(
        { L"/a/IM1", L"/b/IM1", L"/c/im1", L"/a/x.dcm", L"/b/x.dcm", L"/c/x_2.dcm" });
    // Names that differ only in case count as repeated, so im1 follows IM1 and IM1_2 as im1_3. The
    // number goes before the extension. The second x.dcm takes x_2.dcm, so the file that really
    // has that name must move on to x_2_2.dcm.
    EXPECT_EQ(names, (std::vector<QString> { "IM1", "IM1_2", "im1_3", "x.dcm", "x_2.dcm", "x_2_2.dcm" }));
}

TEST_F(MainWindowCDImageTest, ImageHoldsStudyProgramAndEveryDicom)
{
    const QString iso = m_dir.FilePath(QStringLiteral("out/case.iso"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(iso).absolutePath()));
    // A file of an earlier image must not reach this one.
    const QString root = QString::fromStdWString(MainWindow::GetCDImageRoot());
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("dicoms")));
    QFile stale(root + QStringLiteral("dicoms/stale.dcm"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    // The answer the faked save dialog gives when the command asks where to write the image.
    m_dialogs.nextSaveFile = iso;
    const std::wstring ownPath = m_window->GetStudy()->GetStudyPath();

    m_window->CreateCDContainerActionTriggered();
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    EXPECT_EQ(m_dialogs.captions.value(0), QStringLiteral("Pick CD container directory"));
    // The full listing is compared, so a leftover stale.dcm or a copied other.bin fails here as
    // surely as a missing file. It is read straight after the command, which must therefore have
    // finished the image by the time it returns.
    EXPECT_EQ(ListImage(iso),
        (QStringList { "/autorun.inf", "/dicoms/IM0001", "/dicoms/IM0001_2", "/dicoms/IM0002.dcm",
            "/software/libbrackethub.so", "/software/licence.txt", "/software/platforms/libqxcb.so",
            "/software/vexaplan", "/study/study.qvs" }));
    EXPECT_EQ(m_window->GetStudy()->GetStudyPath(), ownPath) << "the image's copy is not the study's file";

    const QString extracted = m_dir.FilePath(QStringLiteral("extracted"));
    ASSERT_TRUE(ExtractFromImage(iso, QStringLiteral("/"), extracted));
    QFile autorun(extracted + QStringLiteral("/autorun.inf"));
    ASSERT_TRUE(autorun.open(QIODevice::ReadOnly));
    // The lines end in CR LF and the paths use backslashes, as Windows expects in this file.
    EXPECT_EQ(autorun.readAll(), QByteArray("[AutoRun]\r\nopen=software\\vexaplan\r\nicon=software\\vexaplan\r\n"));
    QFile second(extracted + QStringLiteral("/dicoms/IM0001_2"));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    // The content shows that the renamed file is the slice from folder b and not a second copy of
    // the one from a.
    EXPECT_EQ(second.readAll(), QByteArray("b/IM0001"));

    // What a start from the disc opens: the study beside the software folder.
    const QString discStudy = QDir(extracted + QStringLiteral("/software")).filePath(QStringLiteral("../study/study.qvs"));
    // Kept only to compare addresses; it must not be dereferenced after the new study is opened.
    const Zelk::Studies::Study* before = m_window->GetStudy();
    m_window->OpenStudyFile(discStudy.toStdWString());
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    EXPECT_NE(m_window->GetStudy(), before);
    EXPECT_EQ(QString::fromStdWString(m_window->GetStudy()->GetStudyPath()), discStudy);
}

TEST_F(MainWindowCDImageTest, ToolFailuresAreSaidAndKeepAnEarlierImage)
{
    const QString iso = m_dir.WriteFile(QStringLiteral("out/case.iso"), "earlier image");
    // A bare "xorriso" is expected to count as not installed although SetUp has found the program,
    // so the tool has to be given by its path. /bin/false starts but always exits with 1, which
    // gives the exit code message.
    const struct {
        const char* tool;
        const char* error;
    } rows[] = {
        { "/nonexistent/xorriso", "ISO file error / The program that writes ISO files (xorriso or genisoimage) is not installed." },
        { "/bin/false", "ISO file error / The program that writes ISO files failed (exit code 1)." },
        { "xorriso", "ISO file error / The program that writes ISO files (xorriso or genisoimage) is not installed." },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tool);
        MainWindowThreadCreateCDContainer::SetDefaultImageTool(QLatin1String(row.tool));
        // The faked dialogs collect messages, so without clearing them the second row would also
        // see the error of the first.
        m_dialogs.criticals.clear();
        m_dialogs.nextSaveFile = iso;
        m_window->CreateCDContainerActionTriggered();
        EXPECT_EQ(m_dialogs.criticals, QStringList { QLatin1String(row.error) });
        ASSERT_NE(m_window->GetCDContainerThread(), nullptr);
        EXPECT_FALSE(m_window->GetCDContainerThread()->HasSucceeded());
        QFile kept(iso);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // The earlier image must survive byte for byte, and the next check allows no partial file
        // to be left beside it.
        EXPECT_EQ(kept.readAll(), QByteArray("earlier image"));
        EXPECT_FALSE(QFile::exists(iso + QStringLiteral(".part")));
    }
}

TEST_F(MainWindowCDImageTest, SlowToolIsStoppedAtItsTimeLimitOrOnCancel)
{
    // With exec, sleep takes the place of the shell, so stopping the process stops the sleep
    // itself and leaves no child behind. The 30 seconds are longer than the 20 the test waits, so
    // the wait succeeds only if the tool was really stopped.
    const QString tool = m_dir.WriteFile(QStringLiteral("tools/slow"), "#!/bin/sh\nexec sleep 30\n");
    // The script needs the execute right to be started and the read right for the shell to read
    // it.
    ASSERT_TRUE(QFile::setPermissions(tool, QFile::ReadOwner | QFile::ExeOwner));
    // The first row lets the limit run out, the second cancels. A limit of 0 must not end the run
    // by itself, or the cancel row would report the time limit instead.
    const struct {
        const char* name;
        int limit;
        bool cancel;
        const char* error;
    } rows[] = {
        { "time limit", 300, false, "The program that writes ISO files did not finish in time." },
        { "cancel", 0, true, "Creating the ISO file was cancelled." },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString root = m_dir.FilePath(QStringLiteral("image/"));
        const QString iso = m_dir.FilePath(QStringLiteral("slow.iso"));
        // The worker runs here by itself, with null for both constructor arguments, so the test
        // sets paths, tool and limit on it directly before start().
        MainWindowThreadCreateCDContainer worker(nullptr, nullptr);
        worker.SetPaths(root.toStdWString(), (root + "software/").toStdWString(), (root + "dicoms/").toStdWString(),
            iso.toStdWString());
        worker.SetImageTool(tool);
        worker.SetTimeLimit(row.limit);
        worker.start();
        if (row.cancel) {
            // Gives the worker time to start the tool, so that the cancel is meant to reach a
            // running process.
            QThread::msleep(300);
            worker.RequestCancel();
        }
        // The result and the error text are read only after the thread has ended. The wait also
        // matters because a QThread must not be destroyed while it is still running, and the
        // worker goes out of scope with each row.
        ASSERT_TRUE(worker.wait(20000));
        EXPECT_FALSE(worker.HasSucceeded());
        EXPECT_EQ(worker.GetError(), QLatin1String(row.error));
        EXPECT_FALSE(QFile::exists(iso));
        EXPECT_FALSE(QFile::exists(iso + QStringLiteral(".part")));
    }
}

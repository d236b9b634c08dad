/*
 * Checks the 16-byte shared memory block through which the program tells its caller the main
 * window's id and a state number. The tests create the block directly, through a StartUp run in
 * this process, or through a separately started program that is then killed. What it holds is read
 * by a helper process that attaches by key, and its access rights come from the kernel's segment
 * table. The fixture points the global settings at a temporary folder and resets them after each
 * test, since the tests share one process.
 */
#include "support/FakeUserDialogs.h"
#include "support/KeptApplicationLook.h"
#include "EnglishChosen.h"
#include "ModelFileFixtures.h"

#include "application/HandOverBlock.h"
#include "application/StartUp.h"
#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include "support/ReadFile.h"
#include "support/StartedProgram.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSharedMemory>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/ipc.h>
#include <unistd.h>

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Vexa::HandOverBlock;
using Vexa::StartUp;

namespace {

QString ReaderPath() { return QStringLiteral(ZELK_HANDOVER_READER); }

// The 16 bytes as another process sees them, in hex; empty when it could not attach.
QString ReadFromAnotherProcess(const QString& key)
{
    QProcess reader;
    reader.start(ReaderPath(), { key });
    // A reader that fails to start, runs over ten seconds or exits with a code other than 0 gives
    // the same empty string.
    if (!reader.waitForFinished(10000) || reader.exitCode() != 0)
        return QString();
    return QString::fromLatin1(reader.readAllStandardOutput()).trimmed();
}

QString Expected(qint64 windowId, qint64 state)
{
    // Each number is padded to 16 hex digits, so windowId 77 with state 2 gives
    // 000000000000004d0000000000000002.
    return QStringLiteral("%1%2").arg(quint64(windowId), 16, 16, QLatin1Char('0')).arg(quint64(state), 16, 16, QLatin1Char('0'));
}

// Permission bits of the System V segments of 16 bytes under the block's key that a process made.
// Read from the system's table, since attaching with Qt and detaching again would remove an orphaned
// segment. By the key too: a process killed earlier in the run may have left a block of its own, and
// its number comes round again.
QStringList BlockPermissions(const QString& key, qint64 pid = ::getpid())
{
    // Given a key but never attached: it only supplies the native key, the path of the key file
    // that ftok needs.
    QSharedMemory named;
    named.setKey(key);
    // Qt's System V key of a block: the token of its key file.
    const key_t token = ::ftok(QFile::encodeName(named.nativeKey()).constData(), 'Q');
    QStringList permissions;
    const QStringList lines = ZelkTest::ReadText(QStringLiteral("/proc/sysvipc/shm")).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // The table pads its columns with spaces, hence simplified(). The fields used are 0 the
        // key, 2 the permissions in octal, 3 the size and 4 the creator's pid.
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        if (f.size() > 4 && f[0] == QString::number(token) && f[3] == QLatin1String("16") && f[4] == QString::number(pid))
            permissions << f[2];
    }
    return permissions;
}

class HandOverBlockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.IsValid());
        m_documents = m_dir.FilePath(QStringLiteral("documents"));
        Settings::Instance().SetDocumentsDirectory(m_documents.toStdWString());
        StartUp::PrepareProcess();
        // The pid keeps test processes running at the same time off each other's blocks; tests
        // within one process get the same key.
        m_key = QStringLiteral("zelk-handover-%1").arg(::getpid());
    }
    void TearDown() override
    {
        // A block held by the test body is already destroyed here, so the global setting must not
        // keep pointing at it.
        Settings::Instance().SharedMemory = nullptr;
        Settings::Instance().StartedWithHandOverFile = false;
        Settings::Instance().SetDocumentsDirectory(std::wstring());
        // The start-up applied its skin's style sheet and the language to the whole application.
        m_look.Restore();
        Zelk::Utils::SetLogFilePrefix(std::wstring());
    }

    ZelkTest::KeptApplicationLook m_look;
    ZelkTest::TempDir m_dir;
    QString m_documents;
    QString m_key;
    FakeUserDialogs m_dialogs;
};

} // namespace

TEST_F(HandOverBlockTest, KeysOutsideTheAllowedSetAreRefused)
{
    struct Row {
        const char* key;
        bool valid;
    };
    // The last two rows mark the length limit: 64 characters pass, 65 do not.
    const Row rows[] = { { "abc", true }, { "{6f1c2b9e-0d4a-4c1e-9b7f-2a5d8e3c1f00}", true }, { "A_b-9", true },
        { "", false }, { "../etc/passwd", false }, { "a b", false }, { "key;rm", false }, { "ä", false },
        { "0123456789012345678901234567890123456789012345678901234567890123", true },
        { "01234567890123456789012345678901234567890123456789012345678901234", false } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(HandOverBlock::IsValidKey(QString::fromUtf8(row.key)), row.valid);
        // A refused key must also leave no trace: Create returns null and the global pointer stays
        // unset.
        if (!row.valid) {
            EXPECT_EQ(HandOverBlock::Create(QString::fromUtf8(row.key), 5), nullptr);
            EXPECT_EQ(Settings::Instance().SharedMemory, nullptr);
        }
    }
}

TEST_F(HandOverBlockTest, AnotherProcessSeesTheWindowIdAndTheStateBigEndian)
{
    // Eight different bytes make a wrong byte order visible: little-endian would read
    // 0807060504030201.
    std::unique_ptr<QSharedMemory> block = HandOverBlock::Create(m_key, 0x0102030405060708LL);
    ASSERT_NE(block, nullptr);
    ASSERT_TRUE(block->isAttached());
    EXPECT_EQ(ReadFromAnotherProcess(m_key), QStringLiteral("0102030405060708") + QStringLiteral("0000000000000002"));
    EXPECT_EQ(BlockPermissions(m_key), QStringList { QStringLiteral("600") }) << "readable by this user only";
}

// The state goes from 2 after opening to 0 on an edit and 1 once saving is chosen, while the
// window id stays the same.
TEST_F(HandOverBlockTest, StartedByACallerTheStateFollowsEditsAndSaves)
{
    const QString model = m_dir.FilePath(QStringLiteral("handed over.qvr"));
    ASSERT_TRUE(ModelFileFixtures::WriteLabModelFile(model, ModelFileFixtures::Cube()));
    Settings::Instance().SetLanguage(1);
    Settings::Instance().SetAllowOnly1Copy(false);
    {
        // The inner scope destroys the StartUp before the checks that the block is gone.
        StartUp startUp;
        ASSERT_TRUE(startUp.Run({ QStringLiteral("vexaplan"), model, m_key }));
        Vexa::MainWindow* window = startUp.GetMainWindow();
        const qint64 windowId = static_cast<qint64>(window->winId());
        // The study may appear only after Run returns, so the event loop is kept turning for up to
        // a minute.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->GetStudy() != nullptr; }, 60000));
        EXPECT_EQ(ReadFromAnotherProcess(m_key), Expected(windowId, 2));

        window->GetStudy()->Modified();
        EXPECT_EQ(ReadFromAnotherProcess(m_key), Expected(windowId, 0)) << "an edit";
        window->SaveStudyActionTriggered();
        EXPECT_EQ(ReadFromAnotherProcess(m_key), Expected(windowId, 1)) << "save chosen";
    }
    EXPECT_EQ(Settings::Instance().SharedMemory, nullptr);
    EXPECT_EQ(ReadFromAnotherProcess(m_key), QString()) << "the block goes with the program";
    Settings::Instance().SetAllowOnly1Copy(true);
}

TEST_F(HandOverBlockTest, ABlockLeftByAKilledProgramDoesNotStopTheNextStart)
{
    const QString program = ZelkTest::StartedProgram::Built(QStringLiteral("vexaplan"));
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    const QString model = m_dir.FilePath(QStringLiteral("killed.qvr"));
    ASSERT_TRUE(ModelFileFixtures::WriteLabModelFile(model, ModelFileFixtures::Cube()));
    const QString config = m_dir.FilePath(QStringLiteral("config"));
    ASSERT_TRUE(ModelFileFixtures::WriteEnglishChosen(config));
    ZelkTest::StartedProgram started(m_dir.Path(), config);
    started.Set(QStringLiteral("ZELK_DOCUMENTS_DIR"), m_documents);
    ASSERT_TRUE(started.Start(program, { model, m_key }));
    // This process works out the log's path itself, which relies on both processes having the same
    // documents folder.
    const QString logPath = QString::fromStdWString(Zelk::Utils::GetLogFileName());
    const bool handedOver = QTest::qWaitFor([&] { return ZelkTest::ReadText(logPath).contains(QStringLiteral("WIN ID")); }, 90000);
    // Read before the kill: afterwards the reader would be the last one attached, and its
    // detaching would remove the segment the test needs.
    const QString seen = ReadFromAnotherProcess(m_key);
    const qint64 pid = started.ProcessId();
    started.Kill();
    // Asserted only after the kill, so a failed wait does not leave the program running.
    ASSERT_TRUE(handedOver) << ZelkTest::ReadText(logPath).toStdString();
    // Only the state half is compared, as the other process's window id is not known here.
    EXPECT_TRUE(seen.endsWith(QStringLiteral("0000000000000002"))) << seen.toStdString();
    EXPECT_EQ(BlockPermissions(m_key, pid), QStringList { QStringLiteral("600") }) << "the killed program's block is still there";

    // The orphaned segment still occupies this key, so Create has to get past it and write fresh
    // contents.
    std::unique_ptr<QSharedMemory> block = HandOverBlock::Create(m_key, 77);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(block->isAttached());
    EXPECT_EQ(ReadFromAnotherProcess(m_key), Expected(77, 2));
    Settings::Instance().SharedMemory = nullptr;
}

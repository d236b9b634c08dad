/*
 * Checks the stored list of server messages by changing it through one `MessageHistory` and
 * reading it back through another on the same path, or by writing the XML by hand and loading it.
 * The file is the link between two program runs: ids and skip flags pass through it, while the
 * marks of what was shown in a session do not. The fixture gives each test its own folder, so a
 * test starts without a file unless it writes one.
 */
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/MessageHistory.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QFile>

using Zelk::ApplicationSettings::MessageHistory;
using Zelk::ApplicationSettings::ServerMessage;

namespace {

class MessageHistoryTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a folder that does not exist.
    void SetUp() override { ASSERT_TRUE(m_dir.IsValid()); }
    std::wstring Path() const { return m_dir.FilePath(QStringLiteral("VexaplanMessages.xml")).toStdWString(); }
    // A file that cannot be opened reads as empty, so a missing file fails a comparison of
    // contents instead of stopping the test.
    QByteArray ReadFile() const
    {
        QFile file(QString::fromStdWString(Path()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteFile(const QByteArray& text) const
    {
        // Opening for writing alone truncates, so a shorter text leaves no tail of the previous
        // one.
        QFile file(QString::fromStdWString(Path()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static std::vector<int> Ids(const MessageHistory& history)
    {
        std::vector<int> ids;
        // Keeps the order of the records and their duplicates, since both are under test.
        for (const auto& record : history.GetRecords())
            ids.push_back(record.id);
        return ids;
    }

    ZelkTest::TempDir m_dir;
};

std::vector<ServerMessage> Messages(std::initializer_list<int> ids)
{
    std::vector<ServerMessage> messages;
    for (int id : ids)
        messages.push_back(ServerMessage { id, QStringLiteral("text %1").arg(id), QString(), QString() });
    return messages;
}

} // namespace

TEST_F(MessageHistoryTest, FirstUseMakesAnEmptyFile)
{
    MessageHistory history(Path());
    EXPECT_TRUE(history.GetRecords().empty());
    // No save was asked for: constructing the history on a missing file already writes it.
    EXPECT_EQ(ReadFile(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MessageHistory>\n <Messages/>\n</MessageHistory>\n"));
}

TEST_F(MessageHistoryTest, KeepsTheNewestFiftyMostRecentFirst)
{
    MessageHistory history(Path());
    for (int id = 1; id <= 50; ++id)
        history.AddMessage(id, false);
    ASSERT_EQ(history.GetRecords().size(), 50u);
    EXPECT_EQ(history.GetRecords().back().id, 1);
    history.AddMessage(51, false);
    ASSERT_EQ(history.GetRecords().size(), 50u);
    EXPECT_EQ(history.GetRecords().front().id, 51);
    EXPECT_EQ(history.GetRecords().back().id, 2) << "the 51st message drops the first";
    // Id 30 is among the fifty, so the call is ignored as a whole: the true passed here does not
    // reach the stored flag.
    history.AddMessage(30, true);
    EXPECT_FALSE(history.IsDontShowAgain(30)) << "a known id is not added again";

    // Reads the file while the first object is still alive, so its changes must have been written
    // as they were made.
    MessageHistory reread(Path());
    EXPECT_EQ(Ids(reread), Ids(history));
}

TEST_F(MessageHistoryTest, ASkippedMessageStaysHiddenAfterARestart)
{
    {
        MessageHistory history(Path());
        // Selecting also records: the three unknown ids become the three records counted below.
        const auto shown = history.SelectMessagesToShow(Messages({ 7, 8, 9 }));
        ASSERT_EQ(shown.size(), 3u);
        history.MarkShownInSession(8);
        history.SetDontShowAgain(8, true);
        history.SetDontShowAgain(99, true);
        EXPECT_EQ(history.GetRecords().size(), 3u) << "an unknown id changes nothing";
    }
    MessageHistory restarted(Path());
    EXPECT_FALSE(restarted.WasShownInSession(8)) << "shown ids are not stored";
    const auto shown = restarted.SelectMessagesToShow(Messages({ 7, 8, 9, 10 }));
    std::vector<int> ids;
    for (const auto& message : shown)
        ids.push_back(message.id);
    // 8 is held back by its stored flag, 7 and 9 are known but not skipped, and 10 is new, so it
    // is shown and recorded at the front.
    EXPECT_EQ(ids, (std::vector<int> { 7, 9, 10 }));
    EXPECT_EQ(restarted.GetRecords().front().id, 10);
}

TEST_F(MessageHistoryTest, FilesReadByTheRules)
{
    WriteFile(R"(<?xml version="1.0"?>
<Other>
 <Messages>
  <Msg id="4" skip="1"/>
  <Msg id="5" skip="true"/>
  <Msg id="0" skip="1"/>
  <Msg id="-2" skip="1"/>
  <Msg id="x" skip="1"/>
  <Note id="6" skip="1"/>
  <Msg id="7" skip="01"/>
  <Msg id="4" skip="0"/>
 </Messages>
</Other>)");
    MessageHistory history(Path());
    // The root's name does not matter. Ids 0, -2 and x are no positive numbers and Note is another
    // element, so those four drop out, while the second record of 4 is kept.
    EXPECT_EQ(Ids(history), (std::vector<int> { 4, 5, 7, 4 }));
    EXPECT_TRUE(history.IsDontShowAgain(4)) << "the first record of an id decides";
    EXPECT_FALSE(history.IsDontShowAgain(5)) << "only the number 1 sets the flag";
    // The flag is read as a number, so "01" counts as 1.
    EXPECT_TRUE(history.IsDontShowAgain(7));

    WriteFile("<MessageHistory><Messages><Msg id=\"12\" skip=\"1\"/></Messages></MessageHistory>");
    // Loading replaces the list in memory; the object does not notice a change of the file by
    // itself.
    ASSERT_TRUE(history.Load()) << "another copy's change is read again";
    EXPECT_TRUE(history.IsDontShowAgain(12));

    WriteFile("not xml at all");
    EXPECT_FALSE(history.Load());
    // A failed load also empties the list: id 12 from the load before is gone.
    EXPECT_TRUE(history.GetRecords().empty());
}

TEST_F(MessageHistoryTest, TheProgramsFileLiesBesideTheSettings)
{
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    // The default path is worked out from the documents folder in force, so the redirect has to
    // come before the question.
    settings.SetDocumentsDirectory(m_dir.Path().toStdWString());
    EXPECT_EQ(MessageHistory::GetDefaultFilePath(), settings.GetApplicationDataDirectory() + L"VexaplanMessages.xml");
    settings.SetDocumentsDirectory(std::wstring());
}

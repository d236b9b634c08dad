/*
 * Drives a pop-up that pages through server messages, with the history of dismissed ones kept in
 * an XML file. MessageHistory has to be set up before a widget is built, because the constructor
 * already filters its messages by that history. Ticking the box marks the current message, and
 * turning the page then drops it from the list. Pictures and links go through static hooks, which
 * the tests replace so that nothing is downloaded or opened.
 */
#include "zelk/applicationsettings/MessageHistory.h"
#include "zelk/components/window/MessageWidget.h"

#include "support/TempDir.h"

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "zelk/components/controls/ClickableLabel.h"

#include <gtest/gtest.h>

using Zelk::ApplicationSettings::MessageHistory;
using Zelk::ApplicationSettings::ServerMessage;
using Zelk::Components::MessageWidget;

namespace {

// The members are id, text, link and picture address, in this order. The id is part of the picture
// address, so a recorded fetch tells which message asked for it.
std::vector<ServerMessage> Messages(std::initializer_list<int> ids)
{
    std::vector<ServerMessage> messages;
    for (int id : ids)
        messages.push_back(ServerMessage { id, QStringLiteral("news %1").arg(id), QStringLiteral("more"),
            QStringLiteral("https://example.invalid/%1").arg(id) });
    return messages;
}

std::vector<int> Ids(const MessageWidget& widget)
{
    std::vector<int> ids;
    for (const ServerMessage& message : widget.GetMessages())
        ids.push_back(message.id);
    return ids;
}

// Pictures come from the test, never from the network.
class NoNetwork {
public:
    NoNetwork()
    {
        // The hook is static and keeps a pointer to this object, so the object has to outlive the
        // widgets that fetch through it. The destructor takes the hook out again.
        MessageWidget::SetPictureFetch([this](const QString& url, QImage* image) {
            fetched << url;
            *image = QImage(40, 20, QImage::Format_RGB32);
            image->fill(Qt::green);
            return true;
        });
    }
    ~NoNetwork() { MessageWidget::SetPictureFetch({}); }
    QStringList fetched;
};

} // namespace

TEST(MessageWidgetTest, MessagesAreShownUntilTheUserDismissesThem)
{
    NoNetwork network;
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    const std::wstring path = dir.FilePath(QStringLiteral("VexaplanMessages.xml")).toStdWString();
    MessageHistory::SetUp(path);
    {
        MessageWidget widget(Messages({ 1, 2, 3 }), nullptr);
        EXPECT_EQ(Ids(widget), (std::vector<int> { 1, 2, 3 }));
        EXPECT_TRUE(MessageHistory::Instance().WasShownInSession(1)) << "the first page is shown";
        widget.NextClickedSlot();
        auto* box = widget.findChild<QCheckBox*>();
        ASSERT_NE(box, nullptr);
        box->setChecked(true);
        EXPECT_TRUE(MessageHistory::Instance().IsDontShowAgain(2));
        // The tick was recorded at once, but message 2 leaves the list only now. Removing it moves
        // 3 from index 2 to index 1, and the current page has to point there.
        widget.NextClickedSlot();
        EXPECT_EQ(Ids(widget), (std::vector<int> { 1, 3 })) << "a ticked message goes when the page turns";
        EXPECT_EQ(widget.GetMessages()[static_cast<std::size_t>(widget.GetCurrentPage())].id, 3);
    }
    // The next start: a fresh history over the same file.
    MessageHistory::SetUp(dir.FilePath(QStringLiteral("other.xml")).toStdWString());
    // Going by way of another path means that this call changes the path instead of repeating the
    // one in use, so the marks have to come from the file.
    MessageHistory::SetUp(path);
    // Message 1 was shown before but not ticked, so it returns; being shown is not the same as
    // being dismissed.
    MessageWidget next(Messages({ 1, 2, 3, 4 }), nullptr);
    EXPECT_EQ(Ids(next), (std::vector<int> { 1, 3, 4 })) << "a skipped message stays hidden after a restart";

    MessageHistory::Instance().SetDontShowAgain(1, true);
    MessageHistory::Instance().SetDontShowAgain(3, true);
    MessageHistory::Instance().SetDontShowAgain(4, true);
    MessageWidget none(Messages({ 1, 3, 4 }), nullptr);
    EXPECT_TRUE(none.GetMessages().empty());
    // Run has to return by itself here, since nobody would close an opened pop-up.
    EXPECT_EQ(none.Run(), QDialog::Rejected) << "nothing left: the pop-up does not open";
}

TEST(MessageWidgetTest, OnlyWebLinksOpen)
{
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    MessageHistory::SetUp(dir.FilePath(QStringLiteral("VexaplanMessages.xml")).toStdWString());
    NoNetwork network;
    QList<QUrl> opened;
    MessageWidget::SetLinkOpener([&opened](const QUrl& link) {
        opened << link;
        return true;
    });
    // The rows include a scheme in mixed case and a plain path without any scheme.
    const struct {
        const char* href;
        bool opens;
    } rows[] = {
        { "https://example.com/news", true },
        { "http://example.com/news", true },
        { "file:///etc/passwd", false },
        { "javascript:alert(1)", false },
        { "JavaScript:alert(1)", false },
        { "/home/user/run.sh", false },
        { "vbscript:msgbox", false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.href);
        opened.clear();
        MessageWidget widget({ ServerMessage { 40, QStringLiteral("text"), QLatin1String(row.href), QString() } }, nullptr);
        QTest::mouseClick(widget.GetTextLabel(), Qt::LeftButton);
        // Both clicks are counted together: a web link may open once, so the right click must add
        // nothing.
        QTest::mouseClick(widget.GetTextLabel(), Qt::RightButton);
        ASSERT_EQ(opened.size(), row.opens ? 1 : 0);
        if (row.opens) {
            EXPECT_EQ(opened.front(), QUrl(QLatin1String(row.href)));
        }
    }
    // The opener refers to the local list, so it is removed before that list goes out of scope.
    MessageWidget::SetLinkOpener({});
}

TEST(MessageWidgetTest, ButtonsFollowThePage)
{
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    MessageHistory::SetUp(dir.FilePath(QStringLiteral("VexaplanMessages.xml")).toStdWString());
    NoNetwork network;
    {
        MessageWidget one(Messages({ 1 }), nullptr);
        // The widget itself is not shown, so isVisible would be false for each button. isVisibleTo
        // tells whether the button would appear along with its parent.
        EXPECT_FALSE(one.GetPreviousButton()->isVisibleTo(&one));
        EXPECT_FALSE(one.GetNextButton()->isVisibleTo(&one));
        EXPECT_TRUE(one.GetCloseButton()->isEnabled());
        EXPECT_EQ(network.fetched, QStringList { QStringLiteral("https://example.invalid/1") });
    }
    MessageWidget three(Messages({ 11, 12, 13 }), nullptr);
    EXPECT_TRUE(three.GetNextButton()->isVisibleTo(&three));
    EXPECT_FALSE(three.GetPreviousButton()->isEnabled());
    // Close stays disabled until the last page: with three messages it takes two steps, while a
    // single message can be closed at once.
    EXPECT_FALSE(three.GetCloseButton()->isEnabled());
    three.NextClickedSlot();
    EXPECT_FALSE(three.GetCloseButton()->isEnabled());
    three.NextClickedSlot();
    EXPECT_TRUE(three.GetCloseButton()->isEnabled());
    EXPECT_FALSE(three.GetNextButton()->isEnabled());

    // Ticked on the first page: Next shows the former second page as the first one.
    MessageWidget again(Messages({ 21, 22, 23 }), nullptr);
    again.findChild<QCheckBox*>()->setChecked(true);
    // Removing 21 moves 22 to index 0, so the index must stay at 0 instead of advancing, which
    // would skip 22.
    again.NextClickedSlot();
    EXPECT_EQ(Ids(again), (std::vector<int> { 22, 23 }));
    EXPECT_EQ(again.GetCurrentPage(), 0);
    EXPECT_FALSE(again.GetPreviousButton()->isEnabled());
}

TEST(MessageWidgetTest, PicturesFitEightyPercentOfTheScreen)
{
    // The limit is 80 percent of each screen side, here 1536 x 864, and one factor scales both
    // sides. 4000 x 1000 is too wide: 1536 / 4000 = 0.384 gives a height of 384. 1000 x 2000 is
    // too tall: 864 / 2000 = 0.432 gives a width of 432. Smaller pictures are not enlarged, and a
    // zero side gives 0 x 0.
    EXPECT_EQ(MessageWidget::FitPictureSize(QSize(4000, 1000), QSize(1920, 1080)), QSize(1536, 384));
    EXPECT_EQ(MessageWidget::FitPictureSize(QSize(400, 300), QSize(1920, 1080)), QSize(400, 300));
    EXPECT_EQ(MessageWidget::FitPictureSize(QSize(1000, 2000), QSize(1920, 1080)), QSize(432, 864));
    EXPECT_EQ(MessageWidget::FitPictureSize(QSize(10, 0), QSize(1920, 1080)), QSize(0, 0));
}

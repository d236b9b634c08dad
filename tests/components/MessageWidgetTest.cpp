/*
 * Follows server messages from first display to permanent dismissal. The widget takes a list of
 * messages, leaves out those the history marks as not to be shown again, and shows the rest page
 * by page. Ticking the box is recorded in the history at once, while the widget's own list shrinks
 * only when the page turns. The history is a shared instance bound to a file by SetUp, so SetUp
 * must run before a widget is made.
 */
#include "zelk/applicationsettings/MessageHistory.h"
#include "zelk/components/MessageWidget.h"

#include "support/TempDir.h"

#include <QCheckBox>

#include <gtest/gtest.h>

using Zelk::ApplicationSettings::MessageHistory;
using Zelk::ApplicationSettings::ServerMessage;
using Zelk::Components::MessageWidget;

namespace {

std::vector<ServerMessage> Messages(std::initializer_list<int> ids)
{
    std::vector<ServerMessage> messages;
    for (int id : ids)
        messages.push_back(ServerMessage { id, QStringLiteral("news %1").arg(id), QStringLiteral("more"),
            QStringLiteral("https://example.invalid/%1").arg(id) });
    return messages;
}

// Keeps the widget's order, so the comparisons check the sequence as well as the contents.
std::vector<int> Ids(const MessageWidget& widget)
{
    std::vector<int> ids;
    for (const ServerMessage& message : widget.GetMessages())
        ids.push_back(message.id);
    return ids;
}

} // namespace

TEST(MessageWidgetTest, MessagesAreShownUntilTheUserDismissesThem)
{
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    const std::wstring path = dir.FilePath(QStringLiteral("VexaplanMessages.xml")).toStdWString();
    MessageHistory::SetUp(path);
    {
        // The inner block destroys this widget before the history is set up anew.
        MessageWidget widget(Messages({ 1, 2, 3 }), nullptr);
        EXPECT_EQ(Ids(widget), (std::vector<int> { 1, 2, 3 }));
        EXPECT_TRUE(MessageHistory::Instance().WasShownInSession(1)) << "the first page is shown";
        widget.NextClickedSlot();
        auto* box = widget.findChild<QCheckBox*>();
        ASSERT_NE(box, nullptr);
        box->setChecked(true);
        EXPECT_TRUE(MessageHistory::Instance().IsDontShowAgain(2));
        // Message 2 is at position 1 of { 1, 2, 3 }. Removing it moves message 3 into that
        // position, so the page must not advance once more or message 3 would be skipped.
        widget.NextClickedSlot();
        EXPECT_EQ(Ids(widget), (std::vector<int> { 1, 3 })) << "a ticked message goes when the page turns";
        EXPECT_EQ(widget.GetMessages()[static_cast<std::size_t>(widget.GetCurrentPage())].id, 3);
    }
    // The next start: a fresh history over the same file.
    MessageHistory::SetUp(dir.FilePath(QStringLiteral("other.xml")).toStdWString());
    // Switching to another file and back makes the history read this one again, so the result
    // rests on what was written to disk.
    MessageHistory::SetUp(path);
    MessageWidget next(Messages({ 1, 2, 3, 4 }), nullptr);
    EXPECT_EQ(Ids(next), (std::vector<int> { 1, 3, 4 })) << "a skipped message stays hidden after a restart";

    MessageHistory::Instance().SetDontShowAgain(1, true);
    MessageHistory::Instance().SetDontShowAgain(3, true);
    MessageHistory::Instance().SetDontShowAgain(4, true);
    MessageWidget none(Messages({ 1, 3, 4 }), nullptr);
    EXPECT_TRUE(none.GetMessages().empty());
    // Run must return without waiting for the user; a pop-up that opened here would hold up the
    // test.
    EXPECT_EQ(none.Run(), QDialog::Rejected) << "nothing left: the pop-up does not open";
}

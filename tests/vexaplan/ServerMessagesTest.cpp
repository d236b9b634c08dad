/*
 * Runs JSON texts through StartUp::ParseServerMessages, comparing the ids that come back for whole
 * and malformed lists, then the link fields of single messages.
 */
#include "application/StartUp.h"

#include "zelk/applicationsettings/MessageHistory.h"

#include <gtest/gtest.h>

using Vexa::StartUp;

TEST(ServerMessagesTest, TheServersListIsReadByTheRules)
{
    struct Row {
        const char* name;
        const char* json;
        std::vector<int> ids;
    };
    // An object with nothing but an id still counts, so the first row expects 1, 2, 3.
    const Row rows[] = {
        { "three objects", R"([{"id":1,"message":"a","href":"h","url":"u"},{"id":2,"message":"b"},{"id":3}])", { 1, 2, 3 } },
        { "an element that is no object is skipped", R"([7,{"id":4}])", { 4 } },
        { "no array", R"({"id":1})", {} },
        { "not JSON", "id=1", {} },
        { "empty array", "[]", {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto messages = StartUp::ParseServerMessages(QByteArray(row.json));
        // Comparing whole vectors checks number and order too; a text that yields no message must
        // leave this empty.
        std::vector<int> ids;
        for (const auto& message : messages)
            ids.push_back(message.id);
        EXPECT_EQ(ids, row.ids);
    }
    const auto messages = StartUp::ParseServerMessages(R"([{"id":1,"message":"a","href":"h","url":"u"},{"id":2,"message":"b"}])");
    // Stops here on a wrong count, since the indexing below would run past the end.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].href, "h");
    EXPECT_EQ(messages[0].url, "u");
    EXPECT_TRUE(messages[1].href.isEmpty()) << "a missing member is empty";
}

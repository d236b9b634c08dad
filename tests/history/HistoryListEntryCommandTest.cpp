// The list entry's undo: a removed entry goes back to its old place, an added one comes out, a
// state copy swaps, and a place the list no longer reaches appends.
#include "zelk/history/HistoryListEntryCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Zelk::History::HistoryListEntryCommand;

namespace {

struct Entry {
    int value = 0;
};
using List = std::vector<std::shared_ptr<Entry>>;

// The smallest usable command: it supplies the list and leaves the other two hooks empty. The base
// constructor gets the list as an argument because a virtual call made there could not reach this
// GetList, and m_list is not yet bound at that time.
class EntryCommand : public HistoryListEntryCommand<Entry> {
public:
    EntryCommand(Zelk::History::Kind kind, std::shared_ptr<Entry> entry, List& list)
        : HistoryListEntryCommand(nullptr, kind, std::move(entry), list)
        , m_list(list)
    {
    }
    void Prepare() override { }
    void Finish() override { }

private:
    List& GetList() override { return m_list; }

    List& m_list;
};

// Each entry's value is its starting position, so the values read later show the order directly.
List MakeList(int count)
{
    List list;
    for (int i = 0; i < count; ++i)
        list.push_back(std::make_shared<Entry>(Entry { i }));
    return list;
}

std::vector<int> Values(const List& list)
{
    std::vector<int> values;
    for (const auto& entry : list)
        values.push_back(entry->value);
    return values;
}

} // namespace

TEST(HistoryListEntryCommand, RemovedEntryGoesBackToItsPlaceAndOutAgain)
{
    List list = MakeList(4);
    const std::shared_ptr<Entry> second = list[1];
    // Built before the erase, while the entry's place, 1, can still be found in the list. Each
    // swap then turns the kind into its opposite, which makes the next swap undo this one.
    EntryCommand command(Zelk::History::kRemoved, second, list);
    list.erase(list.begin() + 1);
    command.SwapState();
    EXPECT_EQ(Values(list), (std::vector<int> { 0, 1, 2, 3 }));
    EXPECT_EQ(list[1], second);
    EXPECT_EQ(command.GetKind(), Zelk::History::kAdded);
    command.SwapState();
    EXPECT_EQ(Values(list), (std::vector<int> { 0, 2, 3 }));
    EXPECT_EQ(command.GetKind(), Zelk::History::kRemoved);
}

TEST(HistoryListEntryCommand, AddedEntryComesOutAndBackAtItsPlace)
{
    List list = MakeList(3);
    EntryCommand command(Zelk::History::kAdded, list[1], list);
    command.SwapState();
    EXPECT_EQ(Values(list), (std::vector<int> { 0, 2 }));
    command.SwapState();
    EXPECT_EQ(Values(list), (std::vector<int> { 0, 1, 2 }));
}

TEST(HistoryListEntryCommand, PlaceBeyondTheShortenedListAppends)
{
    List list = MakeList(4);
    const std::shared_ptr<Entry> last = list[3];
    EntryCommand command(Zelk::History::kRemoved, last, list);
    // The command remembers place 3, but only two entries are left, so the entry goes to the end.
    list.resize(2);
    command.SwapState();
    EXPECT_EQ(Values(list), (std::vector<int> { 0, 1, 3 }));
}

TEST(HistoryListEntryCommand, StateCopySwapsWithTheLiveEntry)
{
    List list = MakeList(2);
    // The copy holds 0 and is exchanged with the live 7. The entry itself stays in the list, so
    // the size does not change.
    EntryCommand command(Zelk::History::kState, list[0], list);
    list[0]->value = 7;
    command.SwapState();
    EXPECT_EQ(list[0]->value, 0);
    command.SwapState();
    EXPECT_EQ(list[0]->value, 7);
    EXPECT_EQ(list.size(), 2u);
}

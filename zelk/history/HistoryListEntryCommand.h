#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/history/HistoryListEntry.h"

#include <memory>
#include <utility>
#include <vector>

namespace Zelk::History {

// The undo of an entry of a list of shared pointers. Kind 0 keeps a copy of the entry and
// exchanges it with the live one. Kind 1 holds an entry taken out of the list: undo puts it back at
// its old place and the command becomes kind 2. Kind 2 holds one just added: undo takes it out
// again and the command becomes kind 1. The command of a list names the list and tells of the
// change.
template <class Item>
class HistoryListEntryCommand : public HistoryCommand {
public:
    enum Kind { State = 0, Removed = 1, Added = 2 };
    using List = std::vector<std::shared_ptr<Item>>;

    void SwapState() override
    {
        if (m_kind == State) {
            SwapEntry(*m_entry, m_stored);
            return;
        }
        List& list = GetList();
        if (m_kind == Removed) {
            PutBackListEntry(list, m_entry, m_index);
            m_kind = Added;
        } else {
            m_index = TakeOutListEntry(list, m_entry.get());
            m_kind = Removed;
        }
    }
    void Discard() override { }

    int GetKind() const { return m_kind; }

protected:
    // Copies the entry now. Kind 1 is made before the entry leaves the list, kind 2 after it
    // joined, so each finds its place.
    HistoryListEntryCommand(HistorySet* set, int kind, std::shared_ptr<Item> entry, const List& list)
        : HistoryCommand(set)
        , m_kind(kind)
        , m_entry(std::move(entry))
        , m_stored(*m_entry)
    {
        if (m_kind == Removed)
            m_index = FindListEntry(list, m_entry.get());
    }

    virtual List& GetList() = 0;
    // Kind 0's exchange; an entry with fields that stay overrides it.
    virtual void SwapEntry(Item& live, Item& stored) { std::swap(live, stored); }

private:
    int m_kind;
    std::shared_ptr<Item> m_entry;
    Item m_stored;
    // Place in the list while the entry is out of it; -1 appends.
    int m_index = -1;
};

} // namespace Zelk::History

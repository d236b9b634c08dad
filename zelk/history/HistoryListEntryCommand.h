#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/history/HistoryKind.h"
#include "zelk/history/HistoryListEntry.h"

#include <memory>
#include <utility>
#include <vector>

namespace Zelk::History {

// The undo of an entry of a list of shared pointers. kState keeps a copy of the entry and
// exchanges it with the live one. kRemoved holds an entry taken out of the list: undo puts it back
// at its old place and the command becomes kAdded. kAdded holds one just added: undo takes it out
// again and the command becomes kRemoved. The command of a list names the list and tells of the
// change.
template <class Item>
class HistoryListEntryCommand : public HistoryCommand {
public:
    using List = std::vector<std::shared_ptr<Item>>;

    void SwapState() override
    {
        if (m_kind == kState) {
            SwapEntry(*m_entry, m_stored);
            return;
        }
        List& list = GetList();
        if (m_kind == kRemoved) {
            PutBackListEntry(list, m_entry, m_index);
            m_kind = kAdded;
        } else {
            m_index = TakeOutListEntry(list, m_entry.get());
            m_kind = kRemoved;
        }
    }
    void Discard() override { }

    Kind GetKind() const { return m_kind; }

protected:
    // Copies the entry now. kRemoved is made before the entry leaves the list, kAdded after it
    // joined, so each finds its place.
    HistoryListEntryCommand(HistorySet* set, Kind kind, std::shared_ptr<Item> entry, const List& list)
        : HistoryCommand(set)
        , m_kind(kind)
        , m_entry(std::move(entry))
        , m_stored(*m_entry)
    {
        if (m_kind == kRemoved)
            m_index = FindListEntry(list, m_entry.get());
    }

    virtual List& GetList() = 0;
    // Kind 0's exchange; an entry with fields that stay overrides it.
    virtual void SwapEntry(Item& live, Item& stored) { std::swap(live, stored); }

private:
    Kind m_kind;
    std::shared_ptr<Item> m_entry;
    Item m_stored;
    // Place in the list while the entry is out of it; -1 appends.
    int m_index = -1;
};

} // namespace Zelk::History

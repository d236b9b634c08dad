#pragma once

#include <cstddef>

namespace Zelk::History {

// The list side of the add/remove undo commands, whose entries are shared pointers in a scene list.

// The entry's place in the list, or -1.
template <class List, class Item>
int FindListEntry(const List& list, const Item* item)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == item)
            return static_cast<int>(i);
    return -1;
}

// Puts the entry back at its old place; a place the list no longer reaches appends it.
template <class List, class Pointer>
void PutBackListEntry(List& list, const Pointer& entry, int index)
{
    const bool inRange = index >= 0 && static_cast<std::size_t>(index) <= list.size();
    list.insert(inRange ? list.begin() + index : list.end(), entry);
}

// Takes the entry out and returns the place it had, or -1 when it was not in the list.
template <class List, class Item>
int TakeOutListEntry(List& list, const Item* item)
{
    const int index = FindListEntry(list, item);
    if (index >= 0)
        list.erase(list.begin() + index);
    return index;
}

} // namespace Zelk::History

#pragma once
// A small map from handles to pointers, on the C heap: the layer's tables
// hold a few dozen entries at most, so a linear search is all they need.
// It hands out values, never places inside it: an insertion may move them.
//
// Only for static storage, and never destroyed: it has nothing to do at
// exit, so a call from another static's destructor then still finds it
// whole, and the system takes its memory back with the process.

#include "platform/checked_allocation.h"

#include <cstddef>

template <class Handle, class Value> class HandleTable {
public:
    constexpr HandleTable() = default;
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    // The value of handle, or null.
    Value Find(Handle handle) const {
        const Entry* entry = Locate(handle);
        return entry ? entry->value : nullptr;
    }

    // Gives handle the value, in place of any it had.
    void Insert(Handle handle, Value value) {
        if (Entry* entry = Locate(handle)) {
            entry->value = value;
            return;
        }
        if (m_count == m_capacity) {
            const std::size_t capacity = m_capacity ? 2 * m_capacity : 16;
            m_entries = static_cast<Entry*>(CheckedRealloc(m_entries, capacity * sizeof(Entry)));
            m_capacity = capacity;
        }
        m_entries[m_count++] = Entry{handle, value};
    }

    void Erase(Handle handle) {
        if (Entry* entry = Locate(handle))
            *entry = m_entries[--m_count];
    }

    // Calls visit with each value and empties the table.
    template <class Visit> void Clear(Visit visit) {
        for (std::size_t i = 0; i < m_count; ++i)
            visit(m_entries[i].value);
        m_count = 0;
    }

private:
    struct Entry {
        Handle handle;
        Value value;
    };

    Entry* Locate(Handle handle) const {
        for (std::size_t i = 0; i < m_count; ++i)
            if (m_entries[i].handle == handle)
                return &m_entries[i];
        return nullptr;
    }

    Entry* m_entries = nullptr;
    std::size_t m_count = 0;
    std::size_t m_capacity = 0;
};

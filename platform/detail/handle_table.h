#pragma once
// A small map from handles to pointers, on the C heap: the layer's tables
// hold a few dozen entries at most, so a linear search is all they need.

#include <cstddef>
#include <cstdlib>

template <class Handle, class Value> class HandleTable {
public:
    HandleTable() = default;
    ~HandleTable() { std::free(m_entries); }
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    // The value of handle, or null.
    Value Find(Handle handle) const {
        const Entry* entry = Locate(handle);
        return entry ? entry->value : nullptr;
    }

    // The value of handle, made null when the handle was not there.
    Value& operator[](Handle handle) {
        if (Entry* entry = Locate(handle))
            return entry->value;
        if (m_count == m_capacity) {
            const std::size_t capacity = m_capacity ? 2 * m_capacity : 16;
            // Like operator new, the program ends when memory runs out.
            auto* entries = static_cast<Entry*>(std::realloc(m_entries, capacity * sizeof(Entry)));
            if (!entries)
                std::abort();
            m_entries = entries;
            m_capacity = capacity;
        }
        m_entries[m_count] = Entry{handle, nullptr};
        return m_entries[m_count++].value;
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

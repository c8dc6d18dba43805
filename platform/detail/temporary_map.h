#pragma once
// Temporary wrappers for handles that no layer object holds (FromHandle).
// They own nothing; the outermost modal loop deletes them all when it is
// idle, which no handler can outlive.
//
// A map is a static, never destroyed, as its table is (handle_table.h): the
// list of maps keeps it from its making to the end of the process.

#include "platform/detail/handle_table.h"

#include <type_traits>

class TemporaryMapBase {
public:
    // Deletes the temporary wrappers of every kind.
    static void DeleteAll();

protected:
    // clear deletes the wrappers of the map it is given. (A function, not a
    // pure virtual member: cmake/ProductCode.cmake.)
    explicit TemporaryMapBase(void (*clear)(TemporaryMapBase&));

private:
    void (*m_clear)(TemporaryMapBase&);
    TemporaryMapBase* m_next;
};

// One wrapper per handle value; field is the wrapper's handle member, which
// is emptied before a wrapper is deleted so that it releases nothing.
template <class Wrapper, class Handle> class TemporaryMap : public TemporaryMapBase {
public:
    explicit TemporaryMap(Handle Wrapper::*field)
        : TemporaryMapBase([](TemporaryMapBase& map) { static_cast<TemporaryMap&>(map).Clear(); }),
          m_field(field) {
        static_assert(std::is_trivially_destructible_v<TemporaryMap>, "never destroyed");
    }

    // The wrapper of handle, made on first request; null for a null handle.
    // Making one may wrap other handles of this map.
    Wrapper* Wrap(Handle handle) {
        if (!handle)
            return nullptr;
        if (Wrapper* known = m_wrappers.Find(handle))
            return known;
        auto* wrapper = new Wrapper;
        wrapper->*m_field = handle;
        m_wrappers.Insert(handle, wrapper);
        return wrapper;
    }

private:
    void Clear() {
        m_wrappers.Clear([this](Wrapper* wrapper) {
            wrapper->*m_field = nullptr;
            delete wrapper;
        });
    }

    Handle Wrapper::*m_field;
    HandleTable<Handle, Wrapper*> m_wrappers;
};

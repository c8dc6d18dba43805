#pragma once
// Temporary wrappers for handles that no layer object holds (FromHandle).
// They own nothing; the outermost modal loop deletes them all when it is
// idle, which no handler can outlive.

#include <map>
#include <memory>

class TemporaryMapBase {
public:
    // Deletes the temporary wrappers of every kind.
    static void DeleteAll();

protected:
    TemporaryMapBase();
    ~TemporaryMapBase();
    virtual void Clear() = 0;

private:
    TemporaryMapBase* m_next;
};

// One wrapper per handle value; field is the wrapper's handle member, which
// is emptied before a wrapper is deleted so that it releases nothing.
template <class Wrapper, class Handle> class TemporaryMap : public TemporaryMapBase {
public:
    explicit TemporaryMap(Handle Wrapper::*field) : m_field(field) {}
    ~TemporaryMap() { TemporaryMap::Clear(); }

    Wrapper* Wrap(Handle handle) {
        if (!handle)
            return nullptr;
        std::unique_ptr<Wrapper>& wrapper = m_wrappers[handle];
        if (!wrapper) {
            wrapper = std::make_unique<Wrapper>();
            (*wrapper).*m_field = handle;
        }
        return wrapper.get();
    }

private:
    void Clear() override {
        for (auto& entry : m_wrappers)
            (*entry.second).*m_field = nullptr;
        m_wrappers.clear();
    }

    Handle Wrapper::*m_field;
    std::map<Handle, std::unique_ptr<Wrapper>> m_wrappers;
};

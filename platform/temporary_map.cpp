#include "platform/detail/temporary_map.h"

namespace {
// Plain pointer, never destroyed: maps unlink themselves at exit in any order.
TemporaryMapBase* firstMap = nullptr;
} // namespace

TemporaryMapBase::TemporaryMapBase(void (*clear)(TemporaryMapBase&))
    : m_clear(clear), m_next(firstMap) {
    firstMap = this;
}

TemporaryMapBase::~TemporaryMapBase() {
    for (TemporaryMapBase** link = &firstMap; *link; link = &(*link)->m_next) {
        if (*link == this) {
            *link = m_next;
            break;
        }
    }
}

void TemporaryMapBase::DeleteAll() {
    for (TemporaryMapBase* map = firstMap; map; map = map->m_next)
        map->m_clear(*map);
}

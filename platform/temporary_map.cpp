/*
 * Each map links itself at the head of one global list when constructed, so DeleteAll reaches
 * every map through its own clear function.
 */
#include "platform/detail/temporary_map.h"

namespace {
TemporaryMapBase* firstMap = nullptr;
} // namespace

TemporaryMapBase::TemporaryMapBase(void (*clear)(TemporaryMapBase&))
    : m_clear(clear), m_next(firstMap) {
    firstMap = this;
}

void TemporaryMapBase::DeleteAll() {
    for (TemporaryMapBase* map = firstMap; map; map = map->m_next)
        map->m_clear(*map);
}

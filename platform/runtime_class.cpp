/*
 * Defines the root class record, whose null base ends every chain.
 */
#include "platform/runtime_class.h"

const CRuntimeClass CObject::classCObject = {"CObject", nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const {
    return RUNTIME_CLASS(CObject);
}

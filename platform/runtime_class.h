#pragma once
// Run-time class information: a class's name and its base, readable through
// any object of the family.

#include <windows.h>

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    const CRuntimeClass* m_pBaseClass; // null for CObject
};

#define RUNTIME_CLASS(className) (&className::class##className)

// In the class body. Leaves the following declarations public.
#define DECLARE_DYNAMIC(className)                                                                 \
public:                                                                                            \
    static const CRuntimeClass class##className;                                                   \
    const CRuntimeClass* GetRuntimeClass() const override;

// In one source file.
#define IMPLEMENT_DYNAMIC(className, baseClassName)                                                \
    const CRuntimeClass className::class##className = {#className, RUNTIME_CLASS(baseClassName)};  \
    const CRuntimeClass* className::GetRuntimeClass() const {                                      \
        return RUNTIME_CLASS(className);                                                           \
    }

// Common base of the classes that carry run-time class information.
class CObject {
public:
    static const CRuntimeClass classCObject;

    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;

    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

protected:
    CObject() = default;
};

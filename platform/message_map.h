#pragma once
// Message maps: each class that handles messages declares a static table of
// entries (in declaration order) and names its base class's table. Dispatch
// searches the object's own table, then its base's, and so on; when no entry
// takes the message, the window's default processing runs (CWnd::Default).
//
//   class CMyDlg : public CDialog {
//       void OnPaint();
//       void OnApply();
//       DECLARE_MESSAGE_MAP()
//   };
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//       ON_WM_PAINT()
//       ON_BN_CLICKED(1001, &CMyDlg::OnApply)
//   END_MESSAGE_MAP()
//
// Handlers are called with their declared types: an entry whose handler has
// another signature than the one its macro names does not compile.

#include <windows.h>

#include <type_traits>

class CCmdTarget;

// The single entry under which every control-colour request (WM_CTLCOLORMSGBOX
// to WM_CTLCOLORSTATIC) is dispatched; the handler learns the control type as
// nCtlColor, 0 (CTLCOLOR_MSGBOX) to 6 (CTLCOLOR_STATIC).
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019
#endif

// Calls a handler on the object; message is the message as received (for a
// control-colour request, the original WM_CTLCOLORxxx).
using MessageThunk = LRESULT (*)(CCmdTarget& target, UINT message, WPARAM wParam, LPARAM lParam);

struct MessageMapEntry {
    UINT message;         // 0 ends the table
    UINT notifyCode;      // WM_COMMAND only: the notification code (HIWORD of wParam)
    UINT firstId, lastId; // WM_COMMAND only: the control or command id range
    MessageThunk thunk;
};

struct MessageMap {
    const MessageMap* (*base)(); // null for the root of the chain
    const MessageMapEntry* entries;
};

// Calls a member of T with exactly the Signature that the entry promises.
template <class T, class Signature> struct MessageHandler;
template <class T, class R, class... Params> struct MessageHandler<T, R(Params...)> {
    static R Call(CCmdTarget& target, R (T::*handler)(Params...), Params... args) {
        return (static_cast<T&>(target).*handler)(args...);
    }
};

// In the class body. Leaves the following declarations protected.
#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const MessageMap* GetThisMessageMap();                                                  \
    const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const MessageMap* theClass::GetMessageMap() const {                                            \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const MessageMap* theClass::GetThisMessageMap() {                                              \
        using ThisClass = theClass;                                                                \
        using TheBaseClass = baseClass;                                                            \
        static const MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                                          \
    { 0, 0, 0, 0, nullptr }                                                                        \
    }                                                                                              \
    ;                                                                                              \
    static_assert(std::is_base_of<TheBaseClass, ThisClass>::value,                                 \
                  "BEGIN_MESSAGE_MAP names a class that is not the base");                         \
    static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries};                     \
    return &map;                                                                                   \
    }

#define MESSAGE_MAP_ENTRY_(message, code, first, last, ...)                                        \
    {message, code, first, last,                                                                   \
     [](CCmdTarget& target_, UINT message_, WPARAM wParam_, LPARAM lParam_) -> LRESULT {           \
         (void)message_;                                                                           \
         (void)wParam_;                                                                            \
         (void)lParam_;                                                                            \
         __VA_ARGS__                                                                               \
     }},

// void OnSysCommand(UINT nID, LPARAM lParam)
#define ON_WM_SYSCOMMAND()                                                                         \
    MESSAGE_MAP_ENTRY_(WM_SYSCOMMAND, 0, 0, 0,                                                     \
                       MessageHandler<ThisClass, void(UINT, LPARAM)>::Call(                        \
                           target_, &ThisClass::OnSysCommand, UINT(wParam_), lParam_);             \
                       return 0;)

// void OnPaint()
#define ON_WM_PAINT()                                                                              \
    MESSAGE_MAP_ENTRY_(WM_PAINT, 0, 0, 0,                                                          \
                       MessageHandler<ThisClass, void()>::Call(target_, &ThisClass::OnPaint);      \
                       return 0;)

// HCURSOR OnQueryDragIcon()
#define ON_WM_QUERYDRAGICON()                                                                      \
    MESSAGE_MAP_ENTRY_(WM_QUERYDRAGICON, 0, 0, 0,                                                  \
                       return LRESULT(MessageHandler<ThisClass, HCURSOR()>::Call(                  \
                           target_, &ThisClass::OnQueryDragIcon));)

// int OnCreate(LPCREATESTRUCT): -1 refuses the creation
#define ON_WM_CREATE()                                                                             \
    MESSAGE_MAP_ENTRY_(WM_CREATE, 0, 0, 0,                                                         \
                       return LRESULT(MessageHandler<ThisClass, int(LPCREATESTRUCT)>::Call(        \
                           target_, &ThisClass::OnCreate, LPCREATESTRUCT(lParam_)));)

// void OnDestroy()
#define ON_WM_DESTROY()                                                                            \
    MESSAGE_MAP_ENTRY_(WM_DESTROY, 0, 0, 0,                                                        \
                       MessageHandler<ThisClass, void()>::Call(target_, &ThisClass::OnDestroy);    \
                       return 0;)

// BOOL OnEraseBkgnd(CDC* pDC): TRUE when the background is erased
#define ON_WM_ERASEBKGND()                                                                         \
    MESSAGE_MAP_ENTRY_(WM_ERASEBKGND, 0, 0, 0,                                                     \
                       return LRESULT(MessageHandler<ThisClass, BOOL(CDC*)>::Call(                 \
                           target_, &ThisClass::OnEraseBkgnd, CDC::FromHandle(HDC(wParam_))));)

// HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor), for every
// control-colour request
#define ON_WM_CTLCOLOR()                                                                           \
    MESSAGE_MAP_ENTRY_(WM_CTLCOLOR, 0, 0, 0,                                                       \
                       return LRESULT(MessageHandler<ThisClass, HBRUSH(CDC*, CWnd*, UINT)>::Call(  \
                           target_, &ThisClass::OnCtlColor, CDC::FromHandle(HDC(wParam_)),         \
                           CWnd::FromHandle(HWND(lParam_)), message_ - WM_CTLCOLORMSGBOX));)

// BOOL OnQueryNewPalette(): TRUE when the palette was realised
#define ON_WM_QUERYNEWPALETTE()                                                                    \
    MESSAGE_MAP_ENTRY_(WM_QUERYNEWPALETTE, 0, 0, 0,                                                \
                       return LRESULT(MessageHandler<ThisClass, BOOL()>::Call(                     \
                           target_, &ThisClass::OnQueryNewPalette));)

// void OnPaletteChanged(CWnd* pFocusWnd)
#define ON_WM_PALETTECHANGED()                                                                     \
    MESSAGE_MAP_ENTRY_(                                                                            \
        WM_PALETTECHANGED, 0, 0, 0,                                                                \
        MessageHandler<ThisClass, void(CWnd*)>::Call(target_, &ThisClass::OnPaletteChanged,        \
                                                     CWnd::FromHandle(HWND(wParam_)));             \
        return 0;)

// void handler(), for a menu or accelerator command or a button click with this id
#define ON_COMMAND(id, memberFxn)                                                                  \
    MESSAGE_MAP_ENTRY_(WM_COMMAND, 0, id, id,                                                      \
                       MessageHandler<ThisClass, void()>::Call(target_, memberFxn);                \
                       return 0;)

// void handler(), for BN_CLICKED from button id
#define ON_BN_CLICKED(id, memberFxn)                                                               \
    MESSAGE_MAP_ENTRY_(WM_COMMAND, BN_CLICKED, id, id,                                             \
                       MessageHandler<ThisClass, void()>::Call(target_, memberFxn);                \
                       return 0;)

// LRESULT handler(WPARAM, LPARAM), for any message, typically a private one
#define ON_MESSAGE(message, memberFxn)                                                             \
    MESSAGE_MAP_ENTRY_(message, 0, 0, 0,                                                           \
                       return MessageHandler<ThisClass, LRESULT(WPARAM, LPARAM)>::Call(            \
                           target_, memberFxn, wParam_, lParam_);)

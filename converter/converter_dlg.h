#pragma once
// The converter: the program's main window. It hides itself at its first
// paint, so the program starts as a tray icon; the icon's menu and clicks
// show it again. It hides (at that paint, or on "Cerrar") only while the
// shell holds the icon. The amount field's text is the only state of a conversion.

#include "imaging/background_dialog.h"
#include "platform/bitmap_button.h"
#include "tray/system_tray.h"

// System-menu command of the About item.
constexpr UINT IDM_ABOUTBOX = 0x0010;
// How the tray icon reports mouse events to the converter.
constexpr UINT WM_ICON_NOTIFY = WM_USER + 10;

class CConverterDlg : public CBackgroundDialog {
public:
    explicit CConverterDlg(CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnLink();
    LRESULT OnTrayNotification(WPARAM wParam, LPARAM lParam);
    int OnCreate(LPCREATESTRUCT createStruct);
    void OnEurosToPesetas();
    void OnPesetasToEuros();
    void OnClear();
    void OnCloseButton();
    void OnDestroy();
    void OnRate();

    DECLARE_MESSAGE_MAP()

private:
    CWnd* AmountField() const;
    void ClearAmountField();
    void ShowAboutBox();

    CSystemTray m_tray;
    HICON m_hIcon; // shared resource icon: never destroyed
    CBitmapButton m_btnToPesetas;
    CBitmapButton m_btnToEuros;
    CBitmapButton m_btnClear;
    CBitmapButton m_btnRate;
    CBitmapButton m_btnClose;
    CBitmapButton m_btnLink;
};

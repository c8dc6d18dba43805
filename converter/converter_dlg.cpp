#include "converter/converter_dlg.h"

#include "controls/converter_buttons.h"
#include "controls/url_launcher.h"
#include "converter/about_box.h"
#include "converter/rate.h"
#include "converter/rate_dlg.h"
#include "platform/app.h"
#include "portal.h"
#include "resource.h"

namespace {

const char kTrayTip[] = "Monetrix de VELTRANO";

// Set by the first paint while not minimised; never reset.
int firstPaintDone = 0;

} // namespace

CConverterDlg::CConverterDlg(CWnd* parent) : CBackgroundDialog(IDD_CONVERTER, parent) {
    LPCSTR iconName = MAKEINTRESOURCEA(IDR_MAINFRAME);
    m_hIcon = LoadIconA(AfxFindResourceHandle(iconName, RT_GROUP_ICON), iconName);
}

void CConverterDlg::DoDataExchange(CDataExchange* exchange) {
    CBackgroundDialog::DoDataExchange(exchange);
}

BOOL CConverterDlg::OnInitDialog() {
    CBackgroundDialog::OnInitDialog();

    if (CMenu* systemMenu = GetSystemMenu(FALSE)) {
        CString aboutItem;
        aboutItem.LoadStringA(IDS_ABOUTBOX);
        if (!aboutItem.IsEmpty()) {
            systemMenu->AppendMenuA(MF_SEPARATOR);
            systemMenu->AppendMenuA(MF_STRING, IDM_ABOUTBOX, aboutItem);
        }
    }

    SendMessageA(WM_SETICON, ICON_BIG, LPARAM(m_hIcon));
    SendMessageA(WM_SETICON, ICON_SMALL, LPARAM(m_hIcon));

    SetBackground(IDB_BACKGROUND, BG_TILE);

    AttachConverterButtons(*this, m_btnToPesetas, m_btnToEuros, m_btnClear, m_btnRate, m_btnClose,
                           m_btnLink);

    CWinThread* thread = AfxGetThread();
    CWnd* mainWindow = thread ? thread->GetMainWnd() : nullptr;
    // The icon reports to this dialog, but when the shell restarts it is the
    // tray's own hidden window that adds the icon again, not this one.
    m_tray.CreateTrayIcon(mainWindow, WM_ICON_NOTIFY, kTrayTip, m_hIcon, IDR_TRAYMENU);

    LoadRate();

    ClearAmountField();
    return TRUE;
}

void CConverterDlg::OnCancel() {
    CBackgroundDialog::OnCancel();
}

void CConverterDlg::OnSysCommand(UINT nID, LPARAM) {
    if ((nID & 0xFFF0) == IDM_ABOUTBOX)
        ShowAboutBox();
    else
        Default(); // SC_RESTORE shows the window; SC_CLOSE ends it with IDCANCEL
}

void CConverterDlg::OnPaint() {
    if (IsIconic()) {
        CPaintDC dc(this);
        SendMessageA(WM_ICONERASEBKGND, WPARAM(dc.GetSafeHdc()), 0);
        int iconWidth = GetSystemMetrics(SM_CXICON);
        int iconHeight = GetSystemMetrics(SM_CYICON);
        RECT client;
        GetClientRect(&client);
        int x = (client.right - client.left - iconWidth + 1) / 2;
        int y = (client.bottom - client.top - iconHeight + 1) / 2;
        dc.DrawIcon(x, y, m_hIcon);
        return;
    }
    // The program lives in the tray: the window goes away as soon as it is
    // first shown. Without a tray icon nothing could show it again, so then
    // it stays.
    if (!firstPaintDone && m_tray.IsInTray()) {
        ShowWindow(SW_HIDE);
        firstPaintDone = 1;
        return;
    }
    firstPaintDone = 1;
    Default();
}

HCURSOR CConverterDlg::OnQueryDragIcon() {
    return HCURSOR(m_hIcon);
}

void CConverterDlg::OnLink() {
    LaunchUrl(MONETRIX_PORTAL_URL, SW_SHOWNORMAL);
}

LRESULT CConverterDlg::OnTrayNotification(WPARAM wParam, LPARAM lParam) {
    return m_tray.OnIconNotify(wParam, lParam);
}

int CConverterDlg::OnCreate(LPCREATESTRUCT) {
    return Default() == -1 ? -1 : 0;
}

void CConverterDlg::OnEurosToPesetas() {
    CString amount;
    AmountField()->GetWindowTextA(amount);
    if (IsCreditsKeyword(amount, amount.GetLength()))
        ShowAboutBox();
    char result[kAmountTextSize];
    EurosToPesetas(amount, amount.GetLength(), result);
    AmountField()->SetWindowTextA(result);
}

void CConverterDlg::OnPesetasToEuros() {
    CString amount;
    AmountField()->GetWindowTextA(amount);
    char result[kAmountTextSize];
    PesetasToEuros(amount, amount.GetLength(), result);
    AmountField()->SetWindowTextA(result);
}

void CConverterDlg::OnClear() {
    ClearAmountField();
}

void CConverterDlg::OnCloseButton() {
    ClearAmountField();
    // The program goes on in the tray. Without an icon there, nothing could
    // show the window again or end the program: it stays, as after "C".
    if (m_tray.IsInTray())
        AfxGetApp()->HideApplication();
}

void CConverterDlg::OnDestroy() {
    CWnd::OnDestroy();
}

void CConverterDlg::OnRate() {
    CRateDlg rateDialog;
    rateDialog.DoModal();
    ShowWindow(SW_SHOW);
}

CWnd* CConverterDlg::AmountField() const {
    return GetDlgItem(IDC_AMOUNT);
}

void CConverterDlg::ClearAmountField() {
    CWnd* field = AmountField();
    field->SetWindowTextA("");
    field->SetFocus();
    ::ShowCaret(field->GetSafeHwnd());
}

void CConverterDlg::ShowAboutBox() {
    CAboutBox about;
    about.DoModal();
}

BEGIN_MESSAGE_MAP(CConverterDlg, CBackgroundDialog)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_BN_CLICKED(IDC_LINK, &CConverterDlg::OnLink)
ON_MESSAGE(WM_ICON_NOTIFY, &CConverterDlg::OnTrayNotification)
ON_WM_CREATE()
ON_BN_CLICKED(IDC_TO_PESETAS, &CConverterDlg::OnEurosToPesetas)
ON_BN_CLICKED(IDC_TO_EUROS, &CConverterDlg::OnPesetasToEuros)
ON_BN_CLICKED(IDC_CLEAR, &CConverterDlg::OnClear)
ON_BN_CLICKED(IDC_CLOSE, &CConverterDlg::OnCloseButton)
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_RATE, &CConverterDlg::OnRate)
END_MESSAGE_MAP()

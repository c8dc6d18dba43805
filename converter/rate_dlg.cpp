#include "converter/rate_dlg.h"

#include "converter/rate.h"
#include "platform/app.h"
#include "resource.h"

const char kRestartNotice[] = "Debe reiniciar la Aplicaci\xF3n para que el cambio tenga efecto";

CRateDlg::CRateDlg(CWnd* parent) : CDialog(IDD_RATE, parent) {}

void CRateDlg::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
}

BOOL CRateDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    char shown[kRateTextSize + 1];
    ReadRateText(shown);
    GetDlgItem(IDC_RATE_SHOWN)->SetWindowTextA(shown);
    return TRUE; // the dialog manager focuses "Cambiar", the first tab stop
}

void CRateDlg::OnChangeRate() {
    CString typed;
    GetDlgItem(IDC_RATE_NEW)->GetWindowTextA(typed);
    WriteRateText(typed, typed.GetLength());
    GetDlgItem(IDC_RATE_NEW)->SetWindowTextA("");
    // The whole typed text, though only its first three characters were
    // stored: what the user sees until the dialog is opened again.
    GetDlgItem(IDC_RATE_SHOWN)->SetWindowTextA(typed);
    AfxMessageBox(kRestartNotice, MB_ICONINFORMATION);
}

BEGIN_MESSAGE_MAP(CRateDlg, CDialog)
ON_BN_CLICKED(IDOK, &CRateDlg::OnChangeRate)
END_MESSAGE_MAP()

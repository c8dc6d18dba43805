#include "app/converter_app.h"

#include "converter/converter_dlg.h"

const char kGoodbyeText[] = "a";

CConverterApp theApp;

CConverterApp::CConverterApp() : CWinApp(nullptr) {}

BOOL CConverterApp::InitInstance() {
    Enable3dControls();
    {
        CConverterDlg converter;
        m_pMainWnd = &converter;
        if (converter.DoModal() == IDOK)
            AfxMessageBox(kGoodbyeText, MB_OK); // the tray icon is still there
        m_pMainWnd = nullptr;
    } // the converter's destruction takes the tray icon away
    return FALSE;
}

BEGIN_MESSAGE_MAP(CConverterApp, CWinApp)
ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

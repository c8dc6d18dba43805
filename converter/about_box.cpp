/*
 * Shows the About box from its dialog template; it exchanges no data and handles no messages of
 * its own.
 */
#include "converter/about_box.h"

#include "resource.h"

CAboutBox::CAboutBox() : CDialog(IDD_ABOUTBOX) {}

void CAboutBox::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
}

BEGIN_MESSAGE_MAP(CAboutBox, CDialog)
END_MESSAGE_MAP()

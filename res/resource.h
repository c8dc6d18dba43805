// Resource identifiers shared by Monetrix.rc and the code. Plain macros and
// no Windows headers, so that any source file (and windres) can include it.
#ifndef MONETRIX_RESOURCE_H
#define MONETRIX_RESOURCE_H

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// Dialogs and their string
#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_CONVERTER 102
#define IDD_RATE 138

// Icon group, tray menu, background bitmap
#define IDR_MAINFRAME 128
#define IDR_TRAYMENU 134
#define IDB_BACKGROUND 155

// Converter dialog controls
#define IDC_AMOUNT 1000
#define IDC_LINK 1025
#define IDC_TO_PESETAS 1027
#define IDC_TO_EUROS 1028
#define IDC_CLEAR 1029
#define IDC_CLOSE 1030
#define IDC_RATE 1031

// Rate dialog controls
#define IDC_RATE_SHOWN 1035
#define IDC_RATE_NEW 1036

// Tray menu commands
#define IDM_TRAY_CLOSE 1
#define IDM_TRAY_OPEN 2
#define IDM_TRAY_ABOUT 5

#endif

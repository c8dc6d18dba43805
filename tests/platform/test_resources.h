#pragma once
// Resources of the platform tests (test_resources.rc).

// Like the converter: a multi-line amount edit without want-return, an
// owner-drawn button, no control with id IDOK.
#define IDD_AMOUNT 200
#define IDC_AMOUNT 1000
#define IDC_PICTURE 1001

// One control of each kind that asks its parent for colours.
#define IDD_CONTROLS 201
#define IDC_EDIT 1010
#define IDC_LIST 1011
#define IDC_BUTTON 1012
#define IDC_SCROLLBAR 1013
#define IDC_STATIC_TEXT 1014

// A default push button other than IDOK, and a want-return edit.
#define IDD_DEFAULT_BUTTON 202
#define IDC_APPLY 1020
#define IDC_NOTES 1021

// Visible from its template, with an OK button.
#define IDD_VISIBLE 203

#define IDS_ABOUT 101
#define IDS_ACCENTED 102
#define IDS_LONG 103
#define IDS_MISSING 104

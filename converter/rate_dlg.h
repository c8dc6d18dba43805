#pragma once
// The rate dialog: shows the stored rate text and stores a new one. The rate
// in use does not change: a new one takes effect at the next start, which the
// dialog tells the user after every change.

#include "platform/dialog.h"

class CRateDlg : public CDialog {
public:
    explicit CRateDlg(CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

    // "Cambiar", and Enter (it is the default button). Keeps the dialog open.
    void OnChangeRate();

    DECLARE_MESSAGE_MAP()
};

// Shown after every change of the stored rate (Windows-1252).
extern const char kRestartNotice[];

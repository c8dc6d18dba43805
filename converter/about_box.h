#pragma once
// The About box: product, version and credits. Ended by "Aceptar" or Escape.

#include "platform/dialog.h"

class CAboutBox : public CDialog {
public:
    CAboutBox();

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    DECLARE_MESSAGE_MAP()
};

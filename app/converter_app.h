#pragma once
// The application: runs the converter as the program's one modal dialog and
// ends the process when it is over.

#include "platform/app.h"

class CConverterApp : public CWinApp {
public:
    CConverterApp();

    // The whole life of the program; FALSE, so that the process then ends.
    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};

// Shown when the converter ends with IDOK (the Enter key).
extern const char kGoodbyeText[];

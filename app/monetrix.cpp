#include "platform/app.h"

// Until the converter arrives, the application starts and ends at once.
class CMonetrixApp : public CWinApp {
public:
    BOOL InitInstance() override { return FALSE; }
};

CMonetrixApp theApp;

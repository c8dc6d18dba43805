#include "platform/app.h"

// The process's entry: the application object's InitInstance is the whole
// run. See app.h for the exit codes.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    CWinApp* app = AfxGetApp();
    if (!app)
        return 1;
    app->InitInstance();
    return 0;
}

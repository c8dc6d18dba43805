// Where Monetrix's start-to-tray time goes inside the process. Times, with
// the shell replaced by a recorder, the span from the start of a dialog run
// to the request that adds the tray icon: for the application's own
// InitInstance and for the baseline's bare dialog, in this process, so that
// process start-up (the same for both) is left out. Then the parts of the
// difference: the converter's template against the bare one, the buttons'
// bitmaps, the tray icon's hidden window. Medians of warm runs (the first run
// of anything pays for what Wine sets up once).
//   init_probe [runs]
#include "baseline_tray.h"
#include "platform/app.h"
#include "platform/shell_notify.h"
#include "resource.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {
LARGE_INTEGER runStart, iconRequested;

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

// Stands in for the shell: notes the time of the addition, then ends the
// dialog that asked, as the tray's close command would.
BOOL RecordAddition(DWORD message, NOTIFYICONDATAA* record) {
    if (message == NIM_ADD) {
        QueryPerformanceCounter(&iconRequested);
        PostMessageA(record->hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    return TRUE;
}

INT_PTR CALLBACK BareDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        NOTIFYICONDATAA record{};
        record.hWnd = dialog;
        RecordAddition(NIM_ADD, &record);
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL)
        EndDialog(dialog, IDCANCEL);
    return FALSE;
}

INT_PTR CALLBACK NoDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double MedianMilliseconds(int runs, const std::function<void()>& run) {
    std::vector<double> times;
    run(); // warm-up
    for (int i = 0; i < runs; ++i) {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        run();
        QueryPerformanceCounter(&end);
        times.push_back(Milliseconds(start, end));
    }
    return Median(times);
}

double MedianToIcon(int runs, const std::function<void()>& run) {
    std::vector<double> times;
    run(); // warm-up
    for (int i = 0; i < runs; ++i) {
        QueryPerformanceCounter(&runStart);
        run();
        times.push_back(Milliseconds(runStart, iconRequested));
    }
    return Median(times);
}

void CreateAndDestroyDialog(int templateId) {
    DestroyWindow(CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId),
                                     nullptr, NoDialogProc, 0));
}
} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    const HINSTANCE module = GetModuleHandleA(nullptr);
    SetShellNotifyIconHook(RecordAddition);

    const double bare = MedianToIcon(runs, [&] {
        DialogBoxParamA(module, MAKEINTRESOURCEA(IDD_BASELINE), nullptr, BareDialogProc, 0);
    });
    const double application = MedianToIcon(runs, [] { AfxGetApp()->InitInstance(); });
    std::printf("run start to the icon request: bare dialog %.1f ms, Monetrix %.1f ms\n", bare,
                application);

    const char* buttonImages[] = {"EP1",    "EP2",    "PE1",     "PE2",     "C1",    "C2",
                                  "VALOR1", "VALOR2", "CERRAR1", "CERRAR2", "LINK1", "LINK2"};
    const double converterTemplate =
        MedianMilliseconds(runs, [] { CreateAndDestroyDialog(IDD_CONVERTER); });
    const double bareTemplate =
        MedianMilliseconds(runs, [] { CreateAndDestroyDialog(IDD_BASELINE); });
    const double buttonBitmaps = MedianMilliseconds(runs, [&] {
        for (const char* name : buttonImages)
            DeleteObject(LoadBitmapA(module, name));
    });
    const double hiddenPopup = MedianMilliseconds(runs, [] {
        DestroyWindow(CreateWindowExA(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10,
                                      nullptr, nullptr, nullptr, nullptr));
    });
    std::printf("parts, each created and destroyed: converter template %.1f ms, bare template "
                "%.1f ms, 12 button bitmaps %.1f ms, hidden 10 x 10 popup %.1f ms\n",
                converterTemplate, bareTemplate, buttonBitmaps, hiddenPopup);
    return 0;
}

// Where Monetrix's start-to-tray time goes inside the process. Times, with
// the shell replaced by a recorder, the span from the start of a dialog run
// to the request that adds the tray icon, for the application's own
// InitInstance and for the baseline's bare dialog, in this process, so that
// process start-up (the same for both) is left out.
//   init_probe cold bare|monetrix
//       The first run in a fresh process, which pays for what Wine sets up
//       the first time it is needed (classes, fonts, X windows).
//   init_probe warm [runs]
//       Medians of later runs of both, then of the parts of the difference:
//       the converter's template against the bare one, the buttons' bitmaps,
//       the tray icon's hidden window.
#include "baseline_tray.h"
#include "platform/app.h"
#include "platform/shell_notify.h"
#include "resource.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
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

double MillisecondsToIcon(const std::function<void()>& run) {
    QueryPerformanceCounter(&runStart);
    run();
    return Milliseconds(runStart, iconRequested);
}

double MedianToIcon(int runs, const std::function<void()>& run) {
    std::vector<double> times;
    run(); // warm-up
    for (int i = 0; i < runs; ++i)
        times.push_back(MillisecondsToIcon(run));
    return Median(times);
}

void CreateAndDestroyDialog(int templateId) {
    DestroyWindow(CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId),
                                     nullptr, NoDialogProc, 0));
}
void RunBareDialog() {
    DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_BASELINE), nullptr,
                    BareDialogProc, 0);
}

void RunApplication() {
    AfxGetApp()->InitInstance();
}

int PrintWarmFigures(int runs) {
    const HINSTANCE module = GetModuleHandleA(nullptr);
    const double bare = MedianToIcon(runs, RunBareDialog);
    const double application = MedianToIcon(runs, RunApplication);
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
} // namespace

int main(int argc, char** argv) {
    SetShellNotifyIconHook(RecordAddition);
    const std::string mode = argc > 1 ? argv[1] : "";
    const std::string which = argc > 2 ? argv[2] : "";
    if (mode == "cold" && (which == "bare" || which == "monetrix")) {
        std::printf("%.2f\n", MillisecondsToIcon(which == "bare" ? RunBareDialog : RunApplication));
        return 0;
    }
    if (mode == "warm")
        return PrintWarmFigures(argc > 2 ? std::max(1, atoi(argv[2])) : 21);
    std::fprintf(stderr, "usage: init_probe cold bare|monetrix | warm [runs]\n");
    return 2;
}

#pragma once
// The setup's wizard, started as a person starts it and driven from outside
// through its pages' controls, as a person's clicks would.

#include <windows.h>

#include <string>

class SetupWizard {
public:
    SetupWizard() = default;
    SetupWizard(const SetupWizard&) = delete;
    SetupWizard& operator=(const SetupWizard&) = delete;
    // Ends a wizard that is still open, as a test that failed half-way
    // leaves it.
    ~SetupWizard();

    // Starts the setup with these arguments after its path; true once its
    // welcome page shows.
    bool Start(const std::string& arguments = "");
    DWORD ProcessId() const { return m_started.dwProcessId; }

    // A visible control within its pages (a part of its text, when given);
    // waits for it to show, and null when it does not.
    HWND WaitForControl(const char* className, const char* text = nullptr) const;
    // "Siguiente", "Instalar" or "Terminar".
    void PressNext() const;
    // PressNext, then waits for a control of the next page; null when it
    // does not show.
    HWND Next(const char* className, const char* text = nullptr) const;
    // The message box the setup shows over its page, once it shows; null
    // when none does.
    HWND WaitForMessageBox() const;
    // The setup's exit code once it has ended; STILL_ACTIVE if it did not.
    DWORD WaitForExit() const;

private:
    PROCESS_INFORMATION m_started{};
    HWND m_window = nullptr;
};

// A visible control anywhere inside the window (a part of its text, when
// given); null when there is none. The setup's pages are dialogs within its
// own.
HWND VisibleControlIn(HWND window, const char* className, const char* text = nullptr);

// "Iniciar Monetrix con Windows" on the components page: its tree's second
// item. Its state image index (checked, unchecked...), as the tree keeps it.
int StartupOptionState(HWND componentsTree);
// Toggles the option as the space bar does on the selected item.
void ToggleStartupOption(HWND componentsTree);

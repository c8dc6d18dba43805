#pragma once
// The real application run inside the test process, so that the test can
// count the process's objects: the application object's InitInstance on this
// thread, in a scratch directory holding the given rate file. Once the
// converter is in the tray (its first paint done) and has been shown from
// its tray icon, the test's steps run one per timer tick inside the
// converter's modal loop; then the converter is closed as the tray menu's
// "Cerrar Monetrix" does.
//
// The operations are for steps: each acts as a user would, through the
// windows, and is over when it returns.

#include "tests/support/scratch_directory.h"
#include "tests/support/timer_script.h"

#include <optional>
#include <string>
#include <vector>

class ConverterSession {
public:
    explicit ConverterSession(const std::string& rateFile);

    // False when the steps did not all run before the application ended.
    bool Run(std::vector<TimerScript::Step> steps);

    HWND Converter() const { return m_converter; }
    HWND AmountField() const;
    // None when the file is missing.
    std::optional<std::string> RateFileBytes() const;

    // Puts amount into the amount field, clicks the button, returns the
    // field's text. The keyword's About box is closed with "Aceptar".
    std::string Convert(const std::string& amount, int buttonId);
    // Invalidates the converter with its controls and paints it at once.
    void Repaint();
    // Opens the rate dialog with "Valor" and closes it with "Cerrar"; with a
    // text, first stores it with "Cambiar" and answers the restart notice.
    void OpenRateDialog(const char* textToStore = nullptr);
    // A right click on the tray icon; the menu is dismissed without a choice.
    void OpenTrayMenu();

private:
    void ShowFromTray();

    ScratchDirectory m_directory;
    CurrentDirectoryScope m_inDirectory;
    HWND m_converter = nullptr;
};

#pragma once
// A background dialog on the converter's template that lets a test work on
// the live window: RunWhileOpen creates the window, runs the body while it
// exists (from the end of its initialisation, before the modal loop would
// first show it) and then destroys it. The image and the mode are open to
// the test, and erases that reach the dialog are counted.

#include "imaging/background_dialog.h"

#include <functional>

class TestDialog : public CBackgroundDialog {
public:
    TestDialog();

    using CBackgroundDialog::m_hollowBrush;
    using CBackgroundDialog::m_image;
    using CBackgroundDialog::m_nBackgroundMode;

    void RunWhileOpen(std::function<void()> body);

    // Resizes the window so that its client area measures width x height.
    // 0 x 0 minimises it instead: Wine leaves a window shown normally a few
    // pixels of client area however small it is.
    void SetClientSize(int width, int height);
    // Shows the window without activating it and with nothing left to
    // paint, so that the update region shows only what comes after.
    void ShowValidated();
    // Whether any part of the client area waits to be painted; *rect then
    // covers it.
    bool HasUpdateRect(RECT* rect = nullptr) const;
    // Paints what is pending; the erases that this caused.
    int PaintPending();

protected:
    BOOL OnInitDialog() override;
    BOOL OnEraseBkgnd(CDC* pDC);

private:
    std::function<void()> m_body;
    int m_erases = 0;

    DECLARE_MESSAGE_MAP()
};

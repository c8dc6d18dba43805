/*
 * Binds the converter dialog's six picture buttons to their template controls through one table,
 * keeping each button's control and bitmap names side by side.
 */
#include "controls/converter_buttons.h"

#include "resource.h"

void AttachConverterButtons(CWnd& dialog, CBitmapButton& toPesetas, CBitmapButton& toEuros,
                            CBitmapButton& clear, CBitmapButton& rate, CBitmapButton& close,
                            CBitmapButton& link) {
    // References, so the loop acts on the caller's buttons and not on copies.
    const struct {
        CBitmapButton& button;
        UINT controlId;
        LPCSTR up;
        LPCSTR down;
    } rows[] = {
        {toPesetas, IDC_TO_PESETAS, "EP1", "EP2"},
        {toEuros, IDC_TO_EUROS, "PE1", "PE2"},
        {clear, IDC_CLEAR, "C1", "C2"},
        {rate, IDC_RATE, "VALOR1", "VALOR2"},
        {close, IDC_CLOSE, "CERRAR1", "CERRAR2"},
        {link, IDC_LINK, "LINK1", "LINK2"},
    };
    for (const auto& row : rows) {
        row.button.SubclassDlgItem(row.controlId, &dialog);
        row.button.LoadBitmaps(row.up, row.down, nullptr, nullptr);
    }
}

#pragma once
// The converter dialog's six picture buttons: which control of its template
// each one takes over and which pair of named bitmaps it shows.

#include "platform/bitmap_button.h"

// Attaches each button to its control of dialog and loads its up and down
// images (no focus or disabled image), in this order: 1027 "EP1"/"EP2",
// 1028 "PE1"/"PE2", 1029 "C1"/"C2", 1031 "VALOR1"/"VALOR2",
// 1030 "CERRAR1"/"CERRAR2", 1025 "LINK1"/"LINK2". Call it once the dialog's
// controls exist. Outcomes are not examined.
void AttachConverterButtons(CWnd& dialog, CBitmapButton& toPesetas, CBitmapButton& toEuros,
                            CBitmapButton& clear, CBitmapButton& rate, CBitmapButton& close,
                            CBitmapButton& link);

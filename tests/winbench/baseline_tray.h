#ifndef BASELINE_TRAY_H
#define BASELINE_TRAY_H
// The baseline's only resource: a dialog of the converter's size, 93 x 81 DLU.
#define IDD_BASELINE 1
#endif

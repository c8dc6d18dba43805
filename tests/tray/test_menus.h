// Menu resource ids for the tray tests: a menu without popup, and an id that
// names no menu at all.
#ifndef MONETRIX_TEST_MENUS_H
#define MONETRIX_TEST_MENUS_H

#define IDR_MENU_WITHOUT_POPUP 900
#define IDR_NO_SUCH_MENU 901

#endif

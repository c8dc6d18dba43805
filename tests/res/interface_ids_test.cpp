// The numbers that other programs and scripts find the controls, the tray
// menu's commands and the About item's string by. They are fixed, so they
// are pinned here as numbers: the other tests reach them only through
// resource.h's own names, which would carry a wrong number along.
#include "resource.h"

#include <gtest/gtest.h>

namespace {

struct FixedId {
    const char* name;
    int inResourceH;
    int fixed;
};

#define FIXED_ID(name, number)                                                                     \
    { #name, name, number }

TEST(InterfaceIds, KeepTheirNumbers) {
    const FixedId ids[] = {
        // converter controls
        FIXED_ID(IDC_AMOUNT, 1000),
        FIXED_ID(IDC_LINK, 1025),
        FIXED_ID(IDC_TO_PESETAS, 1027),
        FIXED_ID(IDC_TO_EUROS, 1028),
        FIXED_ID(IDC_CLEAR, 1029),
        FIXED_ID(IDC_CLOSE, 1030),
        FIXED_ID(IDC_RATE, 1031),
        // rate dialog controls
        FIXED_ID(IDC_RATE_SHOWN, 1035),
        FIXED_ID(IDC_RATE_NEW, 1036),
        // tray menu commands
        FIXED_ID(IDM_TRAY_CLOSE, 1),
        FIXED_ID(IDM_TRAY_OPEN, 2),
        FIXED_ID(IDM_TRAY_ABOUT, 5),
        // the About item's text
        FIXED_ID(IDS_ABOUTBOX, 101),
    };
    for (const FixedId& id : ids)
        EXPECT_EQ(id.fixed, id.inResourceH) << id.name;
}

#undef FIXED_ID

} // namespace

#pragma once
// The number of USER objects (windows, menus, icons and cursors) this process
// holds, for leak checks: compare two counts taken around the code under
// test, after running that code once (Wine loads some icons and cursors the
// first time they are needed and keeps them).
int CountUserObjects();

#pragma once
// The number of GDI objects this process holds, for leak checks: compare two
// counts taken around the code under test.
int CountGdiObjects();

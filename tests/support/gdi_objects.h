#pragma once
// The number of GDI objects this process holds, for leak checks: compare two
// counts taken around the code under test. Run the code once before the first
// count: Wine creates some objects (stock objects, a first DC's defaults)
// lazily, the first time they are needed.
int CountGdiObjects();

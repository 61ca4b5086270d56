// Takes the companion program's place, and records how it was started.
#include <windows.h>

#include "platform/files.h"

int main() { vexo::ReplaceWholeFile(L"c:\\Vexo\\started.txt", GetCommandLineA()); }

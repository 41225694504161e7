// Uses the console library as any program would: shows a pop-up, then prints its process number
// and every key code until "q".
#include "listers/console/ConsoleLib.h"

#include <cstdio>

#include <unistd.h>

int main()
{
    using namespace kelvor;

    std::fprintf(stderr, "%d\n", getpid());
    MouseInit();
    DrawBox(30, 8, 50, 12, 0);
    CursorHide();
    PopupMessage("Title", "Some text", 0, 0x1F, 0x1E);
    for (KeyCode key = 0; (key = GetKey()) != 'q';) {
        std::fprintf(stderr, "%d ", key);
        while (MouseButtonState() != 0) {
        }
    }
}

// Uses the console library as any program would. It prints its process number, asks for a key,
// shows a pop-up, and then prints every key code until "q". At the question, too, "q" ends it.
#include "listers/console/ConsoleLib.h"

#include <csignal>
#include <cstdio>

#include <unistd.h>

int main()
{
    using namespace kelvor;

    std::signal(SIGUSR1, [](int) {});
    std::fprintf(stderr, "%d\n", getpid());
    InputPending();
    std::printf("Welcome\nPress a key:");
    const KeyCode answer = GetKey();
    std::printf("\nYou pressed %d\n", answer);
    if (answer == 'q')
        return 0;

    MouseInit();
    DrawBox(30, 8, 50, 12, 0);
    CursorHide();
    PopupMessage("Title", "Some text", 0, 0x1F, 0x1E);
    for (KeyCode key = 0; (key = GetKey()) != 'q';) {
        std::fprintf(stderr, "%d ", key);
        while (MouseButtonState() != 0) {
        }
        if (key == 'p')
            PopupMessage("Again", "Other text", 0, 0x1F, 0x1E);
    }
}

#include "listers/console/devices/Terminal.h"

#include "listers/console/devices/CodePage437.h"

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <string>
#include <utility>

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

// Last, because its macros bear everyday names such as `lines`.
#include <term.h>

namespace kelvor {
namespace {

constexpr int DefaultColumns = 80;
constexpr int DefaultRows = 25;

// Buttons, drags and plain motion, in the form that has no limit on the column.
constexpr std::string_view MouseReportsOn = "\x1B[?1000h\x1B[?1002h\x1B[?1003h\x1B[?1006h";
constexpr std::string_view MouseReportsOff = "\x1B[?1006l\x1B[?1003l\x1B[?1002l\x1B[?1000l";
constexpr std::string_view BlockCursor = "\x1B[1 q";
constexpr std::string_view UnderlineCursor = "\x1B[3 q";
constexpr std::string_view UsersOwnCursor = "\x1B[0 q";

// Every signal that ends a program unless it is handled, but for the real-time ones.
constexpr int FatalSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                                SIGFPE,  SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                                SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};

// What a signal handler needs to give the terminal back: it can neither call ncurses nor allocate.
struct {
    int Descriptor = -1; // only while there is something to give back
    termios Modes{};
    bool HasScreen = false;
    char Reset[256]{};
} Takeover;

volatile std::sig_atomic_t Resized = false;

void Send(std::string_view sequence)
{
    [[maybe_unused]] const ssize_t sent =
        write(Takeover.Descriptor, sequence.data(), sequence.size());
}

void UndoOwnSequences()
{
    Send(MouseReportsOff);
    Send(UsersOwnCursor);
    // A report that is still on its way would land on the shell's command line.
    tcflush(Takeover.Descriptor, TCIFLUSH);
}

void RestoreModes()
{
    tcsetattr(std::exchange(Takeover.Descriptor, -1), TCSANOW, &Takeover.Modes);
}

void GiveBackAtExit()
{
    if (Takeover.HasScreen) {
        UndoOwnSequences();
        endwin();
    } else {
        Send(Takeover.Reset);
    }
    RestoreModes();
}

void GiveBackAndDie(int signalNumber)
{
    if (Takeover.HasScreen)
        UndoOwnSequences();
    Send(Takeover.Reset);
    RestoreModes();
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

// A signal that the program handles or ignores is left to it.
void Catch(int signalNumber, void (*handler)(int))
{
    struct sigaction action;
    if (sigaction(signalNumber, nullptr, &action) != 0 || action.sa_handler != SIG_DFL)
        return;
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART | SA_ONSTACK;
    sigaction(signalNumber, &action, nullptr);
}

void CatchFatalSignals()
{
    // After a stack overflow the handler can only run on a stack of its own.
    static char spareStack[64 * 1024];
    if (stack_t stack; sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE)) {
        stack = {.ss_sp = spareStack, .ss_flags = 0, .ss_size = sizeof spareStack};
        sigaltstack(&stack, nullptr);
    }
    for (const int signalNumber : FatalSignals)
        Catch(signalNumber, GiveBackAndDie);
}

// Empty when the terminal lacks it. Delays such as "$<2>" are left out.
std::string Capability(const char* name)
{
    const char* const sequence = tigetstr(name);
    if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1))
        return {};
    const std::string text = sequence;
    return text.substr(0, text.find("$<"));
}

void PrepareReset(std::initializer_list<const char*> capabilities)
{
    std::string reset;
    for (const char* name : capabilities)
        reset += Capability(name);
    Takeover.Reset[reset.copy(Takeover.Reset, sizeof Takeover.Reset - 1)] = '\0';
}

// Enter stays 13, and Ctrl+C and its like are keys.
void StopEchoAndLineBuffering()
{
    termios modes = Takeover.Modes;
    modes.c_lflag &= ~(ECHO | ICANON | ISIG | IEXTEN);
    modes.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    tcsetattr(Takeover.Descriptor, TCSANOW, &modes);
}

// Only in this mode does the keypad tell its keys from those of the main block.
void StartKeypadMode()
{
    if (int failure = 0; setupterm(nullptr, Takeover.Descriptor, &failure) != OK)
        return;
    PrepareReset({"rmkx"});
    Send(Capability("smkx"));
    del_curterm(cur_term);
}

// ncurses writes Unicode only under a UTF-8 locale, which a program need not have chosen.
void ChooseUnicodeLocale()
{
    for (const char* locale : {"", "C.UTF-8"}) {
        if (std::string_view(nl_langinfo(CODESET)) != "UTF-8")
            std::setlocale(LC_CTYPE, locale);
    }
}

// A terminal with only eight colours shows the bright ones as bold.
int ForegroundCount()
{
    return COLORS >= 16 && COLOR_PAIRS >= 128 ? 16 : 8;
}

// Light grey on black gets pair 0, which can't be changed.
short PairOf(int foreground, int background)
{
    return static_cast<short>(background * ForegroundCount() + (foreground ^ 7));
}

void DefineColourPairs()
{
    constexpr short colours[] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                 COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
    start_color();
    for (int background = 0; background < 8; ++background) {
        for (int foreground = 0; foreground < ForegroundCount(); ++foreground) {
            init_pair(PairOf(foreground, background),
                      static_cast<short>(colours[foreground % 8] + (foreground & 8)),
                      colours[background]);
        }
    }
}

void PaintCell(CellPosition position, ScreenCell cell, bool reversed)
{
    const int foreground = cell.Attribute & 0x0F;
    const int background = cell.Attribute >> 4 & 0x07;
    const attr_t style = ((cell.Attribute & 0x80) ? A_BLINK : A_NORMAL) |
                         (foreground >= ForegroundCount() ? A_BOLD : A_NORMAL) |
                         (reversed ? A_REVERSE : A_NORMAL);
    const char32_t unicode = CodePage437ToUnicode(static_cast<std::uint8_t>(cell.Character));
    const wchar_t text[] = {static_cast<wchar_t>(unicode), L'\0'};

    cchar_t painted;
    setcchar(&painted, text, style, PairOf(foreground % ForegroundCount(), background), nullptr);
    mvadd_wchnstr(position.Row - 1, position.Column - 1, &painted, 1);
}

} // namespace

// A program whose output goes to a file still draws on its terminal.
Terminal::Terminal() : Output(isatty(STDOUT_FILENO) ? stdout : std::fopen("/dev/tty", "we")) {}

void Terminal::TakeKeys()
{
    if (Claimed != Claim::None || !isatty(STDIN_FILENO) || !RaiseClaim(Claim::Keys))
        return;
    StopEchoAndLineBuffering();
    StartKeypadMode();
}

void Terminal::TakeScreen()
{
    if (!RaiseClaim(Claim::Screen))
        return;
    std::fflush(Output);
    ChooseUnicodeLocale();
    // Before ncurses can take this signal. Comparing sizes is not enough: a terminal that has
    // shrunk and grown back has lost cells.
    Catch(SIGWINCH, [](int) { Resized = true; });
    if (!newterm(nullptr, Output, stdin) && !newterm("vt100", Output, stdin))
        return;
    PrepareReset({"sgr0", "op", "cnorm", "rmkx", "rmcup"});
    Takeover.HasScreen = true;
    Resized = true;

    raw(); // Ctrl+C and its like are keys
    noecho();
    nonl();
    keypad(stdscr, true);
    typeahead(-1);
    DefineColourPairs();
    refresh();
}

bool Terminal::FollowResize()
{
    if (!Takeover.HasScreen)
        return false;
    const bool signalled = std::exchange(Resized, false);
    winsize size{};
    const bool known =
        ioctl(Takeover.Descriptor, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0;
    if (known && (size.ws_row != LINES || size.ws_col != COLS))
        resize_term(size.ws_row, size.ws_col);
    else if (!signalled)
        return false;
    clearok(curscr, true); // there is no telling what the terminal shows now
    return true;
}

int Terminal::Columns() const
{
    return Takeover.HasScreen ? COLS : DefaultColumns;
}

int Terminal::Rows() const
{
    return Takeover.HasScreen ? LINES : DefaultRows;
}

void Terminal::Paint(const ScreenImage& image)
{
    if (!Takeover.HasScreen)
        return;
    auto cell = image.Cells.begin();
    for (CellPosition at; at.Row <= image.Rows; ++at.Row) {
        for (at.Column = 1; at.Column <= image.Columns; ++at.Column)
            PaintCell(at, *cell++, image.MousePointer == at);
    }
    move(image.Cursor.Row - 1, image.Cursor.Column - 1);
    refresh();
    ShowCursorAs(image.Shape);
}

bool Terminal::StartMouseReports()
{
    if (!Takeover.HasScreen || !isatty(STDIN_FILENO) || Capability("kmous").empty())
        return false;
    Send(MouseReportsOn);
    return true;
}

bool Terminal::RaiseClaim(Claim claim)
{
    if (Output == nullptr || Claimed >= claim)
        return false;
    if (Claimed == Claim::None) {
        if (tcgetattr(fileno(Output), &Takeover.Modes) != 0)
            return false;
        Takeover.Descriptor = fileno(Output);
        CatchFatalSignals();
        std::atexit(GiveBackAtExit);
    }
    Claimed = claim;
    return true;
}

void Terminal::ShowCursorAs(CursorShape shape)
{
    constexpr int invisible = 0, visible = 1, veryVisible = 2;
    if (ShownShape == shape)
        return;
    ShownShape = shape;

    // The Linux console takes its shape from the visibility, other terminals from the sequence.
    if (shape != CursorShape::Block || curs_set(veryVisible) == ERR)
        curs_set(shape == CursorShape::Hidden ? invisible : visible);
    refresh();
    if (shape != CursorShape::Hidden)
        Send(shape == CursorShape::Block ? BlockCursor : UnderlineCursor);
}

} // namespace kelvor

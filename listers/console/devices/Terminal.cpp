#include "listers/console/devices/Terminal.h"

#include "listers/console/devices/CodePage437.h"

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <string>

#include <curses.h>
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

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

// What a signal handler needs to give the terminal back: it can neither call ncurses nor allocate.
struct {
    int Descriptor = -1;
    termios Modes{};
    char ScreenReset[256]{};
} Takeover;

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

void GiveBackAtExit()
{
    UndoOwnSequences();
    endwin();
}

void GiveBackAndDie(int signalNumber)
{
    UndoOwnSequences();
    Send(Takeover.ScreenReset);
    tcsetattr(Takeover.Descriptor, TCSANOW, &Takeover.Modes);
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

// A signal that the program handles or ignores is left to it.
void CatchFatalSignals()
{
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        struct sigaction current;
        if (sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            std::signal(signalNumber, GiveBackAndDie);
    }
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

void PrepareScreenReset()
{
    std::string reset;
    for (const char* name : {"sgr0", "op", "cnorm", "rmkx", "rmcup"})
        reset += Capability(name);
    reset.copy(Takeover.ScreenReset, sizeof Takeover.ScreenReset - 1);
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

Terminal::Terminal()
{
    // A program whose output goes to a file still draws on its terminal.
    std::FILE* const output = isatty(STDOUT_FILENO) ? stdout : std::fopen("/dev/tty", "we");
    if (output == nullptr || tcgetattr(fileno(output), &Takeover.Modes) != 0)
        return;
    std::fflush(output);
    Takeover.Descriptor = fileno(output);

    ChooseUnicodeLocale();
    CatchFatalSignals();
    Active = newterm(nullptr, output, stdin) || newterm("vt100", output, stdin);
    if (!Active)
        return;
    PrepareScreenReset();
    std::atexit(GiveBackAtExit);

    raw(); // Ctrl+C and its like are keys
    noecho();
    nonl();
    keypad(stdscr, true);
    typeahead(-1);
    DefineColourPairs();
    refresh();
}

int Terminal::Columns() const
{
    return Active ? COLS : DefaultColumns;
}

int Terminal::Rows() const
{
    return Active ? LINES : DefaultRows;
}

void Terminal::Paint(const ScreenImage& image)
{
    if (!Active)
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
    if (!Active || !isatty(STDIN_FILENO) || Capability("kmous").empty())
        return false;
    Send(MouseReportsOn);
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

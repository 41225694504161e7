/*
 * Splits one stream of terminal bytes into a queue of characters and the state of the mouse.
 * `Poll` runs the hook, `Receive` appends raw bytes to `Undecoded`, and `DecodeReceived` cuts
 * events off its front, passing mouse reports to `Apply`. Since both kinds share the stream,
 * waiting for a key also updates the mouse, and polling the mouse also queues keys. Clicks that
 * came and went between two button polls are kept in `MissedClicks` until they are acknowledged.
 */
#include "listers/console/devices/TerminalInput.h"

#include <cerrno>
#include <utility>

#include <poll.h>
#include <unistd.h>

namespace kelvor {
namespace {

constexpr int PollInterval = 50;
// How long the rest of a sequence may take before its escape character counts as the Esc key.
constexpr int SequenceTimeout = 50;

} // namespace

TerminalInput::TerminalInput(int descriptor, std::function<void()> beforePoll)
    : Descriptor(descriptor), BeforePoll(std::move(beforePoll))
{
}

bool TerminalInput::KeyWaiting()
{
    if (Characters.empty())
        Poll(0);
    return !Characters.empty();
}

std::uint8_t TerminalInput::ReadCharacter()
{
    // Doesn't poll, so an empty queue gives 0 at once. An extended key also starts with a 0, and
    // its code comes with the next call.
    if (Characters.empty())
        return 0;
    const char character = Characters.front();
    Characters.pop_front();
    return static_cast<std::uint8_t>(character);
}

std::uint8_t TerminalInput::ShiftState()
{
    return LastPolled.ShiftState;
}

bool TerminalInput::WaitBriefly()
{
    // False only after the input has ended; a wait that brought nothing still gives true.
    if (Ended)
        return false;
    Poll(PollInterval);
    return true;
}

std::int16_t TerminalInput::PollButtons()
{
    Poll(0);
    LastPolledWasMissed = !MissedClicks.empty();
    // A missed click is reported again at each poll until `AcknowledgeClick` drops it. Only when
    // `Held` itself is reported have the pressed buttons been seen.
    LastPolled = LastPolledWasMissed ? MissedClicks.front() : Held;
    if (!LastPolledWasMissed)
        UnseenButtons = 0;
    return LastPolled.Buttons;
}

void TerminalInput::AcknowledgeClick()
{
    if (std::exchange(LastPolledWasMissed, false))
        MissedClicks.pop_front();
}

void TerminalInput::ForgetClicks()
{
    MissedClicks.clear();
    LastPolledWasMissed = false;
}

std::optional<CellPosition> TerminalInput::TakePointerMove()
{
    return std::exchange(PointerMove, std::nullopt);
}

void TerminalInput::Poll(int timeoutMilliseconds)
{
    if (BeforePoll)
        BeforePoll();
    if (!Receive(timeoutMilliseconds))
        return;
    // Decoding stops at an incomplete sequence and waits a little for its rest. If none comes, the
    // call after the loop takes what is left as it stands.
    do {
        DecodeReceived(true);
    } while (!Undecoded.empty() && Receive(SequenceTimeout));
    DecodeReceived(false);
}

bool TerminalInput::Receive(int timeoutMilliseconds)
{
    pollfd request{.fd = Descriptor, .events = POLLIN, .revents = 0};
    if (Ended || poll(&request, 1, timeoutMilliseconds) <= 0)
        return false;

    char bytes[1024];
    const ssize_t count = read(Descriptor, bytes, sizeof bytes);
    if (count > 0) {
        Undecoded.append(bytes, static_cast<std::size_t>(count));
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
        Ended = true;
        Held = {}; // no release can be reported any more
    }
    return count > 0;
}

void TerminalInput::DecodeReceived(bool moreMayCome)
{
    while (const auto event = DecodeInput(Undecoded, moreMayCome)) {
        Undecoded.erase(0, event->Length);
        Characters.insert(Characters.end(), event->Key.begin(), event->Key.end());
        if (event->Mouse)
            Apply(*event->Mouse);
    }
}

void TerminalInput::Apply(const MouseReport& report)
{
    // A press and release of button bit 1 between two polls: the press sets `Held` and
    // `UnseenButtons` to 1, and the release then queues a click with 1 before `Held` drops to 0.
    // Queuing after the update would lose the button.
    if (report.Released & UnseenButtons) {
        MissedClicks.push_back(Held);
        UnseenButtons = 0;
    }
    UnseenButtons |= report.Pressed;
    Held.Buttons = static_cast<std::int16_t>((Held.Buttons | report.Pressed) & ~report.Released);
    Held.ShiftState = report.ShiftState;
    PointerMove = report.Cell;
}

} // namespace kelvor

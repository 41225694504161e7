// The keyboard of a terminal, and the mouse reports that arrive between its keys.
#pragma once

#include "listers/console/devices/EscapeSequences.h"

#include <deque>
#include <functional>
#include <string>

namespace kelvor {

class TerminalInput final : public Keyboard {
public:
    // `beforePoll` keeps what the user sees up to date while the program waits for input.
    explicit TerminalInput(int descriptor, std::function<void()> beforePoll = {});

    bool KeyWaiting() override;
    std::uint8_t ReadCharacter() override;
    // A terminal tells the modifier keys only together with a mouse report.
    std::uint8_t ShiftState() override;
    bool WaitBriefly() override;

    // The buttons that are down, or those of the oldest click that no poll has seen.
    std::int16_t PollButtons();
    void AcknowledgeClick();
    void ForgetClicks();
    // Where the terminal has reported the pointer since the last call.
    std::optional<CellPosition> TakePointerMove();

private:
    struct Click {
        std::int16_t Buttons = 0;
        std::uint8_t ShiftState = 0;
    };

    void Poll(int timeoutMilliseconds);
    bool Receive(int timeoutMilliseconds);
    void DecodeReceived(bool moreMayCome);
    void Apply(const MouseReport& report);

    int Descriptor;
    std::function<void()> BeforePoll;
    bool Ended = false;
    std::string Undecoded;
    std::deque<char> Characters;

    Click Held;
    std::int16_t UnseenButtons = 0; // pressed since the last `PollButtons`
    std::deque<Click> MissedClicks;
    Click LastPolled;
    bool LastPolledWasMissed = false;
    std::optional<CellPosition> PointerMove;
};

} // namespace kelvor

// The console library: keys, mouse, joysticks, speaker, text-mode drawing and a settings file.
//
// Nothing needs setting up, and no routine reports a failure.
//
// From the first key routine on, standard input belongs to the library: don't read it yourself.
// The key routines leave ordinary output alone; the first routine that draws, shapes the cursor or
// uses the mouse takes the full screen. From then on ordinary output to the terminal lands askew on
// that screen and vanishes with it. The terminal is given back when the program ends, also by a
// fatal signal that it doesn't handle itself.
#pragma once

#include <cstdint>

namespace kelvor {

// 1 when anything, a directory included, exists at the path; else 0.
std::int16_t FileIsPresent(const char* path);

// ---- Keyboard

// 0: nothing recognised. 1 to 255: a character of code page 437.
// Otherwise 1000 * modifier + 100 * group + number; KeyTable.cpp lists every code.
//   modifier  1 none, 2 Alt, 3 Ctrl, 4 Shift
//   group     0 letters, 1 digits, 2 and 3 Esc, Tab, Backspace, Enter and the keypad,
//             7 cursor keys, 8 function keys, 9 mouse buttons (left 1 + right 2 + middle 4)
using KeyCode = std::int16_t;

// When nonzero, `GetKey` sounds `KeyClick` for every key.
extern std::int16_t KeyClickEnabled;

// Waits for a key or a mouse button; a key goes first. Gives 0 once the input has ended.
KeyCode GetKey();
// 1 when a key is waiting or a mouse button is down; consumes nothing.
std::int16_t InputPending();
// Like `GetKey`, but a mouse button gives 0 and is left for the next call.
KeyCode WaitInput();

// ---- Mouse. A text cell is 8 by 8 pixels; pixels count from 0, cells from 1.

// 1 once `MouseInit` has found a mouse. Until then the other routines do nothing, and give no
// buttons and the position -1, -1.
extern std::int16_t MousePresent;

void MouseInit();
void MouseShow();
void MouseHide();
// Bit 0 left, bit 1 right, bit 2 middle. A click that came and went between two polls counts as
// down until one of these two, or `GetKey`, has given it once.
void MouseGetButtons(std::int16_t* buttons);
std::int16_t MouseButtonState();
void MouseGetPixelPos(std::int16_t* x, std::int16_t* y);
void MouseGetTextPos(std::int16_t* column, std::int16_t* row);
void MouseSetPixelPos(std::int16_t x, std::int16_t y);
void MouseSetTextPos(std::int16_t column, std::int16_t row);
void MouseSetPixelRange(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
void MouseSetTextRange(std::int16_t column1, std::int16_t row1, std::int16_t column2,
                       std::int16_t row2);
// Limits the pointer to 80 by 25 cells.
void MouseFullScreen();

// ---- Joysticks A and B. A flag is 1 while its button is pressed.

void JoyReadButtonsA(std::uint8_t* a1, std::uint8_t* a2);
void JoyReadButtonsB(std::uint8_t* b1, std::uint8_t* b2);
void JoyReadButtons(std::uint8_t* a1, std::uint8_t* a2, std::uint8_t* b1, std::uint8_t* b2);
// Positions run from 0 to 255, and are 0 without a joystick.
void JoyReadPosA(std::int16_t* x, std::int16_t* y);
void JoyReadPosB(std::int16_t* x, std::int16_t* y);
void JoyReadPos(std::int16_t* ax, std::int16_t* ay, std::int16_t* bx, std::int16_t* by);
std::int16_t JoyButtonA();
std::int16_t JoyButtonB();
std::int16_t JoyButtonAny();

// ---- Speaker

// Holds the caller for the whole duration.
void Beep(std::int16_t hertz, std::int16_t milliseconds);
void KeyClick();

// ---- Screen. Cells count from 1 in the text window; texts are in code page 437; attributes are
// the PC's: foreground in bits 0 to 3, background in bits 4 to 6, blink in bit 7.

void CursorHide();
void CursorNormal();
void CursorSolid();

// Style 1 double, 2 block, any other single. Direction 0 horizontal, any other vertical.
void DrawLine(std::int16_t column, std::int16_t row, std::int16_t length, std::int16_t style,
              std::int16_t direction);
// Style 1 double, 8 double across, 9 double down, any other single.
void DrawBox(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
             std::int16_t style);
// Shows a framed message in the middle of the screen until a key or a mouse button is pressed.
// The text window must be the whole screen. Returns 0.
std::int16_t PopupMessage(const char* title, const char* text, std::int16_t unused,
                          std::int16_t textAttribute, std::int16_t frameAttribute);

// ---- Settings file of "[section]" and "key=value" lines, matched exactly: case and blanks count.

// Fills `buffer` with at most `size` - 1 characters and a NUL. Returns the length of the value,
// or 0 when the default was used.
std::int16_t IniReadString(const char* section, const char* key, const char* defaultValue,
                           char* buffer, std::int16_t size, const char* path);
std::int16_t IniReadInt(const char* section, const char* key, std::int16_t defaultValue,
                        const char* path);
float IniReadFloat(const char* section, const char* key, float defaultValue, const char* path);

// The writers return 0. After a failure the old file is whole.
std::int16_t IniWriteString(const char* section, const char* key, const char* value,
                            const char* path);
std::int16_t IniWriteInt(const char* section, const char* key, std::int16_t value,
                         const char* path);
std::int16_t IniWriteFloat(const char* section, const char* key, float value, const char* path);

} // namespace kelvor

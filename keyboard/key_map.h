#pragma once
// The keys of the main block by their position, as the German (QWERTZ)
// layout labels them: the letter table is the Arabic layout typed on that
// keyboard, so a key gives its German character whatever layout the desktop
// uses. Positions are X keyboard codes (evdev code + 8), as the window system
// reports them in key events.
//
//   GermanCharacterFor(34, false)  ⇒ u'ü'   (the key right of P; "[" on US)
//   GermanCharacterFor(34, true)   ⇒ u'Ü'
//   GermanCharacterFor(29, false)  ⇒ u'z'   (the key right of T; "y" on US)
//   GermanCharacterFor(49, true)   ⇒ u'°'   (left of 1: shadda)
//   GermanCharacterFor(36, false)  ⇒ 0      (Return is not a character key)
//
// KeyMap() lists every key position and shift state whose German character
// gives a letter, digit or sign (not a space), with the Arabic it gives.

#include <array>
#include <string>
#include <vector>

namespace keyboard {

struct KeyCap {
  int code;  // X keyboard code
  char16_t german;
  char16_t german_shifted;
  char16_t us;
  char16_t us_shifted;
};

// The main block row by row: the digit row, then the rows of Q, A and Y.
inline constexpr int kKeyRows = 4;
inline constexpr std::array<KeyCap, 48> kMainBlock = {{
    {49, u'^', u'\u00B0', u'`', u'~'},      {10, u'1', u'!', u'1', u'!'},
    {11, u'2', u'"', u'2', u'@'},           {12, u'3', u'\u00A7', u'3', u'#'},
    {13, u'4', u'$', u'4', u'$'},           {14, u'5', u'%', u'5', u'%'},
    {15, u'6', u'&', u'6', u'^'},           {16, u'7', u'/', u'7', u'&'},
    {17, u'8', u'(', u'8', u'*'},           {18, u'9', u')', u'9', u'('},
    {19, u'0', u'=', u'0', u')'},           {20, u'\u00DF', u'?', u'-', u'_'},
    {21, u'\u00B4', u'`', u'=', u'+'},      {24, u'q', u'Q', u'q', u'Q'},
    {25, u'w', u'W', u'w', u'W'},           {26, u'e', u'E', u'e', u'E'},
    {27, u'r', u'R', u'r', u'R'},           {28, u't', u'T', u't', u'T'},
    {29, u'z', u'Z', u'y', u'Y'},           {30, u'u', u'U', u'u', u'U'},
    {31, u'i', u'I', u'i', u'I'},           {32, u'o', u'O', u'o', u'O'},
    {33, u'p', u'P', u'p', u'P'},           {34, u'\u00FC', u'\u00DC', u'[', u'{'},
    {35, u'+', u'*', u']', u'}'},           {38, u'a', u'A', u'a', u'A'},
    {39, u's', u'S', u's', u'S'},           {40, u'd', u'D', u'd', u'D'},
    {41, u'f', u'F', u'f', u'F'},           {42, u'g', u'G', u'g', u'G'},
    {43, u'h', u'H', u'h', u'H'},           {44, u'j', u'J', u'j', u'J'},
    {45, u'k', u'K', u'k', u'K'},           {46, u'l', u'L', u'l', u'L'},
    {47, u'\u00F6', u'\u00D6', u';', u':'}, {48, u'\u00E4', u'\u00C4', u'\'', u'"'},
    {51, u'#', u'\'', u'\\', u'|'},         {94, u'<', u'>', u'\\', u'|'},
    {52, u'y', u'Y', u'z', u'Z'},           {53, u'x', u'X', u'x', u'X'},
    {54, u'c', u'C', u'c', u'C'},           {55, u'v', u'V', u'v', u'V'},
    {56, u'b', u'B', u'b', u'B'},           {57, u'n', u'N', u'n', u'N'},
    {58, u'm', u'M', u'm', u'M'},           {59, u',', u';', u',', u'<'},
    {60, u'.', u':', u'.', u'>'},           {61, u'-', u'_', u'/', u'?'},
}};

// The first key of each row in kMainBlock, and the end.
inline constexpr std::array<int, kKeyRows + 1> kKeyRowStarts = {0, 13, 25, 37, 48};

// The German character of the key at `code`; 0 for a code outside the table.
char16_t GermanCharacterFor(int code, bool shifted);

struct KeyMapEntry {
  int row;  // 0..kKeyRows-1, as kKeyRowStarts divides the block
  bool shifted;
  char16_t german;        // what the key gives here (the typed character)
  char16_t us;            // the same key's label on a US keyboard
  std::u16string arabic;  // the letters it types (UTF-16, logical order)
};

std::vector<KeyMapEntry> KeyMap();

}  // namespace keyboard

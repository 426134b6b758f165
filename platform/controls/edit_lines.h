#pragma once

#include <cstdint>

// The lines of an edit as it shows them, long lines wrapped (TCustomMaskEdit with WordWrap):
// their count; the first character of line wParam (-1: the caret's line); the length of the
// line holding character wParam; the line holding character wParam (-1: the caret). A position
// where a long line broke belongs to the next line. EM_GETFIRSTVISIBLELINE: the first line
// shown; the view follows the caret so that its line is always shown.
constexpr uint32_t EM_GETLINECOUNT = 0x00BA;
constexpr uint32_t EM_LINEINDEX = 0x00BB;
constexpr uint32_t EM_LINELENGTH = 0x00C1;
constexpr uint32_t EM_LINEFROMCHAR = 0x00C9;
constexpr uint32_t EM_GETFIRSTVISIBLELINE = 0x00CE;

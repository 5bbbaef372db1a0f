#pragma once
// Trimming and blank filling into module buffers, and text widths on the
// environment's screen.

inline constexpr int TRIM_BUFFER_SIZE = 512; // bytes of the trim and pad buffers

// Copies at most 511 characters into the trim buffer and returns them without leading
// and trailing blanks (only the byte 0x20; tabs stay). A null or all-blank text gives
// "". Valid until the next call.
char* Trim_Copy(const char* text);
// Length without trailing blanks (0 for null).
int Trimmed_Length(const char* text);
// The text cut or blank-padded to exactly n characters (n at most 511) in the pad
// buffer. Valid until the next call.
char* Pad_String(const char* text, int n);
// Flag 2: trailing white space removed; flag 1: leading white space removed (the
// text moves left). Returns the new length; null or empty: 0.
int Trim_In_Place(char* text, int flags);
// Copies at most size - 1 characters of src (null: "") into dst, trims by the flags 1
// and 2 as Trim_In_Place and with flag 4 pads with blanks to size - 1 characters.
// Returns the length; null dst or size <= 0: 0.
int Copy_Trim_Pad(const char* src, char* dst, int size, int flags);

// Width in pixels of the text in the current screen font; 0 for null.
int Text_Pixel_Width(const char* text);
// The same in the given font.
int Text_Pixel_Width_Font(const char* text, int font);

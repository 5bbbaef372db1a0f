#pragma once
// The flags of the annexes, drawn from the environment's flag strip "\NAD\EuroFlags.bmp"
// in the data folder: flag picture index k lies from (0, 19 k) to (25, 19 k + 18).

// User-box painter of one flag: the flag whose picture index *data holds, with its
// top-left at (x, y); the further corners are not used. Nothing without a DATA folder.
void NAD_Draw_Flag(int x, int y, int x2, int y2, void* data);

// The current annex's flag at (x, y), drawn as a list flag.
void NAD_Draw_Current_Flag(int x, int y);

#pragma once
// Picture blocks of the list file: a "#SHOWGRAFIC" block header, picture records with
// the picture file embedded as hex, and the picture-information section that the
// environment's picture converter writes.
//
// A picture record (one line, then the embedded data when asked for):
//     75 flags x y [resolution] [scale_x scale_y] [size_x size_y] «name»
//     {hex bytes, a line feed after every 64 bytes}
#include <cstdio>

#include "lqt_paragraph.h"

// Header of a picture block (field order kept).
struct LQT_PARA_GRAFIC {
    int flags = 0;
    LQT_PARA_WRITER header_writer_a = nullptr;
    LQT_PARA_WRITER header_writer_b = nullptr;
    int mode = 1;
    double extent[4] = {0.0, 10.0, 0.0, 5.0};
    double mode3_value = 50.0;
    double further[4] = {0.0, 0.0, 0.0, 0.0};
    int user_value = 0;
};

// Flag bits of a picture record.
inline constexpr int LQT_PICTURE_RESOLUTION = 0x10 | 0x20;  // either bit writes the resolution
inline constexpr int LQT_PICTURE_SCALES = 0x1;
inline constexpr int LQT_PICTURE_SIZES = 0x2 | 0x4 | 0x8;   // any bit writes the sizes
inline constexpr int LQT_PICTURE_EMBED = 0x1000;            // the file's bytes follow as hex

// Options of a picture record.
struct LQT_PICTURE_ATTR {
    int flags = 0;
    int resolution = 300;
    double scale_x = 1.0;
    double scale_y = 1.0;
    double size_x = 10.0;
    double size_y = 10.0;
};

// Picture information.
struct LQT_PICTURE_INFO {
    char name[20] = "???";
    int width = 0;
    int height = 0;
    int resolution = 300;
    double value_a = 0.0;
    double value_b = 0.0;
};

inline constexpr const char* LQT_PICTURE_INFO_KEYWORD = "LQT_GRAPHIC_Picture_Info";

// "\n\n#SHOWGRAFIC\n" and the block header (null: the defaults). 0 on success, -1 on a
// null file, a write error or a header writer that returns 0.
int Lqt_Para_Write_Graphic_Header(FILE* f, const LQT_PARA_GRAFIC* header);
// "0\n\n".
int Lqt_Para_Write_Graphic_Zero(FILE* f);
// The picture record at (x, y) for the picture file at path (null attrs: the
// defaults). With LQT_PICTURE_EMBED the record names only the file's extension and
// the file's bytes follow; the file is opened before anything is written, so a
// picture that cannot be read leaves no partial record. -1 for a null file or path,
// a picture that cannot be opened, or a write error.
int Lqt_Para_Write_Picture(FILE* f, double x, double y, const char* path, const LQT_PICTURE_ATTR* attrs);

// The picture-information section (null: the defaults). false on a null file or a
// failed write.
bool Lqt_Para_Write_Picture_Info(FILE* f, const LQT_PICTURE_INFO* info);
// Reads a picture-information section into out (first set to the defaults); the name
// keeps at most 19 characters. true when every item was read.
bool Lqt_Read_Picture_Info(FILE* f, LQT_PICTURE_INFO* out);
// Asks the environment's picture converter (mobinfo.exe in the folder of the
// environment value EXEC) for the information of a picture, through a temporary file
// that is removed again. false without a picture name, without EXEC, when the
// converter cannot run or its answer cannot be read.
bool Lqt_Get_Picture_Info(const char* picture, LQT_PICTURE_INFO* out);

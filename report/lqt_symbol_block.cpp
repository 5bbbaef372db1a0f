/*
 * Writes a graphic block holding a single font symbol, optionally framed, into the report. Both
 * writers share the head and the end, which closes the block and moves the text position; the
 * folder set beforehand is used only by the unframed one.
 */
#include "lqt_symbol_block.h"

#include "lqt_records.h"
#include "ttool_output.h"
#include "ttool_strings.h"

namespace {

constexpr double kAfterBlockCm = -0.3;

char* Folder() {
    // One buffer for the whole program: a folder stays set for later blocks until it is replaced.
    static char folder[LQT_SYMBOL_FOLDER_SIZE] = "";
    return folder;
}

void Block_Head(FILE* file, double width, double height) {
    Fprintf_If_Open(file, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Fprintf_If_Open(file, "-1\n");
    Fprintf_If_Open(file, "0 %.1lf 0 %.1lf\n", width, height);
}

void Block_End(FILE* file) {
    Fprintf_If_Open(file, "-1\n");
    LQT_setYPositionCM(file, 1, static_cast<float>(kAfterBlockCm));
}

} // namespace

void Lqt_Set_Symbol_Folder(const char* folder) { Copy_String_Bounded(Folder(), folder ? folder : "", LQT_SYMBOL_FOLDER_SIZE); }

void Lqt_Symbol_Block(FILE* file, double width, double height, const char* name) {
    if (!file) return;
    Block_Head(file, width, height);
    // Folder and name are joined without a separator, so the folder text must bring its own at the
    // end.
    Fprintf_If_Open(file, " 27 0 %.1lf %%FONT%%\\%s%s\n", height, Folder(), name ? name : "");
    Block_End(file);
}

void Lqt_Symbol_Block_Framed(FILE* file, double width, double height, const char* name) {
    if (!file) return;
    Block_Head(file, width, height);
    Fprintf_If_Open(file, " 27 0 %.1lf %%FONT%%\\%s\n", height, name ? name : "");
    const double xs[] = {0, 0, width, width, 0};
    const double ys[] = {0, height, height, 0, 0};
    // Five points give four edges; the last repeats the first to close the frame.
    for (int i = 0; i < 4; ++i) Fprintf_If_Open(file, " 1  %lf %lf %lf %lf\n", xs[i], ys[i], xs[i + 1], ys[i + 1]);
    Block_End(file);
}

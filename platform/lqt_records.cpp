/*
 * Writes layout control records into an open list file: a keyword line and, except for
 * LQT_resetMaxMargin, one argument line. The writers record their call first, so refused calls are
 * noted too, and then return -1 for a null file. One static state holds the current margins, their
 * stack and the conversion flags whatever FILE* is passed, so LQT_newFile has to run before each
 * new list, or the values of the last one carry over.
 */
#include "lqt_records.h"

#include <cstdarg>
#include <string>

#include "platform_record.h"

namespace {

struct Margins {
    int mode = 1;
    double left = 0.0;
    double right = 0.0;
};

// State of the one list file being written; LQT_newFile starts it over. It is never
// told apart by the FILE* address: a new file may well get the address of the last one.
struct RecordState {
    // Until LQT_setMarginsCM is called these are the defaults, so an early push writes "1 0 0".
    Margins current;
    Margins stack[LQT_MARGIN_STACK_DEPTH];
    int depth = 0;
    int conversion_flags = 0;
};

RecordState& record_state() {
    static RecordState s;
    return s;
}


// Formats numbers for the call record with the same six significant digits that the file gets.
std::string num(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// Writes the keyword line and, when args_format is given, one argument line.
int write_record(FILE* f, const char* keyword, const char* args_format = nullptr, ...) {
    // A failure on the argument line leaves the keyword line already written; the caller only sees
    // -1.
    if (std::fprintf(f, "%s\n", keyword) < 0) return -1;
    if (args_format) {
        va_list ap;
        va_start(ap, args_format);
        int rc = std::vfprintf(f, args_format, ap);
        va_end(ap);
        if (rc < 0 || std::fputc('\n', f) == EOF) return -1;
    }
    return 0;
}

bool valid_slot(int slot) { return slot >= 0 && slot < LQT_Y_POSITION_SLOTS; }

} // namespace

void LQT_newFile() {
    platform::Record_Call("LQT_newFile");
    record_state() = RecordState{};
}

int LQT_setFlags(FILE* f, int flags) {
    platform::Record_Call("LQT_setFlags", {std::to_string(flags)});
    if (!f) return -1;
    return write_record(f, LQT_KEY_SETFLAGS, "%d", flags);
}

int LQT_setLayout(FILE* f, int layout) {
    platform::Record_Call("LQT_setLayout", {std::to_string(layout)});
    if (!f) return -1;
    return write_record(f, LQT_KEY_SETLAYOUT, "%d", layout);
}

int LQT_setBookmark(FILE* f, int code, const char* name) {
    platform::Record_Call("LQT_setBookmark", {std::to_string(code), name ? name : "(null)"});
    if (!f) return -1;
    if (!name) return write_record(f, LQT_KEY_SETBOOKMARK, "%d", code);
    // A bookmark name is one line: a line break in it would end the record early.
    std::string text(name);
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return write_record(f, LQT_KEY_SETBOOKMARK, "%d \xAE%s\xAF", code, text.c_str());
}

int LQT_setYPositionCM(FILE* f, int mode, float cm) {
    platform::Record_Call("LQT_setYPositionCM", {std::to_string(mode), num(cm)});
    if (!f) return -1;
    return write_record(f, LQT_KEY_SETYPOSITION, "%d %.6g", mode, static_cast<double>(cm));
}

int LQT_setMarginsCM(FILE* f, int mode, float left, float right) {
    platform::Record_Call("LQT_setMarginsCM", {std::to_string(mode), num(left), num(right)});
    if (!f) return -1;
    RecordState& s = record_state();
    // Remembered because LQT_pushMargins takes no margins of its own and saves these. The state
    // changes even if the write below fails.
    s.current = Margins{mode, left, right};
    return write_record(f, LQT_KEY_SETMARGINS, "%d %.6g %.6g", mode, static_cast<double>(left),
                        static_cast<double>(right));
}

int LQT_reserveSpaceCM(FILE* f, float cm) {
    platform::Record_Call("LQT_reserveSpaceCM", {num(cm)});
    if (!f) return -1;
    return write_record(f, LQT_KEY_RESERVESPACE, "%.6g", static_cast<double>(cm));
}

int LQT_storeYPosition(FILE* f, int slot) {
    platform::Record_Call("LQT_storeYPosition", {std::to_string(slot)});
    if (!f || !valid_slot(slot)) return -1;
    return write_record(f, LQT_KEY_STOREYPOSITION, "%d", slot);
}

int LQT_restoreYPosition(FILE* f, int slot) {
    platform::Record_Call("LQT_restoreYPosition", {std::to_string(slot)});
    if (!f || !valid_slot(slot)) return -1;
    return write_record(f, LQT_KEY_RESTOREYPOSITION, "%d", slot);
}

int LQT_pushMargins(FILE* f) {
    platform::Record_Call("LQT_pushMargins");
    if (!f) return -1;
    RecordState& s = record_state();
    // A full stack is refused before anything is written, so the pushes in the file match the
    // levels held here.
    if (s.depth >= LQT_MARGIN_STACK_DEPTH) return -1;
    s.stack[s.depth++] = s.current;
    return write_record(f, LQT_KEY_PUSHMARGINS, "%d %.6g %.6g", s.current.mode, s.current.left, s.current.right);
}

int LQT_popMargins(FILE* f, int flags) {
    platform::Record_Call("LQT_popMargins", {std::to_string(flags)});
    if (!f) return -1;
    RecordState& s = record_state();
    // Likewise a pop without a push writes nothing.
    if (s.depth == 0) return -1;
    // The record carries the restored margins, so a reader needs no stack of its own: after
    // margins 1 2 3, a push and margins 1 5 5, a pop with flags 0 writes "0 1 2 3".
    s.current = s.stack[--s.depth];
    return write_record(f, LQT_KEY_POPMARGINS, "%d %d %.6g %.6g", flags, s.current.mode, s.current.left,
                        s.current.right);
}

int LQT_resetMaxMargin(FILE* f) {
    platform::Record_Call("LQT_resetMaxMargin");
    if (!f) return -1;
    return write_record(f, LQT_KEY_RESETMAXMARGIN);
}

int LQT_setConvertionFlags(FILE* f, int flags) {
    platform::Record_Call("LQT_setConvertionFlags", {std::to_string(flags)});
    if (!f) return -1;
    // Kept so that LQT_getConvertionFlags can return it; LQT_newFile sets it back to 0.
    record_state().conversion_flags = flags;
    return write_record(f, LQT_KEY_SETCONVERTIONFLAGS, "%d", flags);
}

int LQT_getConvertionFlags() { return record_state().conversion_flags; }

int LQT_marginStackDepth() { return record_state().depth; }

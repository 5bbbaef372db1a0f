/*
 * Prints formatted text to a file or the console and reports processor time for numbered clocks.
 * The clocks record only while timing is enabled, and a stop measures from the latest start of the
 * same index. Their messages pass through Console_Printf, so switching the console off silences
 * them while the clocks go on recording.
 */
#include "ttool_output.h"

#include <cstdarg>
#include <ctime>

namespace {

constexpr unsigned kClocks = 100;

bool console_on = true;

struct Timing {
    bool on = false;
    bool start_times_uncleared = true;
    std::clock_t start[kClocks] = {};
    std::clock_t stop[kClocks] = {};
};
Timing timing;

} // namespace

int Fprintf_If_Open(FILE* f, const char* format, ...) {
    if (!f || !format) return 0;
    va_list args;
    va_start(args, format);
    const int result = std::vfprintf(f, format, args);
    va_end(args);
    return result;
}

int Console_Printf(const char* format, ...) {
    if (!console_on || !format) return 0;
    va_list args;
    va_start(args, format);
    const int result = std::vprintf(format, args);
    va_end(args);
    // Shows the text at once, even where stdout is buffered.
    std::fflush(stdout);
    return result;
}

void Set_Console_Output(int on) { console_on = on != 0; }

void Timing_Enable(int on) {
    if (on) {
        timing.on = true;
        Console_Printf("\n>> Rechenzeitmessung aktiviert\n");
    } else if (timing.on) {
        timing.on = false;
        Console_Printf("\n>> Rechenzeitmessung deaktiviert\n");
    }
}

void Timing_Start(unsigned index) {
    if (!timing.on || index >= kClocks) return;
    // Runs once, before the first recorded start; enabling timing again later keeps the old start
    // times.
    if (timing.start_times_uncleared) {
        for (auto& t : timing.start) t = 0;
        timing.start_times_uncleared = false;
    }
    timing.start[index] = std::clock();
}

void Timing_Stop(unsigned index, const char* text) {
    if (!timing.on || index >= kClocks) return;
    // The start time stays, so a second stop of the same clock reports the whole time since that
    // start.
    timing.stop[index] = std::clock();
    // Converting before the division keeps the fraction: 1500000 ticks at 1000000 per second give
    // 1.50.
    const double seconds =
        static_cast<double>(timing.stop[index] - timing.start[index]) / static_cast<double>(CLOCKS_PER_SEC);
    if (text)
        Console_Printf(">> Rechenzeit %2d: %10.2f sec (%s)\n", static_cast<int>(index), seconds, text);
    else
        Console_Printf(">> Rechenzeit %2d: %10.2f sec\n", static_cast<int>(index), seconds);
}

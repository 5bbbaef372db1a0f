// The program's own C runtime functions, handed to the environment library so that it
// reads and writes the files the program opened.
#include <cstdarg>
#include <cstdio>

#include "stdio_hook.h"
#include "startup.h"

namespace {

int fscanf_fwd(FILE* f, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int r = std::vfscanf(f, fmt, ap);
    va_end(ap);
    return r;
}

int fprintf_fwd(FILE* f, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int r = std::vfprintf(f, fmt, ap);
    va_end(ap);
    return r;
}

int sscanf_fwd(const char* s, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int r = std::vsscanf(s, fmt, ap);
    va_end(ap);
    return r;
}

int sprintf_fwd(char* s, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int r = std::vsprintf(s, fmt, ap);
    va_end(ap);
    return r;
}

const STDIO_FCT_TABLE kStdioTable = {
    18,
    std::fopen, std::fclose, std::fread, std::fwrite, std::ferror,
    fscanf_fwd, fprintf_fwd,
    std::fseek, std::ftell, std::fsetpos, std::fgetpos,
    std::fgets, std::fgetc, std::fputs, std::fputc, std::ungetc,
    sscanf_fwd, sprintf_fwd,
};

} // namespace

void Pass_Stdio_To_RMX() { RMXSetStdioFctPtr(&kStdioTable); }

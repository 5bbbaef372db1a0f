#pragma once
// The stdio hook of the environment library: the program hands over its own C runtime
// functions, and the library does its stream input and output through them on files
// that the program opened.
#include <cstdarg>
#include <cstdio>

struct STDIO_FCT_TABLE {
    int count; // 18
    FILE* (*fopen)(const char*, const char*);
    int (*fclose)(FILE*);
    size_t (*fread)(void*, size_t, size_t, FILE*);
    size_t (*fwrite)(const void*, size_t, size_t, FILE*);
    int (*ferror)(FILE*);
    int (*fscanf)(FILE*, const char*, ...);
    int (*fprintf)(FILE*, const char*, ...);
    int (*fseek)(FILE*, long, int);
    long (*ftell)(FILE*);
    int (*fsetpos)(FILE*, const fpos_t*);
    int (*fgetpos)(FILE*, fpos_t*);
    char* (*fgets)(char*, int, FILE*);
    int (*fgetc)(FILE*);
    int (*fputs)(const char*, FILE*);
    int (*fputc)(int, FILE*);
    int (*ungetc)(int, FILE*);
    int (*sscanf)(const char*, const char*, ...);
    int (*sprintf)(char*, const char*, ...);
};

// Hands the table to the library; returns 1 when taken, 0 for a null table or a wrong count.
int RMXSetStdioFctPtr(const STDIO_FCT_TABLE* table);

// The table the library uses now (nullptr until one was handed over).
const STDIO_FCT_TABLE* RMXGetStdioFctPtr();
// The same table as the library's pointer that its callers read directly.
extern const STDIO_FCT_TABLE* RMX_STDIO_FCT;

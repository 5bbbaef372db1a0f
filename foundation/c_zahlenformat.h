#pragma once
// Data files are written with printf and read with scanf: while a C_Zahlenformat object
// lives the numeric locale is "C", whatever the process has set, so a decimal comma
// never reaches or breaks a file.
#include <clocale>
#include <string>

class C_Zahlenformat {
public:
    C_Zahlenformat() {
        const char* alt = std::setlocale(LC_NUMERIC, nullptr);
        alt_ = alt ? alt : "C";
        std::setlocale(LC_NUMERIC, "C");
    }
    ~C_Zahlenformat() { std::setlocale(LC_NUMERIC, alt_.c_str()); }
    C_Zahlenformat(const C_Zahlenformat&) = delete;
    C_Zahlenformat& operator=(const C_Zahlenformat&) = delete;

private:
    std::string alt_;
};

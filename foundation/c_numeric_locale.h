#pragma once
// While an object of this class lives the numeric locale of the process is "C", so
// that data files are written and read with a decimal point whatever locale the
// process has set; the locale before is restored at the end.
#include <clocale>
#include <string>

class C_Numeric_Locale {
public:
    C_Numeric_Locale() {
        const char* before = std::setlocale(LC_NUMERIC, nullptr);
        before_ = before ? before : "C";
        if (before_ != "C") std::setlocale(LC_NUMERIC, "C");
    }
    ~C_Numeric_Locale() {
        if (before_ != "C") std::setlocale(LC_NUMERIC, before_.c_str());
    }
    C_Numeric_Locale(const C_Numeric_Locale&) = delete;
    C_Numeric_Locale& operator=(const C_Numeric_Locale&) = delete;

private:
    std::string before_;
};

#pragma once
// The warning sheet in the recording test mode: answers it and keeps what it showed.
#include <string>
#include <vector>

namespace nadstore {

// What one warning sheet showed: its two name fields.
struct Shown_Warning {
    std::string requested; // the upper field
    std::string current;   // the lower field
};

// For its life: the next `answers` sheets are answered with OK (code 2), and every
// warning sheet's names are kept, read from its area while the sheet waits.
class WarningSheets {
public:
    explicit WarningSheets(int answers = 1);
    ~WarningSheets();
    WarningSheets(const WarningSheets&) = delete;
    WarningSheets& operator=(const WarningSheets&) = delete;
    const std::vector<Shown_Warning>& shown() const;
};

} // namespace nadstore

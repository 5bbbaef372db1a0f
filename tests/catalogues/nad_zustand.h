#pragma once
// Puts the EC5 part of a national annex in place (or takes it away) for one test.
#include "nad_parameter_set.h"

class NadZustand {
public:
    // gesetzt: Act_NAD_EC5 points at a part with the default values; otherwise null.
    explicit NadZustand(bool gesetzt) : alt_(Act_NAD_EC5) {
        Init_NAD_EC5_Parameter(&ec5_);
        Act_NAD_EC5 = gesetzt ? &ec5_ : nullptr;
    }
    ~NadZustand() { Act_NAD_EC5 = alt_; }
    NadZustand(const NadZustand&) = delete;
    NadZustand& operator=(const NadZustand&) = delete;
    NAD_EC5_PARAMS& ec5() { return ec5_; }

private:
    NAD_EC5_PARAMS ec5_{};
    NAD_EC5_PARAMS* alt_;
};

// Marks an out-parameter that a lookup must leave alone.
inline constexpr double kUnberuehrt = -12345.0;

#pragma once
// Puts an EC5 part of a national annex in place (or none) for the life of the object,
// in one of the three states in which the fastener rules differ.
#include "nad_parameter_set.h"

// Internal to each test file, so that a like-named helper elsewhere cannot clash.
namespace {

enum class Anhang {
    Ohne,          // no EC5 part: Act_NAD_EC5 null
    Mit,           // EC5 part with default values, national-rules flag clear
    MitNational,   // EC5 part with default values, national-rules flag set
};

class AnhangZustand {
public:
    explicit AnhangZustand(Anhang a) : alt_(Act_NAD_EC5) {
        Init_NAD_EC5_Parameter(&ec5_);
        ec5_.national = a == Anhang::MitNational ? 1 : 0;
        Act_NAD_EC5 = a == Anhang::Ohne ? nullptr : &ec5_;
    }
    ~AnhangZustand() { Act_NAD_EC5 = alt_; }
    AnhangZustand(const AnhangZustand&) = delete;
    AnhangZustand& operator=(const AnhangZustand&) = delete;
    NAD_EC5_PARAMS& ec5() { return ec5_; }

private:
    NAD_EC5_PARAMS ec5_{};
    NAD_EC5_PARAMS* alt_;
};

} // namespace

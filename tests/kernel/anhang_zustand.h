#pragma once
// Puts the EC5, EC3 and EC9 parts of a national annex in place (or none) for the life
// of the object and restores the pointers afterwards, so that every test states the
// annex it calculates with.
#include "nad_parameter_set.h"

namespace {

enum class Anhang {
    Ohne,         // Act_NAD_EC5 null
    Mit,          // EC5 part with its defaults, national-rules flag clear
    MitNational,  // EC5 part with its defaults, national-rules flag set
};

class AnhangZustand {
public:
    explicit AnhangZustand(Anhang a)
        : alt_ec5_(Act_NAD_EC5), alt_ec3_(Act_NAD_EC3), alt_ec9_(Act_NAD_EC9) {
        Init_NAD_EC5_Parameter(&ec5_);
        ec5_.national = a == Anhang::MitNational ? 1 : 0;
        Act_NAD_EC5 = a == Anhang::Ohne ? nullptr : &ec5_;
        Act_NAD_EC3 = nullptr;
        Act_NAD_EC9 = nullptr;
    }
    ~AnhangZustand() {
        Act_NAD_EC5 = alt_ec5_;
        Act_NAD_EC3 = alt_ec3_;
        Act_NAD_EC9 = alt_ec9_;
    }
    AnhangZustand(const AnhangZustand&) = delete;
    AnhangZustand& operator=(const AnhangZustand&) = delete;
    NAD_EC5_PARAMS& ec5() { return ec5_; }

private:
    NAD_EC5_PARAMS ec5_{};
    NAD_EC5_PARAMS* alt_ec5_;
    NAD_EC3_PARAMS* alt_ec3_;
    NAD_EC9_PARAMS* alt_ec9_;
};

} // namespace

#pragma once
// The long texts of the fastener option boxes (Latin-1): the first line names the
// option, the rest cites the rule behind it. The boxes show them word-wrapped.
namespace vm_optionstext {

extern const char* const DOUGLASIE;             // SPAX approval, also the start text
extern const char* const DOUGLASIE_ASSY;
extern const char* const FICHTE_TANNE_KIEFER;   // start text
extern const char* const FICHTE_TANNE_KIEFER_SPAX;
extern const char* const FICHTE_TANNE_KIEFER_ASSY;
extern const char* const VORGEBOHRT_12_8_1_8;
extern const char* const MINDESTDICKE_KOPF;     // set as it is
extern const char* const MINDESTDICKE;          // wrapped below the first line

} // namespace vm_optionstext

#pragma once
// Section forces of another component of the integration environment: the user picks
// the component (component selection), the section-force selection tool "Quorvex.exe"
// lets him choose cuts and result sets of it, and its answer file "Quorvex.res" in the
// TEMP folder is read into a table of result records, offered by index.
//
// Two variants: the multi-cut import (at most 10 named cuts, six force values per cut
// and record, one export object per cut as its descriptor) and the single-cut import
// (any number of values per record, with an info block). One import at a time: each
// import replaces the records of the one before.
#include <cstdio>

#include "foundation/core_charset.h"
#include "section_force_tool.h"

struct RMX_COMPONENT_CHOICE;
struct RMXExportParam_Obj;

struct CUT_RESULT {
    int number;
    float value;
    float* values;    // 6 per cut (multi-cut), or the header's count (single cut)
    char* name;       // null when empty
    char* comment;    // null when empty
    char* info[4];    // single cut only; null when empty
    char* extra;      // single cut only: the fifth text of the info block
};

inline constexpr int CUT_MAX = 10;            // cuts of a multi-cut import
inline constexpr int CUT_FORCE_VALUES = 6;    // values per cut and record
inline constexpr const char* RMX_SECTION_FORCE_WINDOW = "RMX - Schnittgrößenauswahl"_ct;
inline constexpr int RMX_SECTION_FORCE_WINDOW_CHARS = 26;

// Runs the tool on the exchange file with a, b, c, d and, when n is not 0, n and (for
// n > 0) the n texts. 1 when it ran, 0 when it runs already (with a message) or could
// not be started.
int Run_Section_Force_Tool(const char* exchange_file, int a, int b, int c, int d, int n, const char* const* texts);

// The component (null: the one before, when the user confirms it, else a new choice),
// the tool, then the answer. The number of result records, 0 on any failure (also for
// more than 10 cuts, before a tool starts).
int Import_BeamCutMultiResults0(const RMX_COMPONENT_CHOICE* component, int a, int b, int c, int d, int n,
                                const char** cut_names);
int Import_BeamCutMultiResults(int a, int b, int c, int d, int n, const char** cut_names);
int Import_BeamCutResults0(const RMX_COMPONENT_CHOICE* component, int a, int b, int c, int d);
int Import_BeamCutResults(int a, int b, int c, int d);

// The answer readers of the two imports: they replace the records (and for the multi
// cut the cut descriptors) and return the record count, 0 for a damaged answer.
int Read_Multi_Cut_Answer(FILE* f, int n);
int Read_Single_Cut_Answer(FILE* f);

// Accessors by index; an invalid import or an index outside 0 .. count - 1 gives 0 or null.
int Get_Cut_Result_Values(int k, float* out);
int Get_Cut_Result_Number(int k);
float Get_Cut_Result_Value(int k);
const char* Get_Cut_Result_Name(int k);
const char* Get_Cut_Result_Comment(int k);
const char* Get_Cut_Result_Info1(int k);
const char* Get_Cut_Result_Info2(int k);
const char* Get_Cut_Result_Info3(int k);
const char* Get_Cut_Result_Info4(int k);
const char* Get_Cut_Result_Extra(int k);
RMXExportParam_Obj* Get_Cut_Descriptor(int k);
int Get_Cut_Result_Count(int k);
// The path stem of the component chosen last, or null.
const char* Get_Last_Component_Path();

void Free_Cut_Results();
void Free_All_Cut_Data();
// Forgets the component chosen last as well (a fresh start, for tests).
void Reset_Section_Force_Import();

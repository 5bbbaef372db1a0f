/*
 * Lets the user pick result records of another component in a separate tool and keeps them in
 * memory for access by index. An import drops the old records, settles the component, gets its
 * exchange file (out of an archive if need be), runs the tool until its window is gone and parses
 * the answer file it left. Everything read lives in one static state, shared by the readers, the
 * accessors and the free functions. The accessors answer only after a complete set of records was
 * read, and the pointers they return belong to that state.
 */
#include "section_force_import.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/c_zahlenformat.h"
#include "foundation/textfile.h"
#include "platform/message_window.h"
#include "platform/paths.h"
#include "platform/rmx_access.h"
#include "platform/rmx_spawn.h"
#include "rmx_tools.h"
#include "rmxlib/rmxexport.h"
#include "section_force_tool.h"

namespace {

constexpr const char* kImportProgram = SECTION_FORCE_PROGRAM;
constexpr const char* kImportAnswer = "Quorvex.res";
constexpr const char* kArchiveMember = "AAAA.EX2";
constexpr const char* kExchangeSuffix = ".EX2";
constexpr int kImportPromptX = -110;
constexpr int kInfoTexts = 4;

// The state owns the records, their texts and the cut descriptors. While an answer is being read,
// count already includes the record in progress, and valid stays 0 until the last one is complete.
struct Import_State {
    CUT_RESULT* records = nullptr; // C library allocation
    int count = 0;
    int values_per_record = 0;
    int valid = 0;
    int cut_count = 0;
    RMXExportParam_Obj* cuts[CUT_MAX] = {};
    int cut_results[CUT_MAX] = {};
    bool has_component = false;
    RMX_COMPONENT_CHOICE component{}; // the component chosen last (a copy)
};

Import_State& S() {
    static Import_State state;
    return state;
}

// The accessors of single records rely on this one check of validity and index. The pointer ends
// with the next Free_Cut_Results, which each import calls first.
const CUT_RESULT* Record(int k) {
    const Import_State& s = S();
    return s.valid && k >= 0 && k < s.count ? &s.records[k] : nullptr;
}

// This also works on a half-read record, because Append_Record zeroes the members and free accepts
// null. The reset at the end keeps the pointers from being freed twice.
void Free_Record(CUT_RESULT& r) {
    std::free(r.values);
    std::free(r.name);
    std::free(r.comment);
    for (char*& info : r.info) std::free(info);
    std::free(r.extra);
    r = CUT_RESULT{};
}

// The next quoted text: false when none can be read; an empty text is null.
bool Read_Text(FILE* f, char*& text) {
    char buffer[QUOTED_TOKEN_MAX + 1];
    if (Read_Quoted_Token(f, buffer) < 0) return false;
    text = buffer[0] ? strdup(buffer) : nullptr;
    // An empty text is a success with null; a text that was read but could not be copied is a
    // failure.
    return !buffer[0] || text;
}

// Appends a zeroed record, growing the table as records are read (a count in the file
// never sizes it by itself).
CUT_RESULT* Append_Record(int& capacity) {
    Import_State& s = S();
    if (s.count == capacity) {
        // The capacity runs 0, 16, 32, 64 and so on. From 1073741824 it goes to INT_MAX instead of
        // doubling, which would overflow; a table already at INT_MAX gives null.
        const int grown = capacity < 16 ? 16 : (capacity > INT_MAX / 2 ? INT_MAX : 2 * capacity);
        if (grown == capacity) return nullptr;
        // The result goes into a local first: if realloc fails, s.records still holds the old
        // table and can be freed. The table may move, so a record pointer must not be used after
        // the next append. CUT_RESULT has to stay a plain struct that can be moved bytewise.
        auto* table = static_cast<CUT_RESULT*>(std::realloc(s.records, sizeof(CUT_RESULT) * static_cast<size_t>(grown)));
        if (!table) return nullptr;
        s.records = table;
        capacity = grown;
    }
    // The record is counted before it is filled, so that Free_Cut_Results also reaches one whose
    // reading failed halfway.
    CUT_RESULT* r = &s.records[s.count++];
    *r = CUT_RESULT{};
    return r;
}

// Values, number and value, name and comment of one record.
bool Read_Record(FILE* f, CUT_RESULT& r, int n_values) {
    // The vector grows with the numbers really found, so a huge n_values in a damaged file does
    // not cause a huge allocation up front.
    std::vector<float> values;
    for (int i = 0; i < n_values; ++i) {
        float x = 0.0f;
        if (std::fscanf(f, "%f", &x) != 1) return false;
        values.push_back(x);
    }
    // At least one float is requested, since malloc(0) may return null and would look like a lack
    // of memory.
    r.values = static_cast<float*>(std::malloc(sizeof(float) * (values.empty() ? 1 : values.size())));
    if (!r.values) return false;
    std::copy(values.begin(), values.end(), r.values);
    return std::fscanf(f, "%d%f", &r.number, &r.value) == 2 && Read_Text(f, r.name) && Read_Text(f, r.comment);
}

// count records of n_values values each; the records are valid afterwards.
bool Read_Records(FILE* f, long long count, int n_values) {
    Import_State& s = S();
    // The capacity starts at 0 and Append_Record compares it with s.count, so the table must be
    // empty on entry. Both answer readers call Free_Cut_Results for this.
    int capacity = 0;
    for (long long i = 0; i < count; ++i) {
        CUT_RESULT* r = Append_Record(capacity);
        if (!r || !Read_Record(f, *r, n_values)) return false;
    }
    // This point is reached only with all records read. After an earlier failure the partial
    // records stay allocated but hidden, until the next Free_Cut_Results.
    s.values_per_record = n_values;
    s.valid = 1;
    return true;
}

// The state takes over the new descriptor and releases the old one, so a pointer fetched earlier
// with Get_Cut_Descriptor for this cut ends here.
void Replace_Cut(int k, RMXExportParam_Obj* descriptor) {
    RMXExport_Free_Object(S().cuts[k]);
    S().cuts[k] = descriptor;
}

// The component of the import: the given one, the one before when the user confirms
// it, or a new choice. False when none is chosen.
bool Take_Component(const RMX_COMPONENT_CHOICE* component) {
    Import_State& s = S();
    if (component) {
        // The whole record is copied, because the one from Choose_RMX_Component is static and
        // overwritten by the next choice.
        s.component = *component;
        s.has_component = true;
        return true;
    }
    if (s.has_component) {
        Init_Message();
        Fill_Message("%s", "Gleiches Bauteil");
        Fill_Message("(%s)", s.component.text1);
        Fill_Message("%s", "wie zuvor?");
        // After a "no" the old component stays stored until a new one is chosen, so a cancelled
        // selection still leaves it to be offered next time.
        if (Answer_is_Yes(1)) return true;
    }
    const RMX_COMPONENT_CHOICE* chosen = Choose_RMX_Component(3);
    if (!chosen) return false;
    s.component = *chosen;
    s.has_component = true;
    return true;
}

// Chooses the component, prepares its exchange file and runs the tool; on success
// the answer file holds this run's answer (or does not exist: cancelled).
bool Run_Import_Tool(const RMX_COMPONENT_CHOICE* component, const std::string& temp, int a, int b, int c, int d,
                     int n, const char* const* names) {
    if (!Take_Component(component)) return false;
    const RMX_COMPONENT_CHOICE& chosen = S().component;
    std::string exchange;
    std::string extracted;
    // Without an archive the exchange file lies beside the component's other files: path
    // "C:\p\beam" gives "C:\p\beam.EX2". With one, the member always has the same name and is
    // unpacked into the temporary folder.
    if (!chosen.archive) {
        exchange = std::string(chosen.path) + kExchangeSuffix;
    } else {
        extracted = platform::Path_Join(temp, kArchiveMember);
        std::remove(extracted.c_str()); // a stale copy is never handed to the tool
        if (Extract_From_Archive(chosen.archive_path, kArchiveMember, temp.c_str()) != RMX_EXTRACT_DONE) return false;
        exchange = extracted;
    }
    // An answer left by an earlier run is never taken for this one.
    std::remove(platform::Path_Join(temp, kImportAnswer).c_str());
    const int ran = Run_Section_Force_Tool(exchange.c_str(), a, b, c, d, n, names);
    // Only the unpacked copy is deleted, and only once the tool has ended. For a component without
    // an archive the string is empty and its own exchange file is left alone.
    if (!extracted.empty()) std::remove(extracted.c_str());
    return ran != 0;
}

FILE* Open_Answer(const std::string& temp) { return std::fopen(platform::Path_Join(temp, kImportAnswer).c_str(), "r"); }

// Opening and closing are shared by both imports; the reader passed in knows the format. The
// answer file stays in place after reading and is removed before the next run of the tool.
int Read_Answer(const std::string& temp, int (*reader)(FILE*, int), int n) {
    FILE* f = Open_Answer(temp);
    if (!f) return 0; // no answer: cancelled
    const int count = reader(f, n);
    std::fclose(f);
    return count;
}

// Drops the cut count, so that the single-cut reader fits the signature Read_Answer expects.
int Read_Single(FILE* f, int) { return Read_Single_Cut_Answer(f); }

} // namespace

int Run_Section_Force_Tool(const char* exchange_file, int a, int b, int c, int d, int n, const char* const* texts) {
    // 16 characters hold any 32-bit int: "-2147483648" takes 11 and the terminator.
    char numbers[5][16];
    const int values[5] = {a, b, c, d, n};
    for (int i = 0; i < 5; ++i) std::snprintf(numbers[i], sizeof numbers[i], "%d", values[i]);
    // This test comes before the start because the wait box recognises the tool by its window
    // title alone.
    if (FindRMXWindow(RMX_SECTION_FORCE_WINDOW, RMX_SECTION_FORCE_WINDOW_CHARS)) {
        Tool_Already_Active_Message("Das RMX-Werkzeug zur Auswahl von Schnittgrößen-"_ct,
                                    "sätzen ist bereits aktiv. Bitte schließen Sie"_ct);
        return 0;
    }
    const char* exec = Rmx_Exec_Folder();
    if (!exec) return 0;
    const std::string program = platform::Path_Join(exec, kImportProgram);
    // The vector holds bare pointers into program, numbers and the caller's texts, which all have
    // to live until the spawn call. With n = 2 the arguments after the file are a, b, c, d, 2 and
    // the two texts.
    std::vector<const char*> argv = {program.c_str(), exchange_file ? exchange_file : "", numbers[0], numbers[1],
                                     numbers[2], numbers[3]};
    if (n != 0) argv.push_back(numbers[4]);
    // A null text is passed as an empty one: a null pointer in the list would end it early and
    // lose the texts behind it.
    for (int i = 0; i < n && texts; ++i) argv.push_back(texts[i] ? texts[i] : "");
    argv.push_back(nullptr);
    std::fflush(nullptr);
    // The call returns while the tool is still running; the waiting is done by the wait box that
    // follows.
    if (RMXSpawnv(RMX_P_NOWAIT, program.c_str(), argv.data()) < 0) return 0;
    Run_Tool_Wait_Box("Bitte wählen Sie Schnittgrößen aus"_ct, kImportPromptX, RMX_SECTION_FORCE_WINDOW,
                      RMX_SECTION_FORCE_WINDOW_CHARS);
    // 1 says only that the tool ran. Whether the user chose something shows in the answer file.
    return 1;
}

int Read_Multi_Cut_Answer(FILE* f, int n) {
    Free_Cut_Results();
    Import_State& s = S();
    if (!f || n < 0 || n > CUT_MAX) return 0;
    C_Zahlenformat c_locale;
    int announced = 0;
    // The answer must announce exactly the n cuts asked for. A mismatch ends the reading before
    // any stored descriptor is replaced.
    if (!Find_Keyword_Line("MULTICUT", f, nullptr) || std::fscanf(f, "%d", &announced) != 1 || announced != n) return 0;
    for (int k = 0; k < n; ++k) {
        // Each descriptor is stored as soon as it is read, so the state owns it even if a later
        // cut fails.
        Replace_Cut(k, RMXExport_Read_Object(f));
        if (!s.cuts[k]) return 0;
    }
    s.cut_count = n;
    if (!Find_Keyword_Line("RESULTS", f, nullptr)) return 0;
    // Ten counts near INT_MAX would overflow an int, so the sum is kept wider and checked before
    // the first record is read.
    long long total = 0;
    for (int k = 0; k < n; ++k) {
        if (std::fscanf(f, "%d", &s.cut_results[k]) != 1 || s.cut_results[k] < 0) return 0;
        total += s.cut_results[k];
    }
    // Each record carries the forces of all cuts side by side: 3 cuts make 18 values.
    if (total > INT_MAX || !Read_Records(f, total, CUT_FORCE_VALUES * n)) return 0;
    // An answer with no records also returns 0, but it is valid and its cut descriptors can be
    // fetched.
    return s.count;
}

int Read_Single_Cut_Answer(FILE* f) {
    Free_Cut_Results();
    if (!f) return 0;
    C_Zahlenformat c_locale;
    int version = 0;
    int count = 0;
    int n_values = 0;
    // A header "V:1 2 12" announces two records of 12 values each. Unlike the multi-cut answer,
    // one without records is refused.
    if (std::fscanf(f, " V:%d", &version) != 1 || std::fscanf(f, "%d%d", &count, &n_values) != 2 || count <= 0 ||
        n_values <= 0 || !Read_Records(f, count, n_values))
        return 0;
    // The info block: five texts per record, as far as they can be read.
    Import_State& s = S();
    int infos = 0;
    int end = 0;
    // fscanf returns 1 once the number is read, even if the word "Info" does not follow. Only %n,
    // which is reached after the word matched, proves it was there; otherwise end stays 0.
    if (std::fscanf(f, "%d Info%n", &infos, &end) == 1 && end > 0 && infos == s.count) {
        for (int k = 0; k < s.count; ++k) {
            CUT_RESULT& r = s.records[k];
            for (int i = 0; i < kInfoTexts; ++i)
                if (!Read_Text(f, r.info[i])) return s.count;
            if (!Read_Text(f, r.extra)) return s.count;
        }
    }
    return s.count;
}

int Import_BeamCutMultiResults0(const RMX_COMPONENT_CHOICE* component, int a, int b, int c, int d, int n,
                                const char** cut_names) {
    // Dropping the records first means that a failure or a cancelled tool leaves no results of the
    // import before.
    Free_Cut_Results();
    if (n > CUT_MAX) {
        // The tables hold 10 cuts: no tool is started for more.
        std::printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
        return 0;
    }
    const char* temp = Rmx_Temp_Folder();
    if (!temp || !Run_Import_Tool(component, temp, a, b, c, d, n, cut_names)) return 0;
    return Read_Answer(temp, Read_Multi_Cut_Answer, n);
}

int Import_BeamCutMultiResults(int a, int b, int c, int d, int n, const char** cut_names) {
    return Import_BeamCutMultiResults0(nullptr, a, b, c, d, n, cut_names);
}

int Import_BeamCutResults0(const RMX_COMPONENT_CHOICE* component, int a, int b, int c, int d) {
    Free_Cut_Results();
    const char* temp = Rmx_Temp_Folder();
    // With n = 0 the tool gets neither a count nor names, just the file and the four numbers.
    if (!temp || !Run_Import_Tool(component, temp, a, b, c, d, 0, nullptr)) return 0;
    return Read_Answer(temp, Read_Single, 0);
}

int Import_BeamCutResults(int a, int b, int c, int d) { return Import_BeamCutResults0(nullptr, a, b, c, d); }

// ---- accessors ----

int Get_Cut_Result_Values(int k, float* out) {
    const CUT_RESULT* r = Record(k);
    if (!r || !out) return 0;
    // The caller's array must have room for values_per_record floats, for instance 18 after a
    // multi-cut import of 3 cuts.
    std::copy(r->values, r->values + S().values_per_record, out);
    return 1;
}

int Get_Cut_Result_Number(int k) { return Record(k) ? Record(k)->number : 0; }

float Get_Cut_Result_Value(int k) { return Record(k) ? Record(k)->value : 0.0f; }

// Null can mean an empty text as well as a bad index. The text belongs to the record and must not
// be freed by the caller.
const char* Get_Cut_Result_Name(int k) { return Record(k) ? Record(k)->name : nullptr; }

const char* Get_Cut_Result_Comment(int k) { return Record(k) ? Record(k)->comment : nullptr; }

// The info texts and the extra text are null after a multi-cut import, whose reader does not fill
// them.
const char* Get_Cut_Result_Info1(int k) { return Record(k) ? Record(k)->info[0] : nullptr; }

const char* Get_Cut_Result_Info2(int k) { return Record(k) ? Record(k)->info[1] : nullptr; }

const char* Get_Cut_Result_Info3(int k) { return Record(k) ? Record(k)->info[2] : nullptr; }

const char* Get_Cut_Result_Info4(int k) { return Record(k) ? Record(k)->info[3] : nullptr; }

const char* Get_Cut_Result_Extra(int k) { return Record(k) ? Record(k)->extra : nullptr; }

// Descriptors outlive Free_Cut_Results in memory, but are not handed out while the records are
// invalid.
RMXExportParam_Obj* Get_Cut_Descriptor(int k) {
    const Import_State& s = S();
    return s.valid && k >= 0 && k < s.cut_count ? s.cuts[k] : nullptr;
}

int Get_Cut_Result_Count(int k) {
    const Import_State& s = S();
    return s.valid && k >= 0 && k < s.cut_count ? s.cut_results[k] : 0;
}

// The pointer leads into the state, so its text changes when another component is taken.
const char* Get_Last_Component_Path() { return S().has_component ? S().component.path : nullptr; }

// Calling this twice does no harm, as the second call finds an empty table. Descriptors and the
// chosen component are kept.
void Free_Cut_Results() {
    Import_State& s = S();
    for (int k = 0; k < s.count; ++k) Free_Record(s.records[k]);
    std::free(s.records);
    s.records = nullptr;
    s.count = 0;
    s.valid = 0;
}

void Free_All_Cut_Data() {
    Free_Cut_Results();
    Import_State& s = S();
    // All slots are cleared, not just cut_count of them: a reading that broke off may have stored
    // descriptors without setting the count.
    for (int k = 0; k < CUT_MAX; ++k) Replace_Cut(k, nullptr);
    for (int& n : s.cut_results) n = 0;
    s.values_per_record = 0;
    s.cut_count = 0;
}

void Reset_Section_Force_Import() {
    Free_All_Cut_Data();
    S().has_component = false;
    S().component = RMX_COMPONENT_CHOICE{};
}

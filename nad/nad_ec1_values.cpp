/*
 * Transfers table values between the tables in memory and the text files that hold one block per
 * annex name. Reading goes from the choice of the file through the search for the name to the
 * entries of the block, and only fills tables that the definitions have created. Writing produces
 * the same layout, so the order of the numbers in the writer and the readers must be changed
 * together. A user file is built completely under another name and put in place at the end.
 */
#include "nad_ec1_values.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "nad_parameter_set.h"
#include "textfile.h"

namespace {

constexpr int kValuesLineSize = 299;  // at most 298 characters of a line
constexpr const char* kBlockStart = "#NAD";

bool Begins_With(const char* line, const char* prefix) {
    return std::strncmp(line, prefix, std::strlen(prefix)) == 0;
}

// Reads one line; false at the end of the file.
bool Next_Line(FILE* f, char* line) {
    // The buffer behind line must hold kValuesLineSize characters.
    return !(Read_Line_Bounded(f, line, kValuesLineSize) == 1 && std::feof(f));
}

// The member keeps its old value when no number can be read.
void Read_Int_Into(FILE* f, int& member) {
    int v;
    if (std::fscanf(f, "%d", &v) == 1) member = v;
}

// "~TAB<n>" for a defined table: its values title line, then its values. false when the
// file ends before the title line.
bool Read_Table_Values(FILE* f, NAD_EC1_TABLE* table, int number) {
    char line[kValuesLineSize];
    if (!Next_Line(f, line)) return false;
    // The title ends at a NUL byte of a damaged line. Carriage returns at its end belong
    // to the line end (one before a NUL, or a doubled one); kept, the title would be
    // written back as a line whose end the next reading takes off.
    std::size_t length = std::strlen(line);
    while (length > 0 && line[length - 1] == '\r') --length;
    // If there is no memory the title becomes null, and the values are read all the same; the
    // writer then puts an empty line in its place.
    char* title = static_cast<char*>(std::malloc(length + 1));
    if (title) {
        std::memcpy(title, line, length);
        title[length] = '\0';
    }
    std::free(table->values_title);
    table->values_title = title;
    const int count = table->rows * table->columns;
    for (int k = 0; k < count; ++k) {
        double v;
        // A failed conversion keeps the stored number. Text such as "x" is not consumed, so the
        // remaining values of the table stay as they were too.
        if (std::fscanf(f, "%lf", &v) == 1) table->values[k] = v;
    }
    table->values_present = 1;
    if (NAD_Verbose) std::printf("%d.", number);
    return true;
}

void Read_Tab99(FILE* f, NAD_EC1_TABLES* t) {
    int count = 0;
    int ignored = 0;
    if (std::fscanf(f, "%d", &count) != 1) count = 0;
    // Has to be taken from the file before the values, or it would end up in tab99[0].
    Read_Int_Into(f, ignored);
    // With a count of 12 ten values are stored; the other two stay in the file and are passed over
    // as an unknown line. A negative count reads nothing.
    if (count > NAD_EC1_TAB99_COUNT) count = NAD_EC1_TAB99_COUNT;
    for (int i = 0; i < count; ++i) Read_Int_Into(f, t->tab99[i]);
    if (NAD_Verbose) std::printf("99");
}

int Table_Number(const char* line) {
    int number;
    // Skips the four characters of "~TAB", which the caller has already matched: "~TAB99" gives
    // 99.
    return std::sscanf(line + 4, "%d", &number) == 1 ? number : 0;
}

// Writes name's block into path; with append, behind the old content of the file.
// The result goes to a copy beside the file, which then replaces it.
bool Write_Block_Replacing(const std::string& path, int append, const char* name, const NAD_EC1_TABLES* t) {
    const std::string beside = path + "~";
    // Binary mode on both files carries the old content over byte for byte.
    FILE* out = std::fopen(beside.c_str(), "wb");
    if (!out) return false;
    bool ok = true;
    if (append) {
        // A file that does not exist yet is no error; the new block then becomes its first.
        if (FILE* in = std::fopen(path.c_str(), "rb")) {
            char buf[4096];
            std::size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
                if (std::fwrite(buf, 1, n, out) != n) ok = false;
            if (std::ferror(in)) ok = false;
            std::fclose(in);
        }
    }
    std::fprintf(out, "#NAD\n");
    std::fprintf(out, "%s\n", name ? name : "");
    std::fprintf(out, "%d\n\n", t->national_mode);
    Write_NAD_EC1_Values(out, t);
    if (std::ferror(out)) ok = false;
    // Buffered data may reach the disk only on closing, so a full disk can show up here. The
    // result has to be known before the old file is replaced.
    if (std::fclose(out) != 0) ok = false;
    if (ok && std::rename(beside.c_str(), path.c_str()) == 0) return true;
    std::remove(beside.c_str());
    return false;
}

} // namespace

int Load_NAD_EC1_Values(int annex_number, const char* name, NAD_EC1_TABLES* t) {
    const std::string path = annex_number != 0 ? NAD_EC1_User_Values_Path() : NAD_EC1_Fixed_Values_Path();
    if (path.empty()) return 0;
    return Read_NAD_EC1_Values_File(path.c_str(), name, t);
}

int Read_NAD_EC1_Values_File(const char* path, const char* name, NAD_EC1_TABLES* t) {
    if (!path || !t) return 0;
    FILE* f = std::fopen(path, "r");
    if (!f) return 0;
    if (!name) name = "";
    if (NAD_Verbose) std::printf(" EC1: searching %s\n", name);
    char line[kValuesLineSize];
    while (Next_Line(f, line)) {
        if (!Begins_With(line, kBlockStart)) continue;
        if (!Next_Line(f, line)) break;
        // The name is compared as a prefix: asking for "DIN 1055" also accepts the line "DIN
        // 1055-(4+5)".
        if (!Begins_With(line, name)) continue;
        Read_Int_Into(f, t->national_mode);
        Read_NAD_EC1_Values(f, t);
    }
    // fclose gives 0 on success, the same as a file that cannot be opened, so the result does not
    // tell whether a block was found.
    return std::fclose(f);
}

void Read_NAD_EC1_Values(FILE* f, NAD_EC1_TABLES* t) {
    if (!f || !t) return;
    if (NAD_Verbose) std::printf(" EC1: reading ... ");
    char line[kValuesLineSize];
    // Nothing is reset beforehand: a table without an entry in this block keeps its values and its
    // presence.
    while (Next_Line(f, line)) {
        if (Begins_With(line, kBlockStart)) break;
        if (Begins_With(line, "~DATA")) {
            int ignored = 0;
            Read_Int_Into(f, ignored);
            Read_Int_Into(f, t->psi_mode);
            Read_Int_Into(f, t->psi_mode_wind);
        } else if (Begins_With(line, "~TAB")) {
            const int number = Table_Number(line);
            if (number == 99) {
                Read_Tab99(f, t);
            } else if (number >= 1 && number <= NAD_EC1_TABLE_COUNT && t->tables[number - 1]) {
                // Numbers without a defined table never get here, and their lines are then ignored
                // one by one.
                if (!Read_Table_Values(f, t->tables[number - 1], number)) break;
            }
        }
    }
    if (NAD_Verbose) std::printf("\n");
}

void Write_NAD_EC1_User_File(int append, const char* name, const NAD_EC1_TABLES* t) {
    if (!t) return;
    const std::string path = NAD_EC1_User_Values_Path();
    if (path.empty()) return;
    if (!Write_Block_Replacing(path, append, name, t) && NAD_Verbose)
        std::printf(" EC1: %s could not be written\n", path.c_str());
}

void Write_NAD_EC1_Values(FILE* f, const NAD_EC1_TABLES* t) {
    if (!f || !t) return;
    std::fprintf(f, "~DATA\n");
    // The leading 1 fills the place of the number that the reader discards.
    std::fprintf(f, "%d %d %d\n\n", 1, t->psi_mode, t->psi_mode_wind);
    for (int number = 1; number <= NAD_EC1_TABLE_COUNT; ++number) {
        const NAD_EC1_TABLE* table = t->tables[number - 1];
        if (!table || !table->values_present) continue;
        std::fprintf(f, "~TAB%d\n", number);
        // The line is written even without a title, because the reader takes the line after "~TAB"
        // as the title and would lose the first row of values.
        std::fprintf(f, "%s\n", table->values_title ? table->values_title : "");
        for (int r = 0; r < table->rows; ++r) {
            // The blank in front keeps numbers apart even when they are wider than six characters.
            // 0.12345 is written as 0.123, which is further off than the 0.0001 that
            // Compare_NAD_EC1_Tables allows.
            for (int c = 0; c < table->columns; ++c) std::fprintf(f, " %6.3f", table->values[r * table->columns + c]);
            std::fprintf(f, "\n");
        }
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "~TAB99\n %d 0", NAD_EC1_TAB99_COUNT);
    for (int v : t->tab99) std::fprintf(f, " %d", v);
    std::fprintf(f, "\n\n");
}

int NAD_Load_EC1_DIN_1055() {
    // Annex number 0 selects the fixed values file.
    return Load_NAD_EC1_Values(0, NAD_EC1_DIN_1055_BLOCK, NAD_Get_EC1());
}

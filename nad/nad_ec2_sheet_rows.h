#pragma once
// The row kinds of the concrete sheet, shared by its three blocks (not for callers).
#include <initializer_list>

#include "nad_ec2.h"
#include "nad_sheet_pictures.h"

// The sheet being built: where the next row goes and what decides its look.
struct NAD_EC2_PAGE {
    int area;
    NAD_EC2_PARAMS* p;
    int y;         // line of the next row
    const int* r;  // the relevance flags
    bool national; // the part's national-rules flag
    int* active;   // the editable flag of the build
    int* never;    // always 0: elements that are never editable
};

// A row of the given height: chapter in the sheet font, the explanation's lines in the
// small font (one line at y; two at y - 5 and y + 6; three at y - 5, y + 6 and y + 16).
// Returns the row's line; the page moves on by the height.
int Ec2_Row(NAD_EC2_PAGE& g, int height, const char* chapter, std::initializer_list<const char*> explanation);
// A number field at (x, y) with the format, active by the build (or by the flag given).
void Ec2_Field(const NAD_EC2_PAGE& g, int x, int y, double* value, const char* format = "%5.2f",
               int* active = nullptr);
// A text at (x, y) in the small font.
void Ec2_Text(const NAD_EC2_PAGE& g, int x, int y, const char* text, int font);
// A row with a symbol at x 67 and one field (x 136 unless given).
void Ec2_Value_Row(NAD_EC2_PAGE& g, int height, const char* chapter, const char* letter, const char* subscript,
                   double* value, std::initializer_list<const char*> explanation, const char* format = "%5.2f",
                   int field_x = 136, int* active = nullptr);
// A thin rule in the rule colour.
void Ec2_Rule(const NAD_EC2_PAGE& g, int x1, int x2, int y);
// A picture of a national function in the explanation column, placed by the row's line.
void Ec2_Picture(const NAD_EC2_PAGE& g, int row_y, const NAD_EC2_FUNCTION_PICTURE& picture);

// How the national annex changes a switch row (the rows marked NA).
enum NAD_EC2_NATIONAL_FORM {
    EC2_NA_NONE = 0,      // no national variant
    EC2_NA_NOTHING = 1,   // "s. NA-DE" at x 97 and neither toggles nor field
    EC2_NA_FUNCTION = 2,  // toggles kept; the function's field replaced by "s. NA-DE"
};

// A switch row: two lines 18 apart, toggles at x 55 on the switch (1: constant, 2:
// function of x), the symbol at x 55 on the first line, the constant's field on the
// first line or the coefficient's field after "   mit x =" on the second.
struct NAD_EC2_SWITCH_ROW {
    const char* chapter;
    const char* letter;
    const char* subscript;
    double* value;
    int* sw;
    int height;
    const char* constant_format = "%5.2f";
    const char* function_format = nullptr; // null: the constant's format
    int constant_x = 136;
    int function_x = 136;
    bool short_text = false;               // "= Funkt. von x" at x 99
    bool short_x = false;                  // "   x" in place of "   x    "
    bool toggles_read_only = false;
    NAD_EC2_NATIONAL_FORM national = EC2_NA_NONE;
    const NAD_EC2_FUNCTION_PICTURE* picture = nullptr;
};
// Draws the row at the page's line and moves on by its height; returns the row's line.
int Ec2_Switch_Row(NAD_EC2_PAGE& g, const NAD_EC2_SWITCH_ROW& row);

// "/ γc" after a field whose value is divided by γc: the slash and γ at x, "c" below.
void Ec2_Over_Gamma_C(const NAD_EC2_PAGE& g, int x, int y);

// The partial factors of 2.4.2.4(1) by design situation (building or bridge members).
void Ec2_Situation_Factors(NAD_EC2_PAGE& g, const char* second_line, double* gamma_c, double* gamma_s);

// 9.5.2: five pixels below the previous row, the switch row of A_s,min and on its third
// line the lower limit as a fraction of A_c.
void Ec2_Column_Minimum(NAD_EC2_PAGE& g, double* value, int* sw, double* lower);
// 6.2.3(2): the limits of the strut inclination, cot θ from below and from above.
void Ec2_Strut_Limits(NAD_EC2_PAGE& g, double* lower, double* upper);

// 6.2.3: the strut limits, the chapter of the maximum shear capacity with α_cw, and the
// switch row of ν1 (with its picture, or none).
void Ec2_Shear_With_Reinforcement(NAD_EC2_PAGE& g, const char* chapter, double* lower, double* upper,
                                  double* alpha_cw, double* nu1, int* sw, const NAD_EC2_FUNCTION_PICTURE* picture);

// The three tables.
void Ec2_Building_Table(NAD_EC2_PAGE& g);
void Ec2_Fire_Table(NAD_EC2_PAGE& g);
void Ec2_Bridge_Table(NAD_EC2_PAGE& g);

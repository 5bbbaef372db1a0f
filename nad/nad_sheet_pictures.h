#pragma once
// Where the annex sheets place their pictures and where, inside a picture, the fields
// stand that the picture labels. The sheets and the project's picture generator both
// read these numbers, so a label and its field cannot drift apart.
//
// Picture files are named relative to the environment's data folder.

// ---- EC5: the vertical strip of nine pictures ----
inline constexpr const char* NAD_EC5_PICTURE_FILE = "NAD\\EC5PulmiNads.bmp";
// Colour of the strip that the sheet leaves transparent.
inline constexpr int NAD_EC5_PICTURE_TRANSPARENT[3] = {255, 251, 240};

struct NAD_STRIP_PICTURE {
    int width;
    int height;
    int top; // first row in the strip
};
// Pictures 1 to 9 (index 0 unused).
inline constexpr NAD_STRIP_PICTURE NAD_EC5_PICTURES[10] = {
    {0, 0, 0},        {368, 130, 0},    {368, 95, 142},   {368, 60, 244},   {368, 105, 310},
    {368, 123, 418},  {376, 157, 540},  {376, 129, 700},  {376, 112, 832},  {376, 109, 940},
};
inline constexpr int NAD_EC5_STRIP_WIDTH = 376;
inline constexpr int NAD_EC5_STRIP_HEIGHT = 1049;

// The sheet's left edge of every picture.
inline constexpr int NAD_EC5_PICTURE_X = 6;

// Field rows inside the pictures: baselines from the picture's top.
inline constexpr int NAD_EC5_GAMMA_ROWS[3] = {62, 82, 102};  // picture 5: solid timber, glulam, accidental
inline constexpr int NAD_EC5_FIRE_ROW = 62;                  // picture 8: fire design
inline constexpr int NAD_EC5_KMOD_FIRST_ROW = 50;            // picture 1: five rows 18 apart
inline constexpr int NAD_EC5_KMOD_ROW_STEP = 18;
inline constexpr int NAD_EC5_KMOD_SWITCH_ROW = 44;           // picture 2: the switch of Table NA.1 (b)
inline constexpr int NAD_EC5_KDEF_ROW = 46;                  // picture 3
inline constexpr int NAD_EC5_DEFLECTION_FIRST_ROW = 50;      // picture 4: three rows 21 apart
inline constexpr int NAD_EC5_DEFLECTION_ROW_STEP = 21;
inline constexpr int NAD_EC5_KCR_RULE_ROWS[2] = {42, 104};   // picture 6: the two rules
inline constexpr int NAD_EC5_KCR_ROWS[2] = {62, 80};         // picture 6: the two kcr fields of rule 1
inline constexpr int NAD_EC5_NET_RULE_ROWS[2] = {54, 96};    // picture 7: the two combinations
inline constexpr int NAD_EC5_SHAPE_ROWS[2] = {62, 84};       // picture 9: coefficient and maximum

// Field columns of the EC5 sheet (canvas x).
inline constexpr int NAD_EC5_GAMMA_X = 201;
inline constexpr int NAD_EC5_KMOD_X = 94;    // + 54 per service class
inline constexpr int NAD_EC5_KDEF_X = 92;    // + 54 per service class
inline constexpr int NAD_EC5_CLASS_STEP = 54;
inline constexpr int NAD_EC5_BEAM_X = 106;
inline constexpr int NAD_EC5_CANTILEVER_X = 170;
inline constexpr int NAD_EC5_KCR_X = 187;
inline constexpr int NAD_EC5_SHAPE_X = 290;
inline constexpr int NAD_EC5_SWITCH_X = 38;  // the button of Table NA.1 (b)
inline constexpr int NAD_EC5_RULE_X = 26;    // the toggles of the kcr rule and the combination

// ---- EC0: pictures that carry every label of the page ----
inline constexpr const char* NAD_EC0_BUILDING_PICTURE = "NAD\\NAD-Kbws.bmp";
// Box of the building picture on the page (left, top, right, bottom).
inline constexpr int NAD_EC0_BUILDING_BOX[4] = {0, 30, 519, 1530};
// First field row of each building block below the picture's top; rows are 22 apart.
inline constexpr int NAD_EC0_ROW_STEP = 22;
inline constexpr int NAD_EC0_BUILDING_GAMMA_FIRST[4] = {94, 339, 583, 831};
inline constexpr int NAD_EC0_BUILDING_PSI_FIRST = 1083;
// Field columns: sup and inf; ψ0, ψ1, ψ2, ψ2E.
inline constexpr int NAD_EC0_SUP_X = 262;
inline constexpr int NAD_EC0_INF_X = 321;
inline constexpr int NAD_EC0_PSI_X[4] = {231, 281, 331, 381};

// The seven bridge pictures, one below the other: file, top and bottom below the first.
struct NAD_EC0_BRIDGE_PICTURE {
    const char* file;
    int top;
    int bottom;
};
inline constexpr NAD_EC0_BRIDGE_PICTURE NAD_EC0_BRIDGE_PICTURES[7] = {
    {"NAD\\NAD_bridge_str_b.bmp", 0, 375},          {"NAD\\NAD_bridge_ausser.bmp", 386, 786},
    {"NAD\\NAD_bridge_erdbeben.bmp", 794, 1194},    {"NAD\\NAD_bridge_gebrauch.bmp", 1202, 1577},
    {"NAD\\NAD_bridge_str_psi.bmp", 1588, 1988},    {"NAD\\NAD_bridge_fuss_psi.bmp", 1976, 2217},
    {"NAD\\NAD_bridge_bahn_psi.bmp", 2210, 3074},
};
inline constexpr int NAD_EC0_BRIDGE_WIDTH = 381;
// First field row below a bridge picture's top: partial factors and ψ tables.
inline constexpr int NAD_EC0_BRIDGE_GAMMA_FIRST = 94;
inline constexpr int NAD_EC0_BRIDGE_PSI_FIRST = 75;
// Railway bridges: row 9 stands this far below row 8; the three track values stand these
// distances below row 30.
inline constexpr int NAD_EC0_RAIL_GAP_AFTER_ROW_8 = 40;
inline constexpr int NAD_EC0_RAIL_TRACKS_BELOW[3] = {52, 74, 96};

// ---- EC2: the pictures of the national functions ----
struct NAD_EC2_FUNCTION_PICTURE {
    const char* file;
    int top;    // box relative to the row that shows it
    int bottom;
};
inline constexpr int NAD_EC2_PICTURE_LEFT = 206;
inline constexpr int NAD_EC2_PICTURE_RIGHT = 382;
inline constexpr NAD_EC2_FUNCTION_PICTURE NAD_EC2_FUNC1 = {"NAD\\NAD_Func1.bmp", -5, 65};
inline constexpr NAD_EC2_FUNCTION_PICTURE NAD_EC2_FUNC8 = {"NAD\\NAD_Func8.bmp", -10, 5};
inline constexpr NAD_EC2_FUNCTION_PICTURE NAD_EC2_FUNC2A = {"NAD\\NAD_Func2a.bmp", -10, 10};
inline constexpr NAD_EC2_FUNCTION_PICTURE NAD_EC2_FUNC2C = {"NAD\\NAD_Func2c.bmp", -10, 10};
inline constexpr NAD_EC2_FUNCTION_PICTURE NAD_EC2_FUNC2B = {"NAD\\NAD_Func2b.bmp", -16, 16};
inline constexpr NAD_EC2_FUNCTION_PICTURE NAD_EC2_FUNC2D = {"NAD\\NAD_Func2d.bmp", -16, 16};
inline constexpr NAD_EC2_FUNCTION_PICTURE NAD_EC2_FUNC7A = {"NAD\\NAD_Func7a.bmp", 0, 30};
inline constexpr NAD_EC2_FUNCTION_PICTURE NAD_EC2_FUNC7B = {"NAD\\NAD_Func7b.bmp", 0, 30};
inline constexpr NAD_EC2_FUNCTION_PICTURE NAD_EC2_FUNC5 = {"NAD\\NAD_Func5.bmp", -18, 30};
inline constexpr NAD_EC2_FUNCTION_PICTURE NAD_EC2_FUNC6 = {"NAD\\NAD_Func6.bmp", -13, 27};
inline constexpr NAD_EC2_FUNCTION_PICTURE NAD_EC2_FUNC3A = {"NAD\\NAD_Func3a.bmp", -10, 40};
inline constexpr NAD_EC2_FUNCTION_PICTURE NAD_EC2_FUNC3B = {"NAD\\NAD_Func3b.bmp", -10, 10};
inline constexpr NAD_EC2_FUNCTION_PICTURE NAD_EC2_FUNC4 = {"NAD\\NAD_Func4.bmp", -28, 27};

// ---- the selection, warning and display-options sheets ----
inline constexpr const char* NAD_FLAG_STRIP_FILE = "\\NAD\\EuroFlags.bmp"; // below the data folder
inline constexpr int NAD_FLAG_STRIP_STEP = 19;   // flag k from (0, 19 k) to (25, 19 k + 18)
inline constexpr int NAD_FLAG_WIDTH = 26;
inline constexpr int NAD_FLAG_HEIGHT = 19;
inline constexpr int NAD_FLAG_COUNT = 20;
inline constexpr const char* NAD_BUTTON_PICTURE_FILE = "NAD\\Buttons.bmp";
// A picture button's row in the button file is as high as the button; the columns are
// as wide as the button: 0 inactive, 1 normal, 2 under the mouse, 3 pressed.
struct NAD_BUTTON_PICTURE {
    int row;
    int width;
    int height;
};
inline constexpr NAD_BUTTON_PICTURE NAD_BUTTON_CANCEL = {435, 20, 20};
inline constexpr NAD_BUTTON_PICTURE NAD_BUTTON_OK = {458, 20, 21};
inline constexpr NAD_BUTTON_PICTURE NAD_BUTTON_HEADER = {577, 42, 8};
inline constexpr NAD_BUTTON_PICTURE NAD_BUTTON_EDIT = {587, 9, 7};
inline constexpr NAD_BUTTON_PICTURE NAD_BUTTON_CHOOSE = {598, 40, 41};
inline constexpr int NAD_BUTTON_PICTURE_WIDTH = 4 * 42;
inline constexpr int NAD_BUTTON_PICTURE_HEIGHT = 640;

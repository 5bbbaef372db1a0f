// The ten small pictures of the load tree, drawn here as 16 x 16 palette pictures. A
// picture's palette is built from its RGB colours the first time it is needed (the
// nearest colours of the environment's palette).
#include <cstring>

#include "colours.h"
#include "einw_tree.h"

namespace {

constexpr int kSize = 16;
constexpr int kColours = 8;

// A picture: rows of characters, the key that gives each character its palette position
// ('.' at position 0 is transparent), and the RGB colour of every further position.
struct Icon_Def {
    const char* rows[kSize];
    const char* key;
    int rgb[kColours];
};

struct Icon {
    bool prepared = false;
    int palette[kColours] = {};
    unsigned char pixels[kSize * kSize] = {};
    TREEVIEW_IMAGE image{};
};

constexpr int RGB(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

// A sheet of paper with a load arrow on a beam: the load cases (three colourings).
#define EINW_PAGE_ROWS                                                                                            \
    {"..kkkkkkkkk.....", "..kwwwwwwwkk....", "..kwwwwwwwkwk...", "..kwwwawwwkkkk..", "..kwwwawwwwwwk..",         \
     "..kwwwawwwwwwk..", "..kwwwawwwwwwk..", "..kwwaaawwwwwk..", "..kwwwawwwwwwk..", "..kwwwwwwwwwwk..",         \
     "..kwgggggggwwk..", "..kwwwwwwwwwwk..", "..kwwwwwwwwwwk..", "..kwwwwwwwwwwk..", "..kkkkkkkkkkkk..",         \
     "................"}
// A folder: plain and special folders.
#define EINW_FOLDER_ROWS                                                                                          \
    {"................", "................", ".kkkkk..........", "kyyyyyk.........", "kyyyyyykkkkkkkk.",         \
     "kyyyyyyyyyyyyyk.", "kYYYYYYYYYYYYYYk", "kYYYYYYYYYYYYYYk", "kYYYYYYYYYYYYYYk", "kYYYYYYYYYYYYYYk",         \
     "kYYYYYYYYYYYYYYk", "kYYYYYYYYYYYYYYk", "kYYYYYYYYYYYYYYk", "kkkkkkkkkkkkkkkk", "................",         \
     "................"}

constexpr Icon_Def kDefs[EINW_TREE_KINDS] = {
    // 0 action: a load arrow on a beam
    {{"................", "......bbbb......", "......blbb......", "......blbb......", "......blbb......",
      "......blbb......", "......blbb......", "...bbbblbbbbb...", "....bblllbbb....", ".....bbllbb.....",
      "......bbbb......", ".......bb.......", "................", ".gggggggggggggg.", ".gggggggggggggg.",
      "................"},
     ".blg",
     {-1, RGB(0, 0, 160), RGB(90, 150, 255), RGB(100, 100, 100)}},
    // 1 load case
    {EINW_PAGE_ROWS, ".kwag", {-1, RGB(60, 60, 60), RGB(255, 255, 255), RGB(0, 0, 200), RGB(110, 110, 110)}},
    // 2 imperfection: a bowed column between its bearings
    {{"................", ".....kkkkkk.....", ".......rr.......", "........rr......", ".........rr.....",
      ".........rr.....", "..........rr....", "..........rr....", "..........rr....", ".........rr.....",
      ".........rr.....", "........rr......", ".......rr.......", ".....kkkkkk.....", "................",
      "................"},
     ".kr",
     {-1, RGB(60, 60, 60), RGB(170, 40, 0)}},
    // 3 root: three loads on a beam
    {{"................", ".b.....b.....b..", ".b.....b.....b..", ".b.....b.....b..", ".b.....b.....b..",
      "bbb...bbb...bbb.", ".b.....b.....b..", "................", "gggggggggggggggg", "gggggggggggggggg",
      "..k..........k..", ".kkk........kkk.", "kkkkk......kkkkk", "................", "................",
      "................"},
     ".bgk",
     {-1, RGB(0, 0, 160), RGB(100, 100, 100), RGB(40, 40, 40)}},
    // 4 load case without action: drawn with red
    {EINW_PAGE_ROWS, ".kwag", {-1, RGB(180, 0, 0), RGB(255, 235, 235), RGB(220, 0, 0), RGB(180, 60, 60)}},
    // 5 folder
    {EINW_FOLDER_ROWS, ".kyY", {-1, RGB(120, 90, 30), RGB(250, 225, 160), RGB(225, 190, 110)}},
    // 6 spare: a small diamond
    {{"................", "................", "................", "................", ".......kk.......",
      "......kssk......", ".....kssssk.....", "....kssssssk....", "....kssssssk....", ".....kssssk.....",
      "......kssk......", ".......kk.......", "................", "................", "................",
      "................"},
     ".ks",
     {-1, RGB(80, 80, 80), RGB(190, 190, 190)}},
    // 7 folder of the imperfections: a folder holding a bowed column
    {{"................", "................", ".kkkkk..........", "kyyyyyk.........", "kyyyyyykkkkkkkk.",
      "kyyyyyyyyyyyyyk.", "kYYYYYrYYYYYYYYk", "kYYYYYYrYYYYYYYk", "kYYYYYYYrYYYYYYk", "kYYYYYYYrYYYYYYk",
      "kYYYYYYrYYYYYYYk", "kYYYYYrYYYYYYYYk", "kYYYYYYYYYYYYYYk", "kkkkkkkkkkkkkkkk", "................",
      "................"},
     ".kyYr",
     {-1, RGB(120, 90, 30), RGB(250, 225, 160), RGB(225, 190, 110), RGB(170, 40, 0)}},
    // 8 folder of the load cases without action: drawn with yellow
    {EINW_FOLDER_ROWS, ".kyY", {-1, RGB(150, 120, 0), RGB(255, 250, 150), RGB(255, 220, 0)}},
    // 9 host load case: drawn in greens
    {EINW_PAGE_ROWS, ".kwag", {-1, RGB(0, 100, 0), RGB(225, 255, 225), RGB(0, 160, 0), RGB(60, 140, 60)}},
};

#undef EINW_PAGE_ROWS
#undef EINW_FOLDER_ROWS

// Every row is as wide as the picture and uses only characters of its key.
constexpr bool Well_Drawn() {
    for (const Icon_Def& d : kDefs) {
        int keys = 0;
        while (d.key[keys]) ++keys;
        if (keys > kColours) return false;
        for (const char* row : d.rows) {
            int n = 0;
            for (; row[n]; ++n) {
                bool known = false;
                for (int k = 0; k < keys; ++k) known = known || d.key[k] == row[n];
                if (!known) return false;
            }
            if (n != kSize) return false;
        }
    }
    return true;
}
static_assert(Well_Drawn(), "a tree icon row is not 16 characters of its key");

Icon* Icons() {
    static Icon icons[EINW_TREE_KINDS];
    return icons;
}

const TREEVIEW_IMAGE* Prepare(int kind) {
    Icon& icon = Icons()[kind];
    if (!icon.prepared) {
        const Icon_Def& def = kDefs[kind];
        const int colours = static_cast<int>(std::strlen(def.key));
        for (int c = 0; c < colours; ++c) {
            const int rgb = def.rgb[c];
            icon.palette[c] = rgb < 0 ? -1 : Nearest_Color_Index((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
        }
        for (int r = 0; r < kSize; ++r)
            for (int c = 0; c < kSize; ++c) {
                const char* at = std::strchr(def.key, def.rows[r][c]);
                icon.pixels[r * kSize + c] = static_cast<unsigned char>(at ? at - def.key : 0);
            }
        icon.image = TREEVIEW_IMAGE{kSize, kSize, icon.palette, colours, icon.pixels};
        icon.prepared = true;
    }
    return &icon.image;
}

} // namespace

const TREEVIEW_IMAGE* Prepare_Icon_Einwirkung() { return Prepare(EINW_TREE_ACTION); }
const TREEVIEW_IMAGE* Prepare_Icon_Lastfall() { return Prepare(EINW_TREE_LASTFALL); }
const TREEVIEW_IMAGE* Prepare_Icon_Imperfektion() { return Prepare(EINW_TREE_IMPERF); }
const TREEVIEW_IMAGE* Prepare_Icon_Root() { return Prepare(EINW_TREE_ROOT); }
const TREEVIEW_IMAGE* Prepare_Icon_Lastfall_ohne() { return Prepare(EINW_TREE_LASTFALL_OHNE); }
const TREEVIEW_IMAGE* Prepare_Icon_Ordner() { return Prepare(EINW_TREE_ORDNER); }
const TREEVIEW_IMAGE* Prepare_Icon_6() { return Prepare(EINW_TREE_SPARE); }
const TREEVIEW_IMAGE* Prepare_Icon_Imperf_Ordner() { return Prepare(EINW_TREE_IMPERF_ORDNER); }
const TREEVIEW_IMAGE* Prepare_Icon_Sonderordner() { return Prepare(EINW_TREE_SONDERORDNER); }
const TREEVIEW_IMAGE* Prepare_Icon_Hostlastfall() { return Prepare(EINW_TREE_HOSTLASTFALL); }

const TREEVIEW_IMAGE* Get_Einwirkung_Icon() { return Prepare_Icon_Einwirkung(); }
const TREEVIEW_IMAGE* Get_Hostlastfall_Icon() { return Prepare_Icon_Hostlastfall(); }

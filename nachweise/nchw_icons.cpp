/*
 * Turns small pictures drawn as rows of letters into palette images for the tree and the selection
 * lists. Each getter first calls a colour function, which looks up the colours and hands them to
 * Build; Build fills the picture's static record once and leaves it alone afterwards. The getter
 * then returns the address of the image inside that record, so callers share one image and own
 * nothing. A drawing's letters, its key and its colour list are tied together only by position.
 */
#include "nchw_icons.h"

#include <cstring>

#include "colours.h"

namespace {

// A picture drawn as rows of letters; each letter picks a palette position in the
// order of the picture's key. Rows are cut or filled (transparent) to the width.
struct Drawn_Image {
    int width;
    int height;
    const char* key;  // letters in palette order
    const char* const* rows;
    // Colours in key order. There is room for eight, the transparent entry included.
    int palette[8];
    // Stored row by row with the picture's own width as stride. 22 * 19 = 418 bytes hold the
    // largest picture; an 11 x 11 mark uses the first 121.
    unsigned char pixels[22 * 19];
    // Refers to palette and pixels of this same record, so a built record must stay in place as
    // long as the image is in use.
    TREEVIEW_IMAGE image;
    bool ready;
};

// Copies the colours and translates each letter into its palette position, once per picture. Later
// calls return at once, so the colours of the first call stay. n_colours must equal the key's
// length and not exceed eight, since the image is told n_colours as given.
void Build(Drawn_Image& d, const int* colours, int n_colours) {
    if (d.ready) return;
    for (int i = 0; i < n_colours && i < 8; ++i) d.palette[i] = colours[i];
    // The dot's position in the key is the background: 3 for "kgl.w", 2 for "kw.rb". A key without
    // a dot falls back to position 0.
    const int transparent = static_cast<int>(std::strchr(d.key, '.') ? std::strchr(d.key, '.') - d.key : 0);
    for (int r = 0; r < d.height; ++r) {
        const char* row = d.rows[r];
        const size_t len = std::strlen(row);
        for (int c = 0; c < d.width; ++c) {
            // The length test comes first so that a row shorter than the width is not read past
            // its end.
            const char* p = static_cast<size_t>(c) < len ? std::strchr(d.key, row[c]) : nullptr;
            // A letter missing from the key becomes transparent as well. With the key "kgl.w", 'l'
            // gives 2 and 'w' gives 4.
            d.pixels[r * d.width + c] = static_cast<unsigned char>(p && row[c] ? p - d.key : transparent);
        }
    }
    d.image = TREEVIEW_IMAGE{d.width, d.height, d.palette, n_colours, d.pixels};
    d.ready = true;
}

// ---- tree icons (22 x 19) ----

// A page with a green tick.
const char* const kNachweisRows[] = {
    "....kkkkkkkkkkk.......",
    "....kwwwwwwwwwkk......",
    "....kwkkkkkkwwkwk.....",
    "....kwwwwwwwwwkkkk....",
    "....kwkkkkkkkkwwwkg...",
    "....kwwwwwwwwwwwwkg...",
    "....kwkkkkkkkkkwwkg...",
    "....kwwwwwwwwwwwlkg...",
    "....kwkkkkkkkwwllkg...",
    "....kwwwwwwwwwlllkg...",
    "....kwkkkwwwwlllwkg...",
    "....kwwllwwwlllwwkg...",
    "....kwwlllwlllwwwkg...",
    "....kwwwllllllwwwkg...",
    "....kwwwwllllwwwwkg...",
    "....kwwwwwllwwwwwkg...",
    "....kwwwwwwwwwwwwkg...",
    "....kkkkkkkkkkkkkkg...",
    ".....gggggggggggggg...",
};
// A table with a blue head row.
const char* const kExtrRows[] = {
    "......................",
    "..kkkkkkkkkkkkkkkkkk..",
    "..kbbbbbbbbbbbbbbbbkg.",
    "..kbbbbbbbbbbbbbbbbkg.",
    "..kkkkkkkkkkkkkkkkkkg.",
    "..kwwwkwwwwwkwwwwwwkg.",
    "..kwwwkwwwwwkwwwwwwkg.",
    "..klllklllllklllllkkg.",
    "..kwwwkwwwwwkwwwwwwkg.",
    "..kwwwkwwwwwkwwwwwwkg.",
    "..klllklllllklllllkkg.",
    "..kwwwkwwwwwkwwwwwwkg.",
    "..kwwwkwwwwwkwwwwwwkg.",
    "..klllklllllklllllkkg.",
    "..kwwwkwwwwwkwwwwwwkg.",
    "..kwwwkwwwwwkwwwwwwkg.",
    "..kkkkkkkkkkkkkkkkkkg.",
    "...ggggggggggggggggggg",
    "......................",
};
// Three stacked sheets, the front one with red rows.
const char* const kLkomRows[] = {
    "........kkkkkkkkkkkk..",
    "........kllllllllllkg.",
    ".....kkkkkkkkkkkkkklg.",
    ".....kllllllllllllklg.",
    "..kkkkkkkkkkkkkklkklg.",
    "..kwwwwwwwwwwwwwkkklg.",
    "..kwrrrrwwrrrrrwkklkg.",
    "..kwwwwwwwwwwwwwklkkg.",
    "..kwrrrrwwrrrrrwkkkg..",
    "..kwwwwwwwwwwwwwklg...",
    "..kwrrrrwwrrrrrwkkg...",
    "..kwwwwwwwwwwwwwkg....",
    "..kwrrrrwwrrrrrwkg....",
    "..kwwwwwwwwwwwwwkg....",
    "..kwrrrrwwrrrrrwkg....",
    "..kwwwwwwwwwwwwwkg....",
    "..kkkkkkkkkkkkkkkg....",
    "...gggggggggggggg.....",
    "......................",
};
// A yellow gear-like wheel on an olive plate with a red arrow.
const char* const kLkomGenRows[] = {
    "......................",
    ".kkkkkkkkkkkkkkkkkkkk.",
    ".koooooooooooooooooowk",
    ".kooooookkkkkkoooooowk",
    ".koookkkyyyyyykkkooowk",
    ".kookyyyyyyyyyyyykoowk",
    ".kokyyyykkkkkkyyyykowk",
    ".kokyyykwwwwwwkyyykowk",
    ".kkyyykwwwwwwwwkyyykwk",
    ".kkyyykwwrrrrwwkyyykwk",
    ".kkyyykwwrrrrwwkyyykwk",
    ".kkyyykwwwwwwwwkyyykwk",
    ".kokyyykwwwwwwkyyykowk",
    ".kokyyyykkkkkkyyyykowk",
    ".kookyyyyyyyyyyyykoowk",
    ".koookkkyyyyyykkkooowk",
    ".kooooookkkkkkoooooowk",
    ".kwwwwwwwwwwwwwwwwwwwk",
    "..ggggggggggggggggggg.",
};

// ---- selection marks (11 x 11) ----

const char* const kEmptyRows[] = {
    "...........", ".kkkkkkkkk.", ".kwwwwwwwk.", ".kwwwwwwwk.", ".kwwwwwwwk.", ".kwwwwwwwk.",
    ".kwwwwwwwk.", ".kwwwwwwwk.", ".kwwwwwwwk.", ".kkkkkkkkk.", "...........",
};
// The tick is drawn in k, the frame's letter, so it needs no colour of its own.
const char* const kTickedRows[] = {
    "...........", ".kkkkkkkkk.", ".kwwwwwwkk.", ".kwwwwwkkk.", ".kwwwwkkwk.", ".kkwwkkwwk.",
    ".kkkkkkwwk.", ".kwkkkwwwk.", ".kwwkwwwwk.", ".kkkkkkkkk.", "...........",
};
// The arrow's tip replaces the middle of the lower frame line.
const char* const kDownRows[] = {
    "...........", ".kkkkkkkkk.", ".kwwwrwwwk.", ".kwwwrwwwk.", ".kwwwrwwwk.", ".kwwwrwwwk.",
    ".krrrrrrrk.", ".kwrrrrrwk.", ".kwwrrrwwk.", ".kkkkrkkkk.", "...........",
};
// The downward arrow mirrored top to bottom, with b for r; its tip breaks the upper frame line.
const char* const kUpRows[] = {
    "...........", ".kkkkbkkkk.", ".kwwbbbwwk.", ".kwbbbbbwk.", ".kbbbbbbbk.", ".kwwwbwwwk.",
    ".kwwwbwwwk.", ".kwwwbwwwk.", ".kwwwbwwwk.", ".kkkkkkkkk.", "...........",
};

// ---- entry icons of the generator's windows ----

// Two linked rings, blue and red (11 x 11).
const char* const kGroupingRows[] = {
    "...........", ".bbbb......", "b....b.....", "b...rrrr...", "b..r.b..r..", ".bbrbb...r.",
    "...r.....r.", "...r.....r.", "....r...r..", ".....rrr...", "...........",
};
// A white sheet with a blue frame and grey lines (11 x 11).
const char* const kLastfallRows[] = {
    "bbbbbbbbb..", "bwwwwwwwbb.", "bwgggggwbwb", "bwwwwwwwbbb", "bwggggggwwb", "bwwwwwwwwwb",
    "bwggggggwwb", "bwwwwwwwwwb", "bwgggggwwwb", "bwwwwwwwwwb", "bbbbbbbbbbb",
};
// A bent green bar on a pale ground (12 x 11).
const char* const kImperfRows[] = {
    "pppppppppppp", "pgpppppppppp", "pgpppppppppp", "ppgppppppppp", "ppgppppppppp", "pppgpppppppp",
    "ppppgppppppp", "pppppggppppp", "pppppppggppp", "pppppppppggp", "pppppppppppp",
};

// The key's letter order must match the colour list in the picture's Init function. Letters count
// per picture: l is the green of the tick here, but light grey in the next two.
Drawn_Image g_nachweis{22, 19, "kgl.w", kNachweisRows, {}, {}, {}, false};
Drawn_Image g_extr{22, 19, "klgb.w", kExtrRows, {}, {}, {}, false};
Drawn_Image g_lkom{22, 19, "klgr.w", kLkomRows, {}, {}, {}, false};
Drawn_Image g_lkomgen{22, 19, "kogr.yw", kLkomGenRows, {}, {}, {}, false};
// The four marks share one key so that Mark_Palette can serve them all; the empty and the ticked
// box leave r and b unused.
Drawn_Image g_empty{11, 11, "kw.rb", kEmptyRows, {}, {}, {}, false};
Drawn_Image g_ticked{11, 11, "kw.rb", kTickedRows, {}, {}, {}, false};
Drawn_Image g_down{11, 11, "kw.rb", kDownRows, {}, {}, {}, false};
Drawn_Image g_up{11, 11, "kw.rb", kUpRows, {}, {}, {}, false};
Drawn_Image g_grouping{11, 11, "br.", kGroupingRows, {}, {}, {}, false};
Drawn_Image g_lastfall{11, 11, "wbg.", kLastfallRows, {}, {}, {}, false};
Drawn_Image g_imperf{12, 11, "gp.", kImperfRows, {}, {}, {}, false};

// Cached colour indices, meaningful once the matching ready flag is set.
int g_mark_colours[2], g_grey, g_blue_marks[3], g_red_marks[2];
bool g_marks_ready = false, g_grey_ready = false, g_blue_ready = false, g_red_ready = false;

// Assembles the marks' common palette from the blue and red caches, in the order of the key
// "kw.rb".
void Mark_Palette(Drawn_Image& d) {
    // Both caches must be filled before they are read below; until then their entries are plain
    // zeros.
    Init_Blue_Mark_Colors();
    Init_Red_Mark_Colors();
    // black frame, white inside, transparent, red and blue arrows
    const int colours[] = {g_blue_marks[0], g_blue_marks[2], -1, g_red_marks[0], g_blue_marks[1]};
    Build(d, colours, 5);
}

} // namespace

// The colours follow the key "kgl.w". The lookups run on each call, but only those of the first
// call reach the picture.
void Init_Nchw_Tree_Colors() {
    const int colours[] = {Nearest_Color_Index(0, 0, 0), Nearest_Color_Index(128, 128, 128),
                           Nearest_Color_Index(0, 192, 0), -1, Nearest_Color_Index(255, 255, 255)};
    Build(g_nachweis, colours, 5);
}

// Six colours for "klgb.w"; the -1 stands at position 4, where the key has its dot.
void Init_Extr_Icon_Colors() {
    const int colours[] = {Nearest_Color_Index(0, 0, 0),   Nearest_Color_Index(192, 192, 192),
                           Nearest_Color_Index(128, 128, 128), Nearest_Color_Index(0, 0, 192),
                           -1,                             Nearest_Color_Index(255, 255, 255)};
    Build(g_extr, colours, 6);
}

// The same order as for the extremisation icon, with red instead of blue at position 3 for the r
// of "klgr.w".
void Init_Lkom_Icon_Colors() {
    const int colours[] = {Nearest_Color_Index(0, 0, 0),   Nearest_Color_Index(192, 192, 192),
                           Nearest_Color_Index(128, 128, 128), Nearest_Color_Index(255, 0, 0),
                           -1,                             Nearest_Color_Index(255, 255, 255)};
    Build(g_lkom, colours, 6);
}

// Seven colours for "kogr.yw": yellow follows the transparent entry, which moves white to position
// 6.
void Init_LkomGen_Icon_Colors() {
    const int colours[] = {Nearest_Color_Index(0, 0, 0),     Nearest_Color_Index(128, 128, 0),
                           Nearest_Color_Index(128, 128, 128), Nearest_Color_Index(255, 0, 0),
                           -1,                               Nearest_Color_Index(255, 255, 0),
                           Nearest_Color_Index(255, 255, 255)};
    Build(g_lkomgen, colours, 7);
}

// The Ensure functions only forward; repeating them changes nothing, because Build keeps a
// finished picture.
void Ensure_Extr_Icon_Palette() { Init_Extr_Icon_Colors(); }
void Ensure_Lkom_Icon_Palette() { Init_Lkom_Icon_Colors(); }
void Ensure_Lkomgen_Icon_Palette() { Init_LkomGen_Icon_Colors(); }

void Init_Mark_Colors() {
    if (g_marks_ready) return;
    g_mark_colours[0] = Nearest_Color_Index(0, 0, 0);
    g_mark_colours[1] = Nearest_Color_Index(255, 255, 0);
    g_marks_ready = true;
}

void Init_Grey_Color() {
    if (g_grey_ready) return;
    g_grey = Nearest_Color_Index(192, 192, 192);
    g_grey_ready = true;
}

// The order is fixed by Mark_Palette, which takes the frame from position 0, the arrow from 1 and
// the inside from 2.
void Init_Blue_Mark_Colors() {
    if (g_blue_ready) return;
    g_blue_marks[0] = Nearest_Color_Index(0, 0, 0);
    g_blue_marks[1] = Nearest_Color_Index(0, 0, 255);
    g_blue_marks[2] = Nearest_Color_Index(255, 255, 255);
    g_blue_ready = true;
}

// Mark_Palette takes the downward arrow's colour from position 0.
void Init_Red_Mark_Colors() {
    if (g_red_ready) return;
    g_red_marks[0] = Nearest_Color_Index(255, 0, 0);
    g_red_marks[1] = Nearest_Color_Index(255, 255, 255);
    g_red_ready = true;
}

// Builds the three window icons together, so asking for one readies the others too. Their keys end
// in the dot, hence -1 comes last in each list.
void Init_Window_Icon_Colors() {
    const int grouping[] = {Nearest_Color_Index(0, 0, 255), Nearest_Color_Index(255, 0, 0), -1};
    Build(g_grouping, grouping, 3);
    const int lastfall[] = {Nearest_Color_Index(255, 255, 255), Nearest_Color_Index(0, 0, 255),
                            Nearest_Color_Index(128, 128, 128), -1};
    Build(g_lastfall, lastfall, 4);
    const int imperf[] = {Nearest_Color_Index(0, 128, 0), Nearest_Color_Index(200, 200, 170), -1};
    Build(g_imperf, imperf, 3);
}

// Builds the icon on demand, then returns an address that stays the same for later calls.
const TREEVIEW_IMAGE* Nchw_Tree_Icon(int kind) {
    switch (kind) {
    case 0: Init_Nchw_Tree_Colors(); return &g_nachweis.image;
    case 1: Init_Extr_Icon_Colors(); return &g_extr.image;
    case 2: Init_Lkom_Icon_Colors(); return &g_lkom.image;
    case 3: Init_LkomGen_Icon_Colors(); return &g_lkomgen.image;
    default: return nullptr;
    }
}

// The table is static, so it outlives the call; each call refills it with the same addresses.
// Raising NCHW_TREE_ICONS without adding a case to Nchw_Tree_Icon would put a null into it.
const TREEVIEW_IMAGE* const* Nchw_Tree_Icons() {
    static const TREEVIEW_IMAGE* icons[NCHW_TREE_ICONS];
    for (int k = 0; k < NCHW_TREE_ICONS; ++k) icons[k] = Nchw_Tree_Icon(k);
    return icons;
}

const TREEVIEW_IMAGE* Lkom_Icon() { return Nchw_Tree_Icon(2); }

// Unlike the window icons, each mark is built on its own, at its first request.
const TREEVIEW_IMAGE* Sel_Mark_Empty() { Mark_Palette(g_empty); return &g_empty.image; }
const TREEVIEW_IMAGE* Sel_Mark_Ticked() { Mark_Palette(g_ticked); return &g_ticked.image; }
const TREEVIEW_IMAGE* Sel_Mark_Unfavourable() { Mark_Palette(g_down); return &g_down.image; }
const TREEVIEW_IMAGE* Sel_Mark_Favourable() { Mark_Palette(g_up); return &g_up.image; }

// These getters share one initialiser; after the first call it repeats only the colour lookups.
const TREEVIEW_IMAGE* Window_Icon_Grouping() { Init_Window_Icon_Colors(); return &g_grouping.image; }
const TREEVIEW_IMAGE* Window_Icon_Lastfall() { Init_Window_Icon_Colors(); return &g_lastfall.image; }
const TREEVIEW_IMAGE* Window_Icon_Imperf() { Init_Window_Icon_Colors(); return &g_imperf.image; }

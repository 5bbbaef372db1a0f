// The plot file: both headers as golden files, entity ids, clamps and the mirroring.
#include <gtest/gtest.h>

#include <string>

#include "grafic_fixture.h"
#include "grafo_plot.h"
#include "lqt_grafic_primitives.h"
#include "lqt_grafic_text.h"

using grafictest::Grafic;
using grafictest::Lines_With;

namespace {

// Reads the plot from its first byte each time, so a test that wants only what some calls added
// notes the size before them and cuts there.
std::string Plot_Bytes(FILE* plot) { return j7test::Read_All(plot); }

} // namespace

TEST_F(Grafic, PlotHeadersAsGoldenFiles) {
    FILE* colour = std::tmpfile();
    // Corners 0..200 x 0..100 turned by 0, scale 0.1: 20 x 10 cm, origin shift 0.
    Grafo_Open(colour, 0, 0, 200, 100, 0.1, 0.0, "Stoss W12", Grafo_Write_Header);
    j7test::Expect_Golden_File(Plot_Bytes(colour), J7_TEST_DATA_DIR "/grafo/header_colour.plt");
    FILE* grey = std::tmpfile();
    // 200 x 100 units at scale 0.05 give 10 x 5 cm, here with a lower corner off zero; the title
    // becomes "Stoss W12 7".
    Grafo_Open_Printf_Grey(grey, -50, -20, 150, 80, 0.05, 0.0, "Stoss %s %d", "W12", 7);
    j7test::Expect_Golden_File(Plot_Bytes(grey), J7_TEST_DATA_DIR "/grafo/header_grey.plt");
    // Acts on the plot opened last, the grey one, and closes its FILE too. The second open has
    // taken the colour plot's place in the shared state, so the test must close that one itself.
    Grafo_Close();
    std::fclose(colour);
}

// The printf forms format the title into 255 bytes with its terminating zero: a longer
// title keeps its first 254 characters.
TEST_F(Grafic, PlotTitleOfThePrintfFormsIsCutTo254Characters) {
    for (bool grau : {false, true}) {
        FILE* plot = std::tmpfile();
        const std::string lang(300, 't');
        if (grau) Grafo_Open_Printf_Grey(plot, 0, 0, 10, 10, 1, 0, "%s", lang.c_str());
        else Grafo_Open_Printf(plot, 0, 0, 10, 10, 1, 0, "%s", lang.c_str());
        const std::string bytes = Plot_Bytes(plot);
        // With start 0, rfind can match only at the first byte, which makes this a prefix test.
        // The line feed right after 254 characters proves the cut: had one more been kept, a 't'
        // would stand there.
        EXPECT_EQ(bytes.rfind("kelm-Grafo (1.0)A\n" + std::string(254, 't') + "\n", 0), 0u) << grau;
        Grafo_Close();  // closes the plot file too
    }
}

// 42 pens are ids 0 to 41 and 18 fillings ids 0 to 17, the upper limits the clamp test expects
// from the setters, so counts and clamps must change together. The grey header adds pen 42 but has
// only 8 fillings.
TEST_F(Grafic, PlotHeaderCounts) {
    FILE* plot = std::tmpfile();
    Grafo_Open(plot, 0, 0, 10, 10, 1, 0, "T", Grafo_Write_Header);
    const std::string colour = Plot_Bytes(plot);
    EXPECT_NE(colour.find("-pens 42\n"), std::string::npos);
    EXPECT_NE(colour.find("-fillings 18\n"), std::string::npos);
    EXPECT_EQ(colour.find(" 1 100 100 100"), std::string::npos);
    FILE* grey = std::tmpfile();
    Grafo_Open(grey, 0, 0, 10, 10, 1, 0, "T", Grafo_Write_Header_Grey);
    const std::string g = Plot_Bytes(grey);
    EXPECT_NE(g.find("-pens 43\n"), std::string::npos);
    EXPECT_NE(g.find(" 42  0.0001 5\n\n"), std::string::npos);
    EXPECT_NE(g.find("-fillings 8\n"), std::string::npos);
    Grafo_Close();
    std::fclose(plot);
}

TEST_F(Grafic, PlotClampsIdsAndMirroring) {
    FILE* plot = std::tmpfile();
    Grafo_Open(plot, 0, 0, 100, 50, 1, 0, "T", Grafo_Write_Header);
    const size_t head = Plot_Bytes(plot).size();
    struct Clamp {
        void (*set)(int);
        int given;
        int* field;
        int expect;
    } clamps[] = {
        {Grafo_Set_Pen, 100, &Grafo_State().pen, 41},       {Grafo_Set_Pen, -4, &Grafo_State().pen, 0},
        {Grafo_Set_Filling, 30, &Grafo_State().filling, 17}, {Grafo_Set_Filling, -3, &Grafo_State().filling, -1},
        {Grafo_Set_Linetype, 9, &Grafo_State().line_type, 3}, {Grafo_Set_Font, 12, &Grafo_State().font, 11},
        {Grafo_Set_Font, -1, &Grafo_State().font, 0},
    };
    // Row order matters: the last filling row leaves -1 in the state, and the first triangle below
    // relies on it.
    for (const Clamp& c : clamps) {
        c.set(c.given);
        EXPECT_EQ(*c.field, c.expect) << c.given;
    }
    // No areas while the filling is -1: the polygon goes to the list file only.
    Block(0.1, 0, 50, 100, 0);  // y1 > y2: plot y mirrored about 50
    double tx[3] = {0, 10, 0}, ty[3] = {0, 0, 10};
    Lqt_Grafic_Triangle(tx, ty);
    EXPECT_EQ(Plot_Bytes(plot).size(), head);
    Grafo_Set_Filling(2);
    Grafo_Set_Pen(3);
    Grafo_Set_Layer(9);
    Lqt_Grafic_Line(0, 50, 10, 40);  // y = y1 = 50 is written at y2 = 0
    Lqt_Grafic_Triangle(tx, ty);
    Lqt_Grafic_Plain_Text(1, 2, "ab");
    // Plot y is 50 - y, so the triangle corner (0, 10) lands at 40 and the text at 48. Edges and
    // points are numbered separately through the plot: the line takes edge 1 and points 1 and 2,
    // the triangle edges 2 to 4 and points 3 to 5, its last edge leading back to #3. Layer 9 is
    // written as 4.
    EXPECT_EQ(Plot_Bytes(plot).substr(head), "-setlayer 4\n"
                                             "-line @1 ( @1 0.000000 0.000000 ) #2 3 3 1 0.0\n"
                                             "-point @2 10.000000 10.000000\n"
                                             "-area / 0 2\n"
                                             " 3 0 ( @2 ( @3 0.000000 50.000000 ) #4 3 0 1 0.0 )\n"
                                             " 0 ( @3 ( @4 10.000000 50.000000 ) #5 3 0 1 0.0 )\n"
                                             " 0 ( @4 ( @5 0.000000 40.000000 ) #3 3 0 1 0.0 )\n"
                                             "-text / 1 3 0 2 1 7 1.000000 48.000000 0. 1.2 0. 0.\n"
                                             "    \xAE" "ab\xAF\n");
    Grafo_Close();
    EXPECT_EQ(Grafo_State().file, nullptr);
    Grafo_Close();  // nothing open: nothing happens
}

TEST_F(Grafic, PlotEntitiesOfRectanglesDiscsAndArcs) {
    FILE* plot = std::tmpfile();
    Grafo_Open(plot, 0, 0, 100, 50, 1, 0, "T", Grafo_Write_Header);
    Block(0.1);
    const size_t head = Plot_Bytes(plot).size();
    Lqt_Grafic_Fill_Rect(0, 0, 10, 5);
    Lqt_Grafic_Fill_Circle(20, 20, 4);
    const std::string entities = Plot_Bytes(plot).substr(head);
    // The 4 given for the disc is its diameter: two edges start at y 22 and 18 and carry the
    // radius 2, where straight edges carry 0.0. Its numbering goes on from the rectangle at 5.
    EXPECT_EQ(entities, "-area / 0 0\n"
                        " 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )\n"
                        " 0 ( @2 ( @2 0.000000 5.000000 ) #3 0 0 0 0.0 )\n"
                        " 0 ( @3 ( @3 10.000000 5.000000 ) #4 0 0 0 0.0 )\n"
                        " 0 ( @4 ( @4 10.0000 0.0000 ) #1 0 0 0 0.0 )\n"
                        "-opengroup\n-area / 0 0\n"
                        " 2 0 ( @5 ( @5 20.000000 22.000000 ) #6 0 0 0 2.000000 )\n"
                        " 0 ( @6 ( @6 20.000000 18.000000 ) #5 0 0 0 2.000000 )\n"
                        "-closegroup\n");
    const size_t before_arc = Plot_Bytes(plot).size();
    Lqt_Grafic_Arc(0, 0, 2, 0, 90);
    const std::string arc = Plot_Bytes(plot).substr(before_arc);
    EXPECT_EQ(arc.substr(0, 11), "-opengroup\n");
    EXPECT_EQ(Lines_With(arc, "-line").size(), 16u);  // 16 steps of pi/32
    EXPECT_EQ(arc.substr(arc.size() - 12), "-closegroup\n");
    Grafo_Close();
}

/*
 * Checks the text that the Lqt_ writers put into a list file: graphic headers, picture records
 * with or without embedded data, and the picture info section, which is also read back and fetched
 * through a converter program. Writer calls run inside Written_LqtPicture, whose result is
 * compared with a literal, while return codes leave the lambda through a captured variable. Table
 * cases change a few fields of a default-constructed struct, so the expected texts pin down the
 * defaults too. The converter tests put a shell script in place of the program and steer the
 * lookup through EXEC and TEMP, so they need a POSIX shell.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>

#include "list_file_fixture.h"
#include "lqt_picture.h"
#include "platform_record.h"
#include "test_support.h"

namespace {

std::string Written_LqtPicture(const std::function<void(FILE*)>& calls) { return Written_List(calls); }

// Header writer callbacks report success as nonzero. The user value goes into the middle of the
// line, so a user_value of 7 must show up as "1 7 0".
int Line_A(FILE* f, int user) { return std::fprintf(f, "1 %d 0\n", user) > 0; }
int Line_B(FILE* f, int) { return std::fprintf(f, " Bild\n") > 0; }
// Writes nothing and reports failure, which the header function has to turn into -1.
int Line_Fails(FILE*, int) { return 0; }

// Expected hex dump of n consecutive byte values starting at first, wrapping after 255: Hex(3,
// 254) gives "feff00".
std::string Hex(int n, int first = 0) {
    std::string s;
    // Two digits and the terminating NUL; the mask with 0xFF below keeps the number from needing a
    // third digit.
    char b[3];
    for (int i = 0; i < n; ++i) {
        std::snprintf(b, sizeof b, "%.2x", (first + i) & 0xFF);
        s += b;
    }
    return s;
}

// The same run of values as Hex, but as raw bytes: a picture made of Bytes(n, first) must come out
// as the digits of Hex(n, first), apart from the line breaks.
std::string Bytes(int n, int first = 0) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>((first + i) & 0xFF);
    return s;
}

} // namespace

TEST(LqtPicture, GraphicHeaderForms) {
    struct Case {
        const char* what;
        std::function<void(LQT_PARA_GRAFIC&)> set;
        const char* want;
    };
    const Case cases[] = {
        {"defaults", [](LQT_PARA_GRAFIC&) {}, "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n"},
        {"flags", [](LQT_PARA_GRAFIC& g) { g.flags = 0x20; }, "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 32 1\n0 10 0 5\n"},
        {"further values",
         [](LQT_PARA_GRAFIC& g) {
             // 0x10000 is printed as 65536 and brings in the additional line of further values.
             // Index 2 is left untouched and must still be written as 0, so that -4 keeps its
             // fourth place.
             g.flags = 0x10000;
             g.further[0] = 1;
             g.further[1] = 2.5;
             g.further[3] = -4;
         },
         "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 1\n1 2.5 0 -4\n0 10 0 5\n"},
        {"mode 3",
         [](LQT_PARA_GRAFIC& g) {
             // Mode 3 appends a line with mode3_value after the extents; 17 takes the place of the
             // default 10 there.
             g.mode = 3;
             g.extent[1] = 17;
             g.mode3_value = 75;
         },
         "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n3\n0 17 0 5\n75\n"},
        {"header writers",
         [](LQT_PARA_GRAFIC& g) {
             // Each callback replaces one of the two "0 0 0" lines, a before b; the rest of the
             // header keeps its defaults.
             g.header_writer_a = Line_A;
             g.header_writer_b = Line_B;
             g.user_value = 7;
         },
         "\n\n#SHOWGRAFIC\n1 7 0\n Bild\n1\n0 10 0 5\n"},
    };
    for (const auto& c : cases) {
        LQT_PARA_GRAFIC g;
        c.set(g);
        // Starts at a value the function is not expected to return, so the 0 checked below must
        // come from the call.
        int rc = 99;
        EXPECT_EQ(Written_LqtPicture([&](FILE* f) { rc = Lqt_Para_Write_Graphic_Header(f, &g); }), c.want) << c.what;
        EXPECT_EQ(rc, 0) << c.what;
    }
    // A null struct is written exactly like a default-constructed one.
    EXPECT_EQ(Written_LqtPicture([](FILE* f) { Lqt_Para_Write_Graphic_Header(f, nullptr); }),
              "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");
    EXPECT_EQ(Written_LqtPicture([](FILE* f) { EXPECT_EQ(Lqt_Para_Write_Graphic_Zero(f), 0); }), "0\n\n");
}

TEST(LqtPicture, FailingHeaderWriterAbortsTheGraphicHeader) {
    LQT_PARA_GRAFIC g;
    g.header_writer_a = Line_Fails;
    int rc = 0;
    // What was written before the callback failed stays in the list: the keyword line is there,
    // but nothing after it.
    EXPECT_EQ(Written_LqtPicture([&](FILE* f) { rc = Lqt_Para_Write_Graphic_Header(f, &g); }), "\n\n#SHOWGRAFIC\n");
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(Lqt_Para_Write_Graphic_Header(nullptr, nullptr), -1);
    EXPECT_EQ(Lqt_Para_Write_Graphic_Zero(nullptr), -1);
}

TEST(LqtPicture, PictureRecordsWithoutEmbeddedData) {
    struct Case {
        const char* what;
        int flags;
        const char* want;
    };
    // The flags stand in decimal after the 75, and the optional values follow in a fixed order:
    // resolution, scales, sizes. 0x10 | 0x1 | 0x4 gives 21 and all three groups. The literals are
    // split after \xAE because a hex escape takes in all hex digits that follow, and the C of the
    // path is one.
    const Case cases[] = {
        {"no options", 0, "75 0 1.5 -2 \xAE" "C:\\Bilder\\logo.bmp\xAF\n"},
        {"resolution by 0x10", 0x10, "75 16 1.5 -2 150 \xAE" "C:\\Bilder\\logo.bmp\xAF\n"},
        {"resolution by 0x20", 0x20, "75 32 1.5 -2 150 \xAE" "C:\\Bilder\\logo.bmp\xAF\n"},
        {"scales", 0x1, "75 1 1.5 -2 0.5 0.25 \xAE" "C:\\Bilder\\logo.bmp\xAF\n"},
        {"sizes by 0x2", 0x2, "75 2 1.5 -2 4 3 \xAE" "C:\\Bilder\\logo.bmp\xAF\n"},
        {"sizes by 0x8", 0x8, "75 8 1.5 -2 4 3 \xAE" "C:\\Bilder\\logo.bmp\xAF\n"},
        {"all options in order", 0x10 | 0x1 | 0x4, "75 21 1.5 -2 150 0.5 0.25 4 3 \xAE" "C:\\Bilder\\logo.bmp\xAF\n"},
    };
    for (const auto& c : cases) {
        LQT_PICTURE_ATTR a;
        // All values are filled in for each case, so only the flags decide which of them reach the
        // record.
        a.flags = c.flags;
        a.resolution = 150;
        a.scale_x = 0.5;
        a.scale_y = 0.25;
        a.size_x = 4;
        a.size_y = 3;
        int rc = 99;
        EXPECT_EQ(Written_LqtPicture([&](FILE* f) { rc = Lqt_Para_Write_Picture(f, 1.5, -2, "C:\\Bilder\\logo.bmp", &a); }),
                  c.want)
            << c.what;
        EXPECT_EQ(rc, 0) << c.what;
    }
    // Null attributes count as flags 0, which leaves only the position and the name.
    EXPECT_EQ(Written_LqtPicture([](FILE* f) { Lqt_Para_Write_Picture(f, 0, 0, "x.png", nullptr); }),
              "75 0 0 0 \xAEx.png\xAF\n");
}

TEST(LqtPicture, PictureRecordsWithEmbeddedData) {
    j7test::TempDir pics;
    struct Case {
        const char* what;
        const char* name;
        std::string bytes;
        std::string want;
    };
    // Embedding reduces the name to its extension and adds the file as hex digits in braces. A
    // line break follows each full 64 bytes, even when the data ends there: 64 bytes put the
    // closing brace on a new line, 65 put one more byte before it. The 150 bytes split into 64, 64
    // and 22, starting at the values 7, 71 and 135. The first case passes its length because its
    // data begins with a NUL.
    const Case cases[] = {
        {"three bytes", "logo.png", std::string("\x00\xab\xff", 3), "75 4096 0 0 \xAE.png\xAF\n{00abff}\n"},
        {"empty file", "leer.bmp", "", "75 4096 0 0 \xAE.bmp\xAF\n{}\n"},
        {"exactly one line", "a.jpg", Bytes(64), "75 4096 0 0 \xAE.jpg\xAF\n{" + Hex(64) + "\n}\n"},
        {"one byte more", "a.jpg", Bytes(65), "75 4096 0 0 \xAE.jpg\xAF\n{" + Hex(64) + "\n" + Hex(1, 64) + "}\n"},
        {"three lines", "a.gif", Bytes(150, 7),
         "75 4096 0 0 \xAE.gif\xAF\n{" + Hex(64, 7) + "\n" + Hex(64, 71) + "\n" + Hex(22, 135) + "}\n"},
        {"no extension", "bild", "A", "75 4096 0 0 \xAE\xAF\n{41}\n"},
        {"last dot counts", "bild.v2.tif", "A", "75 4096 0 0 \xAE.tif\xAF\n{41}\n"},
    };
    for (const auto& c : cases) {
        const std::string path = pics.file(c.name);
        ASSERT_TRUE(j7test::Write_File(path, c.bytes));
        LQT_PICTURE_ATTR a;
        a.flags = LQT_PICTURE_EMBED;
        int rc = 99;
        EXPECT_EQ(Written_LqtPicture([&](FILE* f) { rc = Lqt_Para_Write_Picture(f, 0, 0, path.c_str(), &a); }), c.want)
            << c.what;
        EXPECT_EQ(rc, 0) << c.what;
    }
}

// A dot in a folder name is not the picture's extension.
TEST(LqtPicture, DotInAFolderNameIsNoExtension) {
    j7test::TempDir pics;
    const std::string folder = pics.file("bilder.2024");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    // The last dot of this path stands before the last slash. A search for the dot over the whole
    // path would give ".2024/logo" where an empty extension is expected.
    const std::string path = folder + "/logo";
    ASSERT_TRUE(j7test::Write_File(path, "\x01"));
    LQT_PICTURE_ATTR a;
    a.flags = LQT_PICTURE_EMBED;
    EXPECT_EQ(Written_LqtPicture([&](FILE* f) { Lqt_Para_Write_Picture(f, 0, 0, path.c_str(), &a); }),
              "75 4096 0 0 \xAE\xAF\n{01}\n");
}

// A picture that cannot be read leaves no record that announces data it lacks.
TEST(LqtPicture, MissingEmbeddedPictureWritesNothing) {
    LQT_PICTURE_ATTR a;
    a.flags = LQT_PICTURE_EMBED;
    // Starts as the success value, so the -1 below must come from the call.
    int rc = 0;
    EXPECT_EQ(Written_LqtPicture([&](FILE* f) { rc = Lqt_Para_Write_Picture(f, 0, 0, "/no/such/picture.png", &a); }), "");
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(Lqt_Para_Write_Picture(nullptr, 0, 0, "x.png", nullptr), -1);
    // A null name is refused before anything is written, even though the file itself is valid.
    EXPECT_EQ(Written_LqtPicture([&](FILE* f) { rc = Lqt_Para_Write_Picture(f, 0, 0, nullptr, nullptr); }), "");
    EXPECT_EQ(rc, -1);
}

TEST(LqtPicture, PictureInfoSectionRoundTrip) {
    LQT_PICTURE_INFO info;
    std::snprintf(info.name, sizeof info.name, "%s", "Anschluss");
    info.width = 640;
    info.height = 480;
    info.resolution = 96;
    // The section keeps four decimals, so this value is written as 16.9333 and the reader returns
    // exactly that, not the value set here.
    info.value_a = 16.93333;
    info.value_b = 12.7;
    j7test::TempDir dir;
    const std::string path = dir.file("info.tmp");
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(Lqt_Para_Write_Picture_Info(f, &info));
    // Closing flushes the buffered text; reading the path before that could find the file empty.
    std::fclose(f);
    EXPECT_EQ(j7test::Read_File(path),
              "LQT_GRAPHIC_Picture_Info\n\xAE" "Anschluss\xAF\n640 480\n96\n16.9333 12.7000\n");

    f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    LQT_PICTURE_INFO back;
    EXPECT_TRUE(Lqt_Read_Picture_Info(f, &back));
    std::fclose(f);
    EXPECT_STREQ(back.name, "Anschluss");
    EXPECT_EQ(back.width, 640);
    EXPECT_EQ(back.height, 480);
    EXPECT_EQ(back.resolution, 96);
    EXPECT_DOUBLE_EQ(back.value_a, 16.9333);
    EXPECT_DOUBLE_EQ(back.value_b, 12.7);
}

TEST(LqtPicture, PictureInfoDefaultsAndBadSections) {
    EXPECT_EQ(Written_LqtPicture([](FILE* f) { EXPECT_TRUE(Lqt_Para_Write_Picture_Info(f, nullptr)); }),
              "LQT_GRAPHIC_Picture_Info\n\xAE???\xAF\n0 0\n300\n0.0000 0.0000\n");
    EXPECT_FALSE(Lqt_Para_Write_Picture_Info(nullptr, nullptr));

    struct Case {
        const char* what;
        const char* text;
        bool ok;
        const char* name;
    };
    // The wrong keyword is a prefix of the right one and must still be rejected. Fields are stored
    // as they are read, so the section that breaks off after its sizes already leaves the name x
    // behind. The long name also checks CR LF line ends; it is cut after the 19th letter, s.
    const Case cases[] = {
        {"wrong keyword", "LQT_GRAPHIC_Picture\n\xAEx\xAF\n1 2\n3\n4 5\n", false, "???"},
        {"missing numbers", "LQT_GRAPHIC_Picture_Info\n\xAEx\xAF\n1 2\n", false, "x"},
        {"long name cut to 19", "LQT_GRAPHIC_Picture_Info\r\n\xAE" "abcdefghijklmnopqrstuvwxyz\xAF\r\n1 2\r\n3\r\n4 5\r\n",
         true, "abcdefghijklmnopqrs"},
        {"empty file", "", false, "???"},
    };
    j7test::TempDir dir;
    for (const auto& c : cases) {
        const std::string path = dir.file("info.tmp");
        ASSERT_TRUE(j7test::Write_File(path, c.text));
        FILE* f = std::fopen(path.c_str(), "r");
        ASSERT_NE(f, nullptr);
        LQT_PICTURE_INFO out;
        out.width = 99;
        EXPECT_EQ(Lqt_Read_Picture_Info(f, &out), c.ok) << c.what;
        std::fclose(f);
        EXPECT_STREQ(out.name, c.name) << c.what;
        // After a failed read the resolution stands at its default of 300, also when the name had
        // already been taken over.
        if (!c.ok) {
            EXPECT_EQ(out.resolution, 300) << c.what;
        }
    }
    // Even without a file the output is reset first: the width of 5 must turn into 0.
    LQT_PICTURE_INFO out;
    out.width = 5;
    EXPECT_FALSE(Lqt_Read_Picture_Info(nullptr, &out));
    EXPECT_EQ(out.width, 0);
}

namespace {

// A stand-in for the environment's picture converter: writes a fixed answer into the
// file named by its second argument and the picture it was asked about beside it.
void Install_Converter(const std::string& exec_dir) {
    // Folder and file name have to match what Lqt_Get_Picture_Info builds from EXEC, or the script
    // is never found.
    const std::string path = exec_dir + "/mobinfo.exe";
    // The doubled backslashes leave \256 and \257 for the shell's printf, which turns these octal
    // escapes into the bytes 0xAE and 0xAF. The picture name goes through '%s' because its own
    // backslashes would be interpreted in a format string.
    j7test::Write_File(path,
                       "#!/bin/sh\n"
                       "printf 'LQT_GRAPHIC_Picture_Info\\n\\256Logo\\257\\n640 480\\n96\\n2.5000 1.2500\\n' > \"$2\"\n"
                       "printf '%s' \"$1\" > \"$(dirname \"$0\")/asked\"\n");
    ::chmod(path.c_str(), 0700);
}

int Files_In(const std::string& dir) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

} // namespace

TEST(LqtPicture, PictureInfoFromTheConverter) {
    // Two folders are needed: the script leaves its file "asked" beside itself, while the folder
    // for the answer must be countable as empty at the end.
    j7test::TempDir exec, temp;
    Install_Converter(exec.path());
    j7test::ScopedEnv set_exec("EXEC", exec.path().c_str());
    j7test::ScopedEnv set_temp("TEMP", temp.path().c_str());
    LQT_PICTURE_INFO info;
    ASSERT_TRUE(Lqt_Get_Picture_Info("C:\\Bilder\\logo.bmp", &info));
    EXPECT_STREQ(info.name, "Logo");
    EXPECT_EQ(info.width, 640);
    EXPECT_EQ(info.height, 480);
    EXPECT_EQ(info.resolution, 96);
    EXPECT_DOUBLE_EQ(info.value_a, 2.5);
    EXPECT_DOUBLE_EQ(info.value_b, 1.25);
    EXPECT_EQ(j7test::Read_File(exec.file("asked")), "C:\\Bilder\\logo.bmp");
    // The converter ran with the picture and the answer file, and the answer is gone.
    auto calls = platform::Recorded_Calls_Of("RMXSpawnv");
    ASSERT_EQ(calls.size(), 1u);
    // The recorded list starts with the program path and has one further entry before the picture,
    // so the script's $1 is args[2] and its $2 is args[3].
    ASSERT_EQ(calls[0].args.size(), 4u);
    EXPECT_EQ(calls[0].args[0], exec.path() + "/mobinfo.exe");
    EXPECT_EQ(calls[0].args[2], "C:\\Bilder\\logo.bmp");
    // rfind with start position 0 can match only at the beginning, so this tests that the answer
    // file lies in the TEMP folder.
    EXPECT_EQ(calls[0].args[3].rfind(temp.path() + "/", 0), 0u);
    EXPECT_EQ(Files_In(temp.path()), 0);
}

TEST(LqtPicture, PictureInfoWithoutConverterOrName) {
    j7test::TempDir exec, temp;  // no converter in it
    j7test::ScopedEnv set_temp("TEMP", temp.path().c_str());
    LQT_PICTURE_INFO info;
    // A refused name still resets the output, so this 7 must become 0.
    info.width = 7;
    EXPECT_FALSE(Lqt_Get_Picture_Info(nullptr, &info));
    EXPECT_EQ(info.width, 0);
    EXPECT_FALSE(Lqt_Get_Picture_Info("", &info));
    {
        // The inner block ends the life of this setting before set_exec changes the same variable,
        // so the two do not overlap.
        j7test::ScopedEnv unset("EXEC", nullptr);
        EXPECT_FALSE(Lqt_Get_Picture_Info("logo.bmp", &info));
    }
    j7test::ScopedEnv set_exec("EXEC", exec.path().c_str());
    EXPECT_FALSE(Lqt_Get_Picture_Info("logo.bmp", &info));
    EXPECT_STREQ(info.name, "???");
    // None of the failed calls may leave an answer file behind.
    EXPECT_EQ(Files_In(temp.path()), 0);
}

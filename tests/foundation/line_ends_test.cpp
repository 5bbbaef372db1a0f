// Line ends of text data files: which one a file has, and a text taken to LF and back.
#include <gtest/gtest.h>

#include <string>

#include "line_ends.h"

namespace {

TEST(LineEnds, TheFirstLineDecidesAndEveryCrLfBecomesLfAndBack) {
    struct Case {
        const char* what;
        std::string bytes;
        LINE_END end;
        std::string lf;
    };
    const Case cases[] = {
        {"LF", "a\nb\n", LINE_END::lf, "a\nb\n"},
        {"CR LF", "a\r\nb\r\n", LINE_END::crlf, "a\nb\n"},
        {"an empty first line with CR LF", "\r\nEINWIRK-2003 7\r\n", LINE_END::crlf, "\nEINWIRK-2003 7\n"},
        {"CR LF first, then LF", "a\r\nb\nc\r\n", LINE_END::crlf, "a\nb\nc\n"},
        {"LF first, then CR LF", "a\nb\r\n", LINE_END::lf, "a\nb\n"},
        // A carriage return that ends no line is a byte of its line.
        {"a carriage return alone", "a\rb\r\r\n", LINE_END::crlf, "a\rb\r\n"},
        {"the last line without its line feed", "a\r\nb\r", LINE_END::crlf, "a\nb\r"},
        {"no line feed at all", "abc\r", LINE_END::lf, "abc\r"},
        {"nothing", "", LINE_END::lf, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Line_End_Of(c.bytes), c.end);
        EXPECT_EQ(Lf_Lines(c.bytes), c.lf);
        // Every offset of the LF text names the same byte in the file; a line feed of a CR LF
        // is named by its carriage return, where its line ends: a line that follows an
        // empty line of the LF text begins behind the empty line in the file too (an empty
        // line named by a place inside it was taken for a line with text).
        const std::string lf = Lf_Lines(c.bytes);
        for (size_t i = 0; i < lf.size(); ++i) {
            const size_t at = Offset_In_Bytes(c.bytes, i);
            const bool cr_lf = c.bytes.compare(at, 2, "\r\n") == 0;
            EXPECT_EQ(c.bytes[cr_lf ? at + 1 : at], lf[i]) << i;
            EXPECT_EQ(Lf_Lines(std::string_view(c.bytes).substr(0, at)), lf.substr(0, i)) << i;
        }
        EXPECT_EQ(Offset_In_Bytes(c.bytes, lf.size()), c.bytes.size());
    }
    EXPECT_EQ(Line_End_Of("abc", LINE_END::crlf), LINE_END::crlf);
    // A file with CR LF throughout comes back byte for byte, a carriage return of its own
    // before a line end among them.
    const std::string windows = "\r\nEINWIRK-2003 7\r\n \xAE" "a\r\xAF\r\r\n -1\r\n";
    EXPECT_EQ(With_Line_End(Lf_Lines(windows), LINE_END::crlf), windows);
    EXPECT_EQ(With_Line_End("a\nb\n", LINE_END::lf), "a\nb\n");
}

} // namespace

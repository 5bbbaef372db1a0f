// The position's remarks file ("<component>_<nn>.vbm"), read as the input file's reader
// reads it. A file that exists is read; its text goes back through the writer and is
// read again as the same text, except for carriage returns: the reader takes a carriage
// return before a line feed for part of the line end, so a text that holds "\r\n" or
// ends in "\r" (never one from the options dialog) loses that carriage return.
#include <QString>

#include "app/fram52_file_format.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    const std::string path = j7fuzz::Environment().privat + "/W12_07.vbm";
    j7fuzz::Write_File(path, data, size);
    QString text;
    j7fuzz::Check(fram52_datei::Vorbemerkungen_Lesen(path.c_str(), &text), "an existing remarks file is not read");
    j7fuzz::Check(fram52_datei::Vorbemerkungen_Schreiben(path.c_str(), text), "the remarks cannot be written");
    QString again;
    j7fuzz::Check(fram52_datei::Vorbemerkungen_Lesen(path.c_str(), &again), "written remarks are not read");
    QString twice;
    j7fuzz::Check(fram52_datei::Vorbemerkungen_Schreiben(path.c_str(), again) &&
                      fram52_datei::Vorbemerkungen_Lesen(path.c_str(), &twice),
                  "the remarks cannot be written again");
    const auto ohne_cr = [](QString t) { return t.remove(QLatin1Char('\r')); };
    j7fuzz::Check(ohne_cr(again) == ohne_cr(twice), "remarks read again differ from the remarks written");
    return 0;
}

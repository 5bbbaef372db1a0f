// Typed and pasted text in every kind of field (typed_text.h): the input is the text,
// UTF-16 units in little-endian byte pairs, so that every character of the Basic
// Multilingual Plane, control characters and lone surrogates included, and every pair
// beyond it can be typed. For each kind of field:
// - what is stored shows as the field's window shows it, holds no byte the field
//   reserves (a quote byte, a control byte that cuts the line or shows as nothing), and
//   the note names every typed character that is not stored as itself, with what is
//   stored instead;
// - written by the field's writers into a file with another program's line behind it
//   and read back, it comes back as stored, and the line behind it stays where it was:
//   a load case's name and annotation and a group name in the action section, the
//   layup's name as a token of the input file.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/fram52_file_format.h"
#include "core_charset.h"
#include "counted_alloc.h"
#include "einw_lookup.h"
#include "einwirk_2003.h"
#include "einwirkungen.h"
#include "fuzz_support.h"
#include "section_io.h"
#include "ttool_strings.h"
#include "typed_text.h"

namespace {

const char* const kOtherLine = "HOLZBAU-DATEN \xAE" "Dach\xAF -1 -1";

QString Text_Of(const std::uint8_t* data, std::size_t size) {
    QString text;
    for (std::size_t i = 0; i + 1 < size; i += 2) text.append(QChar(static_cast<char16_t>(data[i] | data[i + 1] << 8)));
    return text;
}

bool Control(char16_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// The typed characters as the field takes them, each with what the window shows of it.
void Check_Rule(const QString& typed, Text_Field field) {
    const std::string bytes = Typed_Text_Bytes(typed, field);
    const QString shown = Typed_Text_Shown(typed, field);
    const QString note = Typed_Text_Note(typed, field);
    j7fuzz::Check(static_cast<int>(bytes.size()) == shown.size(), "the window shows another number of characters than stored");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char b = bytes[i];
        const char16_t s = field == Text_Field::Latin1 ? static_cast<unsigned char>(b)
                                                         : core_charset::Decode_Byte(static_cast<unsigned char>(b));
        j7fuzz::Check(shown.at(static_cast<int>(i)).unicode() == s, "the window shows another character than stored");
        const bool line_feed = field == Text_Field::Lines && b == '\n';
        j7fuzz::Check(line_feed || !Control(s), "a control character is stored");
        if (field == Text_Field::Quoted || field == Text_Field::Name || field == Text_Field::Lines)
            j7fuzz::Check(b != BYTE_QUOTE_OPEN && b != BYTE_QUOTE_CLOSE, "a quote byte is stored in a quoted text");
        if (field == Text_Field::Name) j7fuzz::Check(b != '\'', "an apostrophe is stored in a name");
        if (field == Text_Field::Token)
            j7fuzz::Check(Token_Text_Byte(b) == b, "a byte that stands for a blank or a line end is stored in a token");
    }
    // The typed characters against what is stored of them, in the rule's steps.
    bool differs = false;
    int at = 0;
    for (int i = 0; i < typed.size() && typed.at(i).unicode() != 0; ++i) {
        const char16_t c = typed.at(i).unicode();
        if (field == Text_Field::Lines && c == '\r' && i + 1 < typed.size() && typed.at(i + 1) == QLatin1Char('\n'))
            continue;
        const bool pair = typed.at(i).isHighSurrogate() && i + 1 < typed.size() && typed.at(i + 1).isLowSurrogate();
        const QChar stored = shown.at(at++);
        if (pair || stored.unicode() != c) {
            differs = true;
            const QString named = pair ? typed.mid(i, 2) : Control(c) ? QString() : QString(QChar(c));
            j7fuzz::Check(note.contains(named + QChar(0x2192) + stored), "the note does not name a character it replaces");
        }
        if (pair) ++i;
    }
    j7fuzz::Check(at == shown.size(), "more is stored than was typed");
    j7fuzz::Check(differs != note.isEmpty(), "the note and what is stored disagree");
}

// The name as a padded name field holds it after the edit: cut at its width, blank-padded.
std::string Padded(const std::string& bytes, std::size_t width) {
    std::string out = bytes.substr(0, width);
    out.append(width - out.size(), ' ');
    return out;
}

// Bytes as a name read from elsewhere may hold them (an import, another program's file):
// the low byte of each unit, NULs left out.
std::string Raw_Bytes(const QString& text) {
    std::string out;
    for (QChar c : text)
        if (c.unicode() & 0xFF) out.push_back(static_cast<char>(c.unicode() & 0xFF));
    return out;
}

// A load case named and annotated by the typed text and a group named by it, and their
// action named by whatever bytes, written in the action section with another program's
// line behind it, read back: the typed text as stored, the bytes as a quoted text holds
// them.
void Check_Section(const QString& typed) {
    std::string raw = Padded(Raw_Bytes(typed), EINW_NAME_LEN);
    const std::string name = Padded(Typed_Text_Bytes(typed, Text_Field::Name), EINW_NAME_LEN);
    const std::string annotation = Typed_Text_Bytes(typed, Text_Field::Lines);
    const std::string group = Typed_Text_Bytes(typed, Text_Field::Quoted).substr(0, EINW_GROUP_NAME_LEN);
    EINW_DATA* a = New_Einwirkung();
    EINW_LASTFALL* l = New_Lastfall();
    if (!a || !l) return;
    a->number = 1;
    std::memcpy(a->name, raw.c_str(), raw.size() + 1);
    for (char& c : raw) c = Quoted_Text_Byte(c);
    l->number = 1;
    l->action = a;
    std::memcpy(l->name, name.c_str(), name.size() + 1);
    if (!annotation.empty()) {
        l->annotation = static_cast<char*>(Dbg_Malloc(__FILE__, __LINE__, "null", annotation.size() + 1));
        if (l->annotation) std::memcpy(l->annotation, annotation.c_str(), annotation.size() + 1);
    }
    Set_Altgroup_Text(0, group.c_str());
    const std::string file = j7fuzz::Written([](FILE* f) {
        Write_Einwirk_2003(f);
        std::fprintf(f, "%s\n", kOtherLine);
    });
    Free_All_Einwirkungen();
    Set_Altgroup_Text(0, "");
    j7fuzz::Memory_File in(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
    Clear_Section_Fault();
    Read_Einwirk_2003(in.get());
    j7fuzz::Check(Section_Fault_Offset() < 0, "the section written with the typed text reads as damaged");
    char rest[128] = "";
    j7fuzz::Check(std::fscanf(in.get(), " %127[^\n]", rest) == 1 && std::strcmp(rest, kOtherLine) == 0,
                  "the line behind the section moved");
    const EINW_LASTFALL* back = Einw_Model.lastfaelle.first;
    j7fuzz::Check(back && Einw_Model.einwirkungen.first, "the load case or its action is lost");
    j7fuzz::Check(raw == Einw_Model.einwirkungen.first->name, "a name of any bytes reads back otherwise");
    j7fuzz::Check(name == back->name, "a typed name reads back otherwise");
    j7fuzz::Check(annotation == (back->annotation ? back->annotation : ""), "the annotation reads back otherwise");
    j7fuzz::Check(group == Get_Altgroup_Text(0), "the group name reads back otherwise");
    Free_All_Einwirkungen();
    Set_Altgroup_Text(0, "");
}

// The layup's name as a token of the input file, with the next field behind it.
void Check_Token(const QString& typed) {
    const std::string bytes = Typed_Text_Bytes(typed, Text_Field::Token).substr(0, 255);
    const std::string token = fram52_datei::Text_Token(bytes.c_str(), bytes.size());
    const std::string file = token + " 42\n";
    j7fuzz::Memory_File in(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
    char back[256] = "";
    int next = 0;
    j7fuzz::Check(std::fscanf(in.get(), "%255s %d", back, &next) == 2 && next == 42, "the token moved the field behind it");
    fram52_datei::Token_Text(back);
    // The empty text's token is a lone protected blank, so that it stays a token of its
    // own; a text of exactly one blank has that token too and reads back empty. No field
    // keeps such a text as a name (the layup dialog refuses a name of blanks), and a
    // comment of one blank shows as nothing either way.
    const std::string expected = bytes == " " ? std::string() : bytes;
    j7fuzz::Check(expected == back, "the token reads back otherwise");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    j7fuzz::Environment();
    const QString typed = Text_Of(data, size);
    for (Text_Field field : {Text_Field::Quoted, Text_Field::Name, Text_Field::Token, Text_Field::Latin1, Text_Field::Lines})
        Check_Rule(typed, field);
    Check_Section(typed);
    Check_Token(typed);
    return 0;
}

#pragma once
// Texts on the command line of another program of the environment (the annex editor is
// started with the name of the current annex): in the system's encoding, as a person
// types them in a shell and as the started program's arguments decode them, not in the
// core bytes of the data files (ä is 0x84 there, no character of a UTF-8 system).
#include <QByteArray>
#include <string>

class QTextCodec;

// The core text as an argument: in the codec (null: the system's). A text the codec
// cannot hold whole is handed on in its core bytes, which Argument_As_Core_Text takes
// back as they are.
QByteArray Core_Text_As_Argument(const char* text, QTextCodec* codec = nullptr);

// An argument as a core text, as a quoted text of the data files keeps it (typed_text.h):
// decoded with the codec (null: the system's). An argument that is no text in the
// codec's encoding is taken as core bytes (a caller that hands on a text as the files
// hold it).
std::string Argument_As_Core_Text(const QByteArray& argument, QTextCodec* codec = nullptr);

#include "command_line_text.h"

#include <QString>
#include <QTextCodec>

#include "core_charset.h"
#include "typed_text.h"

namespace {

QTextCodec* Codec_Or_System(QTextCodec* codec) { return codec ? codec : QTextCodec::codecForLocale(); }

QString Core_Text_As_QString(const char* text) {
    QString out;
    for (const char* p = text ? text : ""; *p; ++p) out.append(QChar(core_charset::Decode_Byte(static_cast<unsigned char>(*p))));
    return out;
}

} // namespace

QByteArray Core_Text_As_Argument(const char* text, QTextCodec* codec) {
    const QString decoded = Core_Text_As_QString(text);
    QTextCodec* c = Codec_Or_System(codec);
    if (!c->canEncode(decoded)) return QByteArray(text ? text : "");
    return c->fromUnicode(decoded);
}

std::string Argument_As_Core_Text(const QByteArray& argument, QTextCodec* codec) {
    QTextCodec* c = Codec_Or_System(codec);
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QString decoded = c->toUnicode(argument.constData(), argument.size(), &state);
    // Bytes that are no text in the encoding do not come back from it (some codecs put a
    // substitute in without counting it as invalid).
    if (state.invalidChars > 0 || state.remainingChars > 0 || c->fromUnicode(decoded) != argument)
        return argument.toStdString();
    return Typed_Text_Bytes(decoded, Text_Field::Quoted);
}

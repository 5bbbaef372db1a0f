#pragma once
// The start of the annex editor's program, before its sheet shows.
class QCoreApplication;
class QTranslator;

// Its name, the German default locale, the decimal point of the annex files, and Qt's own
// texts in German (the print and file dialogs of its preview, the standard buttons), as
// the joint program and the managers have them. The translators are the caller's and
// live as long as the application.
void NAD_Lux_Start(QCoreApplication& app, QTranslator& qt, QTranslator& qtbase);

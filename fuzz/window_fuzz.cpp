// The main window on any input file, as the user opens and saves a position: opened and
// saved, then opened again and saved again without a change. A position the program has
// written once must come back byte for byte: whatever the form clamps, refills or
// re-evaluates while it is built, it does the first time. A damaged file is opened and
// closed only (its first save asks before it replaces the file).
#include <QApplication>
#include <QMetaObject>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "app/fram52_data.h"
#include "app/startup.h"
#include "fuzz_support.h"
// Qt's and fontconfig's own start-up leaks are none of the target's.
#include "tests/support/sanitizer_defaults.h"
#include "gui/mainwindow47.h"
#include "position_support.h"

namespace {

QApplication& Application() {
    static int argc = 1;
    static char name[] = "window_fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        auto* a = new QApplication(argc, argv);
        Startup_Set_Application(*a);
        // Opening and saving an undamaged position asks nothing: a question would wait
        // for a person, so it is a finding, not a hang.
        auto* wache = new QTimer(a);
        QObject::connect(wache, &QTimer::timeout, [] {
            j7fuzz::Check(QApplication::activeModalWidget() == nullptr, "a question opened while the position was opened or saved");
        });
        wache->start(0);
        return a;
    }();
    return *app;
}

// Opens the position in a window and saves it; the bytes of the input file, or nothing
// when the file was damaged (and stays as it is).
std::string Oeffnen_Speichern() {
    j7fuzz::Daten_Neu();
    auto w = std::make_unique<MainWindow47>();
    if (Eingabe_Fehlerzeile > 0) return {};
    bool ok = false;
    QMetaObject::invokeMethod(w.get(), "fileSave", Q_RETURN_ARG(bool, ok));
    j7fuzz::Check(ok, "the window cannot save a position it read whole");
    return j7fuzz::Read_File(Eingabe_Datei);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    j7fuzz::Start_Run();
    Application();
    j7fuzz::Position_Setup();
    j7fuzz::Write_File(Eingabe_Datei, data, size);
    j7fuzz::Remove(Vorbemerkungen_Datei);
    j7fuzz::Remove(Ini_Datei);
    const std::string einmal = Oeffnen_Speichern();
    if (!einmal.empty()) j7fuzz::Check_Equal(einmal, Oeffnen_Speichern(), "opening and saving unchanged changes the position");
    j7fuzz::Daten_Neu();
    return 0;
}

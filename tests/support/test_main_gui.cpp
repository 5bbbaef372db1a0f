// Main of the GUI test executables: an offscreen QApplication with the German
// default locale, as the program's own start-up sets it.
#include <QApplication>
#include <QLocale>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>

#include "fresh_state.h"
#include "hang_watch.h"
#include "modal_driver.h"
#include "platform_record.h"
#include "sanitizer_defaults.h"
#include "thread_end.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // A case that hangs ends the process with its name; so does the application's start
    // or end.
    j7test::Start_Hang_Watch(j7test::CASE_LIMIT_SECONDS);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int status = 0;
    {
        QApplication app(argc, argv);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        std::setlocale(LC_NUMERIC, "C");
        platform::Set_Test_Mode(true);
        // A modal window that no test answers fails that test instead of waiting.
        j7test::Install_Modal_Watchdog();
        ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
        status = j7test::Run_Tests();
        j7test::Hang_Step("the end of the run");
    }
    j7test::Stop_Hang_Watch();
    // The leak check at the exit meets no thread that a test started and is still ending.
    j7test::End_Other_Threads(10000);
    return status;
}

#pragma once
// The annex editor as a window: the window side installed (SheetWindowQt) and the
// environment's folders with the shipped annexes.
#include <gtest/gtest.h>

#include <filesystem>

#include "nadlux_fixture.h"
#include "sheet_window_fixture.h"

class NadLuxWindow : public SheetWindowQt {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        for (const char* file : {"Deutschland.NAD", "Standard.NAD"})
            fs::copy_file(fs::path(J7_SOURCE_DIR) / "data/rmxdata/NAD" / file, fs::path(folders.data()) / "NAD" / file);
        SheetWindowQt::SetUp();
    }
    nadstore::StoreFolders folders;
};

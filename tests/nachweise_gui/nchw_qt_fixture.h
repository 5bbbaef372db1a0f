#pragma once
// The verification sheets for a person on the offscreen platform: the window side is
// installed for each test (When_Shown acts once a sheet waits), and the library starts
// without verifications, its types from the shipped type file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "../platform_window/sheet_window_fixture.h"
#include "einwirkungen.h"
#include "nchw_data.h"
#include "nchw_typ.h"
#include "nchw_typ_tree.h"
#include "platform_record.h"
#include "platform_window.h"
#include "prop_sheet_model.h"
#include "px_draw.h"
#include "rmx_env.h"
#include "screen_text.h"
#include "ttool_strings.h"
#include "view_area.h"

class NchwQt : public SheetWindowQt {
protected:
    void SetUp() override {
        privat_ = CurOb_Privat_Datapath();
        Free_Nachweis_Data();
        Free_Nachweis_Typ_Tree();
        Set_CurOb_Privat_Datapath(J7_SOURCE_DIR "/data/private");
        SheetWindowQt::SetUp();
        propsheet::Reset_View_Areas();
    }
    void TearDown() override {
        SheetWindowQt::TearDown();
        propsheet::Reset_View_Areas();
        Free_Nachweis_Data();
        Free_Nachweis_Typ_Tree();
        Set_CurOb_Privat_Datapath(privat_.c_str());
    }
    // The least the manager needs to open on: the permanent action 1 "Eigengewicht" with
    // its load case 1 "Eigenlast" (the caller frees them with Free_All_Einwirkungen).
    static void One_Permanent_Load_Case() { Action_With_Load_Case(1, EINW_KIND_STAENDIG, "Eigengewicht", "Eigenlast"); }
    // An action with one load case of the same number.
    static void Action_With_Load_Case(int number, int kind, const char* name, const char* case_name) {
        EINW_DATA* a = New_Einwirkung();
        a->number = number;
        a->kind = kind;
        Copy_String_Bounded(a->name, name, sizeof a->name);
        EINW_LASTFALL* lf = New_Lastfall();
        lf->number = number;
        lf->action = a;
        lf->type = 1;
        Copy_String_Bounded(lf->name, case_name, sizeof lf->name);
    }
    // The canvas of the sheet shown, and a press at a point of it (sheet coordinates).
    static QWidget* Canvas() {
        QWidget* sheet = QApplication::activeModalWidget();
        return sheet ? sheet->findChild<QWidget*>(QStringLiteral("ps_canvas")) : nullptr;
    }
    static void Press(QPoint at) {
        QTest::mousePress(Canvas(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(Canvas(), Qt::LeftButton, {}, at);
    }
    // Clicks the element with the return code on the sheet shown.
    static void Click_Code(int code) {
        const int n = platform::Sheet_Element_of_Code(code, 0);
        QWidget* sheet = QApplication::activeModalWidget();
        auto* button = sheet ? sheet->findChild<QPushButton*>(QStringLiteral("ps_element_%1").arg(n)) : nullptr;
        ASSERT_NE(button, nullptr) << code;
        QTest::mouseClick(button, Qt::LeftButton);
    }

private:
    std::string privat_;
};

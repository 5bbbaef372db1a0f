/*
 * Builds the texts about object numbers that are taken, out of range or held by several objects.
 * The two Tell functions show a message box at once, while Shared_Number_Text only returns its
 * line to the caller.
 */
#include "object_numbers.h"

#include <cmath>

#include "core_charset.h"
#include "message_window.h"

void Tell_Number_In_Use(int number, const char* holder_kind, const char* holder_name, const char* then) {
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(2, 0, 0, 0);
    Fill_Message("Die Nummer %d ist bereits vergeben:", number);
    Fill_Message("%s %d: %s", holder_kind, number, Trim_Copy(holder_name));
    Fill_Message("%s", then);
    Draw_Message();
}

void Tell_Number_Out_Of_Range(double typed, int lo, int hi, const char* then) {
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(2, 0, 0, 0);
    // NaN and infinity are sorted out first, as they have no digits to show. Truncation keeps
    // 10000.7 from being printed as 10001, and huge values use the short %g form.
    if (!std::isfinite(typed)) Fill_Message("%s", "Die Eingabe ist keine Nummer;");
    else if (std::fabs(typed) < 1e15) Fill_Message("Die Nummer %.0f ist nicht möglich;"_ct, std::trunc(typed));
    else Fill_Message("Die Nummer %g ist nicht möglich;"_ct, typed);
    Fill_Message("zulässig sind %d bis %d."_ct, lo, hi);
    Fill_Message("%s", then);
    Draw_Message();
}

std::string Shared_Number_Text(int number, const char* plural, const std::vector<std::string>& names) {
    // A check's line holds 320 bytes; the names that do not fit are left out.
    constexpr size_t kRoom = 300;
    std::string text = "Die Nummer " + std::to_string(number) + " bezeichnet mehrere " + plural + ":";
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string name = (i ? ", \"" : " \"") + names[i] + "\"";
        // The extra 1 reserves room for the final full stop. Text of at most 299 bytes plus ",
        // ..." and the stop ends at 305, below the 320.
        if (text.size() + name.size() + 1 > kRoom) {
            text += ", ...";
            break;
        }
        text += name;
    }
    return text + ".";
}

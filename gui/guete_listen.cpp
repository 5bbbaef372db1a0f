/*
 * Supplies the grade names of each material type, fills a combo box with them together with their
 * numbers, and turns a catalogue name into text for a list.
 */
#include "guete_listen.h"

#include <QComboBox>

#include "app/ctext_convert.h"
#include "foundation/core_charset.h"

namespace {

constexpr int NADELHOLZ_C24 = 5;  // "C24 (S10)", the usual softwood grade

} // namespace

// The order counts: fill_cb_guete stores the positions as item data and picks C24 by its position,
// so a name inserted in the middle renumbers those behind it. The list is never empty; a type
// without a case gives the single entry "---".
QStringList get_guete_liste(MAT_TYP kind) {
    switch (kind) {
    case MAT_NADELHOLZ:
        return {"C14", "C16 (S7)", "C18", "C20", "C22", "C24 (S10)", "C27", "C30 (S13)", "C35", "C40", "C45", "C50"};
    case MAT_LAUBHOLZ: return {"D18", "D24", "D30", "D35", "D40", "D50", "D60", "D70"};
    case MAT_BSH_EC:
        return {"GL20h", "GL22h", "GL24h", "GL26h", "GL28h", "GL30h", "GL32h",
                "GL20c", "GL22c", "GL24c", "GL26c", "GL28c", "GL30c", "GL32c"};
    case MAT_BSH_DIN:
        return {"GL24h (BS11)", "GL24c (BS11)", "GL28h (BS14)", "GL28c (BS14)",
                "GL32h (BS16)", "GL32c (BS16)", "GL36h (BS18)", "GL36c (BS18)"};
    case MAT_OSB: return {"OSB 2", "OSB 3", "OSB 4"};
    case MAT_GIPSKARTON: return {"GKB", "GKF", "GKBi"};
    case MAT_SPERRHOLZ: return {"F20/10", "F20/15", "F25/10", "F40/30", "F50/25", "F60/10"};
    case MAT_SPANPLATTE: return {"Typ P4", "Typ P5", "Typ P6", "Typ P7"};
    case MAT_FASERPLATTE: return {"Hart", "Mittelhart"};
    case MAT_FERMACELL: return {"10 mm", "12,5 mm", "15 mm", "18 mm", "25 mm"};
    case MAT_KERTO_S: return {"21-75 mm"};
    case MAT_KERTO_Q: return {"21-24 mm", "27-69 mm"};
    case MAT_OHNE: return {QString()};
    case MAT_BAUBUCHE_GL75: return {"flachkant", "hochkant"};
    case MAT_BAUBUCHE_PLATTE: return {"S 40 mm", "S 60 mm", "Q 40 mm"};
    case MAT_STEICO_LVL: return {"LVL R", "LVL X 21-24mm", "LVL X 27-75mm"};
    default: return {"---"};
    }
}

void fill_cb_guete(QComboBox* list, MAT_TYP kind) {
    // The first addItem already makes its entry the current one, before the material type is
    // stored with it; listeners must not be told of that half-filled state.
    const QSignalBlocker still(list);
    list->clear();
    const QStringList namen = get_guete_liste(kind);
    for (int i = 0; i < namen.size(); ++i) {
        // Qt::UserRole holds the grade's number and the role after it the material type.
        // MAT_STEICO_LVL counts from 1, the others from 0: "LVL R" gets 1, "OSB 2" gets 0.
        list->addItem(namen[i], kind == MAT_STEICO_LVL ? i + 1 : i);
        list->setItemData(i, kind, Qt::UserRole + 1);
    }
    if (kind == MAT_NADELHOLZ) list->setCurrentIndex(NADELHOLZ_C24);
}

// Puts the sign for "greater than or equal" wherever the name holds BYTE_GE_LIST: with that byte
// at i = 3, text[3] is replaced after the conversion.
QString Listen_Text(const char* name) {
    QString text = CText_to_QString(name);
    if (!name) return text;
    // One character per byte, so the positions of the byte are those of the text.
    for (int i = 0; name[i] != '\0'; ++i)
        if (name[i] == BYTE_GE_LIST) text[i] = QChar(0x2265);
    return text;
}

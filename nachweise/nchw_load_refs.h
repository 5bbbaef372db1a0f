#pragma once
// What the verifications' tables name of the action model: actions, load cases and
// imperfections by their numbers (the rows of user-defined extremisation rules, of
// load collectives and of generation rules, and the user factor tables of generation
// rules in use). Deleting or renumbering those objects in the actions manager changes
// what the rows mean, and a row whose object is gone names nothing: both are said
// before they happen and when the verifications are opened.
#include <string>
#include <vector>

#include "nchw_data.h"

// Kinds of load objects, as a generation rule's rows name them.
inline constexpr int NCHW_LOAD_EINWIRKUNG = 1;
inline constexpr int NCHW_LOAD_LASTFALL = 2;
inline constexpr int NCHW_LOAD_IMPERF = 3;

struct NCHW_LOAD_OBJECT {
    int kind;    // NCHW_LOAD_*
    int number;  // the object's number (an imperfection's magnitude)
    bool operator==(const NCHW_LOAD_OBJECT&) const = default;
};

// One load object named by one table of a verification.
struct NCHW_LOAD_REF {
    const NCHW_DATA* nachweis;
    const char* table;  // "Extremierung", "Lastkollektiv", "Generierungsvorschrift"
    int table_number;
    NCHW_LOAD_OBJECT object;
};

// Every load object the tables of the verifications name, in list order (verifications,
// then their rules, collectives and generation rules, then rows); each object once per
// table.
std::vector<NCHW_LOAD_REF> Nchw_Load_Refs();

// The verifications whose tables name one of the objects, one text each, in list order:
// "Nachweis 1: Tragfähigkeit Decke (Lastfälle 6, 7)" (the objects it names among them).
std::vector<std::string> Nchw_Naming(const std::vector<NCHW_LOAD_OBJECT>& objects);

// The rows that name an object the selection tables lack, in the check sheet's words
// ("Nachweis 1 - Lastkollektiv 2: Der Lastfall 7 existiert nicht."), in list order.
// The selection tables must be those of the action model as it stands.
std::vector<std::string> Nchw_Missing_Load_Objects();

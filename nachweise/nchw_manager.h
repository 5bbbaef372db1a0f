#pragma once
// The verification manager "Verwaltung der Nachweise": the tree of all verifications
// with their extremisation rules, collectives and generation rules on the left, the page
// of the object chosen in the tree on the right, and a bar of buttons:
//
//   1 new verification, 2 new extremisation rule, 3 new collective, 5 generate
//   collectives, 14 annotation, 6 delete the current object, 4 general settings,
//   7 check the current state, 8 break, 10 help, 11 "Ende Nachweise"; the host's buttons
//   47 to 50.
//
// The sheet returns 8 for its close button, 12 when it was moved, 9 for a key and 11
// for the OK short key; the tree's events come with codes from 51 on. The pages'
// codes are those of nchw_pages.h.
#include <functional>
#include <string>
#include <vector>

#include "nchw_config.h"
#include "tree_view.h"

// The tree's code on the manager's sheet.
inline constexpr int NCHW_TREE_CODE = 51;

// Runs the manager with the arguments (null: the defaults); true when it was left with
// "Ende Nachweise", when it writes the current verification, rule and collective numbers
// into elements 1 to 3 of the arguments given. It writes the numbers it opens on there
// as well (unless it goes back to where it was last cancelled): the given ones, where it
// found their objects, else -1 in their place. False without types, or after the
// message that there are no actions or load cases yet.
int Nachweis_Manager_Sheet(NCHW_MANAGER_ARGS* args);
// Called by the manager when it opens, once it has brought the verifications up to date
// (every generation rule generated) and before the user can change anything: the host
// takes the models as they then stand for the state the manager was opened in. Empty:
// none.
void Set_Nchw_Manager_Opened_Hook(std::function<void()> hook);
// Findings the person was just told (the check's words): at its next opening the manager
// does not name them again among the rows that name what is not there or numbers that
// several objects carry. Used once.
void Set_Nchw_Manager_Told_Findings(const std::vector<std::string>& findings);
// The line from which the actions and load cases of the host file are damaged (0: they
// were read whole): the rows that name what is not there then say that what was not
// read there is missing, not that the objects were deleted or renumbered.
void Set_Nchw_Manager_Load_Damage_Line(int line);
// The manager with the default arguments.
int Nachweise_Verwalten();

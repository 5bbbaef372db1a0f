#pragma once
// The objects of the managers' own sections as the person knows them: the question
// before a save that would overwrite what another program saved into the file names
// those objects ("Einwirkung 2: Nutzlast Wohnen (gelöscht)"), not the sections that
// hold them. Each object of the models as they stand is listed with what identifies
// it in two readings of the file and with everything of it that is written (what only
// shows it, a tree branch opened or closed, the selection, is no part of it).
#include <string>
#include <vector>

struct HOST_OBJECT {
    std::string key;      // the same object in another reading (kind and id or number)
    std::string label;    // "Einwirkung 2: Nutzlast Wohnen", in core bytes
    std::string content;  // what is written of it
};

// The objects of the section (HOST_SECTION) as the actions' model and the
// verifications stand; none for a section whose settings count as one whole.
std::vector<HOST_OBJECT> Einw_Host_Objects(int section);
std::vector<HOST_OBJECT> Nchw_Host_Objects(int section);

// What another program changed, from the objects as the file held them before (was) to
// the objects it holds now: each object it changed or added, in the order of the lists
// as they now stand, labelled as it now stands with " (geändert)" or " (neu)", then each
// it deleted, labelled as it stood with " (gelöscht)". Core bytes.
std::vector<std::string> Host_Objects_Changed(const std::vector<HOST_OBJECT>& was, const std::vector<HOST_OBJECT>& now);

// The section in the person's words ("die Einwirkungen und Lastfälle"), in core bytes:
// where it changed in nothing the object lists name.
const char* Host_Section_Words(int section);

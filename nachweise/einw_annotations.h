#pragma once
// The user's annotations of actions, folders, load cases and imperfections, edited in the
// user-comment sheet from the manager's button "benutzerdefinierte\nAnmerkungen".

// 1 when the current object's kind may carry annotations (the host's switches).
int Einw_Annotation_Offered();
// The title of the current object's annotation sheet ("" without current object).
const char* Einw_Annotation_Title();
// Edits the current object's annotation when its kind may carry one.
void Edit_Einw_Annotation();

#pragma once
// The user comment dialog: a free comment of an object (a load case, a verification)
// edited in a multi-line text box on a property sheet with the picture buttons
// "abbrechen", "Hilfe" and "bestätigen".
//
// The comment passed in and the one returned are heap texts of the C library (null
// allowed). On confirm the passed text is freed and a new copy returned; on cancel or
// the window's close button the passed text comes back unchanged.

char* Edit_User_Comment(char* comment, const char* title);

// The help topic of the dialog's "Hilfe".
inline constexpr const char* USER_COMMENT_HELP_TOPIC = "USER_COMMENT";

#pragma once
// Small helpers for the widgets of the main window: long check-box texts broken into
// lines, buttons set in their exclusive sets, and single combo-box entries switched on
// and off in place.
class QAbstractButton;
class QComboBox;
class QString;

// The text broken into lines at its blanks: each line takes the next word while its
// length plus that word's is at most `breite` (so a line may be one character longer,
// and a longer word stands alone), and every line, the last too, ends with a line feed.
// Empty words (two blanks in a row, a trailing blank) are kept.
QString wrap_words(const QString& text, int breite);

// Replaces out by the Latin-1 text broken into lines at its blanks: each line takes
// words while its length plus the next word's stays below 50 characters, and every
// line (the last too) ends with a line feed. Empty words (two blanks in a row, a
// trailing blank) are kept; a line feed inside the text stays inside its word.
void wrap_text(QString& out, const char* text);
// Sets the button's text to the wrapped Latin-1 text.
void set_wrapped_text(QAbstractButton* button, const char* text);

// A button's name in a message: the first line of its text.
QString button_name(const QAbstractButton* button);

// Sets a check box or radio button to the state, also where its exclusive group or
// its auto-exclusive siblings would refuse to uncheck it.
void set_checked_anyway(QAbstractButton* button, bool checked);

// Enables or disables entry `row` of the box, which stays in the list. Does nothing
// when the box's model is no QStandardItemModel or has no such row.
void set_cb_item_enabled(QComboBox* box, int row, bool enabled);
// Whether entry `row` of the box may be chosen: an enabled entry of a
// QStandardItemModel; false for a row the box does not have.
bool cb_item_enabled(const QComboBox* box, int row);

#pragma once
// The load-structuring assistant "Assistent zur Laststrukturierung": page 1 chooses one
// of the offered load schemes, page 2 shows its input page; "fertig" generates the
// structure and rebuilds the load tree.

// Codes of its buttons and of its input area.
inline constexpr int LASTSCHEMA_CANCEL = 1;
inline constexpr int LASTSCHEMA_NEXT = 2;     // "weiter" on page 1, "fertig" on page 2
inline constexpr int LASTSCHEMA_BACK = 3;
inline constexpr int LASTSCHEMA_AREA = 4;

// The slot chosen on page 1 (-1 before the first choice).
extern int Lastschema_Chosen;

void Lastschema_Assistent();

#pragma once
// Number texts in German for the printed report and the messages.

// The values as a list text: separated by ", ", a run of consecutive ascending
// values written as "first bis last", the last ", " replaced by " und "
// (1, 2, 3, 5 -> "1 bis 3 und 5"; 4, 9 -> "4 und 9"). n <= 0 or null values -> "".
// The text lives in a module buffer until the next call.
const char* Int_List_Text(int n, const int* values);

// The German number word with a capital first letter ("Null" for 0, "Einundzwanzig"
// for 21). Static buffer, valid until the next call.
const char* Number_Word(unsigned n);
// The same in lower case ("" for 0). Static buffer, valid until the next call.
const char* Number_Word_Lower(unsigned n);

// "keiner", "einer", "zwei" ... "neun" for 0..9, else the number as "%d".
// Static buffer, valid until the next call.
const char* Count_Word(int n);

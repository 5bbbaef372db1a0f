#pragma once
// The numbers that name the objects of a list (actions, load cases and imperfections;
// verifications, and the rules, collectives and generation rules of one verification):
// rules and collectives name load cases and actions by their numbers, so a number names
// one object of its list. A number field refuses a number another object holds, and the
// checks name numbers that several objects hold (a file written elsewhere).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "textfile_trim.h"

// The object of the list (first, linked by next) other than self that holds the number,
// or null.
template <class T>
const T* Number_Holder(const T* first, int number, const T* self) {
    for (const T* o = first; o; o = o->next)
        if (o != self && o->number == number) return o;
    return nullptr;
}

// The numbers that occur more than once, ascending, each once: sorted, so that lists of
// thousands of load cases take no time asking every object about every other.
inline std::vector<int> Repeated_Numbers(std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    std::vector<int> out;
    for (size_t i = 1; i < numbers.size(); ++i)
        if (numbers[i] == numbers[i - 1] && (out.empty() || out.back() != numbers[i])) out.push_back(numbers[i]);
    return out;
}

// The numbers that several objects of the list hold, ascending, each once.
template <class T>
std::vector<int> Shared_Numbers(const T* first) {
    std::vector<int> numbers;
    for (const T* o = first; o; o = o->next) numbers.push_back(o->number);
    return Repeated_Numbers(std::move(numbers));
}

// The trimmed names of the objects of the list that hold the number, in list order.
template <class T>
std::vector<std::string> Holder_Names(const T* first, int number) {
    std::vector<std::string> out;
    for (const T* o = first; o; o = o->next)
        if (o->number == number) out.push_back(Trim_Copy(o->name));
    return out;
}

// How the messages name an object of a numbered list: its kind, number and trimmed name
// ("Einwirkung 1: Eigengewicht"), in core bytes.
template <class T>
std::string Object_Label(const char* kind, const T* object) {
    return std::string(kind) + ' ' + std::to_string(object->number) + ": " + Trim_Copy(object->name);
}

// The message of a number field that refused a number another object holds: "Die
// Nummer %d ist bereits vergeben:", the object holding it (its kind, number and trimmed
// name: "Einwirkung 1: Eigengewicht") and the line then: what the object edited keeps
// ("Die Einwirkung behält ihre Nummer 3.") or what to do. Texts in core bytes.
void Tell_Number_In_Use(int number, const char* holder_kind, const char* holder_name, const char* then);

// The message of a number field that refused a number outside the numbers its objects
// can carry: "Die Nummer 10000 ist nicht möglich;", "zulässig sind 1 bis 9999." and the
// line then, as for a number in use. Texts in core bytes.
void Tell_Number_Out_Of_Range(double typed, int lo, int hi, const char* then);

// A number typed for an object (self; null for one still to be made): when another
// object of its list holds it, the message that names that object and true.
template <class T>
bool Refuse_Number_In_Use(const T* first, int number, const T* self, const char* holder_kind, const std::string& then) {
    const T* holder = Number_Holder(first, number, self);
    if (!holder) return false;
    Tell_Number_In_Use(number, holder_kind, holder->name, then.c_str());
    return true;
}

// The line of the message for an object that keeps its number: "<keeps> <number>."
// ("Die Einwirkung behält ihre Nummer 3.").
inline std::string Keeps_Number(const char* keeps, int number) {
    return std::string(keeps) + ' ' + std::to_string(number) + '.';
}

// "Die Nummer %d bezeichnet mehrere <plural>: "<name>", "<name>"." in core bytes (the
// first names that fit a check's line, then ", ...").
std::string Shared_Number_Text(int number, const char* plural, const std::vector<std::string>& names);

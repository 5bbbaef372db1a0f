#pragma once
// Module state with its way back to the program's start.
//
// Several modules keep one state object for the whole program (a writer's settings and
// counters, a channel's topics). Module_State<T>() holds such an object, built on first
// use with T's default values, and makes it known to Reset_Module_States, which puts
// every known state back to those values: a host that runs many independent jobs in one
// process (the test runner does so before each test case) starts each from the same
// state as a freshly started program.
#include <utility>

// Registers a function that puts one module's state back to its initial values;
// returns true so that it can initialise a static flag.
bool Register_Module_State_Reset(void (*reset)());
// Runs every registered reset, in the order of registration.
void Reset_Module_States();

// The one state object of type T (a type of the module's own), value-initialised on
// first use; Reset_Module_States assigns it a fresh T. T must own no memory that a plain
// assignment would lose (modules with owned blocks register their own reset).
template <class T>
T& Module_State() {
    static T state{};
    static const bool registered = Register_Module_State_Reset([] { state = T{}; });
    (void)registered;
    return state;
}

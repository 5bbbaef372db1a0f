#pragma once

// Registers the program's compiled-in pictures (":/buttonbox/images/", ":/button/images/",
// ":/images/images/", ":/Flags/images/"). The pictures live in the static forms library,
// whose object files the linker only takes when something refers to them, so the
// program and every test that shows a form call this once before building a form.
// Calling it again does nothing.
void initFormResources();

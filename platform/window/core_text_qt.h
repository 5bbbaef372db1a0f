#pragma once
// Core 8-bit text to and from Qt strings for the window side of the platform layer.
#include <QString>
#include <string>

QString Core_To_QString(const std::string& text);
// Characters without a core byte become '?'.
std::string QString_To_Core(const QString& text);

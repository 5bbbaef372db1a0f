#pragma once
// Section bodies in and out of real files in a temporary folder.
#include "test_support.h"

namespace nadtest {

using j7test::TextFile;
using j7test::Written;

} // namespace nadtest

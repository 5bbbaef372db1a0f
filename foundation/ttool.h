#pragma once
// The tool library of the engineering core: string and text tools, number words,
// number and flag tools, comparators, guarded output and the environment tools.
#include "ttool_compare.h"
#include "ttool_env.h"
#include "ttool_file.h"
#include "ttool_numbers.h"
#include "ttool_output.h"
#include "ttool_ring.h"
#include "ttool_strings.h"
#include "ttool_words.h"

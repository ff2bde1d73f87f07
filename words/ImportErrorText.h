#pragma once

#include "Words.h"
#include "labfile/ImportError.h"

#include <string>

namespace words {

// The lab-file reader's error in words, naming the line and the field
// where one is to blame.
std::string ImportErrorText(const labfile::ImportError& error, const Words& words);

} // namespace words

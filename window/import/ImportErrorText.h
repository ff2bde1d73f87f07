#pragma once

#include "labfile/ImportError.h"

#include <QString>

// The reader's error in German, naming the line and the field where one is
// to blame.
QString ImportErrorText(const labfile::ImportError& error);

#pragma once

#include "measure/ImportError.h"

#include <QString>

// The reader's error in German, naming the line and the field where one is
// to blame.
QString ImportErrorText(const measure::ImportError& error);

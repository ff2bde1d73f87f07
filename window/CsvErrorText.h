#pragma once

#include "measure/CurveCsv.h"

#include <QString>

// The reader's error in German, naming the line where one is to blame.
QString CsvErrorText(const measure::CsvError& error);

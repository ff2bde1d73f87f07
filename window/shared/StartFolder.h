#pragma once

#include <QString>

// Where the file dialogs open: the documents folder, or home where there is none.
QString StartFolder();
